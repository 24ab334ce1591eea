# levelkit.py -- builds level files from rows of tile pieces, so every row has its ends and sizes right.
"""Geometry helpers shared by the level scripts.

Coordinates are world pixels, y grows downward; a row is given by its left edge and the y of its
top surface. Tiles of the terrain families are 80 x 80; the sizes below are the pictures' sizes.
"""

TILE = 80

# Terrain families: (top, mid, bottom) tile types.
MOUNTAIN = (3, 4, 5)
DIRT = (6, 7, 8)
MINE = (16, 17, 18)
BRICK = (21, 22, 23)
GREEN = (24, 25, 26)
RED = (27, 28, 29)
YELLOW = (31, 32, 33)
# One-row families, for floating shelves.
DIRT_SINGLE = 9
GREEN_SINGLE = 36
RED_SINGLE = 37
YELLOW_SINGLE = 38

# Other tile types and their picture sizes (width, height).
TINYBRICKS, SPIKES, LOG, BIG_BOX, SMALL_BOX = 0, 1, 2, 10, 11
VERTICAL_WALL, HORIZONTAL_WALL, SHARD, STEAM = 12, 13, 14, 15
THROWBOX, CART, CITY_DECO, PROPELLER, CLOUD, VERT_TOP, VERT_MID = 19, 20, 30, 34, 35, 39, 40
SIZES = {
    TINYBRICKS: (40, 40), SPIKES: (80, 40), LOG: (80, 40), BIG_BOX: (120, 120),
    SMALL_BOX: (80, 80), VERTICAL_WALL: (40, 160), HORIZONTAL_WALL: (160, 40), SHARD: (40, 40),
    STEAM: (40, 40), THROWBOX: (80, 80), CART: (120, 80), CITY_DECO: (160, 80),
    PROPELLER: (120, 40), CLOUD: (80, 40), VERT_TOP: (40, 80), VERT_MID: (40, 80),
}
BIRD_CLOUD_SIZE = (80, 60)  # the free-standing cloud piece is the cloud with a bird on it

MIDDLE, LEFT_END, RIGHT_END, FREE = 0, 1, 2, 3

# Enemy kinds and their standing boxes (width, height).
FORKER, FLAMER, LUMBERJACK, MINER, PLUGGER, COOLFORKER = range(6)
ENEMY_BOX = {FORKER: (60, 86), FLAMER: (50, 125), LUMBERJACK: (75, 140), MINER: (75, 110),
             PLUGGER: (60, 100), COOLFORKER: (70, 120)}

BABY_HEIGHT = 100
PLAYER_HALF_HEIGHT = 35
# How high the player's feet rise at most, and how far above them its head reaches.
JUMP_RISE, PLAYER_HEIGHT = 210, 70


def pieces(n):
    """Piece values of a row of n tiles: a left end, middles, a right end."""
    if n == 1:
        return [FREE]
    return [LEFT_END] + [MIDDLE] * (n - 2) + [RIGHT_END]


def box_size(kind, piece):
    """The collision box of a tile type, as the game sizes it from the picture."""
    if kind == CLOUD and piece not in (MIDDLE, LEFT_END, RIGHT_END):
        return BIRD_CLOUD_SIZE
    return SIZES.get(kind, (TILE, TILE))


