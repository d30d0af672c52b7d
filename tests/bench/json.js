// Times Node's own JSON functions on a save document, as a yardstick for Save/write and Save/read.
const text = require('fs').readFileSync(process.argv[2], 'utf8');
const value = JSON.parse(text);

function time(name, round) {
  const rounds = 200;
  for (let warmUp = 0; warmUp < rounds / 10; ++warmUp) round();
  const start = performance.now();
  for (let count = 0; count < rounds; ++count) round();
  console.log(`${name.padEnd(32)}  ms ${((performance.now() - start) / rounds).toFixed(2)}`);
}

time('Node/JSON.stringify', () => JSON.stringify(value, null, '\t'));
time('Node/JSON.parse', () => JSON.parse(text));
