// enemy_draw.cpp -- the enemies' frame counts and drawing: strips, attack cells, sounds.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/gamex.h"
#include "objects/enemy.h"
#include "objects/sprite.h"

int32_t enemy::enemyFrameCounts[kindCount][basicStateCount] = {
    {3, 8, 1, 1}, {3, 10, 1, 1}, {3, 8, 1, 1}, {3, 7, 1, 1}, {3, 8, 1, 1}, {3, 10, 1, 1},
};

namespace {

constexpr int prepareCells[16] = {0, 1, 2, 3, 4, 5, 5, 5, 5, 5, 5, 5, 6, 7, 8, 9};
constexpr int stuckCells[25] = {1, 1, 2, 3, 4, 4, 4, 4, 4, 4, 7, 7, 7, 7, 7, 7, 8, 7, 8, 7, 8, 8, 8, 8, 8};
constexpr int pickCells[20] = {0, 1, 2, 3, 4, 3, 4, 3, 4, 3, 4, 3, 4, 5, 5, 5, 5, 5, 5, 5};

// How each attack state draws its sheet: grid, float column bounds (the miner's), offset.
struct attackLook {
  ImageX** sheet;
  int columns, rows;
  bool floatColumns;
  int offsetX;  // times dir
  int offsetY;
};

const attackLook* lookOf(int32_t state) {
  // From the first attack state to the last, one row each.
  static const attackLook looks[enemy::pickStuck - enemy::chopWindUp + 1] = {
      {&enemy::lumberjackPrepareSheet, 5, 2, false, 0, -25},  // 4 wind-up
      {&enemy::lumberjackHitSheet, 5, 2, false, 62, -19},     // 5 swing
      {&enemy::lumberjackHitSheet, 5, 2, false, 62, -19},     // 6 axe stuck
      {&enemy::pluggerShootSheet, 5, 1, false, 10, -10},      // 7 shooting
      {&enemy::pluggerScaredSheet, 2, 1, false, -10, 0},      // 8 scared
      {&enemy::flamerScaredSheet, 3, 1, false, 0, 0},         // 9 scared
      {&enemy::flamerAttackSheet, 3, 1, false, 0, 0},         // 10 flaming
      {&enemy::coolforkerDashSheet, 10, 1, false, 0, 0},      // 11 dash
      {&enemy::minerHitSheet, 3, 1, true, 40, -18},           // 12 wind-up
      {&enemy::minerHitSheet, 3, 1, true, 40, -18},           // 13 strike
      {&enemy::minerStuckSheet, 7, 1, true, 40, -18},         // 14 pick stuck
  };
  const bool attack = state >= enemy::chopWindUp && state <= enemy::pickStuck;
  return attack ? &looks[state - enemy::chopWindUp] : nullptr;
}

int whole(float clock) { return static_cast<int>(clock); }

void playIfSilent(SoundX* sound, float volume) {
  if (!soundPlaying(sound)) playSound(sound, volume);
}

}  // namespace

void enemy::draw(float cameraX, float cameraY) {
  // A kind outside the image table has nothing to show.
  if (kind < 0 || kind >= kindCount) return;
  if (state >= 0 && state < basicStateCount) {
    drawBasic(cameraX, cameraY);
  } else {
    drawAttack(cameraX, cameraY);
  }
}

void enemy::drawBasic(float cameraX, float cameraY) {
  if (!image) return;
  const int frames = std::max(1, enemyFrameCounts[kind][state]);
  setSourcePart(sheetCellAt(image, frames, 1, whole(animTime) % frames, 0));
  GameX.SetDrawFlags(spriteFlags(dir == -1));
  GameX.SetDrawAngle(state == thrown ? spin * -dir : 0.0f);
  GameX.SetDrawScale(1.0f);
  GameX.DrawImage(image, std::floor(x + cameraX), std::floor(y + cameraY + 5));
}

// The cell of the current attack state, playing the state's sound where it belongs.
int enemy::attackCell() {
  switch (state) {
    case chopWindUp: {
      const int cell = prepareCells[whole(timerA) % 16];
      if (cell == 7) playIfSilent(enemySwingerSound, 1.0f);
      return cell;
    }
    case chopSwing: return 0;
    case axeStuck: return stuckCells[whole(timerA) % 25];
    case shooting: return std::min(whole(timerC), 4);  // after a long pause it stays on the last cell
    case pluggerScared: return whole(timerC) % 2;
    case flamerScared: {
      const int t = whole(timerD);
      return t == 0 ? 0 : 1 + (t - 1) % 2;
    }
    case flaming: {
      playIfSilent(enemyFlamerSound, 0.5f);
      const int cell = whole(timerD) % 4;
      return cell == 3 ? 1 : cell;
    }
    case dashing: return whole(animTime) % 10;
    case pickWindUp: return 0;
    case pickStrike: {
      const int cell = whole(timerB) / 2 + 1;
      if (cell == 1) playIfSilent(enemyMinerSound, 1.0f);
      return cell;
    }
    case pickStuck: return pickCells[std::clamp(whole(timerB), 0, 19)];
    default: return 0;
  }
}

void enemy::drawAttack(float cameraX, float cameraY) {
  const attackLook* look = lookOf(state);
  if (!look) return;
  image = *look->sheet;
  const int cell = attackCell();
  if (!image) return;
  const int column = cell % look->columns;
  const int row = std::min(cell / look->columns, look->rows - 1);
  sheetPart part = sheetCellAt(image, look->columns, look->rows, column, row);
  if (look->floatColumns) cutColumnsFinely(part, image, look->columns, column);
  setSourcePart(part);
  GameX.SetDrawFlags(spriteFlags(dir == -1));
  GameX.DrawImageRotated(image, std::floor(x + cameraX + look->offsetX * dir),
                         std::floor(y + cameraY + look->offsetY), 0.0f, 1.0f);
}
