// menus_test.cpp -- title, stage select, level complete, pause, death and starvation screens.
#include "shellgame.h"

namespace {

struct cursor {
  int32_t row, col;
};

}  // namespace

// ---- title

TEST_F(ShellGame, TitleArrowsMoveTheBabyUntilAChoiceIsMade) {
  step();
  EXPECT_TRUE(GameX.IsMusicPlaying(theGame.titleMusic));
  press({DIK_RIGHT});
  EXPECT_EQ(theGame.titleSel, 1);
  EXPECT_FLOAT_EQ(theGame.menuBaby->x, 468.0f);
  step();
  press({DIK_LEFT});
  EXPECT_EQ(theGame.titleSel, 0);
  EXPECT_FLOAT_EQ(theGame.menuBaby->x, 201.0f);
  press({DIK_RETURN});
  EXPECT_TRUE(theGame.titleChoiceMade);
  EXPECT_FLOAT_EQ(theGame.menuBaby->eatTimer, 0.0f);
  press({DIK_RIGHT});
  EXPECT_EQ(theGame.titleSel, 0);  // ignored while the choice waits
}

TEST_F(ShellGame, TitleFrameDrawsTheOptionsAndTheBabyUnderTheChoice) {
  std::vector<DrawTraceEntry> trace = frame();
  ASSERT_GE(trace.size(), 4u);
  EXPECT_EQ(trace[0].image, "images/title.jpg");
  EXPECT_EQ(trace[1].image, "images/new.tif");
  EXPECT_EQ(trace[1].x, 266);
  EXPECT_EQ(trace[1].flags & DrawCentered, DrawCentered);
  EXPECT_FLOAT_EQ(trace[1].scaleX, 0.5f);
  EXPECT_EQ(trace[2].image, "images/load.tif");
  EXPECT_EQ(trace[2].x, 533);
  EXPECT_EQ(trace[3].image, "images/babyfilmstrip.tif");
  EXPECT_EQ(trace[3].x, 180);  // where init put it
  EXPECT_EQ(trace[3].y, 480);
  EXPECT_FLOAT_EQ(theGame.menuBaby->x, 201.0f);
}

TEST_F(ShellGame, LoadChoiceOpensTheStageSelectWithTheTitleMusicPlaying) {
  press({DIK_RIGHT});
  press({DIK_RETURN});
  step(40);
  EXPECT_EQ(theGame.state, stateTitle);
  step();
  EXPECT_EQ(theGame.state, stateStageSelect);
  EXPECT_FALSE(theGame.titleChoiceMade);
  EXPECT_FALSE(theGame.menuBaby->cutsceneDone);
  EXPECT_TRUE(GameX.IsMusicPlaying(theGame.titleMusic));
  // savedLevel 0 from a missing save file: only the exit, and RETURN goes back.
  step();
  EXPECT_EQ(theGame.stageSelRow, 3);
  press({DIK_RETURN});
  EXPECT_EQ(theGame.state, stateTitle);
  EXPECT_TRUE(GameX.IsMusicPlaying(theGame.titleMusic));
  frame();
  EXPECT_FLOAT_EQ(theGame.menuBaby->x, 468.0f);
}

// ---- stage select

