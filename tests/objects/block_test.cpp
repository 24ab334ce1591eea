// block_test.cpp -- the blocks: tile pictures and boxes, the steam cycle, a wall's break, platform travel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "world.h"

namespace {

// Blocks from makeBlock are deleted by the tests themselves, while those from addBlock are left to
// the fixture.
class Block : public World {
 protected:
  // Every block picture gets a size of its own: 10 + i wide, 20 + 2i high.
  void givePictures() {
    // With distinct sizes a box also tells which picture it came from: index 28 gives 38 x 76,
    // index 30 gives 40 x 80 and index 89 gives 99 x 198.
    for (int i = 0; i < block::imageCount; ++i) picture(block::images[i], 10 + i, 20 + 2 * i);
  }
  static ImageX* named(const char* name) {
    for (int i = 0; i < block::imageCount; ++i) {
      if (std::strcmp(block::imageNames[i], name) == 0) return block::images[i];
    }
    // A misspelt name gives null, so the comparison fails for any block that does have a picture.
    return nullptr;
  }
};

TEST_F(Block, InitIsAFreeStandingTinyBrickAtRest) {
  givePictures();
  // The block starts as piece 2 so that the check for freeStanding proves init sets the piece and
  // does not merely keep it.
  block* b = makeBlock(0, 2, 0, 0);
  b->init(game);
  EXPECT_EQ(b->image, block::images[0]);
  EXPECT_FLOAT_EQ(b->width, 10);
  EXPECT_FLOAT_EQ(b->height, 20);
  EXPECT_FLOAT_EQ(b->radius, 10);
  EXPECT_EQ(b->piece, block::freeStanding);
  EXPECT_EQ(b->counter, 25);
  EXPECT_FLOAT_EQ(b->minX, -200);
  EXPECT_FLOAT_EQ(b->minY, -200);
  EXPECT_FLOAT_EQ(b->maxX, 30000);
  EXPECT_FLOAT_EQ(b->maxY, 30000);
  EXPECT_EQ(b->getType(), classBlock);
  delete b;
}

struct pictureCase {
  int32_t type, piece;
  const char* name;
};

TEST_F(Block, EachTypeAndPieceHasItsPicture) {
  givePictures();
  // Piece 1 picks the left end, 2 the right end and 0 the middle. Piece 3 falls back to the middle
  // picture in sets such as type 2, but type 35 has a separate picture for it. Types 10 and 11
  // show their box even when given an end piece, and types 12 and 13 share one picture. Each type
  // from 0 to 40 appears at least once.
  const pictureCase cases[] = {
      {0, 3, "tinybricks"}, {1, 3, "spikes"}, {2, 1, "log_L"}, {2, 2, "log_R"}, {2, 0, "log_M"},
      {2, 3, "log_M"}, {3, 1, "mountain_top-L"}, {3, 0, "mountain_top-M"}, {3, 2, "mountain_top-R"},
      {4, 3, "mountain_mid-M"}, {5, 2, "mountain_bottom-R"}, {6, 1, "dirt_top-L"},
      {7, 0, "dirt_mid-M"}, {8, 2, "dirt_bottom-R"}, {9, 3, "dirt_single-M"},
      {10, 1, "big box 120x120"}, {11, 2, "small box 80x80"}, {12, 3, "leftdestructible"},
      {13, 3, "leftdestructible"}, {14, 3, "sanguiniteshard"}, {15, 3, "steamstrip"},
      {16, 1, "mine_top-L"}, {17, 0, "mine_mid-M"}, {18, 2, "mine_bottom-R"}, {19, 3, "throwbox"},
      {20, 3, "mining cart"}, {21, 1, "brick_top-L"}, {22, 3, "brick_mid-M"},
      {23, 2, "brick_bottom-R"}, {24, 1, "green_top-L"}, {25, 0, "green_mid-M"},
      {26, 2, "green_bottom-R"}, {27, 1, "red_top-L"}, {28, 3, "red_mid-M"}, {29, 2, "red_bottom-R"},
      {30, 1, "redcitytopdeco"}, {31, 1, "yellow_top-L"}, {32, 0, "yellow_mid-M"},
      {33, 2, "yellow_bottom-R"}, {34, 3, "propellertilestrip"}, {35, 1, "cloud_L"},
      {35, 2, "cloud_R"}, {35, 0, "cloud_M"}, {35, 3, "cloud_independent-bird"},
      {36, 1, "green_single-L"}, {37, 0, "red_single-M"}, {38, 2, "yellow_single-R"},
      {39, 3, "verttop"}, {40, 3, "vertmid"},
  };
  for (const pictureCase& c : cases) {
    block* b = makeBlock(c.type, c.piece, 0, 0);
    EXPECT_EQ(b->image, named(c.name)) << "type " << c.type << " piece " << c.piece;
    delete b;
  }
}

TEST_F(Block, TheBoxFollowsThePictureAndTheType) {
  givePictures();
  // Type 12 takes the picture's height as its width and twice the picture's width as its height;
  // type 13 has the same two sides the other way round. The steam box is one frame wide on both
  // sides, and 40 / 14 is an integer division, so 2 is expected and not 2.86. The radius still
  // comes from the whole picture: 40 for the steam strip and 99 for the propeller strip, not a
  // single frame's share.
  struct {
    int32_t type;
    const char* name;
    float width, height, radius;
  } cases[] = {
      {12, "leftdestructible", 76, 2 * 38, 38},  // w 38, h 76: standing on end
      {13, "leftdestructible", 2 * 38, 76, 38},
      {15, "steamstrip", 40 / 14, 40 / 14, 40},  // w 40, h 80
      {34, "propellertilestrip", 99 / 3, 198, 99},
      {19, "throwbox", 52, 104, 52},
  };
  for (const auto& c : cases) {
    block* b = makeBlock(c.type, block::freeStanding, 0, 0);
    ASSERT_EQ(b->image, named(c.name));
    EXPECT_FLOAT_EQ(b->width, c.width) << "type " << c.type;
    EXPECT_FLOAT_EQ(b->height, c.height) << "type " << c.type;
    EXPECT_FLOAT_EQ(b->radius, c.radius) << "type " << c.type;
    delete b;
  }
}

TEST_F(Block, ATypeOutsideTheTableKeepsItsPicture) {
  givePictures();
  // The values lie just past the table's end, far past it, just below zero and at the lowest
  // integer, so a lookup that checks one side alone would fail here.
  for (int32_t type : {41, 500, -1, std::numeric_limits<int32_t>::min()}) {
    // Starting from type 19 makes the kept picture and its 52 x 104 box differ from those of type
    // 0, so a silent fallback to type 0 would show.
    block* b = makeBlock(19, block::freeStanding, 0, 0);
    b->setType(type);
    EXPECT_EQ(b->type, type);
    EXPECT_EQ(b->image, named("throwbox"));
    EXPECT_FLOAT_EQ(b->width, 52);
    EXPECT_FLOAT_EQ(b->height, 104);
    delete b;
  }
}

TEST_F(Block, OnlySpikesHurtAndDestructibleStaysOnceSet) {
  block* b = makeBlock(1, block::freeStanding, 0, 0);
  EXPECT_TRUE(b->hurts);
  EXPECT_FALSE(b->destructible);
  // setType works out hurts afresh each time but does not clear destructible, so going from 12
  // back to 0 leaves it set.
  b->setType(12);
  EXPECT_FALSE(b->hurts);
  EXPECT_TRUE(b->destructible);
  b->setType(0);
  EXPECT_TRUE(b->destructible);
  delete b;
}

// Each frame lasts five updates at 0.2 a step, and the pause stretches frame 0 to 40 updates: 40 +
// 13 * 5 = 105. Frames 8 to 12 hurt, which makes 5 * 5 = 25 updates.
TEST_F(Block, TheSteamCycleLasts105UpdatesAndHurtsFor25) {
  picture(block::images[30], 700, 90);  // steamstrip
  block* vent = addBlock(15, block::freeStanding, 500, 500);
  stepTimes(vent, 105);  // the first cycle starts exactly on frame 0
  int inFrame[14] = {};
  int hurting = 0;
  for (int i = 0; i < 105; ++i) {
    vent->update();
    const int f = static_cast<int>(vent->frame);
    ASSERT_GE(f, 0);
    ASSERT_LE(f, 13);
    ++inFrame[f];
    if (vent->hurts) ++hurting;
    EXPECT_EQ(vent->hurts, f >= 8 && f <= 12) << "frame " << f;
    // The jet grows to 60 on frame 8, holds 130 on frames 9 to 11 and falls back to 60 on frame
    // 12. On the remaining frames the box is 40 high and harmless.
    const float jet = (f >= 9 && f <= 11) ? 130.0f : (f == 8 || f == 12) ? 60.0f : 40.0f;
    EXPECT_FLOAT_EQ(vent->height, jet) << "frame " << f;
    EXPECT_FLOAT_EQ(vent->width, 50);  // the other side keeps the strip's frame width
  }
  EXPECT_EQ(inFrame[0], 40);
  for (int f = 1; f <= 13; ++f) EXPECT_EQ(inFrame[f], 5) << "frame " << f;
  EXPECT_EQ(hurting, 25);
  vent->update();  // the next cycle begins with the wrap, then the pause
  EXPECT_EQ(static_cast<int>(vent->frame), 0);
  EXPECT_EQ(vent->counter, 25);
  vent->update();
  EXPECT_EQ(vent->counter, 24);
}

// The strip ends with frame 13, so a frame value of 14 would point past it. About 950 cycles give
// the rounding error of repeated 0.2 steps time to build up.
TEST_F(Block, TheSteamFrameNeverReaches14) {
  picture(block::images[30], 700, 90);
  block* vent = addBlock(15, block::freeStanding, 500, 500);
  for (int i = 0; i < 100000; ++i) {
    vent->update();
    ASSERT_LT(vent->frame, 14.0f);
    ASSERT_GE(vent->frame, 0.0f);
  }
}

TEST_F(Block, ASidewaysVentStretchesItsWidth) {
  picture(block::images[30], 700, 90);
  // 0.3 is no quarter turn, yet its box stretches sideways like that of 0.25 and 0.75. The box
  // tests for fewer angles than the drawing, which shows nothing at 0.3.
  for (float angle : {0.25f, 0.75f, 0.3f}) {
    block* vent = addBlock(15, block::freeStanding, 500, 500);
    vent->angle = angle;
    // One more step of 0.2 keeps the vent on frame 9, where the jet has its full length of 130.
    vent->frame = 9.1f;
    vent->update();
    EXPECT_FLOAT_EQ(vent->width, 130) << "angle " << angle;
    EXPECT_FLOAT_EQ(vent->height, 50) << "angle " << angle;
  }
}

TEST_F(Block, ABlowEndsASteamPause) {
  block* vent = addBlock(15, block::freeStanding, 500, 500);
  vent->update();
  EXPECT_EQ(vent->counter, 24);
  // Without the blow the next update would count on from 24. With it, that update ends the pause
  // at once, puts the counter back to 25 and moves the frame by its first step of 0.2.
  vent->hit(-1);
  vent->update();
  EXPECT_EQ(vent->counter, 25);
  EXPECT_FLOAT_EQ(vent->frame, 0.2f);
}

TEST_F(Block, AWallHitSlidesFifteenUpdatesAndBreaks) {
  for (int32_t type : {12, 13}) {
    block* wall = addBlock(type, block::freeStanding, 500, 300);
    // The blow's speed decides the direction alone: a hit of 4 still slides the wall 1.5 pixels an
    // update. The sign goes into the counter, which runs from 15 or -15 towards 0, and the wall
    // dies on reaching 0, here at 500 + 15 * 1.5 = 522.5.
    wall->hit(4);
    EXPECT_EQ(wall->counter, 15);
    for (int i = 1; i <= 15; ++i) {
      ASSERT_FALSE(wall->dead) << "update " << i;
      wall->update();
      EXPECT_FLOAT_EQ(wall->x, 500 + 1.5f * i);
      EXPECT_EQ(wall->counter, 15 - i);
    }
    EXPECT_TRUE(wall->dead);
  }
}

TEST_F(Block, AWallHitAgainDuringItsSlideTurnsBack) {
  block* wall = addBlock(13, block::freeStanding, 500, 300);
  wall->hit(4);
  stepTimes(wall, 5);
  // A second blow restarts the full count in the new direction and does not just finish the old
  // one. The wall goes 5 * 1.5 = 7.5 right and then 15 * 1.5 = 22.5 left, ending at 485.
  wall->hit(-2);
  EXPECT_EQ(wall->counter, -15);
  wall->update();
  EXPECT_FLOAT_EQ(wall->vx, -1.5f);
  EXPECT_EQ(wall->counter, -14);
  stepTimes(wall, 13);
  EXPECT_FALSE(wall->dead);
  wall->update();
  EXPECT_TRUE(wall->dead);
  EXPECT_FLOAT_EQ(wall->x, 500 + 5 * 1.5f - 15 * 1.5f);
}

TEST_F(Block, AWallAtRestNeverBreaksNotEvenFromABlowOfNoSpeed) {
  block* wall = addBlock(12, block::freeStanding, 500, 300);
  for (int i = 0; i < 500; ++i) {
    // Zero and NaN take turns every 50 updates. Neither is above or below zero, so neither gives a
    // direction and the counter has to stay at its resting 25.
    if (i % 50 == 0) wall->hit(i % 100 == 0 ? 0.0f : std::numeric_limits<float>::quiet_NaN());
    wall->update();
    ASSERT_FALSE(wall->dead);
  }
  EXPECT_EQ(wall->counter, 25);
  EXPECT_FLOAT_EQ(wall->x, 500);
}

TEST_F(Block, AMovingPlatformTravelsBetweenItsBounds) {
  // A platform inside its bounds gets no speed from the moving flag alone; it stands still until
  // something carries it past a bound.
  block* inside = addBlock(0, block::freeStanding, 100, 100);
  inside->moving = true;
  inside->minX = 0;
  inside->maxX = 200;
  inside->minY = 0;
  inside->maxY = 200;
  stepTimes(inside, 50);
  EXPECT_FLOAT_EQ(inside->x, 100);
  EXPECT_FLOAT_EQ(inside->y, 100);

  // Starting above minY sets the platform going. Its x bounds are left wide, so it has no reason
  // to move sideways.
  block* p = addBlock(0, block::freeStanding, 100, -10);
  p->moving = true;
  p->minY = 0;
  p->maxY = 90;
  // The y axis points down, so the lowest point is the largest y.
  float lowest = p->y, highest = 1000;
  for (int i = 0; i < 200; ++i) {
    p->update();
    lowest = std::max(lowest, p->y);
    // The first updates are skipped because the start at -10 lies further out than any later turn.
    if (i > 10) highest = std::min(highest, p->y);
  }
  EXPECT_FLOAT_EQ(std::fabs(p->vy), 3);
  EXPECT_FLOAT_EQ(p->x, 100);
  EXPECT_GT(lowest, 90);
  // The platform turns after it has passed a bound, so it can overshoot by up to one step of 3
  // pixels at either end.
  EXPECT_LE(lowest, 93);
  EXPECT_LT(highest, 0);
  EXPECT_GE(highest, -3);
}

}  // namespace
