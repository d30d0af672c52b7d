// A Socket.IO client for the game server. Usage: client.js URL EVENTS, where EVENTS is JSON: [[name, arguments...]]
// It emits them in turn and prints their acknowledgements as one JSON line.
const { io } = require("socket.io-client");

const [url, events] = process.argv.slice(2);
const socket = io(url, { transports: ["websocket"], reconnection: false });

socket.on("connect", async () => {
  const answers = [];
  for (const [name, ...args] of JSON.parse(events)) {
    answers.push(await socket.timeout(10000).emitWithAck(name, ...args));
  }
  console.log(JSON.stringify(answers));
  socket.close();
});
