# level_two.py -- the icefall: a climb from the foot of the cliff to the summit, where the deposit
# waits. A lift, propeller stairs and a ride lead up from tier to tier past a baby on each.
from levelkit import *

FOOT = 1400  # the valley floor at the bottom of the cliff
TIER_ONE, TIER_TWO, RIDE, SUMMIT = 1000, 640, 520, 400


def level_two():
    lv = Level("leveltwo.xml", 2480, 1600, 0, 1)
    # One meal fills a baby when it comes within 80 seconds or so.
    food = (80, 2)

    # The foot: a forker to catch and the first throw up onto a low ledge.
    lv.row(0, FOOT, 31, MOUNTAIN, depth=2)
    lv.start(200, FOOT)
    lv.enemy(FORKER, 1000, FOOT)
    lv.shelf(400, FOOT - 150, 4, DIRT_SINGLE)
    lv.baby(560, FOOT - 150, *food)
    # The lift at the valley's end tops out a little above the first tier, so the player steps
    # down off it there.
    lv.mover(2160, TIER_ONE - 8, 2, LOG, dy=FOOT - 40 - TIER_ONE + 8)

    # The first tier, back to the left: a forker that charges, a baby further along.
    lv.row(1120, TIER_ONE, 13, MOUNTAIN, depth=1)
    lv.enemy(FORKER, 1400, TIER_ONE)
    lv.baby(1880, TIER_ONE, *food)

    # Propeller stairs up from its end to the second tier, where coolforkers keep coming out;
    # one that dashes off the tier's end comes down past the stairs.
    lv.thing(PROPELLER, 1000, TIER_ONE - 80)
    lv.thing(PROPELLER, 800, TIER_ONE - 200)
    lv.row(0, TIER_TWO, 8, MOUNTAIN, depth=1)
    lv.spawner(COOLFORKER, 480, TIER_TWO, radius=300)
    lv.baby(160, TIER_TWO, *food)

    # The ride out over the drop to the summit; a forker on top, the deposit at the far end.
    lv.mover(680, RIDE, 2, LOG, dx=1480 - 680 - 160)
    lv.row(1560, SUMMIT, 11, MOUNTAIN, depth=1)
    lv.baby(1880, SUMMIT, *food)
    lv.enemy(FORKER, 2120, SUMMIT)
    lv.sanguinite(2360, SUMMIT)

    for x, bottom in ((300, 240), (1240, 160), (2000, 90)):
        lv.sky(x, bottom)
    return lv
