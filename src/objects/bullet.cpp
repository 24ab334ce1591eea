// bullet.cpp -- the plugger's shot: straight flight, facing its motion, with a flickering trail.
#include "objects/bullet.h"

#include <cmath>

#include "engine/gamex.h"
#include "objects/sprite.h"

namespace {
constexpr int trailFrames = 3;
constexpr float trailDistance = 20;  // pixels behind the bullet
}  // namespace

bullet::bullet() : classObject(2, 2) {}

void bullet::update() {
  motionStep();
  if (vx > 0) {
    dir = 1;
  } else if (vx < 0) {
    dir = -1;
  }
}

void bullet::draw(float cameraX, float cameraY) {
  if (bulletImage) {
    GameX.SetDrawFlags(spriteFlags(false));
    GameX.DrawImage(bulletImage, std::floor(x + cameraX), std::floor(y + cameraY));
  }
  // Every bullet shows the same trail frame: it follows the engine's step counter.
  trailFrame = (GameX.runCounter / 5) % trailFrames;
  if (!trailStrip) return;
  const int cell = trailStrip->GetWidth() / trailFrames;
  const int frame = static_cast<int>(trailFrame);
  GameX.SetSourcePart(frame * cell, 0, (frame + 1) * cell, trailStrip->GetHeight());
  // The strip trails a bullet flying left; mirrored, one flying right.
  GameX.SetDrawFlags(spriteFlags(dir == 1));
  GameX.DrawImage(trailStrip, std::floor(x + cameraX - trailDistance * dir), std::floor(y + cameraY));
}
