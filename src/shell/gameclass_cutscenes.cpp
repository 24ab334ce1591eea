// gameclass_cutscenes.cpp -- placeholder until the intro and outro are built.
#include "shell/gameclass.h"

bool gameclass::cutsceneStep(MusicX*, int32_t&, const int32_t*, int32_t) { return false; }
void gameclass::drawCutscene(int32_t, const int32_t*, int32_t, ImageX* const*, ImageX* const*,
                             int32_t) {}
void gameclass::runIntro() {}
void gameclass::runOutro() {}
void gameclass::drawIntro() {}
void gameclass::drawOutro() {}
