// levelupdate.cpp -- placeholder until the level update is built.
#include "level/level.h"

void level::update() { ++tick; }
void level::editorStep() {}
void level::collisionPasses() {}
void level::spawnerPass() {}
void level::sweepThrownEnemy(enemy*) {}
bool level::save() { return false; }
