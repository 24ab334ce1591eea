#!/usr/bin/env python3
# playtest.py -- plays script lines in the headless game and reads back its state, for planning a
# win script by trying inputs against the real game rather than a model of it.
"""As a module: Game(frostmaw, level_files).state(lines) runs the lines and returns the state
dumped after them (a dict, as `dump` writes it); find_catch() searches for the jump that lands on
an enemy. Each call plays from the start: the game is deterministic, so a prefix replays the same.

As a command: playtest.py FROSTMAW SCRIPT [LEVEL.xml...] plays a script with those level files in
its user directory and prints the player, the enemies near it and the babies after every line
that follows a `#?` comment line."""
import json
import os
import shutil
import subprocess
import sys
import tempfile

# The stage select's moves from stage 1 to stage N, with every stage open.
STAGE_MOVES = {1: [], 2: ["press RIGHT", "step"], 3: ["press DOWN", "step"],
               4: ["press DOWN", "step", "press RIGHT", "step"],
               5: ["press DOWN", "step", "press DOWN", "step"],
               6: ["press DOWN", "step", "press DOWN", "step", "press RIGHT", "step"]}


def enter_stage(n):
    """The lines that open stage n from the title, as a player with every stage open does."""
    save = '<Save level="6" />' + "".join(
        f'\\n<LevelTime level="{i}" time="99999" />' for i in range(1, 7))
    return (["write save.xml " + save, "step 2", "press RIGHT", "step", "press RETURN",
             "step 45"] + STAGE_MOVES[n] + ["press RETURN", "step"])


def fast(lines, k=12):
    """The same play with long waits run k steps a pass: drawing is most of a run's time, and the
    game's steps do not depend on it. Screenshots are left out."""
    out = []

    def wait(n):
        if n >= k:
            out.extend([f"steps-per-pass {k}", f"step {n // k}", "steps-per-pass 1"])
        if n % k:
            out.append(f"step {n % k}")
    for line in lines:
        words = line.split()
        if words and words[0] == "shot":
            continue
        if words and words[0] in ("step", "hold") and len(words) == (2 if words[0] == "step" else 3):
            n = int(words[-1])
            if words[0] == "hold":
                out.append(f"down {words[1]}")
                wait(n)
                out.append(f"up {words[1]}")
            else:
                wait(n)
            continue
        out.append(line)
    return out


class Game:
    def __init__(self, frostmaw, level_files=()):
        self.frostmaw = os.path.abspath(frostmaw)
        self.level_files = [os.path.abspath(f) for f in level_files]

    def play(self, lines, out_dir=None):
        """Runs the lines; returns (exit status, stderr, the directory the run wrote into)."""
        user = tempfile.mkdtemp(prefix="playtest-user-")
        out = out_dir or tempfile.mkdtemp(prefix="playtest-out-")
        try:
            for f in self.level_files:
                shutil.copy(f, user)
            script = os.path.join(out, "play.script")
            with open(script, "w") as f:
                f.write("\n".join(lines) + "\n")
            env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
            r = subprocess.run([self.frostmaw, "--headless", "--script", script, "--user-dir",
                                user], cwd=out, env=env, capture_output=True, text=True)
            return r.returncode, r.stderr, out
        finally:
            shutil.rmtree(user, ignore_errors=True)

    def state(self, lines):
        out = tempfile.mkdtemp(prefix="playtest-out-")
        try:
            code, err, _ = self.play(fast(lines) + ["dump state.json"], out)
            if code != 0:
                raise RuntimeError(f"the run failed ({code}): {err.strip()}")
            with open(os.path.join(out, "state.json")) as f:
                return json.load(f)
        finally:
            shutil.rmtree(out, ignore_errors=True)

    def first(self, lines, tails, ok, workers=4):
        """The first of the tails (lists of lines) after which ok(player, state) holds, tried a
        few at a time in parallel: (tail, state), or None."""
        from concurrent.futures import ThreadPoolExecutor

        def run(tail):
            s = self.state(list(lines) + tail)
            return tail, s
        tails = list(tails)
        with ThreadPoolExecutor(workers) as pool:
            for i in range(0, len(tails), workers):
                for tail, s in pool.map(run, tails[i:i + workers]):
                    if s["level"] and ok(s["level"]["players"][0], s):
                        return tail, s
        return None

    def find_catch(self, lines, waits, jumps=("hold SPACE 1",), settle=60, moves=("",)):
        """The first way, after the lines, of waiting, walking and jumping that leaves the player
        holding an enemy unhurt: the lines it adds, or None."""
        for wait in waits:
            for move in moves:
                for j in jumps:
                    tail = ([f"step {wait}"] if wait else []) + ([move] if move else []) + [j]
                    s = self.state(list(lines) + tail + [f"step {settle}"])
                    p = s["level"]["players"][0]
                    if p["holding"] and p["health"] == 5:
                        return tail + [f"step {settle}"]
        return None

    def find_throw(self, lines, baby, walks=range(0, 400, 4), waits=(4, 8, 12, 16, 22),
                   keys=("", "+UP"), holds=(1,)):
        """With an enemy in hand on the ground after the lines: the first walk toward the baby
        (Caps Lock on), jump and throw that feeds it. Returns the lines added, or None."""
        s = self.state(lines)
        p, b = s["level"]["players"][0], s["level"]["babies"][baby]
        side = "RIGHT" if b["x"] > p["x"] else "LEFT"
        tails = []
        for n in walks:
            for h in holds:
                for w in waits:
                    for k in keys:
                        tail = ["caps on", f"hold {side} {n}", "caps off"] if n else []
                        tails.append(tail + [f"hold SPACE {h}", f"step {w}",
                                             f"hold {side}+SPACE{k} 1", "step 60"])
        found = self.first(lines, tails, lambda p, after: after["level"]["babies"][baby][
            "fullness"] > b["fullness"] + 0.1)
        return found and found[0]


def summary(state):
    lv = state.get("level")
    if not lv:
        return f"state {state['game']['state']}, no level"
    p = lv["players"][0]
    near = [(e["kind"], round(e["x"]), round(e["y"]), e["state"]) for e in lv["enemies"]
            if abs(e["x"] - p["x"]) < 700]
    babies = [(round(b["x"]), round(b["y"]), round(b["fullness"], 3)) for b in lv["babies"]]
    return (f"state {state['game']['state']} step {state['engine']['runCounter']} player "
            f"({p['x']:.0f}, {p['y']:.0f}) air {p['airborne']} holding {p['holding']} jumps "
            f"{p['carryJumps']} health {p['health']}\n  enemies {near}\n  babies {babies}")


def main(frostmaw, script, *levels):
    game = Game(frostmaw, levels)
    lines = open(script).read().splitlines()
    probes = [i for i, line in enumerate(lines) if line.strip() == "#?"]
    for i in probes or [len(lines)]:
        print(f"-- after line {i}:")
        print(summary(game.state(lines[:i])))


if __name__ == "__main__":
    main(*sys.argv[1:])
