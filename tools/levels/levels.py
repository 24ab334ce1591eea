# levels.py -- the six levels: two in the mountains, two in the mine, two in the city, each harder.
from levelkit import *
from level_one import level_one

G = 1000  # the base ground line of every level


def begin(name, width, background, music, family):
    """A level whose first row holds the player's start beside the deposit."""
    lv = Level(name, width, 1400, background, music)
    c = Course(lv, family, G)
    c.run(8)
    lv.start(280, G)
    lv.sanguinite(120, G)
    return lv, c


def roofs(lv, every=5):
    """Rooftop pieces drawn along the red houses' tops."""
    tops = [b for b in lv.blocks if b["image"] == RED[0] and b["type"] == MIDDLE
            and b["positionY"] <= G + TILE // 2]
    for b in tops[2::every]:
        lv.thing(CITY_DECO, b["positionX"], b["positionY"] - TILE // 2, decoration=True)


def sky(lv, xs, top=560):
    """Clouds and birds drawn in the sky."""
    for i, x in enumerate(xs):
        if i % 3 == 2:
            lv.thing(CLOUD, x, top + 60 * (i % 2), piece=FREE, decoration=True)
        else:
            lv.shelf(x, top - 80 * (i % 2), 3, CLOUD, decoration=True)


def level_two():
    lv, c = begin("leveltwo.xml", 5600, 0, 1, DIRT)
    food = (50, 5)
    c.run(8, enemies=[(COOLFORKER, 5)], babies=[2], baby_food=food)
    c.pit(3)
    c.run(6, rise=80, steam=[3])
    c.run(9, rise=200, enemies=[(LUMBERJACK, 5)])
    c.run(5, steam=[1, 3])
    c.ride(6)
    left, _ = c.run(12, enemies=[(FORKER, 3), (FLAMER, 8)], babies=[6], baby_food=food)
    # A lift up to a high shelf where a baby waits.
    c.lift(left + 200, G - 380, 380)
    lv.shelf(left + 400, G - 380, 5, DIRT_SINGLE)
    lv.baby(left + 600, G - 380, *food)
    c.run(6, wall=3, family=MOUNTAIN)
    c.pit(2)
    c.run(10, spawner=(COOLFORKER, 3, 350), enemies=[(FORKER, 7)], babies=[8], baby_food=food)
    c.finish(rise=120)
    sky(lv, [300, 1200, 2000, 3000, 3900, 4800])
    return lv


def level_three():
    lv, c = begin("levelthree.xml", 6000, 1, 2, MINE)
    food = (50, 5)
    lv.thing(CART, 560, G, decoration=True)
    c.run(9, enemies=[(MINER, 5)], steam=[2])
    c.pit(2)
    c.run(10, enemies=[(FORKER, 3), (MINER, 7)], babies=[5], baby_food=food)
    c.run(4, rise=160)
    c.ride(5, kind=TINYBRICKS, pieces_wide=4)
    c.run(8, enemies=[(PLUGGER, 6)], steam=[2, 4], babies=[3], baby_food=food)
    c.run(6, rise=80, wall=4)
    left, _ = c.run(12, spawner=(MINER, 2, 300), enemies=[(FORKER, 8)], steam=[5])
    lv.shelf(left + 480, G - 170, 5, MINE[0])
    lv.baby(left + 680, G - 170, *food)
    c.pit(3)
    c.run(10, enemies=[(PLUGGER, 7)], babies=[3], baby_food=food, shard=8)
    c.finish(rise=80)
    for x in range(700, 5800, 900):
        lv.thing(VERT_TOP, x, G - 240, decoration=True)
        lv.thing(VERT_MID, x, G - 160, decoration=True)
        lv.thing(VERT_MID, x, G - 80, decoration=True)
        lv.thing(VERT_MID, x, G, decoration=True)
    return lv


def level_six():
    lv, c = begin("levelsix.xml", 7200, 2, 5, RED)
    food = (40, 7)
    c.run(8, family=YELLOW, enemies=[(PLUGGER, 6)], babies=[3], steam=[1], baby_food=food)
    c.ride(6, kind=PROPELLER, pieces_wide=1)
    c.run(10, family=BRICK, enemies=[(COOLFORKER, 3), (LUMBERJACK, 7)], babies=[5],
          baby_food=food)
    left, _ = c.run(6, rise=160, family=GREEN, steam=[2, 4])
    c.lift(left + 500, G - 460, 300, kind=PROPELLER, pieces_wide=1)
    lv.shelf(left + 640, G - 460, 6, RED_SINGLE)
    lv.baby(left + 880, G - 460, *food)
    lv.enemy(MINER, left + 760, G - 460)
    c.run(6, family=YELLOW, wall=4)
    c.pit(3)
    c.run(10, family=RED, spawner=(FLAMER, 2, 350), enemies=[(FORKER, 7)], babies=[5],
          baby_food=food)
    c.ride(7, kind=PROPELLER, pieces_wide=1)
    left, _ = c.run(12, family=BRICK, spawner=(PLUGGER, 9, 400),
                    enemies=[(COOLFORKER, 3), (MINER, 6)], steam=[5], baby_food=food)
    lv.shelf(left + 160, G - 170, 5, YELLOW_SINGLE)
    lv.baby(left + 360, G - 170, *food)
    c.run(6, rise=120, family=GREEN, wall=2)
    c.run(10, family=YELLOW, spawner=(LUMBERJACK, 2, 300), enemies=[(FLAMER, 7)],
          babies=[5], baby_food=food, shard=8)
    c.finish(rise=80, family=RED)
    roofs(lv)
    return lv


from level_four import level_four  # noqa: E402
from level_five import level_five  # noqa: E402

LEVELS = [level_one, level_two, level_three, level_four, level_five, level_six]
