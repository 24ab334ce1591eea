// skorvin_draw_test.cpp -- the player's drawing: poses, walk-cycle grid, roar and breath frames, spin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "world.h"

namespace {

using ::testing::ElementsAre;

// Draws the player with pictures of known sizes and reads the recorded draws back: source
// rectangle, position, flags and angle. The tests set the fields that choose a pose, such as
// walking, airborne, roarTimer or grabPoseTimer, by hand instead of stepping the player.
// traceDraws has to come before the first draw, and ClearDrawTrace between cases keeps entry 0 the
// first draw of the current case.
class PlayerDraw : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    picture(skorvin::walkCycleImage, 600, 200);  // 6 x 2 cells of 100 x 100
    picture(skorvin::grabImage, 90, 80);
    // The standing and jumping pictures differ in size, so the source rectangle alone tells which
    // one was drawn.
    picture(skorvin::standingImage, 70, 90);
    picture(skorvin::jumpImage, 75, 95);
    picture(skorvin::roarStrip, 700, 120);
    picture(skorvin::breathStrip, 1500, 60);
    // The fractions make rounding visible: with an offset of 10, x is 310.5 and must come out as
    // 310.
    p = playerAt(300.5f, 400.25f);
  }
  skorvin* p = nullptr;
};

TEST_F(PlayerDraw, TheWalkCycleIsAGridOfSixByTwo) {
  traceDraws();
  struct {
    float walkAnim;
    std::vector<int> source;
  } cases[] = {
      {0, {0, 0, 100, 100}},    {5.9f, {500, 0, 600, 100}}, {6, {0, 100, 100, 200}},
      {7.5f, {100, 100, 200, 200}}, {9.75f, {300, 100, 400, 200}},
  };
  p->walking = 1;
  for (const auto& c : cases) {
    p->walkAnim = c.walkAnim;
    gamex::ClearDrawTrace();
    p->draw(10, -20);
    ASSERT_EQ(trace().size(), 1u);
    const DrawTraceEntry& d = trace()[0];
    EXPECT_EQ(sourceOf(d), c.source) << "walkAnim " << c.walkAnim;
    EXPECT_EQ(d.x, 310);
    EXPECT_EQ(d.y, 366);  // floor(400.25 - 14 - 20)
    EXPECT_EQ(d.flags, 0x14000);
    EXPECT_FLOAT_EQ(d.angle, 0);
  }
}

TEST_F(PlayerDraw, FacingLeftIsMirrored) {
  traceDraws();
  p->dir = -1;
  p->draw(0, 0);
  ASSERT_EQ(trace().size(), 1u);
  EXPECT_EQ(trace()[0].flags, 0x34000);
}

TEST_F(PlayerDraw, StandingAndJumpingShowTheWholePicture) {
  traceDraws();
  // A leftover walk position: drawing a player that is not walking also has to set walkAnim back
  // to 0, as the last check shows.
  p->walkAnim = 3;
  p->draw(0, 0);
  p->airborne = true;
  p->draw(0, 0);
  ASSERT_EQ(trace().size(), 2u);
  EXPECT_THAT(sourceOf(trace()[0]), ElementsAre(0, 0, 70, 90));
  EXPECT_THAT(sourceOf(trace()[1]), ElementsAre(0, 0, 75, 95));
  EXPECT_FLOAT_EQ(p->walkAnim, 0);
}

TEST_F(PlayerDraw, RoarFramesPlayOnceThenAlternate) {
  traceDraws();
  struct {
    float roarTimer;
    int frame;
  } cases[] = {{30, 0}, {24.5f, 5}, {24, 6}, {23, 6}, {22.5f, 6}, {22, 5}, {0.5f, 6}};
  for (const auto& c : cases) {
    p->roarTimer = c.roarTimer;
    gamex::ClearDrawTrace();
    p->draw(0, 0);
    ASSERT_FALSE(trace().empty());
    // The breath, when there is one, is recorded before the player, so the roar frame is the last
    // entry.
    const DrawTraceEntry& d = trace().back();
    EXPECT_EQ(d.srcX1, 100 * c.frame) << "roarTimer " << c.roarTimer;
    EXPECT_EQ(d.srcX2, 100 * c.frame + 100);
    EXPECT_EQ(d.srcY2, 120);
  }
}

TEST_F(PlayerDraw, TheFrostBreathRunsAheadWhileTheRoarIsYoung) {
  traceDraws();
  struct {
    float roarTimer;
    int frame;  // -1: no breath
  } cases[] = {{30, 0}, {29.5f, 0}, {27, 0}, {26, 1}, {12, 8}, {10.5f, 8}, {10, -1}, {4, -1}};
  for (int dir : {1, -1}) {
    p->dir = dir;
    for (const auto& c : cases) {
      p->roarTimer = c.roarTimer;
      gamex::ClearDrawTrace();
      p->draw(0, 0);
      if (c.frame < 0) {
        EXPECT_EQ(trace().size(), 1u) << "roarTimer " << c.roarTimer;
        continue;
      }
      ASSERT_EQ(trace().size(), 2u) << "roarTimer " << c.roarTimer;
      const DrawTraceEntry& breath = trace()[0];
      // The breath is cut to the roar strip's height.
      EXPECT_EQ(sourceOf(breath), (std::vector<int>{150 * c.frame, 0, 150 * c.frame + 150, 120}))
          << "roarTimer " << c.roarTimer;
      // The breath sits 120 in front of the player on the side it faces: 300.5 + 120 or 300.5 -
      // 120, rounded down.
      EXPECT_EQ(breath.x, dir == 1 ? 420 : 180);
      EXPECT_EQ(breath.y, 380);
      EXPECT_EQ(breath.flags, dir == 1 ? 0x14000 : 0x34000);
    }
  }
}

TEST_F(PlayerDraw, CarryingAndSpinningDrawTheGrabPictureTurned) {
  traceDraws();
  p->image = skorvin::grabImage;
  p->holding = true;
  p->draw(0, 0);
  p->holding = false;
  p->grabPoseTimer = 5;
  p->dir = -1;
  p->draw(0, 0);
  ASSERT_EQ(trace().size(), 2u);
  EXPECT_FLOAT_EQ(trace()[0].angle, 0);
  EXPECT_EQ(trace()[0].y, 390);
  // The turn matches 30 degrees for each of the 5 steps left, with the sign of dir: 5 x 30 x -1 =
  // -150.
  EXPECT_FLOAT_EQ(trace()[1].angle, -150);
  EXPECT_EQ(trace()[1].flags, 0x34000);
}

TEST_F(PlayerDraw, AnInvulnerablePlayerBlinks) {
  traceDraws();
  for (int invulnerable : {0, 5, 9, 10, 14, 119}) {
    p->invulnerable = invulnerable;
    gamex::ClearDrawTrace();
    p->draw(0, 0);
    // Zero needs its own test because 0 % 10 is below 5 and would otherwise count as hidden. The
    // values 9 and 10 sit on either side of a change.
    const bool shown = invulnerable == 0 || invulnerable % 10 >= 5;
    EXPECT_EQ(trace().size(), shown ? 1u : 0u) << "invulnerable " << invulnerable;
  }
}

}  // namespace
