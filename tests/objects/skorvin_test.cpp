// skorvin_test.cpp -- the player's step: jumping, hold boost, throws, carrying, knock-back, hearts, roar.
#include <gtest/gtest.h>

#include "world.h"

namespace {

// Drives the player step by step with simulated keys and checks its position, speed, counters and
// its link to a carried enemy. Tests reach a situation by writing fields directly, then either run
// the whole update or call one part of it, such as jumpKey, grab, hurt or letGo. Keys stay down
// until releaseAll, which matters because a held SPACE boosts while a fresh press can throw. The
// player only points at the enemy it carries and does not own it, so several tests check that a
// dead or deleted one is dropped without being written to.
class Player : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    p = playerAt(400, floorY);
  }
  // Holding an enemy in mid-air after a carried jump, SPACE released.
  enemy* carryingInTheAir() {
    enemy* e = addEnemy(enemy::forker, p->x, p->y);
    p->grab(e);
    p->airborne = true;
    p->throwArmed = true;
    // With the throw armed and SPACE seen as up, the next SPACE counts as a fresh press and
    // throws. If this were true, the same key would boost the jump instead.
    p->spaceWasDown = false;
    return e;
  }
  // The carry is over: nothing in hand, the box back to its full height.
  void expectEmptyHanded() {
    EXPECT_FALSE(p->holding);
    EXPECT_EQ(p->heldEnemy, nullptr);
    EXPECT_FALSE(p->throwArmed);
    // Grabbing lowers the height to 40, so 70 shows that the end of the carry restored it.
    EXPECT_FLOAT_EQ(p->height, 70);
  }
  const float floorY = 1000 - 45;  // levelHeight - 45
  skorvin* p = nullptr;
};

TEST_F(Player, InitGivesTheStartingValues) {
  EXPECT_EQ(p->health, 5);
  EXPECT_EQ(p->heartAnim, 9);
  EXPECT_FLOAT_EQ(p->radius, 50);
  EXPECT_FLOAT_EQ(p->height, 70);
  EXPECT_FLOAT_EQ(p->width, 60);
  EXPECT_FALSE(p->holding);
  EXPECT_EQ(p->heldEnemy, nullptr);
  EXPECT_EQ(p->getType(), classSkorvin);
}

TEST_F(Player, HoldingSpaceJumpsThenBoostsFor25Steps) {
  hold({DIK_SPACE});
  p->update();
  EXPECT_TRUE(p->airborne);
  EXPECT_FLOAT_EQ(p->vy, -8);
  EXPECT_EQ(p->jumpHold, 0);

  p->update();  // gravity first, then the boost
  // The speed is stored as a float after each of the two changes. The expected value rounds at the
  // same two points, in the same order, to match: -8 becomes -7.67 and then -7.89.
  EXPECT_FLOAT_EQ(p->vy, static_cast<float>(static_cast<float>(-8 + 0.33) - 0.22));
  EXPECT_EQ(p->jumpHold, 1);

  // One boost is already spent, so 24 of these 30 steps boost and the counter then stays at 25.
  stepTimes(p, 30);
  EXPECT_EQ(p->jumpHold, 25);
  const float vy = p->vy;
  p->update();  // boost used up: gravity alone
  EXPECT_FLOAT_EQ(p->vy, static_cast<float>(vy + 0.33));
}

TEST_F(Player, ASecondPressInTheAirOnlyAddsTheRemainingBoost) {
  hold({DIK_SPACE});
  stepTimes(p, 11);  // the jump and 10 boosts
  EXPECT_EQ(p->jumpHold, 10);
  // Letting go of SPACE neither resets nor uses up the counter, so the second press has 15 boosts
  // left out of 25.
  releaseAll();
  stepTimes(p, 5);
  EXPECT_EQ(p->jumpHold, 10);
  hold({DIK_SPACE});
  stepTimes(p, 30);
  EXPECT_TRUE(p->airborne);
  EXPECT_EQ(p->jumpHold, 25);
}

TEST_F(Player, SpaceHeldThroughALandingJumpsAgainAtOnce) {
  // One pixel above the floor and falling at 5, the player lands in this update. The landing is
  // handled before the jump in the same update, so y is put on the floor and the new upward speed
  // first moves the player in the next step.
  p->y = floorY - 1;
  p->vy = 5;
  p->airborne = true;
  p->jumpHold = 25;
  hold({DIK_SPACE});
  p->update();
  EXPECT_TRUE(p->airborne);
  EXPECT_FLOAT_EQ(p->vy, -8);
  EXPECT_FLOAT_EQ(p->y, floorY);
  EXPECT_EQ(p->jumpHold, 0);
}

