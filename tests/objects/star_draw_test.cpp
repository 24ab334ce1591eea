// star_draw_test.cpp -- the babies' drawing: sheet cells, eating frames, the starving fall, cut-scene.
#include <gtest/gtest.h>

#include "world.h"

namespace {

// Draws a baby from a sheet of known size and turns the recorded source rectangle back into a cell
// number. Walking and standing pick their cell from anim, a meal from eatTimer, and a starving
// baby is drawn by a separate path that depends on dying. The cut-scene has its own method with
// its own frames and position. traceDraws must be called before frameDrawn, which relies on the
// recorded entry.
class BabyDraw : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    picture(star::babySheet, 800, 240);  // 8 x 2 cells of 100 x 120
    baby = addBaby(300, 400);
    baby->airborne = false;
  }
  int frameDrawn() {
    gamex::ClearDrawTrace();
    baby->draw(0, 0);
    EXPECT_EQ(trace().size(), 1u);
    // The EXPECT above does not end the function, so an empty trace has to be caught before entry
    // 0 is read.
    if (trace().empty()) return -1;
    const DrawTraceEntry& d = trace()[0];
    // Column plus 8 for the second row: a source at 100, 120 is 1 + 8 = cell 9.
    return d.srcX1 / 100 + 8 * (d.srcY1 / 120);
  }
  star* baby = nullptr;
};

TEST_F(BabyDraw, WalkingAndStandingFramesFollowTheClock) {
  traceDraws();
  const int walking[4] = {0, 1, 2, 3};
  const int standing[4] = {4, 5, 4, 6};
  for (int a = 0; a < 4; ++a) {
    baby->anim = a + 0.5f;
    baby->walking = true;
    EXPECT_EQ(frameDrawn(), walking[a]);
    baby->walking = false;
    EXPECT_EQ(frameDrawn(), standing[a]);
  }
  // The entry lives in the trace that the next frameDrawn clears, so it must be read before then.
  const DrawTraceEntry& d = trace()[0];
  EXPECT_EQ(d.srcX2 - d.srcX1, 100);
  EXPECT_EQ(d.srcY2 - d.srcY1, 120);
  EXPECT_EQ(d.x, 300);
  // Drawn 30 above the baby's y of 400.
  EXPECT_EQ(d.y, 370);
  EXPECT_EQ(d.flags, 0x14000);
  baby->dir = -1;
  frameDrawn();
  EXPECT_EQ(trace()[0].flags, 0x34000);
}

TEST_F(BabyDraw, EatingShowsItsFramesThenGoesBackToStanding) {
  traceDraws();
  baby->airborne = true;  // so that it cannot start walking at random when the meal ends
  baby->eat(addEnemy(enemy::forker, baby->x, baby->y));
  std::vector<int> shown;
  // Long enough for the whole meal and the return to standing. Only changes are listed, so a cell
  // held for several updates appears once.
  for (int i = 0; i < 46; ++i) {
    baby->update();
    const int f = frameDrawn();
    if (shown.empty() || shown.back() != f) shown.push_back(f);
  }
  EXPECT_EQ(shown, (std::vector<int>{7, 6, 9, 10, 11, 12, 5, 12, 6, 4}));
}

TEST_F(BabyDraw, AStarvingBabyFallsHugeAcrossTheScreen) {
  traceDraws();
  baby->dying = 30;
  baby->anim = 1.5f;
  // The offset must have no effect: the fall is placed on the screen, not in the level.
  baby->draw(-500, -500);
  ASSERT_EQ(trace().size(), 1u);
  const DrawTraceEntry& d = trace()[0];
  EXPECT_EQ(sourceOf(d), (std::vector<int>{200, 100, 300, 120}));  // frame 2, the top 100 rows cut
  EXPECT_EQ(d.x, 500);
  // The 900 is dying squared, 30 x 30, so the fall gets faster with time.
  EXPECT_EQ(d.y, -20);  // trunc(0.2 x 900 - 200)
  EXPECT_EQ(d.flags, 0x30000);
  EXPECT_FLOAT_EQ(d.angle, 200);
  EXPECT_FLOAT_EQ(d.scaleX, 6);
  EXPECT_FLOAT_EQ(d.scaleY, 6);
}

TEST_F(BabyDraw, TheCutsceneShowsItsOwnFramesWithNoOffset) {
  traceDraws();
  struct {
    float anim, eatTimer;
    int frame;
  } cases[] = {{0.5f, -1, 4}, {2.5f, -1, 6}, {3.5f, -1, 7}, {0, 1.2f, 6}, {0, 8.9f, 6}, {0, 9.4f, 6}};
  for (const auto& c : cases) {
    baby->anim = c.anim;
    baby->eatTimer = c.eatTimer;
    gamex::ClearDrawTrace();
    baby->drawCutscene(10, 20);
    ASSERT_EQ(trace().size(), 1u);
    const DrawTraceEntry& d = trace()[0];
    EXPECT_EQ(d.srcX1 / 100 + 8 * (d.srcY1 / 120), c.frame) << c.anim << " " << c.eatTimer;
    EXPECT_EQ(d.x, 310);
    // 400 + 20, without the lift of 30 that draw uses.
    EXPECT_EQ(d.y, 420);
    EXPECT_EQ(d.flags, DrawCentered);
  }
  baby->dir = -1;
  gamex::ClearDrawTrace();
  baby->drawCutscene(0, 0);
  ASSERT_EQ(trace().size(), 1u);
  EXPECT_EQ(trace()[0].flags & (DrawCentered | DrawMirrored), 0);
}

}  // namespace
