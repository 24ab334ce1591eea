// levelplay_test.cpp -- the shipped levels played in process: everyone settles on blocks, and a
// level whose babies are all fed is won back at the deposit.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/gamex.h"
#include "level/level.h"
#include "objects/skorvin.h"
#include "objects/star.h"
#include "shell/gameclass.h"

namespace {

class ShippedLevel : public ::testing::TestWithParam<int> {
 protected:
  // The started game, with every class-wide picture that sizes the blocks.
  static void SetUpTestSuite() { gamex::HostStart(gamex::HostOptions()); }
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

}  // namespace
