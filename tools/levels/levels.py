# levels.py -- the six levels: two in the mountains, two in the mine, two in the city, each harder.
from levelkit import *
from level_one import level_one
from level_two import level_two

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


def level_five():
    lv, c = begin("levelfive.xml", 6800, 2, 4, BRICK)
    food = (45, 6)
    c.run(8, family=GREEN, enemies=[(COOLFORKER, 5)], babies=[2], baby_food=food)
    c.pit(3)
    c.run(9, rise=120, family=RED, enemies=[(PLUGGER, 6)], steam=[3])
    c.run(8, family=YELLOW, enemies=[(FORKER, 3), (LUMBERJACK, 6)], babies=[5],
          baby_food=food)
    c.ride(6, kind=PROPELLER, pieces_wide=1)
    c.run(10, spawner=(PLUGGER, 2, 400), wall=5, babies=[8], baby_food=food)
    left, _ = c.run(10, family=GREEN, enemies=[(FLAMER, 4), (COOLFORKER, 7)], steam=[2])
    lv.shelf(left + 320, G - 160, 5, GREEN_SINGLE)
    lv.baby(left + 520, G - 160, *food)
    c.pit(2)
    c.run(10, family=RED, spawner=(FORKER, 2, 350), enemies=[(MINER, 7)], babies=[5],
          baby_food=food)
    c.finish(rise=120, family=YELLOW)
    roofs(lv)
    return lv


from level_three import level_three  # noqa: E402
from level_four import level_four  # noqa: E402
from level_six import level_six  # noqa: E402

LEVELS = [level_one, level_two, level_three, level_four, level_five, level_six]
