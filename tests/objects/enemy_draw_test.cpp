// enemy_draw_test.cpp -- the enemies' drawing: strip frames, thrown spin, attack cells, miner float bounds.
#include <gtest/gtest.h>

#include "world.h"

namespace {

// Pins down what an enemy's draw puts on screen: the source cell, the position, the flags and the
// angle. The fixture gives the strips and sheets known sizes, so that the edges of a cell can be
// worked out by hand. A test turns tracing on, sets a state and its clock, draws once and reads
// back the recorded entry. The basic states get their strip from update, which therefore has to
// run before the draw, while the attack states are drawn straight after being set.
class EnemyDraw : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    // This strip is three cells of 30, the running one below eight cells of 60.
    picture(enemy::enemyImages[enemy::forker][enemy::standing], 90, 86);
    picture(enemy::enemyImages[enemy::forker][enemy::running], 480, 86);
    picture(enemy::enemyImages[enemy::forker][enemy::thrown], 60, 30);
    picture(enemy::lumberjackPrepareSheet, 500, 200);  // 5 x 2 cells of 100 x 100
    picture(enemy::lumberjackHitSheet, 500, 200);
    picture(enemy::minerHitSheet, 100, 50);            // 3 columns of 33.3
    picture(enemy::minerStuckSheet, 100, 50);          // 7 columns of 14.3
    picture(enemy::pluggerShootSheet, 250, 40);
    picture(enemy::pluggerScaredSheet, 120, 40);
    picture(enemy::flamerScaredSheet, 150, 60);
    picture(enemy::flamerAttackSheet, 300, 60);
    picture(enemy::coolforkerDashSheet, 1000, 60);
  }
  // Draws e once and returns the one draw it made.
  DrawTraceEntry drawn(enemy* e) {
    // Without this the draws made earlier in a test would be counted too.
    gamex::ClearDrawTrace();
    e->draw(0, 0);
    EXPECT_EQ(trace().size(), 1u);
    // A failed EXPECT_EQ lets the test go on, so an empty trace has to give a blank entry here
    // instead of being indexed.
    return trace().empty() ? DrawTraceEntry() : trace()[0];
  }
  // The halves in the position show that the draw drops the fraction: 300.5 with an offset of -25
  // is 275.5 and must come out as 275.
  enemy* withState(int32_t kind, int32_t state) {
    enemy* e = addEnemy(kind, 500.5f, 300.5f);
    e->state = state;
    return e;
  }
};

TEST_F(EnemyDraw, BasicStatesShowAFrameOfTheirStrip) {
  traceDraws();
  enemy* e = withState(enemy::forker, enemy::running);
  e->update();  // puts the strip of its state in its image
  // The update may have moved the enemy and restarted its clock, so position and clock are set
  // after it.
  e->x = 500.5f;
  e->y = 300.5f;
  // The whole part picks the cell and wraps round: 9 modulo 8 is 1, so the source runs from 60 to
  // 120.
  e->animTime = 9.3f;
  DrawTraceEntry d = drawn(e);
  EXPECT_EQ(sourceOf(d), (std::vector<int>{60, 0, 120, 86}));
  EXPECT_EQ(d.x, 500);
  EXPECT_EQ(d.y, 305);  // 5 below the centre
  EXPECT_EQ(d.flags, 0x14000);
  EXPECT_FLOAT_EQ(d.angle, 0);

  e->state = enemy::standing;
  e->update();
  // 4 modulo 3 is 1, the cell from 30 to 60.
  e->animTime = 4.5f;
  d = drawn(e);
  EXPECT_EQ(sourceOf(d), (std::vector<int>{30, 0, 60, 86}));
}

TEST_F(EnemyDraw, AThrownEnemySpinsAgainstItsFacing) {
  traceDraws();
  enemy* e = withState(enemy::forker, enemy::thrown);
  e->update();
  for (int dir : {1, -1}) {
    e->dir = dir;
    e->spin = 90;
    const DrawTraceEntry d = drawn(e);
    EXPECT_FLOAT_EQ(d.angle, -90.0f * dir);
    // Facing left adds 0x20000 to the flags; the other bits stay as they are.
    EXPECT_EQ(d.flags, dir == 1 ? 0x14000 : 0x34000);
  }
}

struct cellCase {
  const char* name;
  int32_t kind, state;
  float clock;  // the state's timer (animTime for the dash)
  std::vector<int> source;
  // The x offset changes sign with dir, the y offset is the same for both facings.
  int offsetX, offsetY;  // facing right
};
PRINT_CASE_BY_NAME(cellCase)


class EnemyAttackCell : public EnemyDraw, public ::testing::WithParamInterface<cellCase> {};

TEST_P(EnemyAttackCell, ComesFromTheStatesSheet) {
  traceDraws();
  const cellCase& c = GetParam();
  for (int dir : {1, -1}) {
    enemy* e = withState(c.kind, c.state);
    e->dir = dir;
    // The states read different timers, so each timer gets the clock and a case need not say which
    // one counts.
    e->timerA = e->timerB = e->timerC = e->timerD = e->animTime = c.clock;
    const DrawTraceEntry d = drawn(e);
    EXPECT_EQ(sourceOf(d), c.source);
    EXPECT_EQ(d.x, 500 + c.offsetX * dir);
    EXPECT_EQ(d.y, 300 + c.offsetY);
    EXPECT_EQ(d.flags, dir == 1 ? 0x14000 : 0x34000);
    EXPECT_FLOAT_EQ(d.angle, 0);
  }
}

