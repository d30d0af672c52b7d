#!/usr/bin/env python3
"""Lets the driver's bot play new games, prints the pacing figures, and fails when a median misses its goal."""

import argparse
import math
import subprocess
import sys
from collections import namedtuple
from concurrent.futures import ThreadPoolExecutor
from statistics import median

MINUTE = 60
HOUR = 3600
NEVER = math.inf
GUILD_STAGE = 500
STINT_SECONDS = 10 * MINUTE
# The side modes as the chronicle names them, and whether every game must come to use each.
MODES = [("dungeon", "the weekday dungeon", True), ("hidden", "a hidden dungeon", False), ("arena", "the arena", True),
         ("tower", "the sky tower", False), ("boss", "a world boss fight", True), ("quest", "a quest's reward", True),
         ("attend", "the attendance board", True), ("mail", "a mail's gift", False), ("event", "an event's reward", False),
         ("guild", "a guild", True), ("gattend", "the guild's attendance", False),
         ("gcollect", "the guild's news coin", False), ("donate", "a donation to the guild", False),
         ("kmove", "a move on the kingdom's map", False), ("kloot", "a loot in the kingdom", False),
         ("kbuild", "a building in the kingdom", False)]
# Each game must come to one of these on the kingdom's map.
KINGDOM_ACTIONS = ["kmove", "kloot", "kbuild"]
CURRENCIES = ["HeroScroll", "HeroBook", "Diamond", "EquipPiece", "WpnStone", "ArmStone", "AccStone"]

Event = namedtuple("Event", "seconds expedition kind value")


class Playthrough:
    """The chronicle of one new game, played by `bot`, `miser` or `wait` until the time is up or `epilogue` seconds
    after `last_stage` is won."""

    def __init__(self, program, seed, player, seconds, last_stage=NEVER, epilogue=0):
        self.events = []
        self.seconds = 0
        with subprocess.Popen([program, "--seed", str(seed), "-"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                              text=True) as self.driver:
            self._play("enter\nchronicle")
            while self.seconds < seconds and self.seconds < self.time_of("won", last_stage) + epilogue:
                self._play(f"{player} {STINT_SECONDS}")
                self.seconds += STINT_SECONDS
            self.driver.communicate()

    def _play(self, commands):
        print(commands, "echo done", sep="\n", file=self.driver.stdin, flush=True)
        for line in self.driver.stdout:
            if line == "done\n":
                return
            seconds, expedition, kind, value = line.split()
            self.events.append(Event(float(seconds), int(expedition), kind, float(value)))
        sys.exit(f"{' '.join(self.driver.args)} ended early")

    def of_kind(self, kind, until=NEVER):
        return [event for event in self.events if event.kind == kind and event.seconds <= until]

    def time_of(self, kind, value):
        return next((event.seconds for event in self.of_kind(kind) if event.value >= value), NEVER)

    def best_stage(self, until=NEVER):
        return max((event.value for event in self.of_kind("won", until)), default=0)

    def first_defeat(self):
        return next((event.value for event in self.of_kind("lost")), NEVER)

    def reach(self, expedition):
        return max((event.value for event in self.of_kind("won") if event.expedition == expedition), default=0)

    def start_of(self, expedition):
        return next((event.seconds for event in self.events if event.expedition == expedition), NEVER)

    def longest_stall(self):
        """The longest time without a new best stage."""
        best = since = longest = 0
        for event in self.of_kind("won"):
            if event.value > best:
                best, since, longest = event.value, event.seconds, max(longest, event.seconds - since)
        return max(longest, self.seconds - since)

    def income(self, currency, until):
        return sum(event.value for event in self.of_kind(currency, until))


class Report:
    """A Markdown table, with a row for each figure."""

    def __init__(self):
        self.missed = []
        print("| Figure | Goal | Median | Each seed |\n|---|---|---|---|")

    def row(self, name, games, figure, least=None, most=None):
        values = [figure(game) for game in games]
        goal = " and ".join(f"{sign} {bound}" for sign, bound in (("≥", least), ("≤", most)) if bound is not None)
        if not (least or -NEVER) <= median(values) <= (most or NEVER):
            self.missed.append(name)
        print(f"| {name} | {goal} | {text(median(values))} | {', '.join(map(text, values))} |")


def text(value):
    return "none" if value == NEVER else f"{round(value, 1 if abs(value) < 100 else None):g}"


def report_opening(report, bots, misers, idlers):
    report.row("stage of the first defeat", bots, Playthrough.first_defeat, least=10)
    report.row("minutes to the third hero", bots, lambda game: game.time_of("party", 3) / MINUTE, most=5)
    report.row("minutes to stage 50", bots, lambda game: game.time_of("won", 50) / MINUTE, least=20, most=45)
    for habit, games in (("buying nothing", misers), ("touching nothing", idlers)):
        report.row(f"{habit}: stage of the first defeat", games, Playthrough.first_defeat, least=10)
        report.row(f"{habit}: stage where it is stuck", games, lambda game: game.best_stage() + 1, most=24)


def report_long_run(report, bots):
    for n in (1, 2, 3):
        report.row(f"stages gained by return {n}", bots, lambda game: game.reach(n + 1) - game.reach(n), least=10)
    report.row(f"hours to stage {GUILD_STAGE}", bots, lambda game: game.time_of("won", GUILD_STAGE) / HOUR, most=25)
    report.row("minutes to the fourth hero", bots, lambda game: game.time_of("party", 4) / MINUTE)
    report.row("minutes to the first return", bots, lambda game: game.start_of(2) / MINUTE)
    for kind, name, is_needed in MODES:
        report.row(f"hours to the first use of {name}", bots, lambda game: game.time_of(kind, 1) / HOUR,
                   most=25 if is_needed else None)
    report.row("hours to the first action in the kingdom", bots,
               lambda game: min(game.time_of(kind, 1) for kind in KINGDOM_ACTIONS) / HOUR, most=25)
    report.row("best stage of the first expedition", bots, lambda game: game.reach(1))
    report.row("returns in all", bots, lambda game: game.events[-1].expedition - 1)
    report.row("most minutes without a new best stage", bots, lambda game: game.longest_stall() / MINUTE)
    for hours in (1, 4, 8):
        report.row(f"best stage by hour {hours}", bots, lambda game: game.best_stage(hours * HOUR))
    for currency in CURRENCIES:
        report.row(f"`{currency}` earned by hour 8", bots, lambda game: game.income(currency, 8 * HOUR))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("program", help="wendrel-drive")
    parser.add_argument("--seeds", type=int, default=5)
    parser.add_argument("--jobs", type=int, default=5)
    parser.add_argument("--opening", action="store_true", help="only as far as stage 50")
    options = parser.parse_args()

    seeds = range(1, options.seeds + 1)
    # Past stage 500, the bot plays on for the guild and the kingdom.
    bot_limits = (HOUR, 50) if options.opening else (25 * HOUR, GUILD_STAGE, 2 * HOUR)
    with ThreadPoolExecutor(options.jobs) as pool:
        def start(*how):
            return pool.map(lambda seed: Playthrough(options.program, seed, *how), seeds)

        bots, misers, idlers = map(list, [start("bot", *bot_limits), start("miser", HOUR), start("wait", HOUR)])

    report = Report()
    report_opening(report, bots, misers, idlers)
    if not options.opening:
        report_long_run(report, bots)
    if report.missed:
        sys.exit("Missed: " + "; ".join(report.missed))


if __name__ == "__main__":
    main()
