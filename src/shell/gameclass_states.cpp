// gameclass_states.cpp -- placeholder until the screen state machine is built.
#include "shell/gameclass.h"

void gameclass::run() { stateClock += 1.0f; }
void gameclass::drawFrame() {}
