"""Quits the game while its server is slow to take the last save.

Usage: farewell.py WENDREL-DRIVE
"""

import json
import sqlite3
import sys
import tempfile
import time
import unittest
from contextlib import closing
from pathlib import Path

from driver import Driver
from relay import SAVE, Relay

PROGRAM = sys.argv.pop(1)
# Real seconds that a quitting game waits for its last save at most, and a margin for its start and end.
FAREWELL_SECONDS = 3
MARGIN_SECONDS = 2


def held_back(seconds, uploads=None):
    def fault(exchange):
        if uploads is not None:
            uploads.append(exchange.request.json()["saveData"])
        time.sleep(seconds)
        return exchange.sound()

    return fault


def hold_back_the_next_save(relay):
    relay.on_request = lambda endpoint: setattr(relay, "victim", len(relay.endpoints)) if endpoint == SAVE else None


def preferences(folder):
    with closing(sqlite3.connect(folder / "preferences.db")) as database:
        return dict(database.execute("SELECT key, value FROM entries").fetchall())


class Farewell(unittest.TestCase):
    def test_a_quitting_game_waits_a_little_for_its_last_save(self):
        for delay, is_stored in ((1, True), (FAREWELL_SECONDS + 3, False)):
            with self.subTest(delay=delay), tempfile.TemporaryDirectory() as scratch, \
                    Relay(held_back(delay)) as relay, Driver(PROGRAM, Path(scratch), relay=relay) as game:
                game.enter()
                game.play("wait 5")
                stored = len(relay.acknowledged)
                hold_back_the_next_save(relay)
                start = time.monotonic()
                game.quit()
                self.assertLess(time.monotonic() - start, FAREWELL_SECONDS + MARGIN_SECONDS)
                self.assertEqual(len(relay.acknowledged), stored + is_stored)

    def test_what_changed_just_before_quitting_is_in_the_preferences_though_the_server_never_got_it(self):
        uploads = []
        with tempfile.TemporaryDirectory() as scratch, Relay(held_back(FAREWELL_SECONDS + 3, uploads)) as relay:
            folder = Path(scratch) / "game"
            with Driver(PROGRAM, folder, relay=relay) as game:
                game.enter()
                # Automatic skills open with the second expedition.
                seasoned = Path(scratch) / "seasoned.json"
                seasoned.write_text(json.dumps(game.player() | {"fellowshipCount": 2}))
                game.play("restart", f'given "{seasoned}"')
                game.enter()
                game.play("tap autoSkillToggle")
                hold_back_the_next_save(relay)
                game.quit()
            [last_upload] = uploads
            stored = preferences(folder)
            self.assertEqual(stored["AutoSkill"], "1")
            [local_copy] = [value for key, value in stored.items() if key.startswith("ID")]
            self.assertEqual(local_copy, last_upload)
            self.assertEqual(json.loads(local_copy)["logs"][-1]["title"], "Pause")


if __name__ == "__main__":
    unittest.main()
