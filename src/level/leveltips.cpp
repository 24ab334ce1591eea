// leveltips.cpp -- the tutorial's owls and their tips.
#include "level/level.h"

void level::drawTutorialTips() {}
