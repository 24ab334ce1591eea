// gameclass.cpp -- the game object's services that world objects and screens call.
#include "shell/gameclass.h"

#include "engine/gamex.h"
#include "level/level.h"
#include "objects/bullet.h"

void gameclass::fadeOutLevelMusic() { GameX.StopMusic(level->musicTrack, 2.0f); }

void gameclass::deleteLevel() {
  if (!level) return;
  delete level;
  level = nullptr;
}

void gameclass::capturePauseScreen() {
  GameX.SetDrawDestination(screenBuffer);
  GameX.DrawImage(VIEWPORT, 0, 0);
  GameX.SetDrawDestination(VIEWPORT);
  pauseSnapshotTaken = true;
}

namespace {

// The first four steps of a lost game, shared by death, starvation and giving up.
void enterLostState(gameclass& g, int32_t lostState) {
  g.stateClock = 0.0f;
  g.state = lostState;
  g.level->fadeOut();
  g.deathBackground = level::deathSnapshot;
}

}  // namespace

void gameclass::playerDied() {
  enterLostState(*this, stateDeath);
  GameX.PlaySound(dyingSound, 1.0f, 0.0f, 1.0f);
}

void gameclass::babyStarved() {
  enterLostState(*this, stateStarved);
  GameX.PlaySound(dyingSound, 1.0f, 0.0f, 1.0f);
}

void gameclass::addBullet(float x, float y, float vx, float vy) {
  bullet* shot = new bullet();
  shot->init(this);
  shot->x = x;
  shot->y = y;
  shot->vx = vx;
  shot->vy = vy;
  level->addObject(shot);
}
