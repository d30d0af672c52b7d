// Sits in one room of the game server. Usage: room.js URL TOKEN SIGNATURE NUMBER ROOM. Prints the acknowledgement of
// the join as one JSON line, then every message of the room as one line each.
const { io } = require("socket.io-client");

const [url, token, signature, number, room] = process.argv.slice(2);
const socket = io(url, { transports: ["websocket"], reconnection: false });

socket.on(room, (...message) => console.log(JSON.stringify(message)));
socket.on("connect", async () => {
  await socket.timeout(10000).emitWithAck("token", token, signature, Number(number));
  console.log(JSON.stringify(await socket.timeout(10000).emitWithAck("join", room)));
});
