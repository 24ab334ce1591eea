// leveldraw.cpp -- placeholder until the world drawing is built.
#include "level/level.h"

void level::draw() {}
void level::drawHud() {}
void level::drawTutorialTips() {}
void level::drawEditorBrush() {}
bool level::isComplete() { return false; }
bool level::allBabiesFed() { return false; }
void level::fadeOut() {}
