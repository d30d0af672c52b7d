"""Stands between the game and its server, watches the saves go by, and mistreats one request or reply."""

import gzip
import json
import random
import re
import select
import socket
import socketserver
import threading
import time
from dataclasses import dataclass, replace

SAVE = "save_player_v2.php"
# Real seconds. Both are longer than the driver waits for a prompt reply, and by the second a game that is not paused
# has given up.
SLOW_SECONDS = 0.7
STALL_SECONDS = 3


@dataclass(frozen=True)
class Message:
    head: bytes
    body: bytes

    @staticmethod
    def read(stream):
        head = b""
        while not head.endswith(b"\r\n\r\n"):
            line = stream.readline()
            if not line:
                raise ConnectionError
            head += line
        length = re.search(rb"(?im)^content-length: *(\d+)", head)
        size = int(length[1]) if length else 0
        body = stream.read(size)
        if len(body) < size:
            raise ConnectionError
        return Message(head, body)

    def endpoint(self):
        return self.head.split()[1].split(b"?")[0].split(b"/")[-1].decode()

    def json(self):
        return json.loads(gzip.decompress(self.body) if self.body.startswith(b"\x1f\x8b") else self.body)

    def garbled(self, dice):
        body = bytearray(self.body)
        body[dice.randrange(len(body))] ^= 1 << dice.randrange(8)
        return replace(self, body=bytes(body))


class Exchange:
    """One request. Each fault is a method that gives the game's reply, or None to hang up on it."""

    def __init__(self, relay, request, client):
        self.relay = relay
        self.request = request
        self.client = client
        self.dice = random.Random(len(relay.endpoints))

    def sound(self):
        return self.relay.forward(self.request)

    def drop_request(self):
        return None

    def drop_reply(self):
        self.sound()

    def slow_reply(self):
        reply = self.sound()
        time.sleep(SLOW_SECONDS)
        return reply

    def stall_request(self):
        """It arrives after all, when the next one of its kind has been answered."""
        self.relay.straggler = self.request
        self._outwait_game()

    def stall_reply(self):
        self.sound()
        self._outwait_game()

    def repeat_request(self):
        """It arrives twice at once, and a third time when the next one of its kind has been answered."""
        reply = self.sound()
        self.sound()
        self.relay.straggler = self.request
        return reply

    def repeat_reply(self):
        """The reply before it arrives again, in the place of its own."""
        previous = self.relay.last_reply
        reply = self.sound()
        return previous or reply

    def garble_request(self):
        return self.relay.forward(self.request, arriving_as=self.request.garbled(self.dice))

    def garble_reply(self):
        return self.sound().garbled(self.dice)

    def _outwait_game(self):
        select.select([self.client], [], [], STALL_SECONDS)


FAULTS = [Exchange.drop_request, Exchange.drop_reply, Exchange.slow_reply, Exchange.stall_request,
          Exchange.stall_reply, Exchange.repeat_request, Exchange.repeat_reply, Exchange.garble_request,
          Exchange.garble_reply]


class Relay(socketserver.ThreadingTCPServer):
    """Applies `fault` to request number `victim`, counted from 1: of all requests, or of those to `endpoint`."""

    daemon_threads = True

    def __init__(self, fault=None, victim=0, endpoint=None):
        super().__init__(("127.0.0.1", 0), Connection)
        self.url = f"http://127.0.0.1:{self.server_address[1]}"
        self.fault = fault
        self.victim = victim
        self.victim_endpoint = endpoint
        self.has_struck = False
        self.upstream = None
        self.endpoints = []
        self.last_reply = None
        self.straggler = None
        # The documents that the server has acknowledged, in its order.
        self.acknowledged = []
        self.is_saving = False
        self.on_request = lambda endpoint: None
        threading.Thread(target=self.serve_forever, args=(0.02,), daemon=True).start()

    def __exit__(self, *_):
        self.shutdown()
        self.server_close()

    def connect(self):
        host, port = self.upstream.split(":")
        return socket.create_connection((host, int(port)))

    def forward(self, request, arriving_as=None):
        is_save = self.is_saving = request.endpoint() == SAVE
        with self.connect() as server:
            server.sendall(request.head + (arriving_as or request).body)
            reply = self.last_reply = Message.read(server.makefile("rb"))
        if is_save and reply.json()["errorCode"] == 0:
            self.acknowledged.append(json.loads(request.json()["saveData"]))
        self.is_saving = False
        return reply

    def is_victim(self, endpoint):
        if self.victim_endpoint is None:
            return len(self.endpoints) == self.victim
        return endpoint == self.victim_endpoint and self.endpoints.count(endpoint) == self.victim

    def answer(self, request, client):
        self.endpoints.append(request.endpoint())
        self.on_request(request.endpoint())
        exchange = Exchange(self, request, client)
        if self.is_victim(request.endpoint()):
            self.has_struck = True
            return self.fault(exchange)
        reply = exchange.sound()
        if self.straggler and self.straggler.endpoint() == request.endpoint():
            straggler, self.straggler = self.straggler, None
            self.forward(straggler)
        return reply


class Connection(socketserver.StreamRequestHandler):
    """Serves one request: on a connection that it has used before, libcurl would hide a loss by sending again."""

    def handle(self):
        try:
            # The game tries TLS first.
            if not self.rfile.peek(1)[:1].isalpha():
                return
            request = Message.read(self.rfile)
            if request.head.startswith(b"GET"):
                return self.tunnel(request)
            if reply := self.server.answer(request, self.connection):
                self.wfile.write(reply.head[:-2] + b"Connection: close\r\n\r\n" + reply.body)
        except OSError:
            pass  # The game has been killed, or has given up.

    def tunnel(self, upgrade):
        with self.server.connect() as server:
            server.sendall(upgrade.head)
            other_end = {server: self.connection, self.connection: server}
            for end in other_end:
                end.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
            while True:
                for source in select.select(other_end, [], [])[0]:
                    if not (data := source.recv(1 << 16)):
                        return
                    other_end[source].sendall(data)
