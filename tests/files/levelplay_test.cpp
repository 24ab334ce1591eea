// levelplay_test.cpp -- the shipped levels played in process: everyone settles on blocks, and a
// level whose babies are all fed is won back at the deposit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "big_level.h"

#include "engine/gamexhost.h"
#include "level/level.h"
#include "objects/skorvin.h"
#include "objects/star.h"
#include "shell/gamecallbacks.h"
#include "shell/gameclass.h"

namespace {

// The started game, its init run: every class-wide picture that sizes the blocks is loaded.
void startTheGame() {
  gamex::HostOptions options;
  options.game = &frostmawGame;
  gamex::HostStart(options);
}

class ShippedLevel : public ::testing::TestWithParam<int> {
 protected:
  static void SetUpTestSuite() { startTheGame(); }
  static void TearDownTestSuite() { gamex::HostStop(); }

  void SetUp() override {
    std::memset(GameX.keyHeld, 0, sizeof GameX.keyHeld);
    std::memset(GameX.keyPressed, 0, sizeof GameX.keyPressed);
    theGame.state = stateStageSelect;
    theGame.levelIndex = GetParam();
    theGame.loadLevel(2);
    ASSERT_NE(theGame.level, nullptr);
  }
  void TearDown() override {
    if (theGame.level) theGame.level->clear();
    theGame.deleteLevel();
  }
  void steps(int n, int heldKey = -1) {
    for (int i = 0; i < n && !theGame.level->isComplete(); ++i) {
      if (heldKey >= 0) GameX.keyHeld[heldKey] = 0x80;
      theGame.level->update();
      ++GameX.runCounter;
    }
    if (heldKey >= 0) GameX.keyHeld[heldKey] = 0;
  }
};

TEST_P(ShippedLevel, EveryoneSettlesOnBlocksAndFeedingAllWinsAtTheDeposit) {
  ::level* l = theGame.level;
  steps(300);
  ASSERT_EQ(l, theGame.level);
  std::vector<gameobject*> standing(l->babies.begin(), l->babies.end());
  standing.push_back(l->players[0]);
  for (gameobject* o : standing) {
    SCOPED_TRACE(testing::Message() << "type " << o->getType() << " at " << o->x << ", " << o->y);
    EXPECT_FALSE(o->airborne);
    EXPECT_GT(o->x, 0);
    EXPECT_LT(o->x, l->levelWidth);
    EXPECT_LT(o->y, l->levelHeight - 45);
  }
  for (star* b : l->babies) EXPECT_EQ(b->dying, -1);
  EXPECT_EQ(l->players[0]->health, 5);

  GameX.keyPressed[DIK_F] = 0x80;
  steps(1);
  GameX.keyPressed[DIK_F] = 0;
  EXPECT_FALSE(l->isComplete());
  // Not every deposit is near the start: set the player down on its floor a little to the right.
  l->players[0]->x = l->sangPositionX + 60;
  l->players[0]->y = l->sangPositionY + 6;
  steps(100, DIK_LEFT);
  EXPECT_TRUE(l->isComplete());
}

INSTANTIATE_TEST_SUITE_P(AllSeven, ShippedLevel, testing::Range(0, 7),
                         [](const testing::TestParamInfo<int>& info) {
                           std::string name = levelFileNames[info.param];
                           return name.substr(0, name.size() - 4);
                         });

// A level of 32,000 blocks, read where the game reads its first level (the user directory comes
// first), entered and played: the player lands on the top row and walks along it.
class BigLevel : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { startTheGame(); }
  static void TearDownTestSuite() { gamex::HostStop(); }
  void TearDown() override {
    if (theGame.level) theGame.level->clear();
    theGame.deleteLevel();
    std::remove(GameX.UserPath("levelone.xml").c_str());
  }
};

TEST_F(BigLevel, ThirtyTwoThousandBlocksLoadAndPlay) {
  const int blocks = 32000;
  std::ofstream(GameX.UserPath("levelone.xml"), std::ios::binary) << testlevels::bigLevelText(blocks);
  std::memset(GameX.keyHeld, 0, sizeof GameX.keyHeld);
  theGame.state = stateStageSelect;
  theGame.levelIndex = 1;
  testing::internal::CaptureStderr();
  theGame.loadLevel(2);
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_NE(theGame.level, nullptr) << err;
  ASSERT_EQ(theGame.level->blocks.size(), static_cast<size_t>(blocks)) << err;
  ASSERT_EQ(theGame.state, statePlay);
  gamex::HostPass(120);
  skorvin* player = theGame.level->players[0];
  EXPECT_FALSE(player->airborne);
  EXPECT_LT(player->y, testlevels::firstRowY);
  const float landed = player->x;
  gamex::HostSetKey(DIK_RIGHT, true);
  gamex::HostPass(60);
  gamex::HostSetKey(DIK_RIGHT, false);
  gamex::HostPass(1);
  EXPECT_GT(theGame.level->players[0]->x, landed + 100);
  EXPECT_LT(theGame.level->players[0]->y, testlevels::firstRowY);
}

}  // namespace
