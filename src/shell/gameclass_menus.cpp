// gameclass_menus.cpp -- the title, stage-select, level-complete, pause, death and starvation screens.
#include <algorithm>
#include <cstdio>

#include "engine/gamex.h"
#include "level/level.h"
#include "objects/skorvin.h"
#include "objects/star.h"
#include "shell/gameclass.h"

namespace {

constexpr int32_t exitRow = 3;

// The menu baby stands under the chosen title option.
float titleBabyX(int32_t titleSel) { return static_cast<float>(((titleSel + 1) * 800) / 3 - 65); }

int32_t rowAfterDown(int32_t row, int32_t col, int32_t saved) {
  if (row == exitRow) return 0;
  if (row == 0 && (saved == 1 || saved == 2)) return exitRow;
  if (col == 1 && saved == 3) return exitRow;
  if (row == 1 && (saved == 3 || saved == 4)) return exitRow;
  if (row == 1 && col == 1 && saved == 5) return exitRow;
  if (row == 2 && (saved == 5 || saved == 6)) return exitRow;
  return (row + 1) % 3;
}

// By saved progress 0 to 5, the lowest row with an open stage and whether its second stage is
// still locked; any other progress opens every row.
struct openRow {
  int32_t row;
  bool secondLocked;
};
constexpr openRow lowestOpenRow[6] = {{2, false}, {0, false}, {0, false},
                                      {1, true},  {1, false}, {2, true}};

// UP from the exit goes to the lowest row with an open stage, column 0 where its second is locked.
void moveUp(int32_t& row, int32_t& col, int32_t saved) {
  if (row == 0) {
    row = exitRow;
  } else if (row != exitRow) {
    row -= 1;
  } else {
    const openRow open = saved >= 0 && saved <= 5 ? lowestOpenRow[saved] : openRow{2, false};
    row = open.row;
    if (open.secondLocked) col = 0;
  }
}

int32_t columnAfterSideways(int32_t row, int32_t col, int32_t saved) {
  if (saved == 1) return 0;
  if ((row == 1 || row == exitRow) && saved == 3) return 0;
  if ((row == 2 || row == exitRow) && saved == 5) return 0;
  return 1 - col;
}

// The tables above can leave the cursor on a locked stage (a column kept from the exit row, or
// any move when nothing is open); it then goes to the row's first stage, or to the exit.
void keepOffLockedStage(int32_t& row, int32_t& col, int32_t saved) {
  if (saved <= 0) {
    row = exitRow;
    col = 0;
  }
  if (row == exitRow || 2 * row + col + 1 <= saved) return;
  if (2 * row + 1 <= saved) {
    col = 0;
  } else {
    row = exitRow;
  }
}

// Play goes on after the pause; the last heart's slow motion with it.
void resumePlay(level* current) {
  const bool dying = current && !current->players.empty() && current->players.front()->health == 0;
  if (dying) GameX.cyclesPerSecond = 20;
}

struct stagePlace {
  float labelX, labelY, textX, textY;
};
constexpr stagePlace stagePlaces[6] = {
    {30, 100, 253, 178}, {415, 100, 638, 178}, {30, 243, 253, 321},
    {415, 243, 638, 321}, {30, 387, 253, 465}, {415, 387, 638, 465},
};

// "m :ss" from a best time counted in whole seconds of the level clock. A hand-edited save can
// hold a negative time, which no level clock reaches: it shows as 0.
void formatBestTime(float time, char* text, size_t size) {
  const float held = std::clamp(time, 0.0f, 2.0e9f);  // a save holds ints: nothing is cut off
  const long seconds = static_cast<long>(held);
  std::snprintf(text, size, "%ld :%02ld", seconds / 60, seconds % 60);
}

void drawMenuArrow(ImageX* arrow, float x, float y) {
  GameX.SetDrawAngle(270.0f);
  GameX.SetDrawScale(0.5f);
  GameX.DrawImage(arrow, x, y);
}

// The death overlay fades out from full red; the menu waits until it has gone.
float lostFade(float stateClock) { return 255.0f - 2.0f * stateClock; }

}  // namespace

