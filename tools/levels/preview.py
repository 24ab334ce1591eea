#!/usr/bin/env python3
# preview.py -- draws a level file as a small map PNG (boxes by kind), for checking a layout by eye.
import struct
import sys
import xml.etree.ElementTree as ET
import zlib

from levelkit import SIZES, ENEMY_BOX, TILE, STEAM, SPIKES, SHARD

# The tutorial's owls, to check the layout against where they stand.
OWLS = [(210, 2200), (970, 2266), (1625, 2263), (2100, 1910), (2376, 2017), (2130, 2910),
        (1400, 2910), (1040, 2186), (3230, 1615), (2230, 1540), (2355, 1130)]


def load(path):
    # The files have several top-level elements; wrap them to read them here.
    text = open(path).read()
    text = text[text.index("?>") + 2:] if text.startswith("<?xml") else text
    return ET.fromstring("<Level>" + text + "</Level>")


def main(path, out, scale=4):
    root = load(path)
    sk = root.find("Skorvin").attrib
    w, h = int(sk["levelWidth"]) // scale + 1, int(sk["levelHeight"]) // scale + 1
    img = [[(40, 60, 90)] * w for _ in range(h)]

    def box(cx, cy, bw, bh, colour, outline=False):
        x0, y0 = int((cx - bw / 2) / scale), int((cy - bh / 2) / scale)
        x1, y1 = int((cx + bw / 2) / scale), int((cy + bh / 2) / scale)
        for y in range(max(0, y0), min(h, y1 + 1)):
            for x in range(max(0, x0), min(w, x1 + 1)):
                if not outline or y in (y0, y1) or x in (x0, x1):
                    img[y][x] = colour

    for group, colour in (("Decorations", (70, 90, 120)), ("Blocks", None)):
        for b in root.iter(group):
            for e in b.findall("Block"):
                a = {k: int(float(v)) for k, v in e.attrib.items()}
                kind = a.get("image", 0)
                bw, bh = SIZES.get(kind, (TILE, TILE))
                if kind == 12:
                    bw, bh = 40, 160
                c = colour or {SPIKES: (230, 230, 230), STEAM: (250, 250, 120),
                               SHARD: (250, 40, 40)}.get(kind, (120, 100, 70))
                if colour is None and a.get("moving") == 1:
                    c = (200, 120, 40)
                if colour is None and a.get("type") in (1, 2):
                    c = tuple(max(0, v - 30) for v in c)
                box(a["positionX"], a["positionY"], bw, bh, c)
    for e in root.iter("Enemy"):
        a = {k: int(v) for k, v in e.attrib.items()}
        bw, bh = ENEMY_BOX.get(a.get("type", 0), (50, 100))
        box(a["positionX"], a["positionY"], bw, bh, (220, 50, 50))
    for e in root.iter("Baby"):
        a = {k: int(v) for k, v in e.attrib.items()}
        box(a["positionX"], a["positionY"], 50, 100, (250, 120, 200))
    for e in root.iter("SpawnPoint"):
        a = {k: int(v) for k, v in e.attrib.items()}
        box(a["positionX"], a["positionY"], 60, 120, (150, 60, 200), outline=True)
    box(int(sk["positionX"]), int(sk["positionY"]), 60, 70, (60, 220, 60))
    box(int(sk["sangPositionX"]), int(sk["sangPositionY"]), 40, 60, (255, 0, 80), outline=True)
    if "tutorial" in path:
        for x, y in OWLS:
            box(x, y, 60, 80, (255, 200, 0), outline=True)

    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in img)
    png = b"\x89PNG\r\n\x1a\n"
    for tag, data in ((b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0)),
                      (b"IDAT", zlib.compress(raw, 9)), (b"IEND", b"")):
        png += struct.pack(">I", len(data)) + tag + data
        png += struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)
    open(out, "wb").write(png)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], int(sys.argv[3]) if len(sys.argv) > 3 else 4)
