// overlap_test.cpp -- the closed-interval box tests and the base object's slots and motion step.
#include <gtest/gtest.h>

#include "objects/overlap.h"
#include "objects/scale.h"
#include "world.h"

namespace {

// Tests the box overlap functions and the basics objects share: starting values, the motion step
// and kill. Intervals are closed, so boxes that share one coordinate overlap, and a box of no size
// still counts as a point. Rectangles are given by two opposite corners in either order, objects
// by centre and size. The later tests use real objects, some of them without putting them into the
// level.
struct rectCase {
  const char* name;
  // Two opposite corners as x, y, x, y, in any order.
  float a[4], b[4];
  bool overlap;
};
PRINT_CASE_BY_NAME(rectCase)


class RectsOverlap : public ::testing::TestWithParam<rectCase> {};

TEST_P(RectsOverlap, MatchesTheClosedIntervals) {
  const rectCase& c = GetParam();
  EXPECT_EQ(rectsOverlap(c.a[0], c.a[1], c.a[2], c.a[3], c.b[0], c.b[1], c.b[2], c.b[3]), c.overlap)
      << c.name;
  // The test is symmetric.
  EXPECT_EQ(rectsOverlap(c.b[0], c.b[1], c.b[2], c.b[3], c.a[0], c.a[1], c.a[2], c.a[3]), c.overlap)
      << c.name;
}

// Touching at 10 overlaps and a gap of 0.001 does not. Two boxes have to meet on both axes:
// ApartVertically shares its whole x range and still fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, RectsOverlap,
    ::testing::Values(rectCase{"CornersInReverseOrder", {10, 10, 0, 0}, {5, 5, 20, 20}, true},
                      rectCase{"SharingAnEdge", {0, 0, 10, 10}, {10, 0, 20, 10}, true},
                      rectCase{"SharingACorner", {0, 0, 10, 10}, {10, 10, 20, 20}, true},
                      rectCase{"ApartByAHair", {0, 0, 10, 10}, {10.001f, 0, 20, 10}, false},
                      rectCase{"ApartVertically", {0, 0, 10, 10}, {0, 11, 10, 20}, false},
                      rectCase{"APointOnAnEdge", {0, 0, 10, 10}, {10, 5, 10, 5}, true},
                      rectCase{"APointOutside", {0, 0, 10, 10}, {11, 5, 11, 5}, false},
                      rectCase{"OneInsideTheOther", {0, 0, 100, 100}, {40, 40, 60, 60}, true}),
    caseName());

class Overlap : public World {};

TEST_F(Overlap, BoxesMeetingAtOneValueOverlap) {
  block* a = makeBlock(0, block::freeStanding, 100, 50);
  block* b = makeBlock(0, block::freeStanding, 150, 50);
  a->width = 60;
  a->height = 20;
  b->width = 40;
  b->height = 20;
  EXPECT_TRUE(objectsOverlap(a, b));  // 100 + 30 = 150 - 20 = 130
  // The left edge of b moves to about 130.01, just past the right edge of a at 130.
  b->x = 150.01f;
  EXPECT_FALSE(objectsOverlap(a, b));
  // Block a covers 70 to 130 across and 40 to 60 down, so this rectangle meets it in the single
  // corner at 130, 40.
  EXPECT_TRUE(objectOverlapsRect(a, 130, 0, 200, 40));
  EXPECT_TRUE(objectOverlapsRect(a, 200, 40, 130, 0));  // corners in either order
  EXPECT_FALSE(objectOverlapsRect(a, 131, 0, 200, 40));
  // Blocks from makeBlock belong to the test.
  delete a;
  delete b;
}

TEST_F(Overlap, AnEmptyBoxOnAnotherBoxsEdgeOverlapsIt) {
  block* a = makeBlock(0, block::freeStanding, 100, 100);
  a->width = 20;
  a->height = 20;
  block* point = makeBlock(0, block::freeStanding, 110, 95);
  // With no size the left and right edges are both 110, exactly the right edge of a, and 95 lies
  // within its 90 to 110.
  point->width = 0;
  point->height = 0;
  EXPECT_TRUE(objectsOverlap(a, point));
  point->x = 111;
  EXPECT_FALSE(objectsOverlap(a, point));
  delete a;
  delete point;
}

// The value -1 in lastUpdateTick marks an object that has not moved yet; update replaces it with
// the level's tick.
TEST_F(Overlap, ANewObjectIsInactiveUntilItsFirstMotionStep) {
  scale s;
  EXPECT_EQ(s.lastUpdateTick, -1);
  EXPECT_EQ(s.dir, 1);
  EXPECT_FALSE(s.dead);
  EXPECT_FALSE(s.airborne);
  s.init(game);
  s.x = 10;
  s.y = 20;
  s.vx = 1.5f;
  s.vy = -2;
  lvl->tick = 7;
  s.update();  // the base motion step
  EXPECT_EQ(s.lastUpdateTick, 7);
  // The old position is saved before the speed is added, so 10 stays in prevX while x becomes 10 +
  // 1.5 = 11.5.
  EXPECT_FLOAT_EQ(s.prevX, 10);
  EXPECT_FLOAT_EQ(s.prevY, 20);
  EXPECT_FLOAT_EQ(s.x, 11.5f);
  EXPECT_FLOAT_EQ(s.y, 18);
  EXPECT_EQ(s.getType(), classScale);
}

TEST_F(Overlap, KillOnlySetsDead) {
  bullet b;
  b.init(game);
  b.x = 3;
  b.kill();
  // A second kill must change nothing, and neither call moves the object or marks it as updated.
  b.kill();
  EXPECT_TRUE(b.dead);
  EXPECT_FLOAT_EQ(b.x, 3);
  EXPECT_EQ(b.lastUpdateTick, -1);
}

}  // namespace