// The lumberjack's wind-up at 13.2 shows cell 7 of its 5 x 2 sheet, which is column 2 of row 1,
// and at 15.8 cell 9. The flamer's scared clocks 3.4 and 4.4 give cells 1 and 2, so that sheet
// does not follow a plain modulo 3. Edges that are not whole are cut down: column 5 of the miner's
// 7 runs from 71.4 to 85.7 and is expected as 71 to 85.
INSTANTIATE_TEST_SUITE_P(
    Cells, EnemyAttackCell,
    ::testing::Values(
        cellCase{"LumberjackWindUpFirst", enemy::lumberjack, 4, 0.5f, {0, 0, 100, 100}, 0, -25},
        cellCase{"LumberjackWindUpHeld", enemy::lumberjack, 4, 11.9f, {0, 100, 100, 200}, 0, -25},
        cellCase{"LumberjackWindUpSwingCell", enemy::lumberjack, 4, 13.2f, {200, 100, 300, 200}, 0, -25},
        cellCase{"LumberjackWindUpLast", enemy::lumberjack, 4, 15.8f, {400, 100, 500, 200}, 0, -25},
        cellCase{"LumberjackSwing", enemy::lumberjack, 5, 2.5f, {0, 0, 100, 100}, 62, -19},
        cellCase{"LumberjackStuckEarly", enemy::lumberjack, 6, 3.1f, {300, 0, 400, 100}, 62, -19},
        cellCase{"LumberjackStuckLate", enemy::lumberjack, 6, 24.9f, {300, 100, 400, 200}, 62, -19},
        cellCase{"PluggerShooting", enemy::plugger, 7, 2.2f, {100, 0, 150, 40}, 10, -10},
        cellCase{"PluggerShootingAfterALongPause", enemy::plugger, 7, 29.8f, {200, 0, 250, 40}, 10, -10},
        cellCase{"PluggerScared", enemy::plugger, 8, 3.4f, {60, 0, 120, 40}, -10, 0},
        cellCase{"FlamerScaredFirst", enemy::flamer, 9, 0.8f, {0, 0, 50, 60}, 0, 0},
        cellCase{"FlamerScaredThird", enemy::flamer, 9, 3.4f, {50, 0, 100, 60}, 0, 0},
        cellCase{"FlamerScaredFourth", enemy::flamer, 9, 4.4f, {100, 0, 150, 60}, 0, 0},
        cellCase{"CoolforkerDash", enemy::coolforker, 11, 13.7f, {300, 0, 400, 60}, 0, 0},
        cellCase{"MinerWindUp", enemy::miner, 12, 6.5f, {0, 0, 33, 50}, 40, -18},
        cellCase{"MinerStrikeFirst", enemy::miner, 13, 1.9f, {33, 0, 66, 50}, 40, -18},
        cellCase{"MinerStrikeSecondHasTheFloatEdge", enemy::miner, 13, 3.1f, {66, 0, 100, 50}, 40, -18},
        cellCase{"MinerStuckPick", enemy::miner, 14, 13.5f, {71, 0, 85, 50}, 40, -18},
        cellCase{"MinerStuckSwingBack", enemy::miner, 14, 3.5f, {42, 0, 57, 50}, 40, -18}),
    caseName());

TEST_F(EnemyDraw, AFlamerAttackingCyclesForwardAndBack) {
  traceDraws();
  enemy* e = withState(enemy::flamer, 10);
  std::vector<int> cells;
  for (int t = 0; t < 8; ++t) {
    // The half keeps the clock clear of a cell's limit. The cells repeat after four, 0 1 2 1, so
    // the middle one is shown on the way out and on the way back.
    e->timerD = t + 0.5f;
    cells.push_back(drawn(e).srcX1 / 100);
  }
  EXPECT_EQ(cells, (std::vector<int>{0, 1, 2, 1, 0, 1, 2, 1}));
}

TEST_F(EnemyDraw, AnAttackStateLeavesItsSheetInTheImageUntilABasicStateReturns) {
  traceDraws();
  enemy* e = withState(enemy::plugger, 8);
  drawn(e);
  // The draw itself put the sheet there, as no update has run yet.
  EXPECT_EQ(e->image, enemy::pluggerScaredSheet);
  e->state = enemy::standing;
  e->update();
  EXPECT_EQ(e->image, enemy::enemyImages[enemy::plugger][enemy::standing]);
}

TEST_F(EnemyDraw, KindsAndStatesOutsideTheTablesDrawNothing) {
  traceDraws();
  // The known kinds are 0 to 5, so these lie just below, just above and far above them, and both
  // update and draw have to cope.
  for (int32_t kind : {-1, 6, 42}) {
    for (int32_t state : {0, 1, 3, 7}) {
      enemy* e = withState(kind, state);
      e->update();
      e->draw(0, 0);
      EXPECT_EQ(e->image, nullptr);
    }
  }
  // Here the kind is known and the state is out of range, once above and once below.
  enemy* e = withState(enemy::forker, 15);
  e->draw(0, 0);
  e->state = -2;
  e->draw(0, 0);
  EXPECT_TRUE(trace().empty());
}

}  // namespace
