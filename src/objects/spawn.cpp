// spawn.cpp -- the porta-potty spawner: its door sequence, its sound, and noticing enemies nearby.
#include "objects/spawn.h"

#include <cmath>

#include "engine/gamex.h"
#include "objects/enemy.h"
#include "objects/sprite.h"

namespace {
constexpr int doorFrames = 9;
}

spawn::spawn(int32_t k) : kind(k) {}

void spawn::update() {
  motionStep();
  if (countdown > 0) {
    if (!soundPlaying(spawnSound)) playSound(spawnSound, 1.0f);
    countdown -= 1;
  }
  // Integer division gives each door frame ten steps: 45 left shows 8 - 4 = 4, and the last nine
  // steps show 8. A countdown set above 90 would make the frame negative.
  frame = countdown > 0 ? 8 - countdown / 10 : 0;
}

void spawn::noticeEnemy(enemy* e) {
  const float dx = x - e->x;
  const float dy = y - e->y;
  // Raises the flag and never lowers it, so one near enemy among many is enough; a fresh scan has
  // to start with it cleared.
  if (std::fabs(dx) < range && std::fabs(dy) < 100) enemyNear = true;
}

void spawn::draw(float cameraX, float cameraY) {
  if (!spawnDoorSheet) return;
  const int cell = spawnDoorSheet->GetWidth() / doorFrames;
  GameX.SetSourcePart(frame * cell, 0, (frame + 1) * cell, spawnDoorSheet->GetHeight());
  GameX.SetDrawFlags(DrawCentered);
  GameX.SetDrawAngle(0.0f);
  GameX.SetDrawScale(1.0f);
  GameX.DrawImage(spawnDoorSheet, std::floor(x + cameraX), std::floor(y + cameraY));
}