class Level:
    def __init__(self, name, width, height, background, music):
        self.name = name
        self.width, self.height = width, height
        self.background, self.music = background, music
        self.blocks, self.decorations = [], []
        self.enemies, self.babies, self.spawns = [], [], []
        self.movers = []    # per moving platform, its pieces
        self.surfaces = []  # (left, right, top, middle-left, middle-right) of rows that carry
        self.player = self.deposit = None

    # ---- blocks
    def block(self, kind, x, y, piece=FREE, decoration=False, **extra):
        item = dict(positionX=int(x), positionY=int(y), type=piece, image=kind, **extra)
        (self.decorations if decoration else self.blocks).append(item)
        return item

    def row(self, left, top, n, family=MOUNTAIN, depth=2, decoration=False):
        """A ground row of n tiles and depth-1 rows of fill under it; returns its right edge."""
        top_type, mid_type, bottom_type = family if isinstance(family, tuple) else (family,) * 3
        for r in range(depth):
            kind = top_type if r == 0 else (bottom_type if r == depth - 1 else mid_type)
            for i, piece in enumerate(pieces(n)):
                self.block(kind, left + TILE * i + TILE // 2, top + TILE * r + TILE // 2, piece,
                           decoration)
        if not decoration and n >= 3:
            self.surfaces.append((left, left + TILE * n, top, left + TILE, left + TILE * (n - 1)))
        return left + TILE * n

    def shelf(self, left, top, n, kind, decoration=False):
        """A row of n pieces of a 40-high family (logs, clouds) or a one-row family."""
        w, h = SIZES.get(kind, (TILE, TILE))
        for i, piece in enumerate(pieces(n)):
            self.block(kind, left + w * i + w // 2, top + h // 2, piece, decoration)
        if n >= 3 and not decoration:
            self.surfaces.append((left, left + w * n, top, left + w, left + w * (n - 1)))
        return left + w * n

    def thing(self, kind, x, bottom, piece=FREE, decoration=False):
        """A single block of its own size standing with its bottom at `bottom`."""
        w, h = box_size(kind, piece)
        return self.block(kind, x, bottom - h // 2, piece, decoration)

    def spikes(self, left, top, n):
        """n spikes lying on a surface whose top is `top`."""
        for i in range(n):
            self.block(SPIKES, left + TILE * i + TILE // 2, top - 20, FREE)

    def steam(self, x, top, direction=0):
        """A steam vent standing on a surface; direction in hundredths of a turn (0 blows up)."""
        self.block(STEAM, x, top - 20, FREE, steamDir=direction)

    def wall(self, x, top):
        """A breakable wall, 40 wide and 160 high, standing on a surface."""
        self.block(VERTICAL_WALL, x, top - 80, FREE)

    def mover(self, left, top, n, kind, dx=0, dy=0):
        """A platform of n pieces that travels dx to the right or dy down and back. It starts
        just outside its first bound, which sets it going."""
        w, h = SIZES[kind]
        group = []
        for i, piece in enumerate(pieces(n)):
            x, y = left + w * i + w // 2, top + h // 2
            extra = dict(moving=1)
            if dx:
                extra.update(leftBound=x, rightBound=x + dx)
                x -= 1
            if dy:
                extra.update(topBound=y, bottomBound=y + dy)
                y -= 1
            item = self.block(kind, x, y, piece, **extra)
            # Attribute order as the editor writes it: moving, bounds, then the rest.
            for key in ("positionX", "positionY", "type", "image"):
                item[key] = item.pop(key)
            group.append(item)
        self.movers.append((group, dx, dy))

    # ---- decorations
    def surface_at(self, x, half=0):
        """The top of the highest row whose middle holds x (and half a width either side)."""
        tops = [t for left, right, t, ml, mr in self.surfaces if ml <= x - half and x + half <= mr]
        return min(tops) if tops else None

    def prop(self, kind, x):
        """A decoration standing on the row under x; it must stand wholly on the row."""
        w, h = box_size(kind, FREE)
        top = self.surface_at(x, w // 2)
        if top is None:
            raise ValueError(f"{self.name}: decoration at x {x} does not stand on a row")
        return self.thing(kind, x, top, decoration=True)

    def pillar(self, x, storeys=3):
        """An ice pillar of the mine, standing on the row under x."""
        top = self.surface_at(x, 20)
        if top is None:
            raise ValueError(f"{self.name}: pillar at x {x} does not stand on a row")
        for i in range(storeys):
            self.thing(VERT_MID, x, top - 80 * i, decoration=True)
        self.thing(VERT_TOP, x, top - 80 * storeys, decoration=True)

    def sky(self, x, bottom):
        """A cloud with a bird, high enough over every block near it that no jump reaches it."""
        w, h = BIRD_CLOUD_SIZE
        for b in self.blocks:
            bw, bh = box_size(b["image"], b["type"])
            top = b["positionY"] - bh / 2
            if (abs(b["positionX"] - x) < bw / 2 + w / 2 + 120
                    and bottom - h - bh < top < bottom + JUMP_RISE + PLAYER_HEIGHT + 20):
                raise ValueError(f"{self.name}: the cloud at x {x} is within a jump of a block")
        self.thing(CLOUD, x, bottom, piece=FREE, decoration=True)

    # ---- creatures
    def start(self, x, top):
        # Sunk one pixel into the ground, where standing keeps the player.
        self.player = (x, top - PLAYER_HALF_HEIGHT + 1)

    def sanguinite(self, x, top):
        self.deposit = (x, top - 40)

    def enemy(self, kind, x, top):
        self._check_carried(x, top, "enemy")
        self.enemies.append(dict(positionX=x, positionY=top - ENEMY_BOX[kind][1] // 2 - 2,
                                 type=kind))

    def baby(self, x, top, fullness=50, deplete=4):
        self._check_carried(x, top, "baby")
        # A little above the surface: a new baby falls until it lands.
        self.babies.append(dict(positionX=x, positionY=top - BABY_HEIGHT // 2 - 8,
                                type=len(self.babies) % 6, startFullness=fullness,
                                depleteSpeed=deplete))

    def spawner(self, kind, x, top, radius=400):
        self._check_carried(x + 5, top, "spawner")
        self.spawns.append(dict(positionX=x, positionY=top - 60, type=kind, radius=radius))

    def _check_carried(self, x, top, what):
        # Enemies stand only on middle pieces and babies turn at the ends: both belong there.
        for left, right, t, mid_left, mid_right in self.surfaces:
            if t == top and mid_left + 30 <= x <= mid_right - 30:
                return
        raise ValueError(f"{self.name}: {what} at x {x} is not over the middle of a row at {top}")

    # ---- output
    def xml(self):
        assert self.player and self.deposit, self.name
        out = ['<?xml version="1.0" standalone="no" ?>']

        def group(name, item, entries):
            out.append(f"<{name}>")
            for e in entries:
                attrs = " ".join(f'{k}="{v}"' for k, v in e.items())
                out.append(f"    <{item} {attrs} />")
            out.append(f"</{name}>")

        group("Blocks", "Block", self.blocks)
        group("Decorations", "Block", self.decorations)
        group("Enemies", "Enemy", self.enemies)
        group("Babies", "Baby", self.babies)
        group("SpawnPoints", "SpawnPoint", self.spawns)
        px, py = self.player
        sx, sy = self.deposit
        out.append(f'<Skorvin positionX="{px}" positionY="{py}" sangPositionX="{sx}" '
                   f'sangPositionY="{sy}" levelWidth="{self.width}" levelHeight="{self.height}" '
                   f'background="{self.background}" music="{self.music}" />')
        return "\n".join(out) + "\n"

    def write(self, directory):
        with open(f"{directory}/{self.name}", "w") as f:
            f.write(self.xml())
        return (f"{self.name}: {len(self.blocks)} blocks, {len(self.decorations)} decorations, "
                f"{len(self.enemies)} enemies, {len(self.babies)} babies, "
                f"{len(self.spawns)} spawners")


class Course:
    """Lays a level out from left to right along a base ground line: rows, steps, pits. Runs
    of the same height and family join into one row, so the ground shows no seam."""

    def __init__(self, level, family, ground, x=0):
        self.level, self.family, self.ground = level, family, ground
        self.x, self.top = x, ground
        self.pending = None  # the row being laid: left, top, tiles, family, depth, contents

    def run(self, n, rise=0, enemies=(), babies=(), steam=(), wall=None, spawner=None,
            shard=None, family=None, baby_food=(50, 4)):
        """n tiles of ground `rise` above the base ground, filled down below the ground. Contents
        are given by tile index: enemies as (kind, i), spawner as (kind, i, radius)."""
        lv, left, top, family = self.level, self.x, self.ground - rise, family or self.family
        depth = 3 + max(0, rise) // TILE + (1 if rise % TILE else 0)
        row = self.pending
        if not row or row["top"] != top or row["family"] != family:
            self.flush()
            row = self.pending = dict(left=left, top=top, n=0, family=family, depth=depth,
                                      contents=[])
        row["n"] += n
        at = lambda i: left + TILE * i + TILE // 2
        put = row["contents"].append
        for kind, i in enemies:
            put(lambda kind=kind, x=at(i): lv.enemy(kind, x, top))
        for i in babies:
            put(lambda x=at(i): lv.baby(x, top, *baby_food))
        for i in steam:
            put(lambda x=at(i): lv.steam(x, top))
        if wall is not None:
            put(lambda: lv.wall(at(wall), top))
        if spawner:
            put(lambda: lv.spawner(spawner[0], at(spawner[1]), top, spawner[2]))
        if shard is not None:
            put(lambda: lv.thing(SHARD, at(shard), top))
        self.x, self.top = left + TILE * n, top
        return left, top

    def flush(self):
        """Lays the pending row and what stands on it."""
        row, self.pending = self.pending, None
        if row:
            self.level.row(row["left"], row["top"], row["n"], row["family"], row["depth"])
            for place in row["contents"]:
                place()

    def finish(self, n=4, **row):
        """A last row of n tiles, where the level ends."""
        placed = self.run(n, **row)
        self.flush()
        self.level.width = self.x
        return placed

    def pit(self, n, spikes=True):
        """n tiles of pit with a floor 160 below the ground, spiked."""
        self.flush()
        floor = self.ground + 2 * TILE
        self.level.row(self.x, floor, n, self.family, 1)
        if spikes:
            self.level.spikes(self.x, floor, n)
        self.x += TILE * n

    def ride(self, n, kind=LOG, pieces_wide=2, rise=0):
        """A spiked pit n tiles wide crossed by a platform that travels from edge to edge."""
        w = SIZES[kind][0]
        left = self.x
        self.pit(n)
        travel = TILE * n - w * pieces_wide
        self.level.mover(left, self.ground - rise, pieces_wide, kind, dx=travel)

    def lift(self, left, top, height, kind=LOG, pieces_wide=2):
        """A platform going up and down between top and top + height."""
        self.level.mover(left, top, pieces_wide, kind, dy=height)
