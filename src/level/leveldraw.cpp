// leveldraw.cpp -- one frame of the level: parallax background, the world in its order, the HUD.
#include <algorithm>

#include "engine/gamex.h"
#include "level/level.h"
#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/enemy.h"
#include "objects/scale.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"

namespace {

// What shows behind the world when the level names no background we have.
const ColorX plainBackground = {28, 36, 52, 255};

template <class T, class Keep>
void drawEach(const std::vector<T*>& list, float cameraX, float cameraY, Keep keep) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (keep(list[i])) list[i]->draw(cameraX, cameraY);
  }
}

}  // namespace

void level::draw() {
  if (isComplete()) {
    // A null image would be the screen itself.
    if (completionSnapshot) GameX.DrawImage(completionSnapshot, 0, 0);
    return;
  }
  drawBackground();
  const auto active = [this](const gameobject* o) { return isActive(o); };
  const auto always = [](const gameobject*) { return true; };
  drawEach(spawns, cameraX, cameraY, active);
  drawEach(scales, cameraX, cameraY, active);
  drawBlocks();
  drawEach(decorations, cameraX, cameraY, always);
  drawDeposit();
  drawEach(babies, cameraX, cameraY, active);
  // A carried enemy is drawn even where the update window left it out.
  drawEach(enemies, cameraX, cameraY,
           [this](const enemy* e) { return isActive(e) || e->state == enemy::held; });
  drawEach(bullets, cameraX, cameraY, active);
  if (tutorial) drawTutorialTips();
  drawEach(players, cameraX, cameraY, always);
  drawHud();
}

// Only the blocks the last step updated are active. When that step visited only the blocks the
// grid found around the window, those are all there is to draw, in the list's order; otherwise
// (blocks died, the editor was on) the whole list is walked.
void level::drawBlocks() {
  if (!walkedEveryBlock()) {
    for (uint32_t i : updatedBlocks) {
      if (i < blocks.size() && isActive(blocks[i])) blocks[i]->draw(cameraX, cameraY);
    }
    return;
  }
  drawEach(blocks, cameraX, cameraY, [this](const gameobject* o) { return isActive(o); });
}

void level::drawBackground() {
  const float w = static_cast<float>(GameX.screenWidth);
  const float h = static_cast<float>(GameX.screenHeight);
  const float iw = backgroundImage ? static_cast<float>(backgroundImage->GetWidth()) : 0.0f;
  const float ih = backgroundImage ? static_cast<float>(backgroundImage->GetHeight()) : 0.0f;
  if (iw <= 0.0f || ih <= 0.0f) {
    GameX.SetDrawColor(plainBackground);
    GameX.FillRect(0, 0, GameX.screenWidth, GameX.screenHeight);
    return;
  }
  const float s = std::max(h / ih, w / iw) * 1.3f;
  GameX.SetDrawScale(s, s);
  // A level of zero size has no range to spread the parallax over: the picture stays put.
  const float offsetX = levelWidth != 0.0f ? (s * iw - w) / levelWidth * cameraX : 0.0f;
  const float offsetY = levelHeight != 0.0f ? (s * ih - h) / levelHeight * cameraY : 0.0f;
  GameX.SetTileOffset(offsetX, offsetY);
  GameX.DrawTiled(backgroundImage);
}

void level::drawDeposit() {
  if (!sanguiniteStrip) return;
  const int w = sanguiniteStrip->GetWidth(), h = sanguiniteStrip->GetHeight();
  const int half = w / 2;
  GameX.SetDrawFlags(DrawCentered);
  if ((GameX.runCounter / 17) % 6 == 0) {
    GameX.SetSourcePart(0, 0, half, h);
  } else {
    GameX.SetSourcePart(half, 0, w, h);
  }
  GameX.DrawImage(sanguiniteStrip, sangPositionX + cameraX, sangPositionY + cameraY);
}
