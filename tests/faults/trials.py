"""What the programs that repeat one trial many times have in common."""

import argparse
import sys
from collections import Counter
from concurrent.futures import ThreadPoolExecutor

from driver import Ended


def command_line(purpose):
    parser = argparse.ArgumentParser(description=purpose)
    parser.add_argument("program", help="wendrel-drive")
    parser.add_argument("--jobs", type=int, default=2, help="how many trials run at once")
    return parser


def run_trials(trial, cases, jobs):
    """Prints each failure, then how often each result came up, and ends the program."""

    def attempt(case):
        try:
            return trial(case)
        except (AssertionError, Ended) as failure:
            print(f"FAILED {case}: {failure}", flush=True)
            return "FAILED"

    with ThreadPoolExecutor(jobs) as pool:
        results = Counter(pool.map(attempt, cases))
    for result, count in sorted(results.items()):
        print(f"{count:5} {result}")
    sys.exit(not results or "FAILED" in results)
