// star_draw.cpp -- the babies' drawing.
#include <algorithm>
#include <cmath>

#include "engine/gamex.h"
#include "objects/sprite.h"
#include "objects/star.h"

namespace {

constexpr int sheetColumns = 8;
constexpr int32_t eatingFrames[9] = {7, 6, 9, 10, 11, 12, 5, 12, 6};
constexpr int32_t walkingFrames[4] = {0, 1, 2, 3};
constexpr int32_t standingFrames[4] = {4, 5, 4, 6};

// The animation clocks stay inside their tables in play; clamp anyway so no value reads outside.
int tableIndex(float clock, int size) { return std::clamp(static_cast<int>(clock), 0, size - 1); }

// A negative `top` keeps the cell's own top edge.
void setSheetCell(ImageX* sheet, int frame, int top) {
  sheetPart part = sheetCell(sheet, sheetColumns, 2, frame);
  if (top >= 0) part.top = top;
  setSourcePart(part);
}

}  // namespace

int32_t star::frameForDraw(bool cutscene) const {
  // A menu baby whose cut-scene eating was cut short sits between 9 and 10: the last eating frame.
  if (eatTimer >= 0) return eatingFrames[tableIndex(eatTimer, 9)];
  const int step = static_cast<int>(anim) % 4;
  if (cutscene) return 4 + step;
  return walking ? walkingFrames[tableIndex(anim, 4)] : standingFrames[tableIndex(anim, 4)];
}

void star::draw(float cameraX, float cameraY) {
  if (!babySheet) return;
  if (dying >= 0) {
    // The starving baby falls across the screen, huge, whatever the camera shows.
    const int frame = (2 * static_cast<int>(anim)) % 4;
    setSheetCell(babySheet, frame, 100);
    GameX.SetDrawFlags(DrawCentered | DrawMirrored);
    GameX.SetDrawAngle(200.0f);
    GameX.SetDrawScale(6.0f, 6.0f);
    GameX.DrawImage(babySheet, static_cast<float>(GameX.screenWidth / 2 + 100),
                    static_cast<float>(static_cast<int>(0.2 * dying * dying - 200)));
    return;
  }
  setSheetCell(babySheet, frameForDraw(false), -1);
  GameX.SetDrawAngle(0.0f);
  drawUpright(babySheet, x + cameraX, y - 30 + cameraY, spriteFlags(dir != 1));
}

void star::drawCutscene(float cameraX, float cameraY) {
  if (!babySheet) return;
  setSheetCell(babySheet, frameForDraw(true), -1);
  // Facing left the menu baby keeps the engine's default flags: not centred, not mirrored.
  if (dir == 1) GameX.SetDrawFlags(DrawCentered);
  GameX.SetDrawAngle(0.0f);
  GameX.SetDrawScale(1.0f);
  GameX.DrawImage(babySheet, std::floor(x + cameraX), std::floor(y + cameraY));
}
