// spawn_test.cpp -- the spawner's door sequence, noticing enemies, drawing; and the scale's drawing.
#include <gtest/gtest.h>

#include "objects/scale.h"
#include "world.h"

namespace {

// Steps the spawner's door counter, checks which enemies it notices, and reads back what the
// spawner and the scale draw. The door runs from countdown alone: the tests set it to 80 by hand,
// and update lowers it and derives the frame. Noticing only ever sets enemyNear, so each case
// clears the flag first. The scale has no steps to test, so its tests cover drawing with and
// without pictures.
class Spawner : public World {};

TEST_F(Spawner, StartsIdleWithItsKindAndRange) {
  // The picture has to exist before the spawner, which takes its image when it is set up. The
  // width stays 0 even so.
  picture(spawn::spawnIdleImage, 80, 120);
  spawn* s = addSpawn(enemy::miner, 10, 20);
  EXPECT_EQ(s->kind, enemy::miner);
  EXPECT_FLOAT_EQ(s->range, 580);
  EXPECT_TRUE(s->enemyNear);
  EXPECT_EQ(s->countdown, 0);
  EXPECT_EQ(s->frame, 0);
  EXPECT_EQ(s->image, spawn::spawnIdleImage);
  EXPECT_FLOAT_EQ(s->width, 0);
  EXPECT_EQ(s->getType(), classSpawn);
}

TEST_F(Spawner, TheDoorOpensThroughItsFramesOver80Updates) {
  spawn* s = addSpawn(enemy::forker, 500, 500);
  s->countdown = 80;
  std::vector<int> frames;
  int reachedTwo = 0;
  for (int update = 1; update <= 85; ++update) {
    s->update();
    frames.push_back(s->frame);
    if (s->countdown == 2 && reachedTwo == 0) reachedTwo = update;
  }
  std::vector<int> expected;
  // While the count runs, the frame is 8 - countdown / 10 in whole numbers: 79 to 70 give 1, and 9
  // to 1 give 8. Frame 8 therefore lasts nine updates, because the 80th reaches 0 and shows the
  // idle frame 0.
  for (int f = 1; f <= 7; ++f) expected.insert(expected.end(), 10, f);
  expected.insert(expected.end(), 9, 8);
  expected.insert(expected.end(), 6, 0);
  EXPECT_EQ(frames, expected);
  EXPECT_EQ(reachedTwo, 78);
  EXPECT_EQ(s->countdown, 0);
}

TEST_F(Spawner, AnEnemyIsNearWithinItsRangeAndAHundredPixelsUpOrDown) {
  spawn* s = addSpawn(enemy::forker, 500, 500);
  s->range = 200;
  struct {
    float x, y;
    bool near;
  } cases[] = {{699, 500, true}, {700, 500, false}, {301, 401, true}, {500, 400, false},
               {500, 599.5f, true}, {300, 500, false}};
  for (const auto& c : cases) {
    s->enemyNear = false;
    enemy* e = addEnemy(enemy::forker, c.x, c.y);
    s->noticeEnemy(e);
    EXPECT_EQ(s->enemyNear, c.near) << c.x << ", " << c.y;
  }
  s->enemyNear = true;
  s->noticeEnemy(addEnemy(enemy::forker, 5000, 500));
  EXPECT_TRUE(s->enemyNear);  // only the level clears it
}

TEST_F(Spawner, DrawsItsDoorFrame) {
  picture(spawn::spawnDoorSheet, 900, 130);
  traceDraws();
  spawn* s = addSpawn(enemy::forker, 500.5f, 400);
  // Frame 0 is the idle cell and 8 the last of the nine cells, each 100 wide.
  for (int32_t frame : {0, 3, 8}) {
    s->frame = frame;
    gamex::ClearDrawTrace();
    s->draw(-100, 20);
    ASSERT_EQ(trace().size(), 1u);
    EXPECT_EQ(sourceOf(trace()[0]), (std::vector<int>{100 * frame, 0, 100 * frame + 100, 130}));
    // 500.5 - 100 is 400.5, rounded down.
    EXPECT_EQ(trace()[0].x, 400);
    EXPECT_EQ(trace()[0].y, 420);
    EXPECT_EQ(trace()[0].flags, DrawCentered);
  }
}

class Scale : public World {};

TEST_F(Scale, WithNoPicturesItDrawsNothing) {
  traceDraws();
  scale s;
  s.init(game);
  EXPECT_EQ(s.getType(), classScale);
  // The handles are null here, so draw has to skip each missing picture.
  s.draw(0, 0);
  EXPECT_TRUE(trace().empty());
}

TEST_F(Scale, ItsPansHangFortyPixelsEitherSideAndLevel) {
  picture(scale::scaleLeftPanImage, 30, 10);
  picture(scale::scaleRightPanImage, 30, 10);
  picture(scale::scaleBodyImage, 60, 90);
  traceDraws();
  scale s;
  s.init(game);
  EXPECT_EQ(s.image, scale::scaleBodyImage);
  s.x = 300;
  s.y = 200;
  s.draw(10, 10);
  ASSERT_EQ(trace().size(), 3u);
  // The pans come first, at 300 + 10 - 40 and 300 + 10 + 40, and the body is drawn last at 310.
  // The equal y below is what keeps the pans level.
  EXPECT_EQ(trace()[0].x, 270);
  EXPECT_EQ(trace()[1].x, 350);
  EXPECT_EQ(trace()[2].x, 310);
  for (const DrawTraceEntry& d : trace()) {
    EXPECT_EQ(d.y, 210);
    EXPECT_EQ(d.flags, DrawCentered);
  }
}

}  // namespace