TEST_F(ShellGame, StageSelectCursorFollowsTheOpenStages) {
  struct moveCase {
    int32_t saved;
    cursor from;
    int key;
    cursor to;
  };
  const moveCase cases[] = {
      // Stages 1 to 3 open.
      {3, {0, 1}, DIK_DOWN, {3, 1}},
      {3, {0, 0}, DIK_DOWN, {1, 0}},
      {3, {1, 0}, DIK_DOWN, {3, 0}},
      {3, {3, 0}, DIK_DOWN, {0, 0}},
      {3, {3, 1}, DIK_UP, {1, 0}},
      {3, {1, 0}, DIK_UP, {0, 0}},
      {3, {0, 0}, DIK_UP, {3, 0}},
      {3, {1, 0}, DIK_RIGHT, {1, 0}},
      {3, {0, 0}, DIK_RIGHT, {0, 1}},
      {3, {0, 1}, DIK_LEFT, {0, 0}},
      {3, {3, 0}, DIK_RIGHT, {3, 0}},
      // UP from the exit lands on the lowest row with an open stage, in column 0 while the
      // row's second stage is locked.
      {1, {3, 1}, DIK_UP, {0, 0}},
      {2, {3, 1}, DIK_UP, {0, 1}},
      {4, {3, 1}, DIK_UP, {1, 1}},
      {5, {3, 1}, DIK_UP, {2, 0}},
      // All six open.
      {6, {2, 0}, DIK_DOWN, {3, 0}},
      {6, {2, 1}, DIK_DOWN, {3, 1}},
      {6, {3, 1}, DIK_UP, {2, 1}},
      {6, {3, 0}, DIK_UP, {2, 0}},
      {6, {1, 1}, DIK_DOWN, {2, 1}},
      {6, {3, 0}, DIK_RIGHT, {3, 1}},
      // A hand-edited save beyond the last level: DOWN wraps, only UP from row 0 reaches the exit.
      {9, {2, 0}, DIK_DOWN, {0, 0}},
      {9, {2, 1}, DIK_DOWN, {0, 1}},
      {9, {0, 0}, DIK_UP, {3, 0}},
      {9, {3, 1}, DIK_UP, {2, 1}},
      {9, {3, 0}, DIK_DOWN, {0, 0}},
  };
  theGame.state = stateStageSelect;
  int keyOfLastStep = 0;
  for (const moveCase& c : cases) {
    if (c.key == keyOfLastStep) step();  // let the key come up before pressing it again
    theGame.savedLevel = c.saved;
    theGame.stageSelRow = c.from.row;
    theGame.stageSelCol = c.from.col;
    press({c.key});
    keyOfLastStep = c.key;
    EXPECT_EQ(theGame.stageSelRow, c.to.row)
        << "saved " << c.saved << " from " << c.from.row << "," << c.from.col << " key " << c.key;
    EXPECT_EQ(theGame.stageSelCol, c.to.col)
        << "saved " << c.saved << " from " << c.from.row << "," << c.from.col << " key " << c.key;
    EXPECT_EQ(theGame.state, stateStageSelect);
  }
}

// With nothing open no arrow moves the cursor off the exit, not even for the frame drawn after
// its step, nor the column kept for a later visit; no stage can be started.
TEST_F(ShellGame, StageSelectWithNothingOpenKeepsToTheExit) {
  theGame.state = stateStageSelect;
  theGame.stageSelRow = 1;
  for (int key : {DIK_DOWN, DIK_UP, DIK_RIGHT, DIK_LEFT}) {
    press({key});
    EXPECT_EQ(theGame.stageSelRow, 3) << key;
    EXPECT_EQ(theGame.stageSelCol, 0) << key;
    std::vector<DrawTraceEntry> trace = frame();
    ASSERT_EQ(trace.size(), 2u) << key;
    EXPECT_EQ(trace[1].image, "images/Interface/load/yellowexit.tif");
    step();
  }
  // RETURN with an arrow finds the exit where it is lit.
  press({DIK_DOWN, DIK_RETURN});
  EXPECT_EQ(theGame.state, stateTitle);
}

