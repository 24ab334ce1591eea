// level_complete_test.cpp -- the completion square, the fed sound and the ten-step fade.
#include "levelfixture.h"

TEST_F(LevelTest, CompletionNeedsEveryBabyFullAndThePlayerInsideTheSquare) {
  struct Case { const char* what; float dx, dy, fullness; bool complete; };
  const Case cases[] = {
      {"49.9 right and above", 49.9f, -49.9f, 1.0f, true},
      {"50 right", 50, 0, 1.0f, false},
      {"50 below", 0, 50, 1.0f, false},
      {"50 left", -50, 0, 1.0f, false},
      {"30 on each axis", 30, 30, 1.0f, true},
      {"60 right", 60, 0, 1.0f, false},
      {"on the deposit, a baby at 0.9999", 0, 0, 0.9999f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    star* full = made<star>(500, 300);
    star* other = made<star>(600, 300);
    build({{}, {}, {full, other}}, 3000, 2000, 1000 + c.dx, 300 + c.dy, 1000, 300);
    full->fullness = 1.0f;
    other->fullness = c.fullness;
    EXPECT_EQ(lvl->isComplete(), c.complete);
    EXPECT_EQ(lvl->complete, c.complete ? 1 : 0);
    // The flag follows the babies alone: in the "50 right" row the level is not complete, yet the
    // flag is set.
    EXPECT_EQ(lvl->fedSoundPlayed, c.fullness >= 1.0f);
  }
}

// The player stands 1600 short of the deposit, so feeding is seen apart from completion.
// allBabiesFed still answers true once the flag is set, so callers may ask again.
TEST_F(LevelTest, FedSoundPlaysOnceEvenFarFromTheDeposit) {
  star* baby = made<star>(500, 300);
  build({{}, {}, {baby}}, 3000, 2000, 400, 300, 2000, 300);
  baby->fullness = 0.5f;
  EXPECT_FALSE(lvl->allBabiesFed());
  EXPECT_FALSE(lvl->fedSoundPlayed);
  baby->fullness = 1.0f;
  EXPECT_TRUE(lvl->allBabiesFed());
  EXPECT_TRUE(lvl->fedSoundPlayed);
  EXPECT_FALSE(lvl->isComplete());
  EXPECT_TRUE(lvl->allBabiesFed());
}

// With no babies, nothing can be unfed. The player is 10 right and 10 above the deposit, so the
// first check completes the level.
TEST_F(LevelTest, LevelWithoutBabiesIsFedAtOnce) {
  build({}, 3000, 2000, 1010, 290, 1000, 300);
  EXPECT_EQ(lvl->babyCount, 0);
  EXPECT_TRUE(lvl->isComplete());
  EXPECT_TRUE(lvl->fedSoundPlayed);
}

TEST_F(LevelTest, FadeTakesTenCallsThenStaysFinished) {
  build({});
  EXPECT_EQ(lvl->fadeCounter, 2.0f);
  // The counter starts at 2.0, but the first call leaves it at 0.9, as if it had started from 1.0.
  float expected = 1.0f;
  for (int call = 1; call <= 10; ++call) {
    SCOPED_TRACE(call);
    EXPECT_FALSE(lvl->finished);
    lvl->fadeOut();
    // The expected value is built by the same repeated subtraction because EXPECT_EQ compares
    // floats exactly; 1.0f - call * 0.1f could round differently.
    expected = expected - 0.1f;
    // Ten float subtractions of 0.1 end slightly off zero, so the last value is left to the exact
    // 0.0 check after the loop.
    if (call < 10) {
      EXPECT_EQ(lvl->fadeCounter, expected);
    }
  }
  EXPECT_TRUE(lvl->finished);
  EXPECT_EQ(lvl->fadeCounter, 0.0f);
  lvl->fadeOut();
  EXPECT_TRUE(lvl->finished);
  EXPECT_EQ(lvl->fadeCounter, 0.0f);
}
