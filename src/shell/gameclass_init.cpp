// gameclass_init.cpp -- placeholder until start-up and shut-down are built.
#include "shell/gameclass.h"

#include "level/level.h"

void gameclass::init() {
  state = stateTitle;
  tallyIntro = true;
  captionDelay = 255;
}

gameclass::~gameclass() { deleteLevel(); }
