#!/usr/bin/env python3
# generated_test.py -- the shipped level files are what the generator writes: each named level is
# laid out, proved fair and written afresh, and compared byte for byte with levels/.
"""Usage: generated_test.py NAME... (tutorial, levelone, ...)."""
import filecmp
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
shipped = os.path.join(here, "../../levels")
names = sys.argv[1:]
with tempfile.TemporaryDirectory() as out:
    run = subprocess.run([sys.executable, os.path.join(here, "make_levels.py"), "--out", out] + names)
    if run.returncode:
        sys.exit("generated_test: the generator failed")
    differ = [n for n in names if not os.path.exists(f"{out}/{n}.xml")
              or not filecmp.cmp(f"{out}/{n}.xml", f"{shipped}/{n}.xml", shallow=False)]
if differ:
    sys.exit(f"generated_test: levels/ differs from what the generator writes for {differ}; "
             "run tools/levels/make_levels.py " + " ".join(differ))
print(f"generated_test: {len(names)} levels as the generator writes them")
