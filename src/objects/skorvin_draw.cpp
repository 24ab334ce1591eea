// skorvin_draw.cpp -- the player's drawing: poses, walk grid, roar and breath.
#include <cmath>

#include "engine/gamex.h"
#include "objects/skorvin.h"
#include "objects/sprite.h"

namespace {
constexpr int roarFrames = 7;
constexpr int walkColumns = 6;
constexpr int breathFrameWidth = 150;
}  // namespace

void skorvin::draw(float cameraX, float cameraY) {
  if (invulnerable != 0 && invulnerable % 10 < 5) return;  // blinking
  const int flags = spriteFlags(dir == -1);
  if (holding || grabPoseTimer > 0) {
    if (!image) return;
    // After a throw the grab picture makes one full turn in the facing direction.
    GameX.SetDrawAngle(30.0f * grabPoseTimer * dir);
    drawUpright(image, x + cameraX, y - 10 + cameraY, flags);
    return;
  }
  drawPose(cameraX, cameraY);
}

void skorvin::drawPose(float cameraX, float cameraY) {
  int frame = 0;
  int frames = 1;
  bool walkGrid = false;
  if (roarTimer > 0) {
    image = roarStrip;
    frames = roarFrames;
    frame = static_cast<int>(30 - roarTimer);
    if (frame > 6) frame = 5 + frame % 2;  // frames 0 to 6 once, then 6 and 5 in turn
    if (roarTimer > 10) drawBreath(cameraX, cameraY);
  } else if (airborne) {
    image = jumpImage;
    walkAnim = 0;
  } else if (!walking) {
    image = standingImage;
    walkAnim = 0;
  } else {
    image = walkCycleImage;
    frame = static_cast<int>(walkAnim);
    walkGrid = true;
  }
  if (!image) return;

  setSourcePart(walkGrid ? sheetCell(image, walkColumns, 2, frame)
                         : sheetCellAt(image, frames, 1, frame, 0));
  GameX.SetDrawFlags(spriteFlags(dir == -1));
  GameX.DrawImageRotated(image, std::floor(x + cameraX), std::floor(y - 14 + cameraY), 0.0f, 1.0f);
}

void skorvin::drawBreath(float cameraX, float cameraY) {
  if (!breathStrip) return;
  int frame = static_cast<int>(9 - (roarTimer - 10) * 0.5);
  // A drawing right after the roar key sees frame -1, just left of the strip: show the first.
  if (frame < 0) frame = 0;
  GameX.SetSourcePart(breathFrameWidth * frame, 0, breathFrameWidth * frame + breathFrameWidth,
                      imageHeight(roarStrip));
  const float offset = dir == -1 ? -120.0f : 120.0f;
  GameX.SetDrawFlags(spriteFlags(dir == -1));
  GameX.DrawImageRotated(breathStrip, std::floor(x + offset + cameraX),
                         std::floor(y - 20 + cameraY), 0.0f, 1.0f);
}
