// enemy_test.cpp -- the enemies' set-up by kind, timed states with float clocks, motion and knock-back.
#include <gtest/gtest.h>

#include "world.h"

namespace {

// Covers what an enemy does by itself: the values init sets for its kind, how long its timed
// states last, how it moves, turns and stops, and how a knock-back changes it. The tests mostly
// set state, speed or timers directly and then call update a counted number of times, so they fix
// exact update counts as well as results. Behaviour that depends on chance is awaited in loops
// with an upper limit. A new enemy is airborne, so tests that need ground friction or steady
// running start from standingEnemy.
class Enemy : public World {
 protected:
  // An enemy standing on the ground, facing right.
  enemy* standingEnemy(int32_t kind) {
    enemy* e = addEnemy(kind, 1000, 500);
    e->airborne = false;
    return e;
  }
  // Updates while the state stays; how many it took to leave it.
  static int updatesIn(enemy* e, int32_t state) {
    int n = 0;
    // The limit ends the loop for a state that does not time out; the 1000 returned then fails the
    // comparison in the test.
    while (e->state == state && n < 1000) {
      e->update();
      ++n;
    }
    return n;
  }
};

// The expected box, speed and range of one kind, as they are right after init.
struct kindCase {
  const char* name;
  int32_t kind;
  float width, height, speed, range;
};
PRINT_CASE_BY_NAME(kindCase)


class EnemyKind : public Enemy, public ::testing::WithParamInterface<kindCase> {};

TEST_P(EnemyKind, InitSetsTheBoxSpeedAndRange) {
  const kindCase& c = GetParam();
  enemy* e = addEnemy(c.kind, 0, 0);
  EXPECT_FLOAT_EQ(e->width, c.width);
  EXPECT_FLOAT_EQ(e->height, c.height);
  EXPECT_FLOAT_EQ(e->baseWidth, c.width);
  EXPECT_FLOAT_EQ(e->baseHeight, c.height);
  // The held box is half as wide and a third as high as the base box: 60 x 86 becomes 30 x 28.67
  // for the forker.
  EXPECT_FLOAT_EQ(e->heldWidth, c.width * 0.5f);
  EXPECT_FLOAT_EQ(e->heldHeight, c.height / 3);
  EXPECT_FLOAT_EQ(e->speed, c.speed);
  EXPECT_FLOAT_EQ(e->range, c.range);
  EXPECT_TRUE(e->airborne);
  EXPECT_EQ(e->state, enemy::standing);
  EXPECT_FLOAT_EQ(e->radius, 0);
  EXPECT_EQ(e->getType(), classEnemy);
}

// Kinds 9 and -1 are outside the known 0 to 5 and must fall back to a box of 50 x 100, a speed of
// 2 and a range of 300.
INSTANTIATE_TEST_SUITE_P(Kinds, EnemyKind,
                         ::testing::Values(kindCase{"Forker", 0, 60, 86, 2, 300},
                                           kindCase{"Flamer", 1, 50, 125, 2, 300},
                                           kindCase{"Lumberjack", 2, 75, 140, 2, 300},
                                           kindCase{"Miner", 3, 75, 110, 2, 300},
                                           kindCase{"Plugger", 4, 60, 100, 3, 700},
                                           kindCase{"Coolforker", 5, 70, 120, 3, 300},
                                           kindCase{"Unknown", 9, 50, 100, 2, 300},
                                           kindCase{"Negative", -1, 50, 100, 2, 300}),
                         caseName());

struct timedCase {
  const char* name;
  int32_t kind;
  std::vector<int32_t> states;  // entered at the first, then the chain of timed exits
  std::vector<int> updates;     // how long each lasts
  // With 2 the shot under way is the third of its round, which has the long pause.
  int32_t shotIndex;
};
PRINT_CASE_BY_NAME(timedCase)


class EnemyTimedStates : public Enemy, public ::testing::WithParamInterface<timedCase> {};

TEST_P(EnemyTimedStates, LastAsLongAsTheirFloatClocksTake) {
  const timedCase& c = GetParam();
  enemy* e = standingEnemy(c.kind);
  e->shotIndex = c.shotIndex;
  e->state = c.states[0];
  // This happens once, before the chain starts. The later states rely on the change of state to
  // start their clocks, so a clock left running would show up as a shorter count.
  e->timerA = e->timerB = e->timerC = e->timerD = 0;  // as entering the state does
  for (size_t i = 0; i < c.updates.size(); ++i) {
    EXPECT_EQ(updatesIn(e, c.states[i]), c.updates[i]) << "state " << c.states[i];
    // After the last state in the list the enemy has to be standing again.
    EXPECT_EQ(e->state, i + 1 < c.states.size() ? c.states[i + 1] : enemy::standing);
  }
}

// The counts include the update that leaves the state. Adding a small step to a float can reach a
// limit one update earlier or later than exact arithmetic would, so a change to a step or a
// clock's type can shift counts such as 81 or 41.
INSTANTIATE_TEST_SUITE_P(
    Durations, EnemyTimedStates,
    ::testing::Values(timedCase{"LumberjackWindUpSwingStuck", enemy::lumberjack, {4, 5, 6}, {81, 15, 125}, 0},
                      timedCase{"MinerWindUpStrikeStuck", enemy::miner, {12, 13, 14}, {41, 20, 100}, 0},
                      timedCase{"PluggerShooting", enemy::plugger, {7}, {26}, 0},
                      timedCase{"PluggerShootingAfterTheThirdShot", enemy::plugger, {7}, {150}, 2},
                      timedCase{"PluggerScared", enemy::plugger, {8}, {200}, 0},
                      timedCase{"FlamerScared", enemy::flamer, {9}, {350}, 0},
                      timedCase{"FlamerFlaming", enemy::flamer, {10}, {51}, 0}),
    caseName());

// The counter runs 1, 2 and back to 0. State and clock are set by hand for each round, since no
// player is sensed here to start a shot.
TEST_F(Enemy, EachShotMovesTheShotCounterOn) {
  enemy* e = standingEnemy(enemy::plugger);
  for (int expected : {1, 2, 0, 1}) {
    e->state = 7;
    e->timerC = 0;
    updatesIn(e, 7);
    EXPECT_EQ(e->shotIndex, expected);
  }
}

// The move comes first and the mirroring after it: 2005 + 5 = 2010 is 10 past the side at 2000 and
// becomes 1990, and 6 - 10 = -4 becomes 4. The speed turns round and keeps a fifth, so 5 becomes
// -1 and -10 becomes 2.
TEST_F(Enemy, AThrownEnemyIsMirroredAtTheLevelsSides) {
  struct {
    float x, vx, endX, endVx;
  } cases[] = {{2000 + 5, 5, 2000 - 10, -1}, {6, -10, 4, 2}};
  for (const auto& c : cases) {
    // The enemy stays airborne, so ground friction does not take part in the expected speed.
    enemy* e = addEnemy(enemy::forker, c.x, 500);
    e->state = enemy::thrown;
    e->vx = c.vx;
    e->update();
    EXPECT_FLOAT_EQ(e->x, c.endX) << "from " << c.x;
    EXPECT_FLOAT_EQ(e->vx, c.endVx) << "from " << c.x;
    EXPECT_FLOAT_EQ(e->width, e->heldWidth);
    EXPECT_FLOAT_EQ(e->height, e->heldHeight);
  }
}

TEST_F(Enemy, GravityInTheAirFrictionOnTheGround) {
  enemy* e = addEnemy(enemy::forker, 1000, 500);
  e->vx = 2;
  e->update();
  EXPECT_FLOAT_EQ(e->vy, 0.25f);
  EXPECT_FLOAT_EQ(e->vx, 2);
  e->airborne = false;
  e->update();
  EXPECT_FLOAT_EQ(e->vy, 0);
  // Friction leaves 1.2 of the speed of 2.
  EXPECT_FLOAT_EQ(e->vx, 2 * 0.6f);
  // 1.2 * 0.6 = 0.72, and the limit is tested on this new speed, so it is cleared at once.
  e->update();
  EXPECT_FLOAT_EQ(e->vx, 0);  // below 1 it stops
}

TEST_F(Enemy, ARunningEnemyRunsAtItsSpeedAndTheDashAtOneLess) {
  enemy* e = standingEnemy(enemy::coolforker);
  e->state = enemy::running;
  e->alertTime = 300;  // no random stop
  float x = e->x;
  for (int i = 0; i < 5; ++i) {
    e->update();
    EXPECT_FLOAT_EQ(e->x, x + 3);
    x = e->x;
  }
  // The dash moves by the kind's speed of 3 less 1.
  e->state = 11;
  for (int i = 0; i < 5; ++i) {
    e->update();
    EXPECT_FLOAT_EQ(e->x, x + 2);
    x = e->x;
  }
}

TEST_F(Enemy, ASensedEnemyKeepsRunningFor300UpdatesThenMayStopAtRandom) {
  enemy* e = standingEnemy(enemy::forker);
  // At speed 2 the 20299 updates possible here cover about 40600, far more than the usual width of
  // 2000, so the level has to be wide enough for the whole run.
  game->levelWidth = 1e6;
  e->state = enemy::running;
  e->alertTime = 300;
  // The 300th update is left out of the strict part, as the alert may run out in it.
  for (int i = 0; i < 299; ++i) {
    e->update();
    ASSERT_EQ(e->state, enemy::running) << "update " << i + 1;
  }
  int more = 0;
  // The stop is random; the limit is high enough for it to come and makes the test fail instead of
  // hanging if it does not.
  while (e->state == enemy::running && more < 20000) {
    e->update();
    ++more;
  }
  EXPECT_EQ(e->state, enemy::standing);
}

TEST_F(Enemy, AStandingEnemyLooksTheOtherWayEvery101Updates) {
  enemy* e = standingEnemy(enemy::miner);
  // The turn comes in update 101, not 100, and the count starts afresh after it, which the second
  // round of 101 shows.
  stepTimes(e, 100);
  EXPECT_EQ(e->dir, 1);
  e->update();
  EXPECT_EQ(e->dir, -1);
  stepTimes(e, 101);
  EXPECT_EQ(e->dir, 1);
}

TEST_F(Enemy, AStandingCoolforkerDashesAtRandomUnlessItSawThePlayer) {
  enemy* e = standingEnemy(enemy::coolforker);
  int n = 0;
  while (e->state == enemy::standing && n < 5000) {
    // It has to be set again before each update, because one sighting does not hold: the second
    // loop leaves it alone and expects a dash.
    e->sawPlayer = true;  // sensing in every step keeps it still
    e->update();
    ++n;
  }
  EXPECT_EQ(e->state, enemy::standing);
  n = 0;
  while (e->state == enemy::standing && n < 5000) {
    e->update();
    ++n;
  }
  EXPECT_EQ(e->state, 11);
}

TEST_F(Enemy, AHeldEnemyNeitherMovesNorAnimatesNorCountsAsActive) {
  enemy* e = standingEnemy(enemy::lumberjack);
  lvl->tick = 3;
  // A normal update first, so that lastUpdateTick holds 3 and the held update can be seen to leave
  // it there at tick 4.
  e->update();
  e->animTime = 1.5f;
  e->state = enemy::held;
  e->vx = 4;
  e->vy = 4;
  lvl->tick = 4;
  e->x = 700;
  // The x set from outside stays and prevX follows it, so the speed of 4 is not applied and no
  // motion is left between the two.
  e->update();
  EXPECT_EQ(e->lastUpdateTick, 3);
  EXPECT_FLOAT_EQ(e->x, 700);
  EXPECT_FLOAT_EQ(e->prevX, 700);
  EXPECT_FLOAT_EQ(e->vy, 0);
  EXPECT_FLOAT_EQ(e->animTime, 1.5f);  // a held enemy keeps its clock
  EXPECT_FLOAT_EQ(e->width, e->heldWidth);
  EXPECT_FLOAT_EQ(e->height, e->heldHeight);
}

TEST_F(Enemy, AnyStateChangeRestartsTheAnimationClock) {
  enemy* e = standingEnemy(enemy::forker);
  stepTimes(e, 4);
  // Four steps of 0.15, compared with a tolerance because the sum is built up in float.
  EXPECT_NEAR(e->animTime, 0.6, 1e-5);
  e->state = enemy::thrown;  // a change between updates: the throw
  // The first update after the change sets the clock to 0 without advancing it; the next one adds
  // the first 0.15.
  e->update();
  EXPECT_FLOAT_EQ(e->animTime, 0);
  e->update();
  EXPECT_FLOAT_EQ(e->animTime, 0.15f);
}

// The state listed is the one expected after the knock. A flamer goes to 9 and a plugger to 8,
// while the others end up standing, even the coolforker that was thrown.
TEST_F(Enemy, KnockBackPushesStunsAndWaitsForTheLastToEnd) {
  struct {
    const char* name;
    int32_t kind, state;
  } cases[] = {{"forker", enemy::forker, enemy::standing}, {"flamer", enemy::flamer, 9},
               {"plugger", enemy::plugger, 8}, {"miner", enemy::miner, enemy::standing},
               {"thrown coolforker", enemy::coolforker, enemy::standing}};
  for (const auto& c : cases) {
    enemy* e = standingEnemy(c.kind);
    if (c.kind == enemy::coolforker) e->state = enemy::thrown;
    // Any value other than 0 will do, so that a cleared timer can be told from one left alone.
    e->timerC = e->timerD = 7;
    e->knockBack(-1);
    EXPECT_EQ(e->state, c.state) << c.name;
    EXPECT_EQ(e->dir, 1) << c.name;  // facing whoever knocked it
    EXPECT_FLOAT_EQ(e->vx, -3);
    EXPECT_FLOAT_EQ(e->vy, -3);
    EXPECT_FLOAT_EQ(e->y, 498);
    EXPECT_TRUE(e->airborne);
    EXPECT_EQ(e->knockTime, 20);
    // Just the kinds that end up standing get the delay; the flamer and plugger are kept busy by
    // their scared states.
    EXPECT_EQ(e->runDelay, c.state == enemy::standing ? 120 : 0) << c.name;
    EXPECT_FLOAT_EQ(e->timerD, c.kind == enemy::flamer ? 0 : 7) << c.name;
    EXPECT_FLOAT_EQ(e->timerC, c.kind == enemy::plugger ? 0 : 7) << c.name;

    e->knockBack(1);  // still knocked: nothing changes
    EXPECT_FLOAT_EQ(e->vx, -3) << c.name;
    EXPECT_EQ(e->dir, 1);
    EXPECT_FLOAT_EQ(e->y, 498);
  }
}

TEST_F(Enemy, DuringAKnockBackTheEnemyDoesNotTurnToItsMotion) {
  enemy* e = standingEnemy(enemy::forker);
  e->knockBack(-1);
  // The enemy flies to the left with vx -3 and goes on facing right until knockTime has run from
  // 20 to 0.
  stepTimes(e, 20);
  EXPECT_EQ(e->dir, 1);
  EXPECT_EQ(e->knockTime, 0);
  e->vx = -2;
  e->update();
  EXPECT_EQ(e->dir, -1);
}

TEST_F(Enemy, AfterAKnockBackAForkerCannotStartToRunFor120Updates) {
  enemy* e = standingEnemy(enemy::forker);
  skorvin* p = playerAt(1200, 500);
  e->knockBack(-1);
  // The delay of 120 is down to 1 after 119 updates and still blocks the run; the next update
  // brings it to 0 and the sensing right after it starts the run.
  for (int i = 0; i < 119; ++i) {
    e->update();
    e->sensePlayer(p);
    ASSERT_EQ(e->state, enemy::standing) << "update " << i + 1;
  }
  e->update();
  e->sensePlayer(p);
  EXPECT_EQ(e->state, enemy::running);
}

}  // namespace
