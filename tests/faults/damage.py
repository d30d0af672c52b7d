"""Damages the files of a game that has been played, or fills its disk, and starts it again.

Usage: damage.py WENDREL-DRIVE
"""

import gzip
import json
import random
import resource
import shutil
import sqlite3
import sys
import tempfile
import unittest
from contextlib import closing, contextmanager
from pathlib import Path

from driver import Driver, Ended

PROGRAM = sys.argv.pop(1)
PAGE_BYTES = 4096

RUINS = {
    "noise": lambda data: random.Random(1).randbytes(len(data)),
    "empty": lambda data: b"",
    "cut short": lambda data: data[:len(data) // 2],
    "a page of zeros": lambda data: data[:PAGE_BYTES] + bytes(PAGE_BYTES) + data[2 * PAGE_BYTES:],
}


def query(file, sql, *values):
    with closing(sqlite3.connect(file)) as database, database:
        return database.execute(sql, values).fetchall()


def essence(player):
    """What a start keeps as it is, and a new game or a half-read save would not have."""
    return [hero["id"] for hero in player["heroes"]], player["topClearStage"], player["diamond"]


def lose_heroes(document):
    """One wrong letter: it is still a player, and its record key still fits."""
    return document.replace('"heroes"', '"herons"')


class Damage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = Path(cls.enterClassContext(tempfile.TemporaryDirectory()))
        with Driver(PROGRAM, cls.scratch / "played", "--lang", "en") as game:
            game.play("enter")
            veteran = cls.scratch / "veteran.json"
            veteran.write_text(json.dumps(game.player() | {"topClearStage": 77, "diamond": 1234}))
            game.play("restart", f'given "{veteran}"', "enter")
            cls.played = essence(game.player())
            game.quit()

    @contextmanager
    def case(self, name):
        self.folder = self.scratch / "copy"
        self.preferences = self.folder / "preferences.db"
        self.server_file = self.folder / "server/server.db"
        shutil.rmtree(self.folder, ignore_errors=True)
        shutil.copytree(self.scratch / "played", self.folder)
        with self.subTest(name):
            yield

    def start(self, *flags):
        return Driver(PROGRAM, self.folder, "--lang", "en", *flags)

    def assert_plays_on(self):
        with self.start() as game:
            game.enter()
            self.assertEqual(essence(game.player()), self.played)
            game.play("wait 2", "back", 'expect "want to quit"')
            game.quit()

    def stored_saves(self):
        """The texts of the stored saves, which the server keeps as the packed bodies that brought them."""
        rows = query(self.server_file, "SELECT id, document FROM saves ORDER BY id")
        return [(id, json.loads(gzip.decompress(document))["saveData"] if isinstance(document, bytes) else document)
                for id, document in rows]

    def test_a_ruined_preference_file_is_set_aside(self):
        for name, ruin in RUINS.items():
            with self.case(name):
                ruined = ruin(self.preferences.read_bytes())
                self.preferences.write_bytes(ruined)
                self.assert_plays_on()
                if ruined:
                    self.assertEqual((self.folder / "preferences.db.damaged").read_bytes(), ruined)

    def test_a_damaged_cache_or_local_copy_is_set_aside(self):
        for edit in ("substr(value, 1, length(value) / 2)", "replace(value, 'to quit', 'to quiz')"):
            with self.case(edit):
                query(self.preferences, f"UPDATE entries SET value = {edit}")
                self.assert_plays_on()
                self.assertTrue((self.folder / "preferences.db.damaged").exists())

    def test_a_damaged_local_copy_that_is_ahead_does_not_replace_the_servers_save(self):
        with self.case("no heroes"):
            with self.start() as game:
                game.play("enter", "wait 1", "offline on", "away 0")
            [(key, document)] = query(self.preferences, "SELECT key, value FROM entries WHERE key LIKE 'ID%'")
            stored = json.loads(self.stored_saves()[-1][1])
            self.assertGreater(json.loads(document)["lastCreatedId"], stored["lastCreatedId"])
            query(self.preferences, "UPDATE entries SET value = ? WHERE key = ?", lose_heroes(document), key)
            self.assert_plays_on()

    def test_a_ruined_server_file_stops_the_game_and_is_left_alone(self):
        for name, ruin in RUINS.items():
            with self.case(name):
                ruined = ruin(self.server_file.read_bytes())
                self.server_file.write_bytes(ruined)
                with self.start() as game, self.assertRaisesRegex(Ended, "server.db cannot be used and was left"):
                    game.enter()
                self.assertEqual(self.server_file.read_bytes(), ruined)

    def test_a_damaged_stored_save_gives_way_only_to_the_local_copy(self):
        for name, edit in {"cut short": lambda document: document[:1000], "no heroes": lose_heroes}.items():
            with self.case(name):
                [id, document] = self.stored_saves()[-1]
                packed = gzip.compress(json.dumps({"saveData": edit(document)}).encode(), mtime=0)
                query(self.server_file, "UPDATE saves SET document = ? WHERE id = ?", packed, id)
                damaged = self.stored_saves()
                kept = self.preferences.rename(self.folder / "kept")
                with self.start() as game:
                    game.play("wait 8", 'expect "is damaged"', "tap 재시도", "wait 5", 'expect "is damaged"')
                    game.quit()
                self.assertEqual(self.stored_saves(), damaged)
                kept.replace(self.preferences)
                self.assert_plays_on()

    def test_a_disk_that_fills_up_is_reported_and_the_save_is_made_once_there_is_room(self):
        with self.case("while playing"), self.start("--tolerate", "disk") as game:
            game.enter()
            before = self.stored_saves()
            room = resource.prlimit(game.game_pid(), resource.RLIMIT_FSIZE)
            resource.prlimit(game.game_pid(), resource.RLIMIT_FSIZE, (0, room[1]))
            # The save on leaving fails, and then that of the offline expedition.
            game.play("away 1000", 'expect "disk may be full"', "tap 확인", "wait 3", 'expect "disk may be full"',
                      'absent "Stages advanced"')
            self.assertEqual(self.stored_saves(), before)
            resource.prlimit(game.game_pid(), resource.RLIMIT_FSIZE, room)
            game.play("tap 확인", "tap 재시도", 'expect "Stages advanced"')
            self.assertNotEqual(self.stored_saves(), before)

    def test_a_disk_that_is_full_at_the_start_is_reported_and_costs_nothing(self):
        with self.case("at the start"):
            room = resource.getrlimit(resource.RLIMIT_FSIZE)
            resource.setrlimit(resource.RLIMIT_FSIZE, (0, room[1]))
            game = self.start()
            resource.setrlimit(resource.RLIMIT_FSIZE, room)
            with game, self.assertRaisesRegex(Ended, r"\.db.*disk"):
                game.enter()
            self.assert_plays_on()


if __name__ == "__main__":
    unittest.main()
