# level_four.py -- the cart line: platforms that ride over long spike pits, catches made from them,
# throws across the gaps, rows of steam vents to time, and the deposit at the end of the line.
from levelkit import *

G = 1000


def level_four():
    lv = Level("levelfour.xml", 6000, 1400, 1, 3)
    c = Course(lv, MINE, G)
    # Fed once each on the way, the three are full; a slow player feeds them twice.
    food = (80, 3)

    # The platform: a miner to catch, then the first ride, carrying it, to throw it across.
    c.run(13, enemies=[(MINER, 9)])
    lv.start(280, G)
    c.ride(10, kind=TINYBRICKS, pieces_wide=4)
    # The far side: the first baby in reach of the rider, and two vents beyond it to pass
    # between jets.
    c.run(13, babies=[2], steam=[6, 8], baby_food=food)

    # The long pit: the platform rides high over a low island where a forker waits to be
    # dropped on, and carried back up onto the platform as it passes, over to the second baby.
    pit = c.x
    c.ride(12, kind=TINYBRICKS, pieces_wide=4, rise=120)
    lv.row(pit + 400, G + 40, 3, MINE, 2)
    lv.enemy(FORKER, pit + 520, G + 40)
    left, _ = c.run(9, babies=[2], enemies=[(FLAMER, 6)], baby_food=food)
    # A box keeps the baby near the pit; the flamer that charges beyond it feeds the last baby.
    lv.thing(THROWBOX, left + 8 * TILE + TILE // 2, G)

    # The end of the line: a lift up to the station, where miners keep coming, the last baby
    # waits and the deposit stands at the buffer.
    left, _ = c.run(4)
    top = G - 360
    # It rises a little past the station's floor, so the player steps down onto it.
    c.lift(left + 80, top - 8, 328, kind=TINYBRICKS, pieces_wide=4)
    station = left + 240
    lv.row(station, top, 14, MINE, 2)
    lv.spawner(MINER, station + 360, top, radius=300)
    lv.baby(station + 680, top, *food)
    end = station + 14 * TILE
    lv.sanguinite(end - 160, top)
    c.finish(n=14)
    lv.width = max(lv.width, end)

    for x in (500, 2200, 2600, 4150, 5600):
        lv.pillar(x)
    return lv
