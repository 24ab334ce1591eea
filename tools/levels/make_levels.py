#!/usr/bin/env python3
# make_levels.py -- writes the seven level files into levels/; run it after changing a layout.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levels import LEVELS  # noqa: E402
from tutorial import tutorial  # noqa: E402

out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../levels")
for make in [tutorial] + LEVELS:
    print(make().write(out))
