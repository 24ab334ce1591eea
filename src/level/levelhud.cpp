// levelhud.cpp -- the heads-up display: baby dials, portraits, hearts and the radar arrow.
#include "level/level.h"

void level::drawHud() {}
