// states_test.cpp -- the screen state machine: the frame chain, unknown states, the play state's keys.
#include <nlohmann/json.hpp>

#include "objects/bullet.h"
#include "shellgame.h"

namespace {

nlohmann::json dumpWithoutClocks() {
  nlohmann::json state;
  gamex::HostDumpState(state);
  state["engine"].erase("runCounter");
  state["game"].erase("stateClock");
  return state;
}

}  // namespace

class ShellChain : public ShellGame {
 protected:
  // The frame in which a tally of this level, `saved` babies so far, ends by time.
  std::vector<DrawTraceEntry> endingTallyFrame(int32_t levelIndex, int saved) {
    startLevel(100, 300, 1000, 300, 3, levelIndex);
    theGame.state = stateTally;
    theGame.tallyIntro = false;
    theGame.tallyDone = true;
    theGame.tallyStartTick = 10;
    GameX.runCounter = 10 + 777 + 27 * saved + 1;
    return frame();
  }
};

// The tally ends inside GameDraw; the outro and play blocks come before it in the chain, so
// the new screen is first drawn by the next frame, never by the one that switched.
TEST_F(ShellChain, TallyEndingToOutroDrawsTheOutroOnlyFromTheNextFrame) {
  std::vector<DrawTraceEntry> ending = endingTallyFrame(6, 28);
  EXPECT_EQ(theGame.state, stateOutro);
  EXPECT_EQ(theGame.level, nullptr);
  EXPECT_TRUE(drew(ending, "images/Interface/congratulations.tif"));
  EXPECT_FALSE(drew(ending, "images/Interface/outro/scene1o.jpg"));
  EXPECT_TRUE(drew(frame(), "images/Interface/outro/scene1o.jpg"));
}

TEST_F(ShellChain, TallyEndingToNextLevelDoesNotDrawTheLevelInThatFrame) {
  std::vector<DrawTraceEntry> ending = endingTallyFrame(0, 3);
  ASSERT_EQ(theGame.state, statePlay);
  EXPECT_EQ(theGame.levelIndex, 1);
  // The play block would start with the level's background; the tally ends with its row.
  ASSERT_FALSE(ending.empty());
  EXPECT_EQ(ending.back().image, "images/babyfilmstrip.tif");
  EXPECT_FALSE(frame().empty());
}

// Each screen's frame starts with its own first picture.
TEST_F(ShellGame, EachStateDrawsItsOwnScreen) {
  struct screenCase {
    int32_t state;
    const char* firstImage;
  };
  const screenCase cases[] = {
      {stateTitle, "images/title.jpg"},
      {stateIntro, "images/Interface/intro/scene1.jpg"},
      {stateOutro, "images/Interface/outro/scene1o.jpg"},
      {stateStageSelect, "images/Interface/newloadscreen.jpg"},
  };
  for (const screenCase& c : cases) {
    theGame.state = c.state;
    std::vector<DrawTraceEntry> trace = frame();
    ASSERT_FALSE(trace.empty()) << "state " << c.state;
    EXPECT_EQ(trace.front().image, c.firstImage) << "state " << c.state;
  }
  startLevel(100, 300, 1000, 300, 2);
  theGame.state = stateTally;
  std::vector<DrawTraceEntry> tally = frame();
  ASSERT_EQ(tally.size(), 6u);  // the entry phase shows only the marquee
  EXPECT_EQ(tally.front().image, "images/redrectangle.tif");
}

TEST_F(ShellGame, UnknownStateDoesNothing) {
  for (int32_t unknown : {8, 9, 12, -1, 1000}) {
    startLevel(100, 300, 1000, 300, 2);
    theGame.state = unknown;
    const nlohmann::json before = dumpWithoutClocks();
    const float clock = theGame.stateClock;
    hold(DIK_RETURN);
    press({DIK_P, DIK_R, DIK_D, DIK_SPACE, DIK_DOWN});
    EXPECT_EQ(dumpWithoutClocks(), before) << "state " << unknown;
    EXPECT_FLOAT_EQ(theGame.stateClock, clock + 1.0f);
    EXPECT_TRUE(frame().empty()) << "state " << unknown;
    gamex::HostSetKey(DIK_RETURN, false);
    heldKeys.clear();
    step();
  }
}

// ---- the play state

