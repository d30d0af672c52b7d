"""Takes the tour once for every request and every way of mistreating it, and checks the books afterwards."""

import tempfile
from pathlib import Path

import tour
from driver import Driver
from relay import FAULTS, SAVE, Exchange, Relay
from trials import command_line, run_trials


def take_tour(program, relay):
    flags = ["--bad-network"]
    if relay.fault == Exchange.repeat_reply:
        # The game is right to log that a reply is not of the kind that it asked for.
        flags += ["--tolerate", " is missing"]
    with tempfile.TemporaryDirectory() as scratch:
        folder = Path(scratch) / "data"
        with Driver(program, folder, *flags, relay=relay) as game:
            tour.take(game)
            game.enter()
            game.play("wait 3")
            tour.Books(relay.acknowledged, game.player()).check(tour.STEPS)
            requests = list(relay.endpoints)

        # The game has been killed and loses its local copy too, so the server alone must know of everything.
        for file in folder.glob("preferences.db*"):
            file.unlink()
        with Driver(program, folder) as game:
            game.enter()
            tour.Books(relay.acknowledged, game.player()).check(tour.STEPS)
    return requests


def main():
    parser = command_line(__doc__)
    parser.add_argument("--short", action="store_true", help="each fault once, on one of the saves")
    parser.add_argument("--faults", help="only these, by name and separated by commas")
    parser.add_argument("--requests", metavar="FIRST-LAST", help="only the requests of these numbers, counted from 1")
    parser.add_argument("--endpoints", help="only the requests to these, separated by commas")
    options = parser.parse_args()
    with Relay() as relay:
        requests = take_tour(options.program, relay)
    print(len(requests), "requests:", *requests)

    chosen = options.faults.split(",") if options.faults else [fault.__name__ for fault in FAULTS]
    faults = {fault.__name__: fault for fault in FAULTS if fault.__name__ in chosen}
    if options.short:
        saves = [number for number, endpoint in enumerate(requests, 1) if endpoint == SAVE]
        cases = [(name, saves[index % len(saves)]) for index, name in enumerate(faults)]
    else:
        first, last = map(int, options.requests.split("-")) if options.requests else (1, len(requests))
        numbers = [number for number in range(first, min(last, len(requests)) + 1)
                   if not options.endpoints or requests[number - 1] in options.endpoints.split(",")]
        cases = [(name, number) for name in faults for number in numbers]

    def run(case):
        name, number = case
        # Counted among the requests to its endpoint, since how often the game asks for the time or saves between
        # them varies from one tour to the next; and a tour that never came to it tested nothing, so it is taken again.
        endpoint = requests[number - 1]
        occurrence = requests[:number].count(endpoint)
        for _ in range(3):
            with Relay(faults[name], occurrence, endpoint) as relay:
                take_tour(options.program, relay)
            if relay.has_struck:
                return name
        raise AssertionError("the fault never struck")

    run_trials(run, cases, options.jobs)


if __name__ == "__main__":
    main()
