# level_one.py -- the foothills: out along the valley, back along the heights, and down beside
# the deposit halfway along.
from levelkit import *

G = 1000  # the valley floor
HEIGHTS = 610  # the top of the high rows


def level_one():
    lv = Level("levelone.xml", 3120, 1400, 0, 0)
    # One meal fills a baby when it comes within 80 seconds or so.
    food = (80, 2)
    c = Course(lv, MOUNTAIN, G)
    lv.start(280, G)
    # The first catch on flat ground and the first throw up onto a shelf.
    c.run(8)
    c.run(13, enemies=[(FORKER, 9)])
    lv.shelf(880, G - 150, 4, DIRT_SINGLE)
    lv.baby(1040, G - 150, *food)
    # The deposit waits under the heights' last row, where the way back comes down.
    lv.sanguinite(1280, G)
    c.pit(2)
    c.run(10, enemies=[(FORKER, 7)])
    c.finish(6)
    # Cloud steps up to the heights at the valley's end.
    lv.shelf(2880, 870, 3, CLOUD)
    lv.shelf(2640, 740, 3, CLOUD)
    # The heights, back to the left: a baby on each row, each fed from its own row; a gap
    # between them over the valley's pit.
    lv.row(2000, HEIGHTS, 8, MOUNTAIN, depth=1)
    lv.baby(2200, HEIGHTS, *food)
    lv.enemy(FORKER, 2480, HEIGHTS)
    lv.row(1360, HEIGHTS, 6, MOUNTAIN, depth=1)
    lv.baby(1480, HEIGHTS, *food)
    lv.enemy(FORKER, 1720, HEIGHTS)
    for x, bottom in ((500, 640), (2400, 240), (900, 300)):
        lv.sky(x, bottom)
    return lv
