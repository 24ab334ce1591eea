# tutorial.py -- the tutorial, laid out around its eleven owls so that each one's words hold where it stands.
from levelkit import *


def tutorial():
    t = Level("tutorial.xml", 3520, 3040, background=0, music=6)
    # Full after one feeding each, as long as it comes within three minutes or so.
    slow = dict(fullness=80, deplete=1)

    # Owl 1: the start, with the deposit beside the owl.
    t.row(0, 2240, 10)
    t.start(320, 2240)
    t.sanguinite(120, 2240)

    # Owl 2: an 80-pixel gap to jump; falling in leads down to the cave.
    t.row(880, 2306, 10)
    # Owl 8: babies waiting on a shelf, reached from a box; a forker below to throw up to them.
    t.thing(SMALL_BOX, 1040, 2306)
    t.row(1160, 2100, 3, depth=1)
    t.baby(1280, 2100, **slow)
    t.enemy(FORKER, 1560, 2306)

    # Owl 3: a high step that needs the jump held long.
    t.row(1680, 2120, 2, depth=3)
    # Owl 4: higher again, then a pit of spikes.
    t.row(1840, 1950, 4, depth=3)
    t.block(MOUNTAIN[0], 2200, 2180)
    t.spikes(2160, 2140, 1)
    # Owl 5: the radar lesson, and a shard to heal after the spikes.
    t.row(2240, 2057, 5)
    t.thing(SHARD, 2580, 2057)

    # The shaft down to the cave: ledges to drop down and to climb back.
    for i, top in enumerate((2200, 2350, 2500, 2650, 2800)):
        t.shelf(2800 if i % 2 == 0 else 2640, top, 2, CLOUD)

    # Owls 6 and 7: the cave, where forkers charge and a baby waits on a low step to be fed.
    t.row(640, 2950, 29, depth=1)
    t.row(880, 2870, 4, depth=1)
    t.baby(1040, 2870, **slow)
    t.enemy(FORKER, 1800, 2950)
    # The second stays behind the baby's step, so a carried forker is not knocked from the
    # player's hands on the way.
    t.enemy(FORKER, 760, 2950)

    # Owls 10, 9 and 11: shelves above, with enemies to roar at and a baby high up.
    t.shelf(2540, 1900, 2, CLOUD)
    t.row(2280, 1722, 3, depth=1)
    t.enemy(FORKER, 2400, 1722)
    t.row(2760, 1722, 4, depth=1)
    t.enemy(FORKER, 2960, 1722)
    t.spawner(FORKER, 2880, 1722, radius=250)
    t.row(3080, 1655, 5)
    t.enemy(FLAMER, 3220, 1655)
    t.enemy(LUMBERJACK, 3340, 1655)
    # Clouds up to the baby from the forker's row: three jumps with it in hand, and the third
    # throws it up onto the baby's shelf.
    t.shelf(2120, 1580, 2, CLOUD)
    t.shelf(1920, 1440, 2, CLOUD)
    t.shelf(2080, 1300, 2, CLOUD)
    t.row(2200, 1170, 4, depth=1)
    t.baby(2400, 1170, **slow)

    # Birds on clouds, out of every jump's reach.
    for x, bottom in ((500, 1880), (1500, 1700), (2900, 1350), (3300, 1250)):
        t.sky(x, bottom)
    return t
