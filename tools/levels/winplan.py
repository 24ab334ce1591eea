#!/usr/bin/env python3
# winplan.py -- grows a win script a segment at a time by trying inputs against the real game:
# each segment is the first tail, from a small set, after which a test on the dumped state holds.
"""winplan.py FROSTMAW STAGE SCRIPT [catch SIDE | throw BABY SIDE | goto SIDE X]: plays the lines
of SCRIPT (found so far) from the stage select, prints the state after them, or searches for the
next segment and appends it to SCRIPT."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from playtest import enter_stage, fast  # noqa: E402


def state(frostmaw, lines):
    user = tempfile.mkdtemp(prefix="winplan-u-")
    out = tempfile.mkdtemp(prefix="winplan-o-")
    try:
        script = os.path.join(out, "p.script")
        with open(script, "w") as f:
            f.write("\n".join(fast(lines) + ["dump s.json"]) + "\n")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        r = subprocess.run([frostmaw, "--headless", "--script", script, "--user-dir", user],
                           cwd=out, env=env, capture_output=True, text=True)
        if r.returncode:
            raise RuntimeError(r.stderr)
        with open(os.path.join(out, "s.json")) as f:
            return json.load(f)
    finally:
        shutil.rmtree(user, ignore_errors=True)
        shutil.rmtree(out, ignore_errors=True)


def first(frostmaw, lines, tails, ok, workers=4):
    """The first tail after which ok(level) holds: (tail, state) or None."""
    tails = list(tails)
    with ThreadPoolExecutor(workers) as pool:
        for i in range(0, len(tails), workers * 2):
            chunk = tails[i:i + workers * 2]
            for tail, s in zip(chunk, pool.map(lambda t: state(frostmaw, lines + t), chunk)):
                if s["level"] and ok(s["level"]):
                    return tail, s
    return None


def summary(s):
    lv = s["level"]
    if not lv:
        return f"state {s['game']['state']}"
    p = lv["players"][0]
    near = [(i, e["kind"], round(e["x"]), round(e["y"]), e["state"])
            for i, e in enumerate(lv["enemies"]) if abs(e["x"] - p["x"]) < 900]
    return (f"step {s['engine']['runCounter']} p ({p['x']:.0f},{p['y']:.0f}) air {p['airborne']}"
            f" hold {p['holding']} hp {p['health']}\n en {near}\n babies "
            f"{[(round(b['x']), round(b['y']), round(b['fullness'], 3)) for b in lv['babies']]}")


def player(lv):
    return lv["players"][0]


def unhurt_on_ground(lv):
    return player(lv)["health"] == 5 and not player(lv)["airborne"]


def find_catch(fm, pre, side):
    """Wait, walk and jump onto an enemy: held, unhurt, back on the ground."""
    tails = [([f"step {w}"] if w else []) + ([f"hold {side} {n}"] if n else []) +
             [f"hold {side}+SPACE {j}", "step 60"]
             for w in range(0, 200, 10) for n in range(0, 160, 4) for j in (1, 10, 25)]
    return first(fm, pre, tails, lambda lv: player(lv)["holding"] and unhurt_on_ground(lv))


def find_throw(fm, pre, baby, side):
    """With an enemy in hand: carry it (Caps Lock), jump and throw it into the baby."""
    before = state(fm, pre)["level"]["babies"][baby]["fullness"]
    tails = [(["caps on", f"hold {side} {n}", "caps off"] if n else []) +
             ["hold SPACE 1", f"step {w}", f"hold {side}+SPACE{k} 1", "step 40"]
             for n in range(0, 400, 4) for w in (4, 8, 12, 16, 22) for k in ("", "+UP")]
    return first(fm, pre, tails, lambda lv: lv["babies"][baby]["fullness"] > before + 0.1 and
                 player(lv)["health"] == 5)


def find_walk(fm, pre, side, target):
    """Walk and jump once to stand unhurt at or past x = target."""
    sign = 1 if side == "RIGHT" else -1
    tails = [([f"hold {side} {n}"] if n else []) +
             [f"hold {side}+SPACE {j}", f"hold {side} {m}", "step 30"]
             for n in range(0, 200, 8) for j in (25, 12) for m in range(0, 120, 10)]
    return first(fm, pre, tails, lambda lv: (player(lv)["x"] - target) * sign >= 0 and
                 unhurt_on_ground(lv) and not player(lv)["holding"])


if __name__ == "__main__":
    fm, stage, path = os.path.abspath(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
    body = open(path).read().splitlines() if os.path.exists(path) else []
    pre = enter_stage(stage) + body
    what = sys.argv[4:]
    if not what:
        print(summary(state(fm, pre)))
        sys.exit(0)
    found = {"catch": lambda: find_catch(fm, pre, what[1]),
             "throw": lambda: find_throw(fm, pre, int(what[1]), what[2]),
             "goto": lambda: find_walk(fm, pre, what[1], float(what[2]))}[what[0]]()
    if not found:
        print("nothing found")
        sys.exit(1)
    with open(path, "a") as f:
        f.write("\n".join(found[0]) + "\n")
    print("\n".join(found[0]))
    print(summary(found[1]))
