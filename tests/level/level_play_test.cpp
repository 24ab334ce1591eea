// level_play_test.cpp -- a level built in code, played step by step: walk, jump, catch, throw, feed, win.
#include <algorithm>

#include "levelfixture.h"

namespace {

class LevelPlayTest : public LevelTest {
 protected:
  void TearDown() override {
    std::memset(GameX.keyHeld, 0, sizeof GameX.keyHeld);
    gamex::HostSetCapsLock(false);
    LevelTest::TearDown();
  }
  // Steps with the given keys held until done() holds; false when it never did.
  template <class Done>
  bool playUntil(std::initializer_list<int> keys, int limit, Done done) {
    std::memset(GameX.keyHeld, 0, sizeof GameX.keyHeld);
    for (int key : keys) GameX.keyHeld[key] = 0x80;
    for (int i = 0; i < limit; ++i) {
      lvl->update();
      if (done()) return true;
    }
    return false;
  }
  void play(std::initializer_list<int> keys, int steps) {
    playUntil(keys, steps, [] { return false; });
  }
};

// A flat floor of plain tops, 100 wide, whose top lies at y 980.
std::vector<block*> floorBlocks() {
  std::vector<block*> floor;
  for (int k = 0; k < 30; ++k) {
    block* b = new block();
    b->init(&theGame);
    b->piece = block::middlePiece;
    b->setType(0);
    b->x = 50.0f + 100.0f * k;
    b->y = 1000;
    b->width = 100;
    b->height = 40;
    floor.push_back(b);
  }
  return floor;
}

}  // namespace

TEST_F(LevelPlayTest, CatchThrowFeedAndReturnToTheDeposit) {
  // A plugger facing away, standing just ahead of the player: caught on contact.
  enemy* plugger = made<enemy>(900, 930, enemy::plugger);
  star* baby = made<star>(1500, 950);
  // The player starts standing on the floor: 980 less half its height, sunk 1 pixel.
  build({floorBlocks(), {plugger}, {baby}}, 3000, 1200, 750, 946, 300, 940);
  skorvin* p = player();
  baby->fullness = 0.8f;

  play({}, 5);
  ASSERT_FALSE(p->airborne) << "the player stands on the floor";
  const float standingY = p->y;
  EXPECT_NEAR(standingY, 980 - p->height / 2 + 1, 1.0f);

  float highest = p->y;
  ASSERT_TRUE(playUntil({DIK_SPACE}, 5, [&] { return p->airborne; }));
  playUntil({}, 120, [&] {
    highest = std::min(highest, p->y);
    return !p->airborne;
  });
  EXPECT_LT(highest, standingY - 50) << "a jump";
  EXPECT_FALSE(p->airborne) << "and a landing on the blocks";
  EXPECT_NEAR(p->y, standingY, 1.0f);

  ASSERT_TRUE(playUntil({DIK_RIGHT}, 100, [&] { return p->holding; })) << "the enemy is caught";
  EXPECT_EQ(p->heldEnemy, plugger);
  EXPECT_EQ(plugger->state, enemy::held);

  gamex::HostSetCapsLock(true);  // carried enemies walk only with Caps Lock on
  ASSERT_TRUE(playUntil({DIK_RIGHT}, 300, [&] { return p->x >= 1150; }));
  ASSERT_TRUE(playUntil({DIK_RIGHT, DIK_SPACE}, 5, [&] { return p->throwArmed; }));
  play({DIK_RIGHT}, 8);
  ASSERT_TRUE(playUntil({DIK_RIGHT, DIK_SPACE}, 3, [&] { return !p->holding; })) << "thrown";
  EXPECT_EQ(plugger->state, enemy::thrown);
  ASSERT_TRUE(playUntil({}, 200, [&] { return baby->fullness >= 1.0f; })) << "eaten by the baby";
  EXPECT_TRUE(std::find(lvl->enemies.begin(), lvl->enemies.end(), plugger) == lvl->enemies.end());

  gamex::HostSetCapsLock(false);
  EXPECT_FALSE(lvl->isComplete());
  ASSERT_TRUE(playUntil({DIK_LEFT}, 600, [&] { return lvl->isComplete(); }))
      << "back at the deposit";
  EXPECT_EQ(lvl->complete, 1);
  EXPECT_LT(std::abs(p->x - 300), 50.0f);
}

TEST_F(LevelPlayTest, RoarStunsInTheNextPassOnlyAndShieldsThePlayerWhileItLasts) {
  // A forker facing away, within the 250 pixels ahead of the player.
  enemy* forker = made<enemy>(900, 930, enemy::forker);
  build({floorBlocks(), {forker}}, 3000, 1200, 750, 946, 300, 940);
  skorvin* p = player();
  play({}, 3);
  play({DIK_RETURN}, 1);
  ASSERT_EQ(p->roarTimer, 30.0f);
  EXPECT_EQ(forker->knockTime, 0) << "the roar key's own step stuns nothing";
  play({}, 1);
  EXPECT_GT(forker->knockTime, 0) << "the next pass stuns";

  // A shot resting on the frozen player does not hurt it until the roar is over.
  bullet* shot = made<bullet>(p->x, p->y - 10);
  lvl->addObject(shot);
  const bool shielded = playUntil({}, 80, [&] { return p->roarTimer <= 0 || p->health < 5; });
  ASSERT_TRUE(shielded);
  EXPECT_EQ(p->health, 5);
  EXPECT_TRUE(playUntil({}, 3, [&] { return p->health == 4; })) << "then the shot hits";
}
