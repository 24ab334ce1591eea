// enemy_sense_test.cpp -- each kind's reaction to the player by state, and the plugger's shot rhythm.
#include <gtest/gtest.h>

#include "world.h"

namespace {

// Checks what sensePlayer does to the enemy and the player, depending on the kind, the state, the
// player's place and how the player is moving. The table test puts one enemy and one player into
// the level, senses once and compares health, grab, shots and the new state. The single tests
// after it cover the limit between a hit and a grab, a missing player, and the plugger's turning
// and aiming. The last one alternates sensePlayer and update, because the shot rhythm comes from
// both: sensing fires and update runs the pause down.
enum outcome { nothing, hurts, grabs };

// The last two fields default to 0, so a case lists them just when a delay has to change the
// reaction. In PluggerCoolingDownShoots the values 0 and 5 leave runDelay clear and set
// fleeCooldown, which turns a flight into a shot.
struct reactionCase {
  const char* name;
  int32_t kind, state;
  float dx, dy;  // the player's centre from the enemy's (facing right)
  bool falling;  // the player comes down steeply: vy 5 and vx 0, else vy 0
  outcome result;
  // Not compared after a grab, where the test expects held whatever is written here.
  int32_t stateAfter;
  int32_t runDelay = 0;
  int32_t fleeCooldown = 0;
};
PRINT_CASE_BY_NAME(reactionCase)


// The player's box is 60 x 70: dx 0 is contact; dx - 30 is how far ahead its near edge is;
// dy -40 puts it over the upper half of the enemy's box only, +40 over the lower half only.
class EnemyReaction : public World, public ::testing::WithParamInterface<reactionCase> {};

TEST_P(EnemyReaction, FollowsTheKindsTable) {
  const reactionCase& c = GetParam();
  enemy* e = addEnemy(c.kind, 1000, 500);
  // A new enemy starts airborne; this stands it on the ground.
  e->airborne = false;
  e->state = c.state;
  e->runDelay = c.runDelay;
  e->fleeCooldown = c.fleeCooldown;
  skorvin* p = playerAt(1000 + c.dx, 500 + c.dy);
  // With vx at 0 a speed of 5 downwards is as steep as can be, which is what makes a landing out
  // of a touch.
  if (c.falling) p->vy = 5;
  e->sensePlayer(p);

  EXPECT_TRUE(e->sawPlayer);
  EXPECT_EQ(e->alertTime, 300);
  // The player starts with a health of 5, so anything lower means a hit.
  EXPECT_EQ(p->health < 5, c.result == hurts) << "hurt";
  EXPECT_EQ(p->holding, c.result == grabs) << "grab";
  // The push follows the enemy's facing and not the side the player is on: in
  // LumberjackWindUpBehindHigh the player stands behind and is still pushed to the right, towards
  // the enemy.
  if (c.result == hurts) {
    EXPECT_FLOAT_EQ(p->vx, 2.5f);  // pushed the enemy's way
  }
  // A shot belongs to the change from standing to state 7. PluggerShootingContact starts in 7 and
  // stays there, so it must add no bullet.
  EXPECT_EQ(lvl->bullets.size(), c.stateAfter == 7 && c.state == 0 ? 1u : 0u) << "shots";
  EXPECT_EQ(e->state, c.result == grabs ? enemy::held : c.stateAfter);
}

// Distances are tried on both sides of a limit, measured to the player's near edge. At dx 140 that
// edge is 110 ahead and the lumberjack winds up within 120; at dx 160 it is 130 ahead and nothing
// happens. The flamer's half range is 150, tried with 140 and 160, and the plugger's double range
// is 1400, passed at 1420. Behind the lumberjack, dx -70 puts the near edge at -40, just outside
// its half width of 37.5, so a hit there does not come from contact.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EnemyReaction,
    ::testing::Values(
        reactionCase{"ForkerStandingContact", enemy::forker, 0, 0, 0, true, hurts, 0},
        reactionCase{"ForkerStandingSeesAndRuns", enemy::forker, 0, 200, 0, false, nothing, 1},
        reactionCase{"ForkerStandingBlocked", enemy::forker, 0, 200, 0, false, nothing, 0, 5},
        reactionCase{"ForkerRunningLandedOn", enemy::forker, 1, 0, 0, true, grabs, 2},
        reactionCase{"ForkerRunningTouched", enemy::forker, 1, 0, 0, false, hurts, 0},
        reactionCase{"ForkerRunningNoContact", enemy::forker, 1, 200, 0, false, nothing, 1},
        reactionCase{"CoolforkerRunningLandedOn", enemy::coolforker, 1, 0, 0, true, grabs, 2},
        reactionCase{"CoolforkerDashContact", enemy::coolforker, 11, 0, 0, true, hurts, 1},
        reactionCase{"CoolforkerDashSees", enemy::coolforker, 11, 200, 0, false, nothing, 1},
        reactionCase{"FlamerStandingContact", enemy::flamer, 0, 0, 0, false, hurts, 0},
        reactionCase{"FlamerRunningContact", enemy::flamer, 1, 0, 0, true, hurts, 0},
        reactionCase{"FlamerRunningWithinHalfRange", enemy::flamer, 1, 170, 0, false, nothing, 10},
        reactionCase{"FlamerRunningBeyondHalfRange", enemy::flamer, 1, 190, 0, false, nothing, 1},
        reactionCase{"FlamerScaredLandedOn", enemy::flamer, 9, 0, 0, true, grabs, 2},
        reactionCase{"FlamerFlamingTouched", enemy::flamer, 10, 0, 0, false, hurts, 0},
        reactionCase{"LumberjackRunningContactWindsUp", enemy::lumberjack, 1, 0, 0, false, hurts, 4},
        reactionCase{"LumberjackRunningWithin120", enemy::lumberjack, 1, 140, 0, false, nothing, 4},
        reactionCase{"LumberjackRunningBeyond120", enemy::lumberjack, 1, 160, 0, false, nothing, 1},
        reactionCase{"LumberjackWindUpBehindHigh", enemy::lumberjack, 4, -70, -40, false, hurts, 4},
        reactionCase{"LumberjackWindUpBehindLow", enemy::lumberjack, 4, -70, 40, false, nothing, 4},
        reactionCase{"LumberjackWindUpContact", enemy::lumberjack, 4, 0, 0, true, hurts, 4},
        reactionCase{"LumberjackSwingWithin100", enemy::lumberjack, 5, 120, 0, false, hurts, 5},
        reactionCase{"LumberjackSwingBeyond100", enemy::lumberjack, 5, 140, 0, false, nothing, 5},
        reactionCase{"LumberjackStuckAheadLow", enemy::lumberjack, 6, 150, 40, true, hurts, 6},
        reactionCase{"LumberjackStuckAheadHigh", enemy::lumberjack, 6, 150, -40, true, nothing, 6},
        reactionCase{"LumberjackStuckLandedOn", enemy::lumberjack, 6, 0, -40, true, grabs, 2},
        reactionCase{"LumberjackStuckTouched", enemy::lumberjack, 6, 0, -40, false, hurts, 6},
        reactionCase{"MinerRunningContactWindsUp", enemy::miner, 1, 0, 0, false, hurts, 12},
        reactionCase{"MinerRunningWithin80", enemy::miner, 1, 100, 0, false, nothing, 12},
        reactionCase{"MinerRunningBeyond80", enemy::miner, 1, 120, 0, false, nothing, 1},
        reactionCase{"MinerWindUpContact", enemy::miner, 12, 0, 0, true, hurts, 12},
        reactionCase{"MinerWindUpAhead", enemy::miner, 12, 100, 0, false, nothing, 12},
        reactionCase{"MinerStrikeWithin80", enemy::miner, 13, 100, 0, false, hurts, 13},
        reactionCase{"MinerStuckAheadLow", enemy::miner, 14, 100, 40, false, hurts, 14},
        reactionCase{"MinerStuckLandedOn", enemy::miner, 14, 0, -40, true, grabs, 2},
        reactionCase{"PluggerStandingContact", enemy::plugger, 0, 0, 0, false, grabs, 2},
        reactionCase{"PluggerFleesWithin200", enemy::plugger, 0, 150, 0, false, nothing, 1},
        reactionCase{"PluggerCoolingDownShoots", enemy::plugger, 0, 150, 0, false, nothing, 7, 0, 5},
        reactionCase{"PluggerShootsFarAhead", enemy::plugger, 0, 500, 0, false, nothing, 7},
        reactionCase{"PluggerBlockedHoldsFire", enemy::plugger, 0, 500, 0, false, nothing, 0, 5},
        reactionCase{"PluggerBeyondTwiceItsRange", enemy::plugger, 0, 1450, 0, false, nothing, 0},
        reactionCase{"PluggerFleeingContact", enemy::plugger, 1, 0, 0, false, grabs, 2},
        reactionCase{"PluggerScaredContact", enemy::plugger, 8, 0, 0, false, grabs, 2},
        reactionCase{"PluggerShootingContact", enemy::plugger, 7, 0, 0, true, hurts, 7},
        reactionCase{"UnknownKindDoesNothing", 9, 0, 0, 0, false, nothing, 0}),
    caseName());

