#!/usr/bin/env python3
# make_levels.py -- writes the seven level files into levels/; run it after changing a layout.
"""Every level is proved fair before it is written (checks.py): the player gets everywhere and
back to the deposit, and every baby can be fed by a caught and thrown enemy. A level that fails
stops the run with what a player could not do. Name levels (tutorial, levelone...) to write only
those; --out DIR writes elsewhere."""
import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checks import Problem, check  # noqa: E402
from levels import LEVELS  # noqa: E402
from tutorial import tutorial  # noqa: E402

parser = argparse.ArgumentParser()
parser.add_argument("names", nargs="*")
parser.add_argument("--out", default=os.path.join(os.path.dirname(__file__), "../../levels"))
args = parser.parse_args()

failed = False
for make in [tutorial] + LEVELS:
    level = make()
    if args.names and level.name[:-4] not in args.names:
        continue
    try:
        report = check(level)
    except Problem as problem:
        print(problem, file=sys.stderr)
        failed = True
        continue
    print(level.write(args.out))
    for line in report:
        print("   ", line)
sys.exit(1 if failed else 0)