// A cursor left on a stage that is locked now (a save with fewer stages than the last visit)
// moves to an open one before any key counts: the row's first stage, or the exit.
TEST_F(ShellGame, StageSelectReturnStartsOnlyOpenStages) {
  theGame.state = stateStageSelect;
  const struct {
    int saved, row, col, toRow, toCol;
  } cases[] = {{3, 1, 1, 1, 0}, {2, 1, 0, 3, 0}, {1, 0, 1, 0, 0}, {5, 2, 1, 2, 0}, {6, 2, 1, 2, 1}};
  for (const auto& c : cases) {
    theGame.savedLevel = c.saved;
    theGame.stageSelRow = c.row;
    theGame.stageSelCol = c.col;
    step();
    EXPECT_EQ(theGame.stageSelRow, c.toRow) << "saved " << c.saved;
    EXPECT_EQ(theGame.stageSelCol, c.toCol) << "saved " << c.saved;
    EXPECT_EQ(theGame.state, stateStageSelect);
    EXPECT_EQ(theGame.level, nullptr);
  }
  theGame.stageSelRow = 1;
  theGame.stageSelCol = 1;
  theGame.savedLevel = 4;
  press({DIK_RETURN});
  EXPECT_EQ(theGame.state, statePlay);
  EXPECT_EQ(theGame.levelIndex, 4);
  ASSERT_NE(theGame.level, nullptr);
  EXPECT_FALSE(theGame.level->tutorial);
}

TEST_F(ShellGame, StageSelectShowsOpenStagesWithTheirBestTimes) {
  theGame.state = stateStageSelect;
  theGame.savedLevel = 6;
  const float times[6] = {59, 60, 90, 150, 0, 65};
  for (int i = 0; i < 6; ++i) theGame.savedTimes[i] = times[i];
  theGame.stageSelRow = 1;
  theGame.stageSelCol = 0;
  struct shown {
    const char* label;
    int labelX, labelY;
    const char* text;
    int textX, textY;
  };
  const shown expected[6] = {
      {"images/Interface/load/stage1white.tif", 30, 100, "0 :59", 253, 178},
      {"images/Interface/load/stage2white.tif", 415, 100, "1 :00", 638, 178},
      {"images/Interface/load/stage3yellow.tif", 30, 243, "1 :30", 253, 321},
      {"images/Interface/load/stage4white.tif", 415, 243, "2 :30", 638, 321},
      {"images/Interface/load/stage5white.tif", 30, 387, "0 :00", 253, 465},
      {"images/Interface/load/stage6white.tif", 415, 387, "1 :05", 638, 465},
  };
  std::vector<DrawTraceEntry> trace = frame();
  ASSERT_EQ(trace.size(), 13u);  // background, then a label and a time per stage, no exit
  EXPECT_EQ(trace[0].image, "images/Interface/newloadscreen.jpg");
  EXPECT_EQ(trace[0].flags & DrawCentered, DrawCentered);
  for (int i = 0; i < 6; ++i) {
    const DrawTraceEntry& label = trace[1 + 2 * i];
    const DrawTraceEntry& text = trace[2 + 2 * i];
    EXPECT_EQ(label.image, expected[i].label);
    EXPECT_EQ(label.x, expected[i].labelX);
    EXPECT_EQ(label.y, expected[i].labelY);
    EXPECT_EQ(text.op, "text");
    EXPECT_EQ(text.text, expected[i].text);
    EXPECT_EQ(text.x, expected[i].textX);
    EXPECT_EQ(text.y, expected[i].textY);
    EXPECT_FLOAT_EQ(text.size, 24.0f);
  }
}

TEST_F(ShellGame, StageSelectHidesLockedStagesAndLightsTheExit) {
  theGame.state = stateStageSelect;
  theGame.savedLevel = 1;
  theGame.savedTimes[0] = -65.0f;  // a hand-edited save
  theGame.savedTimes[1] = 30.0f;   // stage 2 is locked: not shown
  theGame.stageSelRow = 3;
  std::vector<DrawTraceEntry> trace = frame();
  ASSERT_EQ(trace.size(), 4u);
  EXPECT_EQ(trace[1].image, "images/Interface/load/stage1white.tif");
  EXPECT_EQ(trace[2].text, "0 :00");
  EXPECT_EQ(trace[3].image, "images/Interface/load/yellowexit.tif");
  EXPECT_EQ(trace[3].x, 638);
  EXPECT_EQ(trace[3].y, 510);
}

// ---- level complete