// ---- title

void gameclass::runTitle() {
  if (!GameX.IsMusicPlaying(titleMusic)) GameX.PlayMusic(titleMusic, 1.0f, 1.0f, 1.0f, 1.0f);
  menuBaby->updateCutscene();
  // With two choices, either arrow moves to the other one.
  for (int key : {DIK_RIGHT, DIK_LEFT}) {
    if (keyWentDown(key) && !titleChoiceMade) {
      titleSel = (titleSel + 1) % 2;
      menuBaby->x = titleBabyX(titleSel);
    }
  }
  if (menuBaby->cutsceneDone && titleChoiceMade) {
    titleChoiceMade = false;
    menuBaby->cutsceneDone = false;
    if (titleSel == 0) {
      GameX.StopMusic(titleMusic, 2.0f);
      GameX.PauseMusic();
      GameX.ClearScreen();  // the intro's first scene fades in over black
      introSlide = captionDelay = revealAlpha = 0;
      state = stateIntro;
    } else {
      state = stateStageSelect;  // the title music plays on
      loadProgress();
    }
    // A RETURN in this very step would wait as a choice for the next visit to the title.
    return;
  }
  // Every RETURN starts the baby's eating again, so the choice waits for the last press.
  if (keyWentDown(DIK_RETURN)) {
    menuBaby->eatTimer = 0.0f;
    titleChoiceMade = true;
  }
}

void gameclass::drawTitle() {
  GameX.DrawImage(titleImage, 0, 0);
  GameX.SetDrawScale(0.5f);
  GameX.SetDrawFlags(DrawCentered);
  GameX.DrawImage(newImage, 266, 520);
  GameX.SetDrawScale(0.5f);
  GameX.SetDrawFlags(DrawCentered);
  GameX.DrawImage(loadImage, 533, 520);
  menuBaby->drawCutscene(0.0f, 0.0f);
  menuBaby->x = titleBabyX(titleSel);
}

// ---- stage select

void gameclass::runStageSelect() {
  const int32_t saved = savedLevel;
  if (saved == 0) stageSelRow = exitRow;
  if (keyWentDown(DIK_DOWN)) stageSelRow = rowAfterDown(stageSelRow, stageSelCol, saved);
  if (keyWentDown(DIK_UP)) moveUp(stageSelRow, stageSelCol, saved);
  if (keyWentDown(DIK_RIGHT)) stageSelCol = columnAfterSideways(stageSelRow, stageSelCol, saved);
  if (keyWentDown(DIK_LEFT)) stageSelCol = columnAfterSideways(stageSelRow, stageSelCol, saved);
  keepOffLockedStage(stageSelRow, stageSelCol, saved);
  if (keyWentDown(DIK_RETURN)) {
    if (stageSelRow == exitRow) {
      state = stateTitle;
      return;
    }
    const int32_t stage = 2 * stageSelRow + stageSelCol + 1;
    if (saved >= stage) {
      levelIndex = stage;
      loadLevel(2);
    }
  }
}

void gameclass::drawStageSelect() {
  GameX.SetDrawFlags(DrawCentered);
  GameX.DrawImage(stageSelectBackground, 400, 300);
  for (int32_t stage = 1; stage <= 6; ++stage) {
    if (savedLevel < stage) continue;
    const stagePlace& place = stagePlaces[stage - 1];
    const bool chosen = stageSelRow == (stage - 1) / 2 && stageSelCol == (stage - 1) % 2;
    GameX.DrawImage(chosen ? stageYellow[stage - 1] : stageWhite[stage - 1], place.labelX,
                    place.labelY);
    char text[32];
    formatBestTime(savedTimes[stage - 1], text, sizeof text);
    GameX.DrawOutlinedText(text, place.textX, place.textY, 24.0f);
  }
  if (stageSelRow == exitRow) GameX.DrawImage(exitYellow, 638, 510);
}

