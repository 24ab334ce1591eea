// gameclass_tally.cpp -- placeholder until the babies-saved tally is built.
#include "shell/gameclass.h"

void gameclass::runTally() {}
void gameclass::drawTally() {}
void gameclass::moveMarquee() {}
void gameclass::drawMarquee() {}
void gameclass::drawRescue() {}
void gameclass::drawNowEntering() {}
void gameclass::endTally() {}
