# levels.py -- the six levels: two in the mountains, two in the mine, two in the city, each harder,
# each laid out in a module of its own.
from level_one import level_one
from level_two import level_two
from level_three import level_three
from level_four import level_four
from level_five import level_five
from level_six import level_six

LEVELS = [level_one, level_two, level_three, level_four, level_five, level_six]