TEST_F(ShellGame, LevelCompleteFadesTenFramesThenOpensTheTally) {
  startLevel(500, 300, 500, 300);
  step();
  ASSERT_EQ(theGame.state, stateLevelComplete);
  theGame.tallyStartTick = 1234;
  for (int i = 0; i < 10; ++i) {
    step();
    EXPECT_EQ(theGame.state, stateLevelComplete) << "frame " << i;
    EXPECT_TRUE(GameX.IsSoundPlaying(theGame.cheerSound));
    frame();
    EXPECT_EQ(theGame.tallyStartTick, 0);
  }
  EXPECT_TRUE(theGame.level->finished);
  step();
  EXPECT_EQ(theGame.state, stateTally);
}

// ---- pause

TEST_F(ShellGame, PauseMenuWrapsAndKeepsItsChoice) {
  startLevel(100, 300, 1000, 300, 1);
  press({DIK_P});
  ASSERT_EQ(theGame.state, statePause);
  press({DIK_UP});
  EXPECT_EQ(theGame.pauseMenuSel, 2);
  EXPECT_TRUE(GameX.IsSoundPlaying(theGame.pauseSound));
  EXPECT_TRUE(theGame.pauseSoundPlayed);
  step();
  press({DIK_DOWN});
  EXPECT_EQ(theGame.pauseMenuSel, 0);
  step();
  press({DIK_UP});
  std::vector<DrawTraceEntry> trace = frame();
  const DrawTraceEntry* arrow = find(trace, "images/NewArrows/newarrow-blue.tif");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->x, 275);
  EXPECT_EQ(arrow->y, 230 + 65 * 2);
  EXPECT_FLOAT_EQ(arrow->angle, 270.0f);
  EXPECT_FLOAT_EQ(arrow->scaleX, 0.5f);
  press({DIK_P});
  ASSERT_EQ(theGame.state, statePlay);
  step();
  press({DIK_P});
  EXPECT_EQ(theGame.pauseMenuSel, 2);  // kept from the last pause
  step();
  press({DIK_RETURN});
  EXPECT_EQ(theGame.state, stateTitle);
  EXPECT_EQ(theGame.level, nullptr);
}

TEST_F(ShellGame, PauseResumeAndRestart) {
  ::level* old = startLevel(100, 300, 1000, 300, 1, 0);
  press({DIK_P});
  press({DIK_RETURN});  // choice 0
  EXPECT_EQ(theGame.state, statePlay);
  EXPECT_EQ(theGame.level, old);
  EXPECT_FALSE(theGame.pauseSoundPlayed);
  step();
  press({DIK_P});
  press({DIK_DOWN});
  step();
  press({DIK_RETURN});  // choice 1
  EXPECT_EQ(theGame.state, statePlay);
  EXPECT_NE(theGame.level, old);
}

// ---- death and starvation

