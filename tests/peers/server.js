// A web and Socket.IO server for the platform's clients. Usage: server.js PORT [FOLDER with key.pem and cert.pem]
// It prints its port, and ends when its standard input closes.
const fs = require("fs");
const { Server } = require("socket.io");

const [port, tlsFolder] = process.argv.slice(2);

function answer(request, response) {
  if (request.url === "/stall") return;
  const chunks = [];
  request.on("data", (chunk) => chunks.push(chunk));
  request.on("end", () => {
    const status = { "/missing": 404, "/moved": 302 }[request.url] ?? 200;
    response.writeHead(status, {
      Location: "/echo",
      "Content-Encoding": "gzip",
      "Seen-Token": request.headers.token ?? "absent",
    });
    response.end(Buffer.concat(chunks));
  });
}

const pem = (name) => fs.readFileSync(`${tlsFolder}/${name}.pem`);
const web = tlsFolder
  ? require("https").createServer({ key: pem("key"), cert: pem("cert") }, answer)
  : require("http").createServer(answer);

new Server(web, { pingInterval: 100, pingTimeout: 900 }).on("connection", (socket) => {
  socket.on("echo", (value, acknowledge) => acknowledge(value, socket.id));
  socket.on("shout", (value) => socket.emit("room", "room", value));
});

web.listen(Number(port), "127.0.0.1", () => console.log(web.address().port));
process.stdin.on("end", () => process.exit()).resume();
