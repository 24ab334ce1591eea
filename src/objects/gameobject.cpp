// gameobject.cpp -- the base class's slots and the base motion step.
#include "objects/gameobject.h"

#include <cmath>

#include "engine/gamex.h"
#include "level/level.h"
#include "shell/gameclass.h"

gameobject::gameobject() = default;

gameobject::gameobject(float boxWidth, float boxHeight) : height(boxHeight), width(boxWidth) {}

gameobject::~gameobject() = default;

void gameobject::beforeInit() {}

void gameobject::init(gameclass* owner) {
  beforeInit();
  game = owner;
}

void gameobject::update() { motionStep(); }

void gameobject::draw() {
  if (!image) return;
  GameX.SetSourcePart(0, 0, image->GetWidth(), image->GetHeight());
  GameX.SetDrawFlags(DrawCentered);
  GameX.DrawImage(image, std::floor(x), std::floor(y));
}

void gameobject::kill() { dead = true; }

bool gameobject::fall() {
  if (!airborne) {
    vy = 0;
    return false;
  }
  vy = vy + 0.25;
  return true;
}

void gameobject::motionStep() {
  // The screen creatures can be stepped with no level loaded; they then simply stay inactive.
  if (game && game->level) lastUpdateTick = game->level->tick;
  prevX = x;
  prevY = y;
  x = x + vx;
  y = y + vy;
}
