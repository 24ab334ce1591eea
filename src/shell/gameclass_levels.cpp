// gameclass_levels.cpp -- placeholder until level switching is built.
#include "shell/gameclass.h"

const char* const levelFileNames[7] = {"tutorial.xml", "levelone.xml",  "leveltwo.xml",
                                       "levelthree.xml", "levelfour.xml", "levelfive.xml",
                                       "levelsix.xml"};

void gameclass::startTutorial() {}
void gameclass::loadLevel(int32_t) {}
