"""Quits the game while its server is slow to take the last save.

Usage: farewell.py WENDREL-DRIVE
"""

import sys
import tempfile
import time
import unittest
from pathlib import Path

from driver import Driver
from relay import SAVE, Relay

PROGRAM = sys.argv.pop(1)
# Real seconds that a quitting game waits for its last save at most, and a margin for its start and end.
FAREWELL_SECONDS = 3
MARGIN_SECONDS = 2


def held_back(seconds):
    def fault(exchange):
        time.sleep(seconds)
        return exchange.sound()

    return fault


class Farewell(unittest.TestCase):
    def test_a_quitting_game_waits_a_little_for_its_last_save(self):
        for delay, is_stored in ((1, True), (FAREWELL_SECONDS + 3, False)):
            with self.subTest(delay=delay), tempfile.TemporaryDirectory() as scratch, \
                    Relay(held_back(delay)) as relay, Driver(PROGRAM, Path(scratch), relay=relay) as game:
                game.enter()
                game.play("wait 5")
                stored = len(relay.acknowledged)
                relay.on_request = lambda endpoint: setattr(relay, "victim", len(relay.endpoints)) \
                    if endpoint == SAVE else None
                start = time.monotonic()
                game.quit()
                self.assertLess(time.monotonic() - start, FAREWELL_SECONDS + MARGIN_SECONDS)
                self.assertEqual(len(relay.acknowledged), stored + is_stored)


if __name__ == "__main__":
    unittest.main()