struct throwCase {
  const char* name;
  std::vector<int> held;
  float vy;
  bool aimedForward;  // else the enemy keeps its own vx
};
PRINT_CASE_BY_NAME(throwCase)


class PlayerThrow : public Player, public ::testing::WithParamInterface<throwCase> {};

TEST_P(PlayerThrow, AimsByTheKeysHeld) {
  const throwCase& c = GetParam();
  for (int dir : {1, -1}) {
    // The enemy from the previous direction has been thrown, so each direction needs a new one in
    // hand.
    enemy* e = carryingInTheAir();
    p->dir = dir;
    p->vx = 1.5f;
    e->vx = 0.75f;
    hold(c.held);
    // hold adds to the keys already down, so the aiming keys stay pressed together with SPACE.
    hold({DIK_SPACE});
    p->jumpKey();
    releaseAll();
    EXPECT_FLOAT_EQ(e->vy, c.vy) << c.name;
    // A forward throw adds the player's own speed to 10 in the facing direction: 11.5 facing right
    // and -8.5 facing left.
    EXPECT_FLOAT_EQ(e->vx, c.aimedForward ? 10 * dir + 1.5f : 0.75f) << c.name << " dir " << dir;
    EXPECT_EQ(e->state, enemy::thrown);
    EXPECT_EQ(e->bounces, 2);
    EXPECT_TRUE(e->airborne);
    expectEmptyHanded();
    EXPECT_EQ(p->grabPoseTimer, 12);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Aims, PlayerThrow,
    ::testing::Values(throwCase{"none", {}, -3, true}, throwCase{"UpRight", {DIK_UP, DIK_RIGHT}, -8, true},
                      throwCase{"UP", {DIK_UP}, -8, false}, throwCase{"NUMPAD8", {DIK_NUMPAD8}, -8, false},
                      throwCase{"DOWN", {DIK_DOWN}, 10, false}, throwCase{"NUMPAD2", {DIK_NUMPAD2}, 10, false},
                      throwCase{"Numpad5Left", {DIK_NUMPAD5, DIK_LEFT}, 10, true},
                      throwCase{"UpDown", {DIK_UP, DIK_DOWN}, -8, false},
                      throwCase{"LEFT", {DIK_LEFT}, -3, true}, throwCase{"NUMPAD6", {DIK_NUMPAD6}, -3, true}),
    caseName());

TEST_F(Player, SpaceStillHeldFromTheJumpBoostsInsteadOfThrowing) {
  enemy* e = carryingInTheAir();
  p->spaceWasDown = true;
  p->jumpHold = 3;
  p->jumpKey();
  EXPECT_TRUE(p->holding);
  EXPECT_EQ(e->state, enemy::held);
  EXPECT_EQ(p->jumpHold, 4);
}

TEST_F(Player, EachCarriedJumpSpendsOneAndLandingWithNoneLeftLosesTheEnemy) {
  enemy* e = addEnemy(enemy::forker, p->x, p->y);
  p->grab(e);
  EXPECT_EQ(p->carryJumps, 3);
  EXPECT_FLOAT_EQ(p->height, 40);
  EXPECT_EQ(e->state, enemy::held);

  // Skips two of the three jumps. The last one is spent at take-off, so the player is already at 0
  // when it comes down, and that landing costs it the enemy.
  p->carryJumps = 1;
  hold({DIK_SPACE});
  p->update();
  releaseAll();
  EXPECT_EQ(p->carryJumps, 0);
  EXPECT_TRUE(p->throwArmed);
  EXPECT_TRUE(p->airborne);

  // The limit of 200 keeps a player that never lands from hanging the test; the check after the
  // loop reports that case.
  for (int i = 0; i < 200 && p->airborne; ++i) {
    p->update();
    // The landing update ends the carry, and from then on the enemy no longer follows the player.
    if (p->holding) {  // carried along until the landing
      EXPECT_FLOAT_EQ(e->x, p->x);
      EXPECT_EQ(e->dir, p->dir);
    }
  }
  EXPECT_FALSE(p->airborne);
  EXPECT_TRUE(e->dead);
  expectEmptyHanded();
}

TEST_F(Player, LandingWithCarryJumpsLeftKeepsTheEnemy) {
  enemy* e = addEnemy(enemy::forker, p->x, p->y);
  p->grab(e);
  hold({DIK_SPACE});
  p->update();
  releaseAll();
  for (int i = 0; i < 200 && p->airborne; ++i) p->update();
  EXPECT_TRUE(p->holding);
  EXPECT_EQ(p->carryJumps, 2);
  EXPECT_FALSE(e->dead);
}

TEST_F(Player, GrabIgnoresNoEnemyADeadOneAndASecondOne) {
  p->grab(nullptr);
  EXPECT_FALSE(p->holding);
  enemy* dead = addEnemy(enemy::forker, p->x, p->y);
  dead->kill();
  p->grab(dead);
  EXPECT_FALSE(p->holding);
  enemy* first = addEnemy(enemy::forker, p->x, p->y);
  enemy* second = addEnemy(enemy::miner, p->x, p->y);
  p->grab(first);
  p->grab(second);
  EXPECT_EQ(p->heldEnemy, first);
  EXPECT_NE(second->state, enemy::held);
}

TEST_F(Player, ADeadCarriedEnemyIsLetGoWithoutBeingTouched) {
  enemy* e = addEnemy(enemy::forker, p->x, p->y);
  p->grab(e);
  p->throwArmed = true;
  e->kill();  // culled: the level deletes it after the players' update
  // A marker position: the carry would overwrite it with the player's x, so finding -5 afterwards
  // shows that the dead enemy was not moved.
  e->x = -5;
  p->update();
  expectEmptyHanded();
  EXPECT_FLOAT_EQ(e->x, -5);
}

TEST_F(Player, AThrowFindsADeadCarriedEnemyGone) {
  enemy* e = carryingInTheAir();
  e->kill();
  e->vx = 0.5f;
  p->jumpKey();
  // The state is still held because nothing writes to a dead enemy, not even the throw that finds
  // it.
  EXPECT_EQ(e->state, enemy::held);
  EXPECT_FLOAT_EQ(e->vx, 0.5f);
  expectEmptyHanded();
  EXPECT_EQ(p->jumpHold, 1);  // a plain boost instead
}

TEST_F(Player, LetGoLeavesADeletedEnemyAlone) {
  // Made with new and not handed to the level, so that the test itself can delete it.
  enemy* e = new enemy(enemy::forker);
  e->init(game);
  p->grab(e);
  p->throwArmed = true;
  delete e;  // what the level does to an enemy it removes
  // heldEnemy dangles at this point, so letGo has to clear the carry without looking through the
  // pointer.
  p->letGo();
  hold({DIK_SPACE, DIK_RIGHT});
  stepTimes(p, 20);  // jumps and walks with no enemy to write to
  expectEmptyHanded();
}

TEST_F(Player, CarryingOnTheGroundWalksOnlyWithCapsLock) {
  enemy* e = addEnemy(enemy::forker, p->x, p->y);
  p->grab(e);
  hold({DIK_LEFT});
  p->update();
  // On the ground a carrying player turns and plays its walk but stays where it is; with Caps Lock
  // on, the same key moves it 4 pixels.
  EXPECT_FLOAT_EQ(p->x, 400);
  EXPECT_EQ(p->dir, -1);
  EXPECT_EQ(p->walking, 1);

  gamex::HostSetCapsLock(true);
  p->update();
  EXPECT_FLOAT_EQ(p->x, 396);
  // Switched off before the mid-air step, so that the move to 392 can only come from being
  // airborne.
  gamex::HostSetCapsLock(false);

  p->airborne = true;
  p->y = 500;
  p->update();
  EXPECT_FLOAT_EQ(p->x, 392);
}

struct edgeCase {
  const char* name;
  int key;
  float x;
};
PRINT_CASE_BY_NAME(edgeCase)


class PlayerAtTheEdge : public Player, public ::testing::WithParamInterface<edgeCase> {};

TEST_P(PlayerAtTheEdge, ArrowsOvershootByFourKeypadStops) {
  hold({GetParam().key});
  p->x = 1950;
  // The arrow takes one last step of 4 from 1950 to 1954 and then stops, while the keypad key does
  // not move at all. Repeating the update shows that both positions hold.
  for (int i = 0; i < 3; ++i) {
    p->update();
    EXPECT_FLOAT_EQ(p->x, GetParam().x);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, PlayerAtTheEdge,
                         ::testing::Values(edgeCase{"Right", DIK_RIGHT, 1954},
                                           edgeCase{"Numpad6", DIK_NUMPAD6, 1950}),
                         caseName());

TEST_F(Player, BothWalkDirectionsCancelAndRightWins) {
  p->dir = -1;
  hold({DIK_LEFT, DIK_RIGHT});
  p->update();
  // Both keys take effect, -4 and +4, so the player stays at 400 while its walk still plays.
  EXPECT_FLOAT_EQ(p->x, 400);
  EXPECT_EQ(p->dir, 1);
  EXPECT_EQ(p->walking, 1);
}

TEST_F(Player, AHitWithHeartsLeftFliesThirtyStepsAtDoubleSpeed) {
  p->hurt(1);
  EXPECT_EQ(p->health, 4);
  EXPECT_EQ(p->invulnerable, 120);
  EXPECT_TRUE(p->knockedBack);
  EXPECT_FLOAT_EQ(p->vx, 2.5f);
  EXPECT_FLOAT_EQ(p->vy, -2);
  hold({DIK_LEFT});  // no control during the flight
  // These updates see invulnerable go from 120 down to 91. The step is 5, twice the vx of 2.5.
  for (int i = 1; i <= 30; ++i) {
    const float x = p->x;
    p->update();
    EXPECT_FLOAT_EQ(p->x, x + 5) << "flight step " << i;
    EXPECT_EQ(p->dir, 1);
  }
  const float x = p->x;
  p->update();  // sees 90: stops, and the keys work again
  EXPECT_FLOAT_EQ(p->vx, 0);
  EXPECT_FLOAT_EQ(p->x, x - 4);
  EXPECT_EQ(p->dir, -1);
  releaseAll();

  // The 31 updates so far brought the counter from 120 to 89. knockedBack outlasts it by one
  // update, since it is cleared only by the update that already finds 0.
  stepTimes(p, 89);
  EXPECT_EQ(p->invulnerable, 0);
  EXPECT_TRUE(p->knockedBack);
  p->update();
  EXPECT_FALSE(p->knockedBack);
}

TEST_F(Player, NoHitWhileInvulnerableOrDead) {
  p->hurt(1);
  p->hurt(-1);
  EXPECT_EQ(p->health, 4);
  // Clears the first guard, so that the next hit is refused only because health is 0.
  p->invulnerable = 0;
  p->health = 0;
  p->hurt(1);
  EXPECT_EQ(p->health, 0);
}

TEST_F(Player, TheLastHeartGoesInSlowMotionAndAsksForTheDeathScreen) {
  p->health = 1;
  p->hurt(-1);
  EXPECT_EQ(p->health, 0);
  EXPECT_EQ(p->invulnerable, 50);
  EXPECT_EQ(GameX.cyclesPerSecond, 20);
  EXPECT_FLOAT_EQ(p->vx, -2.5f);
  p->update();
  EXPECT_FLOAT_EQ(p->x, 397.5f);  // no flight: one motion step
  // Update n sees 51 - n: update 31 still sees 20, and update 32 sees 19 and switches to the death
  // screen and back to normal speed.
  for (int step = 2; step <= 31; ++step) {
    p->update();
    ASSERT_EQ(game->state, statePlay) << "update " << step;
    ASSERT_EQ(GameX.cyclesPerSecond, 20);
  }
  p->update();  // the update that sees 19
  EXPECT_EQ(game->state, stateDeath);
  EXPECT_EQ(GameX.cyclesPerSecond, 60);
}

TEST_F(Player, TheHeartAnimationCountsAHeartAtItsEndOrAtTheNextHit) {
  // Starting at 1 avoids a multiple of 9 at once. update does not advance runCounter, so the loops
  // below do it.
  GameX.runCounter = 1;
  p->hurt(1);
  EXPECT_EQ(p->heartsLost, 0);
  EXPECT_EQ(p->heartAnim, 0);
  // Frames advance on multiples of 9; at frame 8 the heart counts as lost.
  for (; GameX.runCounter < 63; ++GameX.runCounter) p->update();
  EXPECT_EQ(p->heartAnim, 6);
  EXPECT_EQ(p->heartsLost, 0);

  p->invulnerable = 0;
  p->hurt(1);  // an animation still plays: its heart counts at once, and it restarts
  EXPECT_EQ(p->heartsLost, 1);
  EXPECT_EQ(p->heartAnim, 0);
  // From 63 to 117 there are seven multiples of 9, so the restarted animation stands at 7, one
  // short of the frame that counts the heart.
  for (; GameX.runCounter < 126; ++GameX.runCounter) p->update();
  EXPECT_EQ(p->heartAnim, 7);
  EXPECT_EQ(p->heartsLost, 1);
  p->update();  // runCounter 126, the eighth multiple of 9 since the hit
  // 9 is also the starting value and means that no heart is playing.
  EXPECT_EQ(p->heartAnim, 9);
  EXPECT_EQ(p->heartsLost, 2);
}

TEST_F(Player, ARoarFreezesThePlayerForSixtyUpdates) {
  lvl->tick = 5;
  hold({DIK_RETURN});
  p->update();
  releaseAll();
  EXPECT_FLOAT_EQ(p->roarTimer, 30);
  p->vx = 1;
  hold({DIK_RIGHT, DIK_SPACE});
  // The timer loses 0.5 per update, so 30 lasts for 60. Neither the keys nor vx move the player
  // meanwhile.
  for (int i = 0; i < 60; ++i) {
    lvl->tick += 1;
    p->update();
  }
  EXPECT_FLOAT_EQ(p->roarTimer, 0);
  EXPECT_FLOAT_EQ(p->x, 400);
  EXPECT_FALSE(p->airborne);
  EXPECT_EQ(p->lastUpdateTick, 5);  // inactive while frozen
  lvl->tick += 1;
  p->update();
  EXPECT_EQ(p->lastUpdateTick, lvl->tick);
  // The walk of 4 plus the vx of 1 that was kept through the freeze.
  EXPECT_FLOAT_EQ(p->x, 405);
}

TEST_F(Player, TheRoarKeyIsIgnoredInTheAirAndWhileCarrying) {
  p->airborne = true;
  p->y = 500;
  hold({DIK_RMENU});
  p->update();
  EXPECT_FLOAT_EQ(p->roarTimer, 0);

  playerAt(400, floorY);
  p->airborne = false;
  // The roar key is still down from the first half, so with the player back on the ground only the
  // carry can block it.
  p->grab(addEnemy(enemy::forker, 400, floorY));
  p->update();
  EXPECT_FLOAT_EQ(p->roarTimer, 0);
}

TEST_F(Player, HoldingTheRoarKeyRoarsAgainWhenTheFreezeEnds) {
  hold({DIK_RETURN});
  stepTimes(p, 61);  // the roar and its 60 frozen updates
  EXPECT_FLOAT_EQ(p->roarTimer, 0);
  // The roar needs no fresh press, unlike the throw: a key still held starts it again in the first
  // free update.
  p->update();
  EXPECT_FLOAT_EQ(p->roarTimer, 30);
}

TEST_F(Player, TheThrowSpinReturnsToTheWalkCycleAfterTwelveSteps) {
  // Both pictures must exist, because two null handles would compare equal and the image checks
  // would prove nothing.
  picture(skorvin::walkCycleImage, 600, 200);
  picture(skorvin::grabImage, 80, 80);
  enemy* e = carryingInTheAir();
  // High enough that no landing interrupts the spin.
  p->y = 500;
  hold({DIK_SPACE});
  p->update();
  releaseAll();
  EXPECT_EQ(e->state, enemy::thrown);
  EXPECT_EQ(p->image, skorvin::grabImage);
  // The throwing update leaves the timer at 12, so 11 more steps reach 1, and the next one ends
  // the pose.
  stepTimes(p, 11);
  EXPECT_EQ(p->grabPoseTimer, 1);
  EXPECT_EQ(p->image, skorvin::grabImage);
  p->update();
  EXPECT_EQ(p->grabPoseTimer, 0);
  EXPECT_EQ(p->image, skorvin::walkCycleImage);
}

TEST_F(Player, WalkingOffscreenMovesFivePixelsAStepPlusItsVelocity) {
  p->vx = 1;
  p->walkOffscreen();
  // 400 + 5 + the vx of 1.
  EXPECT_FLOAT_EQ(p->x, 406);
  EXPECT_EQ(p->walking, 1);
  EXPECT_FLOAT_EQ(p->walkAnim, 0.25f);
}

}  // namespace
