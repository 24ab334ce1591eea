// gameclass_progress.cpp -- placeholder until the progress file is built.
#include "shell/gameclass.h"

void gameclass::loadProgress() {}
void gameclass::saveProgress() {}
