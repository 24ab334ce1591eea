#!/usr/bin/env python3
# tour.py -- writes a headless-runner script that enters a level and pans the editor camera across
# it, one screenshot a screen, so a layout can be looked at as it is drawn in the game.
"""Usage: tour.py LEVEL [ROWS [UP]] > tour.script; then frostmaw --headless --script tour.script.

LEVEL is 0 for the tutorial or 1 to 6. ROWS (default 1) strips of the level are shown, each a
screen lower than the one before, starting UP pixels (default 0) above the view the play camera
gives at the start.
"""
import os
import re
import sys

# How the title and the intro are passed to reach the tutorial, and the stage select's grid.
TUTORIAL = ["step 2", "press RETURN", "step 45"] + ["press SPACE", "step"] * 22
STAGES = [[], ["press RIGHT", "step"], ["press DOWN", "step"],
          ["press DOWN", "step", "press RIGHT", "step"],
          ["press DOWN", "step", "press DOWN", "step"],
          ["press DOWN", "step", "press DOWN", "step", "press RIGHT", "step"]]
FILES = ["tutorial", "levelone", "leveltwo", "levelthree", "levelfour", "levelfive", "levelsix"]
PAN = 5  # pixels the editor camera moves per step with the mouse at an edge


def enter(index):
    if index == 0:
        return TUTORIAL
    save = '<Save level="6" />' + "".join(
        f'\\n<LevelTime level="{i}" time="99999" />' for i in range(1, 7))
    return (["write save.xml " + save, "step 2", "press RIGHT", "step", "press RETURN",
             "step 45"] + STAGES[index - 1] + ["press RETURN", "step"])


def width_of(index, directory=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                           "../../levels")):
    """The level's width as its shipped file gives it: a table of widths goes stale with every
    redesign."""
    with open(os.path.join(directory, FILES[index] + ".xml")) as f:
        return int(re.search(r'levelWidth="(\d+)"', f.read()).group(1))


def tour(index, rows=1, up=0, width=None):
    width = width or width_of(index)
    out = enter(index) + ["step 120", "press E", "step", "mouse 400 300"]
    if up:
        out += ["mouse 400 0", f"step {up // PAN}", "mouse 400 300"]
    screens = width // 800 + 1
    for row in range(rows):
        going_right = row % 2 == 0
        for s in range(screens):
            out.append(f"shot tour-{index}-{row}-{s if going_right else screens - 1 - s}.png")
            if s < screens - 1:
                out += ["mouse 799 300" if going_right else "mouse 0 300", f"step {800 // PAN}",
                        "mouse 400 300"]
        if row < rows - 1:
            out += ["mouse 400 599", f"step {600 // PAN}", "mouse 400 300"]
    return "\n".join(out) + "\n"


if __name__ == "__main__":
    args = [int(a) for a in sys.argv[1:]]
    sys.stdout.write(tour(*args))
