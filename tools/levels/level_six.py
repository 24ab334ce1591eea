# level_six.py -- the tower: up a city block floor by floor, a baby on every floor, spawners
# keeping the upper floors stocked, and down the chute from the roof to the deposit in the street.
from levelkit import *

STREET = 1800
STOREY = 320  # floor to floor: room under a floor to land on any enemy shorter than a lumberjack
FLOORS = [STREET - STOREY * k for k in range(5)]  # the street, three floors and the roof
WIDTH = 2560
CHUTE = WIDTH - 2 * TILE  # the open drop from the roof's end down to the street
LIFT_X = 2096  # where the lifts on the right side rise, beside the chute


def floor(lv, left, right, top, family):
    """One storey's slab, a single row from left to right."""
    lv.row(left, top, (right - left) // TILE, family, depth=1)


def lift(lv, lower):
    """A propeller rising from the floor at `lower` to the one above; it stops a little above it,
    so that a player carrying an enemy off it steps down, not into the floor's end."""
    lv.mover(LIFT_X, lower - STOREY - 24, 1, PROPELLER, dy=STOREY - 16)


def stair(lv, lower):
    """A propeller step half a storey up at the tower's left, under the upper floor's left end."""
    lv.shelf(480, lower - STOREY // 2, 1, PROPELLER)


def level_six():
    lv = Level("levelsix.xml", WIDTH, 2000, 2, 5)
    street, first, second, third, roof = FLOORS
    # Fed once on the way, each is full; a slow player feeds the last ones twice.
    food = (85, 2)

    # The street: the first catch and throw on flat ground, the lift at its far end, and the
    # deposit at the foot of the chute.
    lv.row(0, street, WIDTH // TILE, RED, depth=2)
    lv.start(280, street)
    lv.enemy(FORKER, 840, street)
    lv.baby(1400, street, *food)
    lv.enemy(PLUGGER, 1760, street)
    lv.sanguinite(WIDTH - 80, street)
    lift(lv, street)

    # The first floor, walked right to left: a baby for what the player brings up the lift, two
    # vents to pass, and forkers from a spawner by the propeller that steps up at the far end.
    floor(lv, 400, 2080, first, YELLOW)
    lv.baby(1400, first, *food)
    lv.steam(1000, first)
    lv.steam(1080, first)
    lv.spawner(COOLFORKER, 760, first, radius=250)
    stair(lv, first)

    # The second floor, left to right: what the player brings up the propeller for the first baby,
    # a forker to break the wall that shuts off the rest, and more behind it for the second.
    floor(lv, 720, 2320, second, BRICK)
    lv.enemy(FORKER, 1000, second)
    lv.baby(1280, second, *food)
    lv.wall(1640, second)
    lv.spawner(FORKER, 2040, second, radius=300)
    lv.baby(1840, second, *food)
    lift(lv, second)

    # The third floor, right to left: flamers that shoot while the player carries, and a baby.
    floor(lv, 400, 2080, third, GREEN)
    lv.spawner(FLAMER, 1400, third, radius=300)
    lv.baby(1000, third, *food)
    stair(lv, third)

    # The roof, left to right: forkers from a spawner for the last baby, then off the end and down
    # the chute beside the tower to the deposit.
    floor(lv, 720, CHUTE, roof, RED)
    lv.spawner(FORKER, 1200, roof, radius=350)
    lv.baby(1760, roof, *food)
    return lv
