// block_draw.cpp -- the names of the 96 block pictures, and the blocks' drawing.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gamex.h"
#include "objects/block.h"
#include "objects/sprite.h"

const char* const block::imageNames[block::imageCount] = {
    "tinybricks", "big box 120x120", "small box 80x80", "log_L", "log_M", "log_R",
    "mountain_top-L", "mountain_top-M", "mountain_top-R", "mountain_mid-L", "mountain_mid-M",
    "mountain_mid-R", "mountain_bottom-L", "mountain_bottom-M", "mountain_bottom-R",
    "dirt_top-L", "dirt_top-M", "dirt_top-R", "dirt_mid-L", "dirt_mid-M", "dirt_mid-R",
    "dirt_bottom-L", "dirt_bottom-M", "dirt_bottom-R", "dirt_single-L", "dirt_single-M",
    "dirt_single-R", "spikes", "leftdestructible", "rightdestructible", "steamstrip",
    "sanguiniteshard", "mine_top-L", "mine_top-M", "mine_top-R", "mine_mid-L", "mine_mid-M",
    "mine_mid-R", "mine_bottom-L", "mine_bottom-M", "mine_bottom-R", "mining cart", "throwbox",
    "brick_top-L", "brick_top-M", "brick_top-R", "brick_mid-L", "brick_mid-M", "brick_mid-R",
    "brick_bottom-L", "brick_bottom-M", "brick_bottom-R", "green_top-L", "green_top-M",
    "green_top-R", "green_mid-L", "green_mid-M", "green_mid-R", "green_bottom-L",
    "green_bottom-M", "green_bottom-R", "red_top-L", "red_top-M", "red_top-R", "red_mid-L",
    "red_mid-M", "red_mid-R", "red_bottom-L", "red_bottom-M", "red_bottom-R", "redcitytopdeco",
    "yellow_top-L", "yellow_top-M", "yellow_top-R", "yellow_mid-L", "yellow_mid-M",
    "yellow_mid-R", "yellow_bottom-L", "yellow_bottom-M", "yellow_bottom-R", "green_single-L",
    "green_single-M", "green_single-R", "red_single-L", "red_single-M", "red_single-R",
    "yellow_single-L", "yellow_single-M", "yellow_single-R", "propellertilestrip", "cloud_L",
    "cloud_M", "cloud_R", "cloud_independent-bird", "verttop", "vertmid",
};

namespace {

// The pictures of a wall's two halves: the upper or left one first.
constexpr int halfPictures[2] = {28, 29};
constexpr int steamFrames = 14;
constexpr int propellerFrames = 3;

// Source columns of an animation strip, with the float column width the strips use.
void setStripFrame(ImageX* strip, int frames, int frame) {
  sheetPart part = sheetCellAt(strip, frames, 1, frame, 0);
  cutColumnsFinely(part, strip, frames, frame);
  setSourcePart(part);
}

// Each half of a wall whose picture loaded; `first` is the upper or left one.
template <class Draw>
void forEachHalf(Draw draw) {
  for (int half = 0; half < 2; ++half) {
    if (ImageX* picture = block::images[halfPictures[half]]) draw(picture, half == 0);
  }
}

constexpr int blockFlags = DrawCentered | DrawAlphaBlend;

}  // namespace

void block::draw(float cameraX, float cameraY) {
  // A type outside the table, below it as above it, shows the picture it kept: it stays solid.
  if (!image) return;
  const float screenX = x + cameraX;
  const float screenY = y + cameraY;
  switch (type) {
    case tileSteam: drawSteam(screenX, screenY); return;
    case tilePropeller: drawPropeller(screenX, screenY); return;
    case tileVerticalWall: drawVerticalWall(screenX, screenY); return;
    case tileHorizontalWall: drawHorizontalWall(screenX, screenY); return;
    default:
      drawUpright(image, screenX, screenY, blockFlags);
      return;
  }
}

void block::drawSteam(float screenX, float screenY) {
  // The jet is drawn 60 pixels out from the vent in its direction; other directions show nothing.
  float offsetX = 0, offsetY = 0;
  if (angle == 0.0f) {
    offsetY = -60;
  } else if (angle == 0.5f) {
    offsetY = 60;
  } else if (angle == 0.25f) {
    offsetX = -60;
  } else if (angle == 0.75f) {
    offsetX = 60;
  } else {
    return;
  }
  setStripFrame(image, steamFrames, std::clamp(static_cast<int>(frame), 0, steamFrames - 1));
  GameX.SetDrawFlags(blockFlags);
  GameX.DrawImageRotated(image, std::floor(screenX + offsetX), std::floor(screenY + offsetY),
                         angle * 360, 1.0f);
}

void block::drawPropeller(float screenX, float screenY) {
  setStripFrame(image, propellerFrames, (GameX.runCounter / 3) % propellerFrames);
  drawUpright(image, screenX, screenY, blockFlags);
}

void block::drawVerticalWall(float screenX, float screenY) {
  // At rest both halves stand turned 270 degrees; a break turns them apart, 3 degrees a step.
  const int32_t c = counter;
  const float upperAngle = 3.0f * (c > 0 ? 115 - c : 65 - c);
  const float lowerAngle = 3.0f * (c > 0 ? c + 65 : c + 115);
  forEachHalf([&](ImageX* picture, bool first) {
    const float top = first ? screenY - height / 4 : screenY + height / 4 - 1;
    GameX.SetDrawFlags(blockFlags);
    GameX.DrawImageRotated(picture, std::floor(screenX), std::floor(top), first ? upperAngle : lowerAngle,
                           1.0f);
  });
}

void block::drawHorizontalWall(float screenX, float screenY) {
  forEachHalf([&](ImageX* picture, bool first) {
    drawUpright(picture, first ? screenX - width / 4 : screenX + width / 4 - 1, screenY, blockFlags);
  });
}
