// levelswitch_test.cpp -- making a level current: the three modes, the tutorial, and files that fail.
#include <gtest/gtest.h>

#include "files_fixture.h"

namespace {

// Checks which level becomes current, and in which state the game ends up, when startTutorial or
// loadLevel runs. The modes of loadLevel are 0 to restart the level at levelIndex, 1 to go on to
// the next one and 2 to enter the level at levelIndex. Each test sets index and state by hand, may
// break a file on disk, and then tells by the width which file was really read.
class LevelSwitch : public FilesTest {
 protected:
  // Each level file of the fixture tells itself apart by its width: 1000 + its index.
  void SetUp() override {
    for (int i = 0; i < 7; ++i) {
      writeUserFile(levelFileNames[i], "<Skorvin levelWidth=\"" + std::to_string(1000 + i) +
                                           "\" levelHeight=\"900\" music=\"" +
                                           std::to_string(i) + "\" />");
    }
  }
  // After a switch level and loadedLevel are the same pointer, so one of them is dropped before
  // the base class cleans up.
  void TearDown() override {
    game.loadedLevel = nullptr;
    FilesTest::TearDown();
  }
  // The tag is never closed, so the file exists but cannot be parsed.
  void breakFile(int index) { writeUserFile(levelFileNames[index], "<Skorvin"); }
  float currentWidth() { return game.level ? game.level->levelWidth : -1; }
};

TEST_F(LevelSwitch, TheTutorialStartsInPlayWithItsTips) {
  // Starting from 20 makes it certain that the 60 checked below was set by entering the level.
  GameX.cyclesPerSecond = 20;
  game.startTutorial();
  ASSERT_NE(game.level, nullptr);
  EXPECT_EQ(game.level, game.loadedLevel);
  EXPECT_EQ(currentWidth(), 1000.0f);
  EXPECT_EQ(game.levelIndex, 0);
  EXPECT_TRUE(game.level->tutorial);
  EXPECT_EQ(game.levelWidth, 1000.0f);
  EXPECT_EQ(game.levelHeight, 900.0f);
  EXPECT_EQ(game.state, statePlay);
  EXPECT_EQ(GameX.cyclesPerSecond, 60);
}

TEST_F(LevelSwitch, ModesRestartGoOnAndEnterAStage) {
  struct Case { int32_t fromIndex; int32_t mode; int32_t wantIndex; bool wantTutorial; };
  const Case cases[] = {
      {0, 0, 0, true}, {0, 1, 1, false}, {3, 1, 4, false}, {5, 0, 5, false}, {4, 2, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "index " << c.fromIndex << " mode " << c.mode);
    game.deleteLevel();
    game.levelIndex = c.fromIndex;
    game.state = stateStageSelect;
    // Modes 0 and 1 replace a level already in play, so one is loaded first; mode 2 comes from the
    // stage select, where none is current.
    if (c.mode != 2) {
      game.loadLevel(2);
      // What happened in the old level must not survive a restart.
      game.level->time = 77;
    }
    // Set after the preparing load, which would itself have put the rate back to 60.
    GameX.cyclesPerSecond = 20;
    game.loadLevel(c.mode);
    ASSERT_NE(game.level, nullptr);
    EXPECT_EQ(game.levelIndex, c.wantIndex);
    EXPECT_EQ(currentWidth(), 1000.0f + c.wantIndex);
    EXPECT_EQ(game.levelWidth, 1000.0f + c.wantIndex);
    EXPECT_EQ(game.level->time, 0.0f);
    EXPECT_EQ(game.level->tutorial, c.wantTutorial);
    EXPECT_EQ(game.state, statePlay);
    EXPECT_EQ(GameX.cyclesPerSecond, 60);
    // Each fixture level plays the track of its own index, and only that one.
    for (int track = 0; track < 7; ++track) {
      EXPECT_EQ(GameX.IsMusicPlaying(level::levelMusicTracks[track]), track == c.wantIndex)
          << "track " << track;
    }
  }
}

TEST_F(LevelSwitch, AStageWithoutMusicOfItsOwnIsSilent) {
  // No track belongs to number 99, so the level must end with a null musicTrack.
  writeUserFile(levelFileNames[4], "<Skorvin levelWidth=\"900\" music=\"99\" />");
  game.titleMusic = new MusicX();
  game.titleMusic->Load("music/title.mp3");
  // With the title music running, silence can only come from the switch stopping it.
  GameX.PlayMusic(game.titleMusic, 1.0f, 1.0f, 1.0f, 1.0f);
  ASSERT_TRUE(GameX.IsMusicPlaying(game.titleMusic));
  game.state = stateStageSelect;
  game.levelIndex = 4;
  testing::internal::CaptureStderr();
  game.loadLevel(2);
  testing::internal::GetCapturedStderr();
  ASSERT_NE(game.level, nullptr);
  EXPECT_EQ(game.level->musicTrack, nullptr);
  EXPECT_FALSE(GameX.IsMusicPlaying(game.titleMusic));
}

TEST_F(LevelSwitch, SkippingOnFromTheSixthLevelEndsTheGame) {
  // Index 0 is the tutorial, so index 6 is the sixth level and mode 1 has nowhere further to go.
  game.levelIndex = 6;
  game.loadLevel(2);
  // Values other than zero, so that their reset for the outro can be seen.
  game.outroSlide = 5;
  game.revealAlpha = 100;
  game.loadLevel(1);
  EXPECT_EQ(game.level, nullptr);
  EXPECT_EQ(game.state, stateOutro);
  EXPECT_EQ(game.outroSlide, 0);
  EXPECT_EQ(game.revealAlpha, 0);
}

TEST_F(LevelSwitch, AFileThatCannotBeReadLeavesTheGameWhereItWas) {
  // The broken file is the one the mode is about to read: index 2 itself for a restart, index 3
  // when going on from 2.
  struct Case { int32_t state; int32_t index; int32_t mode; int32_t broken; int32_t wantState; };
  const Case cases[] = {
      {statePlay, 2, 0, 2, statePlay},      // R: the current level goes on
      {statePlay, 2, 1, 3, statePlay},      // S
      {statePause, 2, 0, 2, statePause},    // the pause menu's restart
      {stateDeath, 2, 0, 2, stateDeath},    // retry after a death
      {stateTally, 2, 1, 3, stateTitle},    // the tally is over: back to the title
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << " mode " << c.mode);
    // Writes all files afresh, because the row before broke one: file 2, broken by the first row,
    // must load again in the second.
    SetUp();
    game.deleteLevel();
    game.levelIndex = c.index;
    game.loadLevel(2);
    ::level* before = game.level;
    game.state = c.state;
    breakFile(c.broken);
    testing::internal::CaptureStderr();
    game.loadLevel(c.mode);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(levelFileNames[c.broken]), std::string::npos) << err;
    EXPECT_EQ(game.state, c.wantState);
    // A failed step forward must not leave the index on the level that could not be read.
    EXPECT_EQ(game.levelIndex, c.index);
    if (c.wantState == stateTitle) {
      EXPECT_EQ(game.level, nullptr);
    } else {
      // The same pointer means that the old level goes on, not a fresh copy of it.
      EXPECT_EQ(game.level, before);
    }
  }
}

TEST_F(LevelSwitch, AStageOrTutorialThatCannotBeReadIsNotEntered) {
  breakFile(4);
  game.state = stateStageSelect;
  game.levelIndex = 4;
  testing::internal::CaptureStderr();
  game.loadLevel(2);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("levelfour.xml"), std::string::npos);
  EXPECT_EQ(game.level, nullptr);
  EXPECT_EQ(game.state, stateStageSelect);

  // A failed tutorial falls back to the title, whereas a failed stage above leaves the player in
  // the stage select.
  breakFile(0);
  game.state = stateIntro;
  testing::internal::CaptureStderr();
  game.startTutorial();
  EXPECT_NE(testing::internal::GetCapturedStderr().find("tutorial.xml"), std::string::npos);
  EXPECT_EQ(game.level, nullptr);
  EXPECT_EQ(game.state, stateTitle);
}

}  // namespace
