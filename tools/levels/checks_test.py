#!/usr/bin/env python3
# checks_test.py -- the fairness check on tiny levels: a fair one passes, and each way of making
# it unfair is caught with what the player could not do.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checks import Problem, check  # noqa: E402
from levelkit import FORKER, LOG, Level  # noqa: E402

G = 1000


def valley(**change):
    """A flat valley: start and deposit at the left, a forker, a baby further on. `change`
    names the parts laid differently: baby / deposit / enemy / wall (x, top), start (top)."""
    lv = Level("test.xml", 2400, 1400, 0, 0)
    lv.row(0, G, 30)
    start_top = change.get("start", G)
    lv.start(280, start_top)
    lv.sanguinite(*change.get("deposit", (120, start_top)))
    for x, top in change.get("shelves", ()):
        lv.row(x, top, 4, depth=1)
    if change.get("enemy", True):
        lv.enemy(FORKER, 1000, G)
    lv.baby(*change.get("baby", (1600, G)), fullness=50, deplete=4)
    if "wall" in change:
        lv.wall(*change["wall"])
    return lv


def lift_to(shelf_left, lift_top):
    """A lift up from the valley floor to the height of a shelf at shelf_left, with the
    deposit on that shelf: reachable only if the shelf is within a jump of the lift."""
    lv = Level("test.xml", 2400, 1400, 0, 0)
    lv.row(0, G, 30)
    lv.start(280, G)
    lv.enemy(FORKER, 700, G)
    lv.baby(900, G, fullness=50, deplete=4)
    lv.mover(1200, lift_top, 2, LOG, dy=G - 40 - lift_top)
    lv.row(shelf_left, lift_top, 6, depth=1)
    lv.sanguinite(shelf_left + 240, lift_top)
    return lv


HIGH = G - 700  # out of reach of any jump, and of any throw from below
CASES = [
    ("fair", valley(), None),
    ("baby out of reach", valley(shelves=[(1440, HIGH)], baby=(1600, HIGH)),
     "baby 0 at x 1600 cannot be fed"),
    ("nothing to catch", valley(enemy=False), "no enemy can be reached"),
    ("deposit out of reach", valley(shelves=[(-40, HIGH)], deposit=(120, HIGH)),
     "the deposit cannot be reached"),
    ("a drop with no way back up", valley(shelves=[(0, G - 400)], start=G - 400),
     "no way back to the deposit"),
    ("wall out of reach", valley(shelves=[(1840, HIGH)], wall=(2000, HIGH)),
     "no throw reaches the wall at x 2000"),
    ("lift beside the shelf", lift_to(1360, G - 380), None),
    # Carried between its places, a rounded spot stood a pixel above the lift and walked on air
    # across any gap.
    ("lift far from the shelf", lift_to(1760, G - 380), "the deposit cannot be reached"),
]


def main():
    failed = 0
    for name, level, expected in CASES:
        try:
            check(level)
            got = None
        except Problem as problem:
            got = str(problem)
        if (got is None) != (expected is None) or (expected and expected not in got):
            print(f"checks_test: {name}: expected {expected or 'a fair level'}, got "
                  f"{got or 'a fair level'}", file=sys.stderr)
            failed += 1
    print(f"checks_test: {len(CASES) - failed} of {len(CASES)} cases as expected")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