class EnemySense : public World {};

TEST_F(EnemySense, ContactAtFortyFiveDegreesHurtsAndStops) {
  enemy* e = addEnemy(enemy::forker, 1000, 500);
  e->state = enemy::running;
  skorvin* p = playerAt(1000, 500);
  // Equal speeds across and down are the limit case. It counts as a touch, so a grab needs a fall
  // steeper than 45 degrees.
  p->vx = -2;
  p->vy = 2;
  e->sensePlayer(p);
  EXPECT_EQ(p->health, 4);
  EXPECT_EQ(e->state, enemy::standing);
}

TEST_F(EnemySense, WithNoPlayerOnlyTheAlertIsSet) {
  enemy* e = addEnemy(enemy::forker, 1000, 500);
  // The alert has to be set before the player is looked at, since a null player must still raise
  // it and then change nothing else.
  e->sensePlayer(nullptr);
  EXPECT_TRUE(e->sawPlayer);
  EXPECT_EQ(e->alertTime, 300);
  EXPECT_EQ(e->state, enemy::standing);
}

TEST_F(EnemySense, APluggerFleesAwayFromThePlayer) {
  enemy* e = addEnemy(enemy::plugger, 1000, 500);
  // The near edge is 120 ahead, within the 200 at which a plugger flees, so it turns from 1 to -1
  // and runs instead of shooting.
  e->sensePlayer(playerAt(1150, 500));
  EXPECT_EQ(e->dir, -1);
  EXPECT_EQ(e->state, enemy::running);
  EXPECT_TRUE(lvl->bullets.empty());
}

