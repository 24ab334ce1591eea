// gameclass.cpp -- the game object's services that world objects and screens call.
#include "shell/gameclass.h"

#include "engine/gamex.h"
#include "level/level.h"
#include "objects/bullet.h"

// Wraps engine calls for world objects and screens, and switches the game into its lost and title
// states. Fading music, adding bullets and entering a lost state all go through the current level,
// which must exist; deleteLevel and quitToTitle also accept none.
bool gameclass::keyWentDown(int scanCode) { return GameX.KeyPressed(scanCode); }

bool gameclass::keyIsDown(int scanCode) { return GameX.KeyHeld(scanCode); }

void gameclass::fadeOutLevelMusic() { GameX.StopMusic(level->musicTrack, 2.0f); }

void gameclass::deleteLevel() {
  if (!level) return;
  delete level;
  level = nullptr;
}

// The flag holds until runPause leaves the pause, so later frames redraw this copy and the menu
// never lands in its own background.
void gameclass::capturePauseScreen() {
  GameX.SetDrawDestination(screenBuffer);
  GameX.DrawImage(VIEWPORT, 0, 0);
  GameX.SetDrawDestination(VIEWPORT);
  pauseSnapshotTaken = true;
}

void gameclass::enterLostState(int32_t lostState) {
  stateClock = 0.0f;
  state = lostState;
  level->fadeOut();
  deathBackground = ::level::deathSnapshot;
}

void gameclass::playerDied() {
  enterLostState(stateDeath);
  GameX.PlaySound(dyingSound, 1.0f, 0.0f, 1.0f);
}

void gameclass::babyStarved() {
  enterLostState(stateStarved);
  GameX.PlaySound(dyingSound, 1.0f, 0.0f, 1.0f);
}

void gameclass::addBullet(float x, float y, float vx, float vy) {
  bullet* shot = placedObject<bullet>(this, x, y);
  shot->vx = vx;
  shot->vy = vy;
  level->addObject(shot);
}

void gameclass::quitToTitle() {
  state = stateTitle;
  leaveLevel();
}
