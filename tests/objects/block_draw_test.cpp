// block_draw_test.cpp -- the blocks' drawing: steam frames and turns, propeller frames, wall halves.
#include <gtest/gtest.h>

#include "world.h"

namespace {

// The pictures get real sizes because the source rectangles, offsets and half positions expected
// below follow from them.
class BlockDraw : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    picture(block::images[0], 40, 20);     // tinybricks
    picture(block::images[28], 100, 50);   // leftdestructible
    picture(block::images[29], 100, 50);   // rightdestructible
    // Fourteen frames of 700 / 14 = 50 pixels, so frame 9 runs from 450 to 500 across the strip.
    picture(block::images[30], 700, 90);   // steamstrip
    picture(block::images[89], 100, 40);   // propellertilestrip: three frames of 33.3
  }
};

TEST_F(BlockDraw, APlainBlockIsItsPictureCentred) {
  traceDraws();
  // The draw offsets are added to the position and the fraction is dropped: 300.5 - 100 = 200.5
  // gives 200, and 200.75 + 50 = 250.75 gives 250.
  block* b = addBlock(0, block::freeStanding, 300.5f, 200.75f);
  b->draw(-100, 50);
  ASSERT_EQ(trace().size(), 1u);
  EXPECT_EQ(trace()[0].x, 200);
  EXPECT_EQ(trace()[0].y, 250);
  EXPECT_EQ(trace()[0].flags, 0x10001);
  EXPECT_FLOAT_EQ(trace()[0].angle, 0);
}

TEST_F(BlockDraw, SteamShowsItsFrameTurnedAndPushedOutByItsDirection) {
  traceDraws();
  // The angle counts whole turns, so 0.25 is 90 degrees. The picture is also shifted 60 pixels
  // from the vent's centre: up at 0, down at 0.5, left at 0.25, right at 0.75.
  struct {
    float angle;
    int dx, dy;
    float degrees;
  } cases[] = {{0, 0, -60, 0}, {0.5f, 0, 60, 180}, {0.25f, -60, 0, 90}, {0.75f, 60, 0, 270}};
  for (const auto& c : cases) {
    block* vent = addBlock(15, block::freeStanding, 400, 300);
    vent->angle = c.angle;
    vent->frame = 9.7f;
    gamex::ClearDrawTrace();
    vent->draw(0, 0);
    ASSERT_EQ(trace().size(), 1u) << "angle " << c.angle;
    const DrawTraceEntry& d = trace()[0];
    EXPECT_EQ(sourceOf(d), (std::vector<int>{450, 0, 500, 90}));
    EXPECT_EQ(d.x, 400 + c.dx);
    EXPECT_EQ(d.y, 300 + c.dy);
    EXPECT_FLOAT_EQ(d.angle, c.degrees);
    EXPECT_EQ(d.flags, 0x10001);
  }
  block* vent = addBlock(15, block::freeStanding, 400, 300);
  // 0.3 is none of the four quarter turns, and a vent turned that way draws nothing.
  vent->angle = 0.3f;
  gamex::ClearDrawTrace();
  vent->draw(0, 0);
  EXPECT_TRUE(trace().empty());
}

TEST_F(BlockDraw, ThePropellerTurnsEveryThirdStep) {
  traceDraws();
  block* fan = addBlock(34, block::freeStanding, 400, 300);
  const int frames[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 0};
  // Frame edges are cut to whole pixels: 33.3 becomes 33 and 66.7 becomes 66, so the last frame is
  // 34 wide and the others 33.
  const std::vector<int> sources[] = {{0, 0, 33, 40}, {33, 0, 66, 40}, {66, 0, 100, 40}};
  for (int counter = 0; counter < 10; ++counter) {
    // The frame comes from the shared step counter, runCounter / 3 modulo 3, so the fan turns
    // without an update of its own.
    GameX.runCounter = counter;
    gamex::ClearDrawTrace();
    fan->draw(0, 0);
    ASSERT_EQ(trace().size(), 1u);
    EXPECT_EQ(sourceOf(trace()[0]), sources[frames[counter]]) << "runCounter " << counter;
  }
}

TEST_F(BlockDraw, AVerticalWallsHalvesTurnApartAsItBreaks) {
  traceDraws();
  // Each half turns 3 degrees for every count below 25, starting from 270. At 14 that is (25 - 14)
  // * 3 = 33, giving 303 and 237; at 1 it is 72, giving 342 and 198. A negative counter swaps the
  // two directions.
  struct {
    int32_t counter;
    float upper, lower;
  } cases[] = {{25, 270, 270}, {14, 303, 237}, {-14, 237, 303}, {1, 342, 198}, {-1, 198, 342}};
  block* wall = addBlock(12, block::freeStanding, 400, 300);  // 50 wide, 200 high
  for (const auto& c : cases) {
    wall->counter = c.counter;
    gamex::ClearDrawTrace();
    wall->draw(0, 0);
    ASSERT_EQ(trace().size(), 2u);
    EXPECT_FLOAT_EQ(trace()[0].angle, c.upper) << "counter " << c.counter;
    EXPECT_FLOAT_EQ(trace()[1].angle, c.lower) << "counter " << c.counter;
    EXPECT_EQ(trace()[0].y, 250);
    // The halves' centres lie 50 above and 50 below 300, but the second is drawn one pixel closer,
    // at 349 instead of 350.
    EXPECT_EQ(trace()[1].y, 349);
    EXPECT_EQ(trace()[0].x, 400);
    EXPECT_FALSE(trace()[0].hasSource);
  }
}

TEST_F(BlockDraw, AHorizontalWallsHalvesLieSideBySide) {
  traceDraws();
  block* wall = addBlock(13, block::freeStanding, 500, 300);
  ASSERT_FLOAT_EQ(wall->width, 200);
  wall->draw(0, 0);
  ASSERT_EQ(trace().size(), 2u);
  EXPECT_EQ(trace()[0].x, 450);
  EXPECT_EQ(trace()[1].x, 549);
  EXPECT_EQ(trace()[0].y, 300);
  EXPECT_FLOAT_EQ(trace()[1].angle, 0);
}

// A type outside the table keeps its picture and its box, so it stays solid: below the table as
// above it, the kept picture is drawn, or the player meets an invisible wall.
TEST_F(BlockDraw, ATypeOutsideTheTableDrawsThePictureItKept) {
  traceDraws();
  block* b = addBlock(0, block::freeStanding, 500, 300);
  // No call in this loop replaces the picture, so the one kept from type 0 has to survive all four
  // types in a row.
  for (int type : {-3, -1, 41, 77}) {
    SCOPED_TRACE(type);
    gamex::ClearDrawTrace();
    b->setType(type);
    b->draw(0, 0);
    ASSERT_EQ(trace().size(), 1u);
    EXPECT_EQ(trace()[0].image, block::images[0]->Name());
    EXPECT_EQ(trace()[0].x, 500);
    EXPECT_EQ(trace()[0].y, 300);
  }
}

}  // namespace
