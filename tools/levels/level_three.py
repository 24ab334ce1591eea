# level_three.py -- the shafts: down from the mine head through a floor that only a thrown enemy
# breaks, back along a gallery closed by a wall, down again past steam in a low passage, and into
# the chamber at the bottom where the deposit lies.
from levelkit import *

WIDTH = 2160
SURFACE, GALLERY, LOWER, CHAMBER = 520, 1160, 1800, 1960  # the floors, top to bottom
ROCK = (17, 17, 17)     # rock seen from the side: the walls of the shafts
CEILING = (18, 18, 18)  # rock seen from below: where a passage narrows


def trapdoor(lv, left, top):
    """A breakable slab lying flush with the floor over a shaft."""
    lv.block(HORIZONTAL_WALL, left + 80, top + 20, FREE)


def level_three():
    lv = Level("levelthree.xml", WIDTH, 2200, 1, 2)
    # Fed once each on the way down, the four are full; a slow player feeds them twice.
    food = (80, 2)

    # The mine head. A forker runs between the start and a cart; from the cart a throw goes up
    # to the baby on the ledge. A miner waits by the trapdoor over the first shaft.
    lv.row(0, SURFACE, 24, MINE, depth=5)
    lv.start(200, SURFACE)
    lv.enemy(FORKER, 560, SURFACE)
    lv.thing(CART, 840, SURFACE)
    lv.shelf(960, SURFACE - 250, 5, MINE[0])
    lv.baby(1160, SURFACE - 250, *food)
    lv.enemy(MINER, 1560, SURFACE)
    trapdoor(lv, 1920, SURFACE)
    # The rock face on the far side of the shaft, too high to climb.
    lv.row(WIDTH - TILE, SURFACE - 400, 1, ROCK, depth=13)

    # The gallery, back to the left under the mine head: a plugger that shoots down it, a baby, a
    # forker. At its end a step up into a passage too low to jump the wall in it, which opens only
    # to a thrown enemy; the step keeps the gallery's own enemies from running into the wall.
    lv.row(240, GALLERY, 24, MINE, depth=5)
    lv.enemy(PLUGGER, 1560, GALLERY)
    lv.baby(1240, GALLERY, *food)
    lv.enemy(FORKER, 960, GALLERY)
    lv.row(240, GALLERY - TILE, 6, MINE, depth=1)
    lv.wall(600, GALLERY - TILE)
    # The second shaft's far wall.
    lv.row(0, SURFACE + 400, 1, ROCK, depth=11)

    # The lower gallery, to the right again: two vents in a low passage, a forker beyond them for
    # the baby there, and the step down into the chamber. Each floor that ends in a step lies on
    # the one below it, so a step shows one edge.
    lv.row(0, LOWER, 20, MINE, depth=2)
    lv.row(800, GALLERY + 400, 4, CEILING, depth=1)
    lv.steam(880, LOWER)
    lv.steam(1040, LOWER)
    lv.enemy(FORKER, 1280, LOWER)
    lv.baby(1480, LOWER, *food)

    # The chamber: the deposit where the way ends, a baby on a ledge of the far wall and miners
    # that keep coming, one of them to throw up to it.
    lv.row(0, CHAMBER, 27, MINE, depth=3)
    lv.sanguinite(1700, CHAMBER)
    lv.spawner(MINER, 1960, CHAMBER, radius=300)
    lv.row(1920, CHAMBER - 200, 3, MINE, depth=1)
    lv.baby(2040, CHAMBER - 200, *food)

    # Pillars hold up the galleries' roofs.
    for x, floor in ((1040, GALLERY), (1840, GALLERY), (360, LOWER), (1400, LOWER)):
        roof_pillar(lv, x, floor)
    return lv


def roof_pillar(lv, x, floor):
    """A pillar from a gallery's floor to its roof, 240 above; the floor must carry it."""
    if not any(t == floor and ml <= x - 20 and x + 20 <= mr for _, _, t, ml, mr in lv.surfaces):
        raise ValueError(f"{lv.name}: pillar at x {x} does not stand on the floor at {floor}")
    for i in range(2):
        lv.thing(VERT_MID, x, floor - TILE * i, decoration=True)
    lv.thing(VERT_TOP, x, floor - 2 * TILE, decoration=True)
