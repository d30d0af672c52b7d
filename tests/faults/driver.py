"""Runs wendrel-drive as a process of its own and feeds it commands."""

import json
import os
import signal
import subprocess
import threading
import time
from pathlib import Path

HANG_SECONDS = 120
DONE = "-done-"


class Ended(Exception):
    """The game ended before it had carried out its commands; the message is all that it printed."""


class Driver:
    """The game on one data folder. Leaving its `with` block kills it."""

    def __init__(self, program, folder, *flags, relay=None):
        self.folder = Path(folder)
        self.relay = relay
        self.killing = threading.Lock()
        self.process = subprocess.Popen(
            [program, "--data-dir", folder, *flags, "-"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, bufsize=0,
            start_new_session=True,
            # Python ignores SIGXFSZ, and so must a game that is to meet a file size limit as a full disk.
            restore_signals=False)

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.kill()
        if self.process.returncode is None:
            self.process.communicate()

    def play(self, *commands):
        """Returns what they printed, once they are done."""
        watchdog = threading.Timer(HANG_SECONDS, self.kill)
        watchdog.start()
        try:
            self._send(*commands, f"echo {DONE}")
            lines = []
            for line in self.process.stdout:
                if line.decode(errors="replace").strip() == DONE:
                    return "".join(lines)
                lines.append(line.decode(errors="replace"))
            raise Ended("".join(lines) + ("(it hung)" if watchdog.finished.is_set() else ""))
        finally:
            watchdog.cancel()

    def enter(self):
        if self.relay:
            self.relay.upstream = self.play(f"relay {self.relay.url}").split()[-1]
        self.play("enter")

    def player(self):
        """The live player's save document."""
        file = self.folder.with_suffix(".json")
        self.play(f'save "{file}"')
        return json.loads(file.read_text())

    def game_pid(self):
        """The driver forks the game."""
        pid = self.process.pid
        return int(Path(f"/proc/{pid}/task/{pid}/children").read_text())

    def quit(self):
        output, _ = self.process.communicate(timeout=HANG_SECONDS)
        if self.process.returncode != 0:
            raise Ended(output.decode(errors="replace"))

    def kill(self):
        # A timer may kill the game while the `with` block ends.
        with self.killing:
            if self.process.returncode is None:
                try:
                    os.killpg(self.process.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass  # It has ended by itself.
                self.process.wait()
                self._outlive_game()

    def _outlive_game(self):
        """The game, forked by the driver, holds the data folder until it has died too."""
        deadline = time.monotonic() + HANG_SECONDS
        while time.monotonic() < deadline:
            try:
                os.killpg(self.process.pid, 0)
            except ProcessLookupError:
                return
            time.sleep(0.01)

    def _send(self, *commands):
        try:
            self.process.stdin.write("".join(f"{command}\n" for command in commands).encode())
        except BrokenPipeError:
            pass  # Its output says why.
