# checks.py -- proves a laid-out level fair before it is written: the player reaches every part of
# it and gets back to the deposit, and every baby can be fed by a catch and a throw.
from levelkit import (ENEMY_BOX, SHARD, TILE, VERTICAL_WALL, HORIZONTAL_WALL, box_size)
import physics
from physics import Box, Map, World, carry_throw, wander

CARRY_DROP = physics.PLAYER_H / 2 - physics.CARRY_H / 2  # the centre sinks as the box shrinks
MOVER_PLACES = 8


class Problem(ValueError):
    pass


def _box(item, mover=None):
    w, h = box_size(item["image"], item["type"])
    if item["image"] == VERTICAL_WALL:
        w, h = 40, 160
    elif item["image"] == HORIZONTAL_WALL:
        w, h = 160, 40
    return Box(item["positionX"], item["positionY"], w, h, item["type"], item["image"], mover)


def world_of(level):
    """The level's solid blocks at rest: no moving platforms, no shards, and no breakable walls
    (a throw opens those; `walls_breakable` checks that one can)."""
    moving = {id(i) for group, _, _ in level.movers for i in group}
    solid = [_box(b) for b in level.blocks if id(b) not in moving
             and b["image"] not in (SHARD, VERTICAL_WALL, HORIZONTAL_WALL)]
    return World(solid, level.width, level.height)


def mover_places(level):
    """Each moving platform as its pieces at rest at several places along its path."""
    places = []
    for m, (group, dx, dy) in enumerate(level.movers):
        boxes = [_box(i, m) for i in group]
        steps = []
        for k in range(MOVER_PLACES):
            f = k / (MOVER_PLACES - 1)
            steps.append([Box(b.x + 1 + f * dx if dx else b.x, b.y + 1 + f * dy if dy else b.y,
                              b.w, b.h, b.piece, b.kind, m) for b in boxes])
        places.append(steps)
    return places


def _feet(item, height):
    return item["positionY"] + height // 2


def _row_spots(m, top, span, h=physics.PLAYER_H):
    """Spots of the map where the player stands on the row at `top` within the span."""
    y = round(top - h / 2 + 1)
    return [m.seen[k] for k in m.seen if k[1] is None and k[0][1] == y
            and span[0] - 40 <= k[0][0] <= span[1] + 40]


def food_sources(level, world, m):
    """Enemies and spawners whose row the player reaches: their kind and the spots on their row
    where the player stands after catching one."""
    out = []
    for e in level.enemies:
        feet = _feet(e, ENEMY_BOX[e["type"]][1]) - 2
        top = _row_top(level, e["positionX"], feet)
        out.append((e, e["type"], top, e["positionX"]))
    for s in level.spawns:
        top = _row_top(level, s["positionX"] + 5, s["positionY"] + 60)
        out.append((s, s["type"], top, s["positionX"] + 5))
    sources = []
    for item, kind, top, x in out:
        span = wander(world, x, top)
        spots = _row_spots(m, top, span)
        if spots:
            sources.append((item, kind, spots))
    return sources


def _row_top(level, x, near):
    tops = [t for left, right, t, ml, mr in level.surfaces if left <= x <= right and abs(t - near) < 12]
    if not tops:
        raise Problem(f"{level.name}: nothing stands under x {x}")
    return tops[0]


def check(level):
    """Raises Problem with what a player could not do; returns a line on how each baby is fed."""
    world = world_of(level)
    movers = mover_places(level)
    m = Map(world, level.player, movers)
    report = []

    deposit_spot = (level.deposit[0], round(level.deposit[1] + 40 - physics.PLAYER_H / 2 + 1))
    home = m.can_return(deposit_spot)
    if not home:
        raise Problem(f"{level.name}: the deposit cannot be reached")
    stuck = [k for k in m.seen if k not in home]
    if stuck:
        spots = sorted({k[0] for k in stuck})[:6]
        raise Problem(f"{level.name}: no way back to the deposit from {spots}")

    sources = food_sources(level, world, m)
    if not sources:
        raise Problem(f"{level.name}: no enemy can be reached")
    for i, b in enumerate(level.babies):
        feet = _feet(b, 100) + 8
        top = _row_top(level, b["positionX"], feet)
        span = wander(world, b["positionX"], top)
        target = (span[0], span[1], top - 100, top, 25)
        how = _feed(world, sources, target, b["positionX"])
        if not how:
            raise Problem(f"{level.name}: baby {i} at x {b['positionX']} cannot be fed by a throw")
        report.append(f"baby {i} at {b['positionX']}: {how}")
    for w in [b for b in level.blocks if b["image"] in (VERTICAL_WALL, HORIZONTAL_WALL)]:
        wb = _box(w)
        target = (wb.x, wb.x, wb.y - wb.h / 2, wb.y + wb.h / 2, wb.w / 2)
        if not _feed(world, sources, target, wb.x):
            raise Problem(f"{level.name}: no throw reaches the wall at x {wb.x}")
    return report


def _feed(world, sources, target, x):
    distance = lambda s: min(abs(p[0] - x) for p in s[2])
    for item, kind, spots in sorted((s for s in sources if distance(s) < 1200), key=distance):
        spots = sorted(spots, key=lambda p: abs(p[0] - x))[:12]
        found = carry_throw(world, spots, kind, target, CARRY_DROP)
        if found:
            (sx, sy), (tx, ty, d, vy) = found
            return (f"catch kind {kind} from {item['positionX']}, jump from {sx}, throw at "
                    f"({tx}, {ty}) {'right' if d > 0 else 'left'} vy {vy}")
    return None
