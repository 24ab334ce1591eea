# level_five.py -- the rooftops: out over the low roofs and under the skybridge that holds the
# deposit, up a propeller lift to the towers, and back along a propeller ferry to the skybridge.
from levelkit import *

BOTTOM = 1400  # every building stands on the level's floor
LOW, UNDER, HIGH, BRIDGE = 1000, 1080, 560, 680


def building(lv, left, top, n, family):
    """A building n tiles wide whose walls go down to the bottom of the level. Against the
    building before it the two meet flush below the lower roof: end caps only where a roof ends."""
    right = lv.row(left, top, n, family, depth=-(-(BOTTOM - top) // TILE))
    before = [b for b in lv.blocks if b["positionX"] == left - TILE // 2 and b["type"] == RIGHT_END]
    mine = {b["positionY"]: b for b in lv.blocks if b["positionX"] == left + TILE // 2}
    if not before:
        return right
    lower_roof = max(top, min(b["positionY"] for b in before) - TILE // 2)
    for b in before:
        twin = mine.get(b["positionY"])
        if twin and b["positionY"] - TILE // 2 >= lower_roof:
            b["type"] = twin["type"] = MIDDLE
    return right


def alley(lv, left, n, floor):
    """A gap between buildings, spiked at the bottom, shallow enough to jump out of."""
    right = building(lv, left, floor, n, BRICK)
    lv.spikes(left, floor, n)
    return right


def level_five():
    lv = Level("levelfive.xml", 5600, BOTTOM, 2, 4)
    # Fed once each on the way round, the five are full.
    food = (80, 3)

    # The first roof: a forker to catch and the first throw across an alley.
    x = building(lv, 0, LOW, 11, GREEN)
    lv.start(280, LOW)
    lv.enemy(FORKER, 700, LOW)  # out of sight of the start
    x = alley(lv, x, 2, LOW + 160)
    x = building(lv, x, LOW, 5, YELLOW)
    lv.baby(x - 200, LOW, *food)

    # The underpass: the skybridge with the deposit hangs over it, out of reach from below; a
    # flamer runs at the player under it.
    under = x
    x = building(lv, x, UNDER, 14, BRICK)
    lv.enemy(FLAMER, under + 600, UNDER)
    bridge = under + 3 * TILE
    bridge_end = lv.shelf(bridge, BRIDGE, 9, RED_SINGLE)
    lv.sanguinite(bridge + 3 * TILE + TILE // 2, BRIDGE)
    lv.baby(bridge + 6 * TILE + TILE // 2, BRIDGE, *food)

    # The low roofs beyond, a throw across the next alley, then the lift up the tower's wall.
    x = building(lv, x, LOW, 8, RED)
    r1 = x - 8 * TILE
    lv.baby(r1 + 200, LOW, *food)
    lv.enemy(FORKER, r1 + 440, LOW)
    x = alley(lv, x, 2, LOW + 160)
    r2 = x
    x = building(lv, x, LOW - 80, 6, GREEN)
    lv.baby(r2 + 240, LOW - 80, *food)
    lift = x
    x = alley(lv, x, 3, UNDER)
    # Flush with the roof below; at the top it stands clear of the tower's wall, a hop from its
    # roof.
    lv.mover(lift, HIGH - 8, 1, PROPELLER, dy=LOW - 80 - HIGH + 8)

    # The tower: pluggers keep coming; one baby across a gap on the next roof, one carried back
    # down onto the ferry.
    tower = x
    x = building(lv, x, HIGH, 9, YELLOW)
    lv.enemy(PLUGGER, tower + 280, HIGH)
    lv.spawner(PLUGGER, tower + 440, HIGH, radius=300)
    x = alley(lv, x, 2, HIGH + 80 + 160)
    x = building(lv, x, HIGH + 80, 6, RED)
    lv.baby(x - 4 * TILE, HIGH + 80, *food)
    # The lumberjack keeps the last roof; the throw from the tower reaches the baby first.
    lv.enemy(LUMBERJACK, x - 120, HIGH + 80)
    lv.width = x

    # The ferry: from beside the lift back over the low roofs to the skybridge's end.
    ferry_right = lift - 10
    lv.mover(bridge_end, BRIDGE, 2, PROPELLER, dx=ferry_right - 240 - bridge_end)

    for px in (r1 + 400, x - 200):
        lv.prop(CITY_DECO, px)
    for sx, bottom in ((700, 560), (3100, 420), (4700, 250)):
        lv.sky(sx, bottom)
    return lv
