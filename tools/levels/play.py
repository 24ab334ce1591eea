#!/usr/bin/env python3
# play.py -- runs a headless-runner script with a state dump after every step, and reads the
# dumps back: the tool for planning a win script against the real game.
"""Usage: play.py FROSTMAW SCRIPT [FIELD...]: prints, per step, the script line it came from
and the fields asked for (dotted paths into the state, e.g. level.players.0.x).

As a module: steps(frostmaw, lines) returns the list of states, one per step, with the index of
the script line that ran it."""
import json
import os
import subprocess
import sys
import tempfile


def expand(lines):
    """The script with every pass split off and followed by a dump. Returns the new lines and,
    per dump, the index of the original line."""
    out, origin, n = [], [], 0
    for i, line in enumerate(lines):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        cmd = words[0]
        if cmd in ("hold", "step", "press"):
            count = 1 if cmd == "press" else int(words[-1]) if (
                len(words) > (2 if cmd == "hold" else 1)) else 1
            if cmd == "step":
                passes = [["step"]] * count
            else:
                keys = words[1]
                passes = [["down " + keys, "step"]] + [["step"]] * (count - 1)
            for k, p in enumerate(passes):
                out += p
                if cmd != "step" and k == count - 1:
                    out.append("up " + words[1])
                out.append(f"dump d{n}.json")
                origin.append(i)
                n += 1
        elif cmd in ("expect", "shot"):
            continue  # planning reads the dumps; expectations are for the finished script
        else:
            out.append(line)
    return out, origin


def steps(frostmaw, lines, data=None):
    frostmaw = os.path.abspath(frostmaw)
    lines, origin = expand(lines)
    with tempfile.TemporaryDirectory() as work:
        user = os.path.join(work, "user")
        os.mkdir(user)
        script = os.path.join(work, "play.script")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        cmd = [frostmaw, "--headless", "--script", script, "--user-dir", user]
        if data:
            cmd += ["--data", data]
        subprocess.run(cmd, cwd=work, env=env, check=False, stdout=subprocess.DEVNULL)
        states = []
        for n in range(len(origin)):
            path = os.path.join(work, f"d{n}.json")
            if not os.path.exists(path):
                break
            with open(path) as f:
                states.append(json.load(f))
    return list(zip(origin, states))


def get(state, path):
    for part in path.split("."):
        if state is None:
            return None
        state = state[int(part)] if isinstance(state, list) else state.get(part)
    return state


if __name__ == "__main__":
    frostmaw, script, fields = os.path.abspath(sys.argv[1]), sys.argv[2], sys.argv[3:]
    lines = open(script).read().splitlines()
    for n, (i, s) in enumerate(steps(frostmaw, lines)):
        values = " ".join(str(get(s, f)) for f in fields)
        print(f"{n} L{i + 1} {lines[i].strip()} | {values}")