TEST_F(EnemySense, APluggerShootsFromAboveItsCentreTowardsItsFacing) {
  enemy* e = addEnemy(enemy::plugger, 1000, 500);
  // Facing left makes the sign of the bullet's speed visible: 4 times dir is -4. The bullet starts
  // 10 above the centre, at 490.
  e->dir = -1;
  e->sensePlayer(playerAt(500, 500));
  ASSERT_EQ(lvl->bullets.size(), 1u);
  const bullet* b = lvl->bullets[0];
  EXPECT_FLOAT_EQ(b->x, 1000);
  EXPECT_FLOAT_EQ(b->y, 490);
  EXPECT_FLOAT_EQ(b->vx, -4);
  EXPECT_FLOAT_EQ(b->vy, 0);
  // The clock of state 7 has to start from 0, or the pause after the shot would be cut short.
  EXPECT_FLOAT_EQ(e->timerC, 0);
}

TEST_F(EnemySense, APluggerSensingEveryStepShootsThreeTimesThenPauses) {
  enemy* e = addEnemy(enemy::plugger, 1000, 500);
  // In the air the enemy would pick up fall speed in each update and sink away from the player's
  // height.
  e->airborne = false;
  skorvin* p = playerAt(1500, 500);
  std::vector<int> shots;
  // Step 404 is included so that the second long pause is seen to end.
  for (int step = 0; step <= 404; ++step) {
    const size_t before = lvl->bullets.size();
    // Sensing comes before the update, so a shot is noted in the step whose sensing fired it.
    e->sensePlayer(p);
    if (lvl->bullets.size() > before) shots.push_back(step);
    e->update();
  }
  // State 7 lasts 26 updates after the first and second shots and 150 after the third: 52 + 150 =
  // 202, then 228 and 254, and 254 + 150 = 404.
  EXPECT_EQ(shots, (std::vector<int>{0, 26, 52, 202, 228, 254, 404}));
}

}  // namespace
