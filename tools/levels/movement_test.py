#!/usr/bin/env python3
# movement_test.py -- the generator's movement model against the game itself: jumps of every kind
# the model tries are played in the real game and each step's position compared with the model's.
"""Usage: movement_test.py FROSTMAW. Fails, naming the jump and the step, where the game and
physics.py part; a change to the player's walk, jump, gravity or boost in either shows here."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import physics  # noqa: E402
from checks import world_of  # noqa: E402
from play import steps  # noqa: E402
from tour import TUTORIAL  # noqa: E402
from tutorial import tutorial  # noqa: E402

TOLERANCE = 0.05  # the game keeps single precision
AIR = 90  # steps given to each jump: every one of them has landed by then

# The generator's holds, and one held past the boost's end. On the tutorial's first row, with
# room either way of the start for any of these.
CASES = [(hold, before, after) for hold in (1, 12, 25, 40)
         for before, after in ((0, 0), (1, 1), (-1, -1), (0, 1), (-1, 0))]


def keys(move, space):
    names = ([] if not move else ["RIGHT" if move > 0 else "LEFT"]) + (["SPACE"] if space else [])
    return "+".join(names)


def plan(world, x, y):
    """The keys, step by step: each jump steered as physics.jump steers it (`before` while rising
    and on the first step, `after` from the top on), a rest after it lands, and a walk back to
    the start. The model plays them as it goes, so each jump starts where the last walk ended."""
    p = physics.Player(x, y, physics.PLAYER_H)
    seq = []

    def play(move, space):
        seq.append((move, space))
        physics.step_player(world, p, move, space)

    for hold, before, after in CASES:
        for i in range(AIR):
            play(before if p.vy < 0 or i == 0 else after, i < hold)
            if i > 0 and not p.airborne:
                break
        for _ in range(10):
            play(0, False)
        back = round((x - p.x) / physics.WALK)
        for _ in range(abs(back)):
            play(1 if back > 0 else -1, False)
        for _ in range(5):
            play(0, False)
    return seq


def main(frostmaw):
    world = world_of(tutorial())
    # Where the player stands at the start, one pixel sunk into the row, as the game settles it.
    start = list(TUTORIAL) + ["step 30"]
    before = [s for _, s in steps(frostmaw, start)]
    if not before or not before[-1].get("level"):
        print("movement_test: the tutorial was not reached", file=sys.stderr)
        return 1
    player = before[-1]["level"]["players"][0]
    seq = plan(world, player["x"], player["y"])
    lines = start + [f"hold {keys(m, sp)} 1" if keys(m, sp) else "step" for m, sp in seq]
    states = [s["level"]["players"][0] for _, s in steps(frostmaw, lines)[len(before):]]
    if len(states) != len(seq):
        print(f"movement_test: {len(states)} steps played of {len(seq)}", file=sys.stderr)
        return 1
    p = physics.Player(player["x"], player["y"], physics.PLAYER_H)
    for i, ((move, space), got) in enumerate(zip(seq, states)):
        physics.step_player(world, p, move, space)
        if abs(got["x"] - p.x) > TOLERANCE or abs(got["y"] - p.y) > TOLERANCE:
            print(f"movement_test: at step {i} of {len(seq)} (keys {keys(move, space) or 'none'}) "
                  f"the game has ({got['x']}, {got['y']}), the model ({p.x:.2f}, {p.y:.2f})",
                  file=sys.stderr)
            return 1
    print(f"movement_test: {len(CASES)} jumps and walks, {len(seq)} steps, the same in both")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