TEST_F(ShellGame, RestartAndPauseInOneStepRestartThenPause) {
  theGame.levelIndex = 0;
  ::level* old = startLevel(100, 300, 1000, 300, 1, 0);
  old->time = 5.0f;
  press({DIK_R, DIK_P});
  EXPECT_EQ(theGame.state, statePause);
  ASSERT_NE(theGame.level, nullptr);
  EXPECT_EQ(theGame.level, theGame.loadedLevel);
  EXPECT_FLOAT_EQ(theGame.level->time, 0.0f);  // a fresh level read from "tutorial.xml"
  EXPECT_TRUE(theGame.level->tutorial);
}

TEST_F(ShellGame, CompletionAndPauseInOneStepEndInPauseAndCompleteAfterIt) {
  startLevel(500, 300, 500, 300);  // no babies and the player on the deposit
  press({DIK_P});
  EXPECT_EQ(theGame.state, statePause);
  step();
  press({DIK_P});  // resume
  EXPECT_EQ(theGame.state, statePlay);
  step();
  EXPECT_EQ(theGame.state, stateLevelComplete);
}

TEST_F(ShellGame, RestartInTheCompletingStepStaysInPlay) {
  ::level* old = startLevel(500, 300, 500, 300, 0, 0);
  press({DIK_R});
  EXPECT_EQ(theGame.state, statePlay);
  EXPECT_NE(theGame.level, nullptr);
  EXPECT_NE(theGame.level, old);
}

TEST_F(ShellGame, GivingUpShowsTheDeathScreenSilently) {
  startLevel(100, 300, 1000, 300, 1);
  theGame.stateClock = 40.0f;
  press({DIK_D});
  EXPECT_EQ(theGame.state, stateDeath);
  EXPECT_FLOAT_EQ(theGame.stateClock, 0.0f);
  EXPECT_EQ(theGame.deathBackground, ::level::deathSnapshot);
  EXPECT_FALSE(GameX.IsSoundPlaying(theGame.dyingSound));
  EXPECT_FLOAT_EQ(theGame.level->fadeCounter, 0.9f);  // the snapshot was taken
}

TEST_F(ShellGame, EditorKeyTogglesTheOverlay) {
  startLevel(100, 300, 1000, 300, 1);
  press({DIK_E});
  EXPECT_TRUE(theGame.editorOverlay);
  step();
  press({DIK_E});
  EXPECT_FALSE(theGame.editorOverlay);
}

TEST_F(ShellGame, SkippingTheSixthLevelEndsTheGame) {
  startLevel(100, 300, 1000, 300, 1, 6);
  GameX.cyclesPerSecond = 20;
  press({DIK_S, DIK_P, DIK_T, DIK_D});
  EXPECT_EQ(theGame.state, stateOutro);
  EXPECT_EQ(theGame.level, nullptr);
  EXPECT_EQ(theGame.outroSlide, 0);
  EXPECT_EQ(theGame.revealAlpha, 0);
  EXPECT_EQ(GameX.cyclesPerSecond, 60);
}

// Slow motion started by the last heart must not outlive the play state.
TEST_F(ShellGame, LeavingPlayRestoresTheStepRate) {
  struct leaveCase {
    const char* name;
    int key;           // 0: none
    bool starve;       // a baby's starvation ends in this step
    bool complete;     // the player stands on the deposit of a level without babies
    int32_t expected;  // the state after the step
    int rate;
  };
  const leaveCase cases[] = {
      {"stay", 0, false, false, statePlay, 20},
      {"pause", DIK_P, false, false, statePause, 60},
      {"give up", DIK_D, false, false, stateDeath, 60},
      {"starve", 0, true, false, stateStarved, 60},
      {"complete", 0, false, true, stateLevelComplete, 60},
  };
  for (const leaveCase& c : cases) {
    ::level* l = c.complete ? startLevel(500, 300, 500, 300) : startLevel(100, 300, 1000, 300, 1);
    if (c.starve) l->babies[0]->dying = 109;
    GameX.cyclesPerSecond = 20;
    if (c.key) {
      press({c.key});
    } else {
      step();
    }
    EXPECT_EQ(theGame.state, c.expected) << c.name;
    EXPECT_EQ(GameX.cyclesPerSecond, c.rate) << c.name;
  }
}