// ---- level complete

void gameclass::runLevelComplete() {
  fadeOutLevelMusic();
  if (!GameX.IsSoundPlaying(cheerSound)) GameX.PlaySound(cheerSound, 0.3f, 0.0f, 1.0f);
  saveProgress();
  if (level->finished) state = stateTally;
}

void gameclass::drawLevelComplete() {
  level->fadeOut();
  level->draw();
  tallyStartTick = 0;
}

// ---- pause

void gameclass::runPause() {
  GameX.PauseMusic();
  if (!pauseSoundPlayed) {
    GameX.PlaySound(pauseSound, 1.0f, 0.0f, 1.0f);
    pauseSoundPlayed = true;
  }
  if (keyWentDown(DIK_P)) {
    pauseSoundPlayed = false;
    pauseSnapshotTaken = false;
    GameX.ResumeMusic();
    state = statePlay;
    resumePlay(level);
  }
  if (keyWentDown(DIK_DOWN)) pauseMenuSel = (pauseMenuSel + 1) % 3;
  if (keyWentDown(DIK_UP)) pauseMenuSel = (pauseMenuSel + 2) % 3;
  if (keyWentDown(DIK_RETURN)) {
    pauseSoundPlayed = false;
    pauseSnapshotTaken = false;
    if (pauseMenuSel == 0) {
      GameX.ResumeMusic();
      state = statePlay;
      resumePlay(level);
    } else if (pauseMenuSel == 1) {
      loadLevel(0);
    } else {
      quitToTitle();
    }
  }
}

void gameclass::drawPause() {
  // The first frame of each pause keeps the last frame of play before drawing over it.
  if (!pauseSnapshotTaken) capturePauseScreen();
  GameX.DrawImage(screenBuffer, 0, 0);
  GameX.SetDrawScale(0.75f);
  GameX.DrawImage(pauseImage, 250, 150);
  drawMenuArrow(menuArrows[0], 275, static_cast<float>(230 + 65 * pauseMenuSel));
}

// ---- death and starvation

void gameclass::runLostMenu(int32_t& selection) {
  if (keyWentDown(DIK_DOWN)) selection = (selection + 1) % 2;
  if (keyWentDown(DIK_UP)) selection = (selection + 1) % 2;
  if (keyWentDown(DIK_RETURN)) {
    if (selection == 0) loadLevel(0);
    if (selection == 1) quitToTitle();
  }
}

void gameclass::drawDeath() {
  if (deathBackground) GameX.DrawImage(deathBackground, 0, 0);
  const float fade = lostFade(stateClock);
  const int alpha = static_cast<int>(std::clamp(fade, 0.0f, 255.0f));
  GameX.SetDrawFlags(DrawMultiply);
  GameX.SetDrawColor(ColorX{255, 20, 20, alpha});
  GameX.FillRect(0, 0, 800, 600);
  if (fade > 0.0f) return;
  GameX.SetDrawScale(0.75f);
  GameX.DrawImage(deathScreen, 250, 150);
  drawMenuArrow(menuArrows[1], 275, static_cast<float>(250 + 75 * deathMenuSel));
}

void gameclass::drawStarved() {
  if (deathBackground) GameX.DrawImage(deathBackground, 0, 0);
  const int alpha = static_cast<int>(std::clamp(4.0f * stateClock, 0.0f, 255.0f));
  GameX.SetDrawFlags(DrawAdditive);
  GameX.SetDrawColor(ColorX{255, 255, 255, alpha});
  GameX.FillRect(0, 0, 800, 600);
  if (lostFade(stateClock) > 0.0f) return;
  GameX.SetDrawScale(0.75f);
  GameX.SetDrawFlags(DrawCentered);
  GameX.DrawImage(starveScreen, 400, 300);
  drawMenuArrow(menuArrows[2], 250, static_cast<float>(285 + 75 * starveMenuSel));
}
