"""Kills the touring game with SIGKILL at random real moments, and checks what the next start finds."""

import random
import tempfile
import threading
import time
from pathlib import Path

import tour
from driver import Driver, Ended
from relay import SAVE, Relay
from trials import command_line, run_trials

# The game writes its local copy and the server its file within this long of a request.
BUSY_SECONDS = 0.05
# The clock of every run starts at the same date, and a later start must not find it turned back. It stays within the
# day of the tour's first start unless the tour has come as far as the day of the gate.
LATER_SECONDS = 2 * tour.AWAY_SECONDS
LATER_THAN_GATE_DAY_SECONDS = 2 * (tour.AWAY_SECONDS + tour.GATE_DAY_SECONDS)


def rehearse(program):
    """How long the tour takes, and how many requests lead up to a save or are one."""
    with tempfile.TemporaryDirectory() as scratch, Relay() as relay:
        start = time.monotonic()
        with Driver(program, Path(scratch) / "data", relay=relay) as game:
            tour.take(game)
        return time.monotonic() - start, len(requests_of_saving(relay))


def requests_of_saving(relay):
    return [endpoint for endpoint in relay.endpoints if endpoint in (SAVE, "get_time.php")]


class Trial:
    """Half of the kills fall anywhere in the tour, the others close upon a request that has to do with saving."""

    def __init__(self, program, number, folder, relay):
        self.program = program
        self.number = number
        self.folder = folder
        self.relay = relay
        self.dice = random.Random(number)
        self.is_given = False
        self.doing = "starting"
        self.has_gate_day = False
        self.moment = None
        self.shown = []

    def start(self):
        return Driver(self.program, self.folder, "--seed", str(self.number), relay=self.relay)

    def kill_after(self, seconds, game):
        def kill():
            self.moment = self.moment or self.doing + (", upload under way" if self.relay.is_saving else "")
            game.kill()

        threading.Timer(seconds, kill).start()

    def kill_upon_request(self, number, game):
        def watch(_):
            if len(requests_of_saving(self.relay)) == number:
                self.relay.on_request = lambda _: None
                self.kill_after(self.dice.uniform(0, BUSY_SECONDS), game)

        self.relay.on_request = watch

    def play_until_killed(self, tour_seconds, saving_requests):
        with self.start() as game:
            if self.number % 2:
                self.kill_after(self.dice.uniform(0, tour_seconds), game)
            else:
                self.kill_upon_request(self.dice.randint(1, saving_requests), game)
            try:
                self.take_tour(game)
            except Ended:
                if not self.moment:
                    raise

    def take_tour(self, game):
        game.play(f'given "{tour.SAVE}"')
        self.is_given = True
        game.enter()
        for step in tour.STEPS:
            self.doing = step.name
            self.has_gate_day |= step.name == tour.GATE_DAY_STEP
            step.take(game)
            self.shown.append(step)
        self.doing = "fighting on"
        while True:
            game.play("wait 10", "away 1")

    def check_next_start(self):
        acknowledged = list(self.relay.acknowledged)
        with self.start() as game:
            game.play(f"away {LATER_THAN_GATE_DAY_SECONDS if self.has_gate_day else LATER_SECONDS}")
            game.enter()
            player = game.player()
            books = tour.Books(self.relay.acknowledged, player)
            game.play("wait 3")
            game.quit()
        for counter in ("lastCreatedId", "realElapsedTime", "stackedStageCount", "fellowshipCount"):
            newest = max((save[counter] for save in acknowledged), default=0)
            assert player[counter] >= newest, f"{counter} fell from {newest} to {player[counter]}"
        if self.is_given:
            books.check(self.shown)


def main():
    parser = command_line(__doc__)
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--first", type=int, default=1, help="the number of the first kill, which seeds its moment")
    options = parser.parse_args()
    extent = rehearse(options.program)

    def run(number):
        with tempfile.TemporaryDirectory() as scratch, Relay() as relay:
            trial = Trial(options.program, number, Path(scratch) / "data", relay)
            trial.play_until_killed(*extent)
            trial.check_next_start()
            return trial.moment

    run_trials(run, range(options.first, options.first + options.kills), options.jobs)


if __name__ == "__main__":
    main()