// The death overlay (multiplied red) clears by 2 a step; the starvation overlay (added white)
// brightens by 4 a step up to full; both menus come once 255 - 2 x stateClock reaches 0.
TEST_F(ShellGame, LostScreenOverlaysFadeThenShowTheMenu) {
  struct fadeCase {
    float clock;
    int deathAlpha, starveAlpha;
    bool menu;
  };
  const fadeCase cases[] = {{0, 255, 0, false},    {1, 253, 4, false},   {63, 129, 252, false},
                            {64, 127, 255, false}, {127, 1, 255, false}, {128, 0, 255, true},
                            {500, 0, 255, true}};
  struct screenCase {
    bool starved;
    ColorX colour;
    int blend;
    const char* menu;
    const char* arrow;
    int menuX, arrowX, arrowY;
  };
  const screenCase screens[] = {
      {false, {255, 20, 20, 0}, DrawMultiply, "images/Interface/deathscreen.tif",
       "images/NewArrows/newarrow-red.tif", 250, 275, 250 + 75},
      {true, {255, 255, 255, 0}, DrawAdditive, "images/Interface/starvescreen.tif",
       "images/NewArrows/newarrow-green.tif", 400, 250, 285 + 75},
  };
  for (const screenCase& screen : screens) {
    ::level* l = startLevel(100, 300, 1000, 300, 1);
    if (screen.starved) {
      l->babies[0]->dying = 109;
      step();
    } else {
      press({DIK_D});
    }
    ASSERT_EQ(theGame.state, screen.starved ? stateStarved : stateDeath);
    theGame.deathMenuSel = 1;
    theGame.starveMenuSel = 1;
    for (const fadeCase& c : cases) {
      theGame.stateClock = c.clock;
      std::vector<DrawTraceEntry> trace = frame();
      ASSERT_GE(trace.size(), 2u);
      EXPECT_EQ(trace[0].x, 0);  // the snapshot of the last frame of play
      const DrawTraceEntry& overlay = trace[1];
      EXPECT_EQ(overlay.op, "fill");
      EXPECT_EQ(overlay.x2, 800);
      EXPECT_EQ(overlay.y2, 600);
      EXPECT_EQ(overlay.flags & screen.blend, screen.blend);
      const int alpha = screen.starved ? c.starveAlpha : c.deathAlpha;
      for (const ColorX& corner : overlay.colors) {
        EXPECT_EQ(corner.r, screen.colour.r);
        EXPECT_EQ(corner.g, screen.colour.g);
        EXPECT_EQ(corner.b, screen.colour.b);
        EXPECT_EQ(corner.a, alpha) << "clock " << c.clock;
      }
      const DrawTraceEntry* menu = find(trace, screen.menu);
      const DrawTraceEntry* arrow = find(trace, screen.arrow);
      ASSERT_EQ(menu != nullptr, c.menu) << "clock " << c.clock;
      ASSERT_EQ(arrow != nullptr, c.menu) << "clock " << c.clock;
      if (!c.menu) continue;
      EXPECT_EQ(menu->x, screen.menuX);
      EXPECT_FLOAT_EQ(menu->scaleX, 0.75f);
      EXPECT_EQ(arrow->x, screen.arrowX);
      EXPECT_EQ(arrow->y, screen.arrowY);
      EXPECT_FLOAT_EQ(arrow->angle, 270.0f);
    }
  }
}

TEST_F(ShellGame, DeathMenuRetriesAtOnceAndQuitsToTheTitle) {
  ::level* first = startLevel(100, 300, 1000, 300, 1, 0);
  press({DIK_D});
  step();
  press({DIK_RETURN});  // retry is chosen from the start
  EXPECT_EQ(theGame.state, statePlay);
  ASSERT_NE(theGame.level, nullptr);
  EXPECT_NE(theGame.level, first);
  step();
  press({DIK_D});
  press({DIK_DOWN});
  press({DIK_RETURN});
  EXPECT_EQ(theGame.state, stateTitle);
  EXPECT_EQ(theGame.level, nullptr);
  step();
  EXPECT_TRUE(GameX.IsMusicPlaying(theGame.titleMusic));
}

// A lost screen entered without a snapshot to show (no death has taken one yet) still draws
// its overlay and its menu.
TEST_F(ShellGame, LostScreensWithoutABackgroundDrawOverlayAndMenu) {
  struct screenCase {
    int32_t state;
    const char* menu;
  };
  const screenCase cases[] = {{stateDeath, "images/Interface/deathscreen.tif"},
                              {stateStarved, "images/Interface/starvescreen.tif"}};
  startLevel(100, 300, 1000, 300, 1);
  ASSERT_EQ(theGame.deathBackground, nullptr);
  for (const screenCase& c : cases) {
    theGame.state = c.state;
    theGame.stateClock = 200.0f;
    std::vector<DrawTraceEntry> trace = frame();
    ASSERT_FALSE(trace.empty()) << "state " << c.state;
    EXPECT_EQ(trace[0].op, "fill") << "state " << c.state;
    EXPECT_TRUE(drew(trace, c.menu)) << "state " << c.state;
  }
}
