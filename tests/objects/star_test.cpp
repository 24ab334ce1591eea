// star_test.cpp -- the babies: hunger, starving countdown, eating and its length, edges, wandering.
#include <gtest/gtest.h>

#include "world.h"

namespace {

// A fixture whose tests call update() on one baby directly, so nothing else in the level moves.
// The baby stands at (1000, 500), the middle of the 2000 x 1000 level, well away from the sides
// that would turn it.
class Baby : public World {
 protected:
  void SetUp() override {
    World::SetUp();
    baby = addBaby(1000, 500);
    // init() leaves a baby airborne. Without this line it would fall and could not start walking.
    baby->airborne = false;
  }
  // Updates until eating ends; the number of updates it took.
  int updatesUntilEatingEnds() {
    int n = 0;
    // A negative eatTimer means the baby is not eating, so an idle baby gives 0. The cap turns
    // eating that does not end into a wrong count instead of a hang.
    while (baby->eatTimer >= 0 && n < 1000) {
      baby->update();
      ++n;
    }
    return n;
  }
  star* baby = nullptr;
};

TEST_F(Baby, InitGivesTheStartingValues) {
  star fresh;
  fresh.init(game);
  EXPECT_FLOAT_EQ(fresh.fullness, 0.5f);
  EXPECT_FLOAT_EQ(fresh.feedAmount, 0.3f);
  EXPECT_FLOAT_EQ(fresh.hunger, 0.0001f);
  EXPECT_FLOAT_EQ(fresh.eatTimer, -1);
  EXPECT_FLOAT_EQ(fresh.dialShown, 360);
  EXPECT_EQ(fresh.dying, -1);
  EXPECT_TRUE(fresh.airborne);
  EXPECT_FLOAT_EQ(fresh.width, 50);
  EXPECT_FLOAT_EQ(fresh.height, 100);
  EXPECT_EQ(fresh.getType(), classStar);
}

TEST_F(Baby, HungerTakesFromAPartlyFullBabyOnly) {
  struct {
    float before, after;
  } cases[] = {
      {0.5f, static_cast<float>(0.5f - 0.0001f)}, {1, 1}, {1.25f, 1}, {0.00005f, 0.00005f - 0.0001f},
  };
  for (const auto& c : cases) {
    baby->fullness = c.before;
    baby->update();
    EXPECT_FLOAT_EQ(baby->fullness, c.after) << "from " << c.before;
  }
  baby->fullness = 1.25f;
  stepTimes(baby, 100);
  EXPECT_FLOAT_EQ(baby->fullness, 1);
  EXPECT_EQ(baby->dying, -1);  // a full baby never starts dying
}

TEST_F(Baby, AnEmptyBabyStarvesAfter110Updates) {
  baby->fullness = 0;
  baby->update();
  EXPECT_EQ(baby->dying, 0);
  // The update above moved dying from -1 to 0. These 109 bring it to 109, and the one after the
  // loop reaches 110 and ends the play.
  for (int i = 1; i < 110; ++i) {
    baby->update();
    ASSERT_EQ(game->state, statePlay) << "dying " << baby->dying;
  }
  baby->update();
  EXPECT_EQ(baby->dying, 110);
  EXPECT_EQ(game->state, stateStarved);
}

TEST_F(Baby, EatingFillsByTheFeedAmountAndBurpsWhenFull) {
  struct {
    // 0.69 + 0.3 stays just under full, 0.7 + 0.3 reaches it, and 0.8 + 0.3 would be 1.1 but is
    // held at 1.
    float before, after;
  } cases[] = {{0.5f, 0.5f + 0.3f}, {0.8f, 1}, {0.69f, 0.69f + 0.3f}, {0.7f, 1}};
  for (const auto& c : cases) {
    baby->fullness = c.before;
    // The previous case left eatTimer at 0, which counts as eating, so the next enemy would be
    // refused.
    baby->eatTimer = -1;
    enemy* e = addEnemy(enemy::forker, baby->x, baby->y);
    baby->eat(e);
    EXPECT_TRUE(e->dead);
    EXPECT_FLOAT_EQ(baby->eatTimer, 0);
    EXPECT_FLOAT_EQ(baby->fullness, c.after) << "from " << c.before;
  }
}

TEST_F(Baby, AnEatingOrDyingBabyLeavesTheEnemyAlone) {
  baby->eatTimer = 2.2f;
  enemy* e = addEnemy(enemy::forker, baby->x, baby->y);
  baby->eat(e);
  EXPECT_FALSE(e->dead);
  EXPECT_FLOAT_EQ(baby->fullness, 0.5f);
  // Eating is switched off again so that the running countdown alone must refuse the enemy.
  baby->eatTimer = -1;
  baby->dying = 3;
  baby->eat(e);
  EXPECT_FALSE(e->dead);
}

TEST_F(Baby, EatingLasts46UpdatesAndStopsTheBaby) {
  baby->walking = true;
  baby->vx = 3;
  baby->eat(addEnemy(enemy::forker, baby->x, baby->y));
  baby->update();
  EXPECT_FALSE(baby->walking);
  EXPECT_FLOAT_EQ(baby->vx, 0);
  // The 1 is the update already made above, so 45 more are expected here.
  EXPECT_EQ(1 + updatesUntilEatingEnds(), 46);
  EXPECT_FLOAT_EQ(baby->anim, 0);
}

TEST_F(Baby, NearTheLevelsSidesTheBabyTurnsInwards) {
  // A walking baby may stop at random in the same update; it still faces inwards.
  struct {
    float x;
    int32_t dir;
  } cases[] = {{2000 - 39, -1}, {30, 1}};
  for (const auto& c : cases) {
    int walkingOn = 0;
    for (int attempt = 0; attempt < 10; ++attempt) {
      baby->x = c.x;
      // Starts facing outwards, so the expected direction can come only from a turn.
      baby->dir = -c.dir;
      baby->vx = 0;
      baby->walking = false;
      baby->update();
      EXPECT_EQ(baby->dir, c.dir) << "at " << c.x;
      if (!baby->walking) continue;
      ++walkingOn;
      EXPECT_FLOAT_EQ(baby->vx, 3.0f * c.dir);
    }
    // At least six of ten attempts must still be walking, which also proves that the speed check
    // above really ran.
    EXPECT_GT(walkingOn, 5) << "at " << c.x;
  }

  // An eating baby there only turns: eating stops it in the same update.
  baby->x = 1970;
  baby->dir = 1;
  baby->eatTimer = 0;
  baby->update();
  EXPECT_EQ(baby->dir, -1);
  EXPECT_FALSE(baby->walking);
  EXPECT_FLOAT_EQ(baby->vx, 0);
}

TEST_F(Baby, FallsWhileAirborneAndStandsStillOnTheGround) {
  baby->airborne = true;
  baby->update();
  baby->update();
  // The numbers fit a gain of 0.25 per update, added after the move: y goes 500, 500.25 while vy
  // goes 0.25, 0.5.
  EXPECT_FLOAT_EQ(baby->vy, 0.5f);
  EXPECT_FLOAT_EQ(baby->y, 500.25f);
  baby->airborne = false;
  baby->update();
  EXPECT_FLOAT_EQ(baby->vy, 0);
}

TEST_F(Baby, OnlyABabyOnTheGroundStartsWalkingAndItsWalksEnd) {
  baby->airborne = true;
  baby->dir = -1;
  for (int i = 0; i < 400; ++i) baby->update();
  EXPECT_FALSE(baby->walking);

  baby->airborne = false;
  int started = 0;
  // Walks start at random, hence the wait with a cap. Hunger leaves room for it: at most 400 +
  // 2000 + 2000 updates take 0.44 of the starting 0.5, so the baby cannot starve first.
  for (; started < 2000 && !baby->walking; ++started) baby->update();
  ASSERT_TRUE(baby->walking);
  EXPECT_EQ(baby->dir, -1);  // in its current direction
  EXPECT_FLOAT_EQ(baby->vx, -3);

  int walked = 0;
  for (; walked < 2000 && baby->walking; ++walked) baby->update();
  EXPECT_FALSE(baby->walking);
  EXPECT_FLOAT_EQ(baby->vx, 0);
}

TEST_F(Baby, StartWalkingTakesOnlyADirection) {
  struct {
    int32_t direction;
    bool walking;
    float vx;
    int32_t dir;
  } cases[] = {{1, true, 3, 1}, {-1, true, -3, -1}, {0, false, 0, 1}, {2, false, 0, 1}};
  for (const auto& c : cases) {
    baby->dir = 1;
    // A leftover speed shows that a refused direction sets vx to 0 and does not merely leave it
    // alone.
    baby->vx = 7;
    baby->startWalking(c.direction);
    EXPECT_EQ(baby->walking, c.walking) << c.direction;
    EXPECT_FLOAT_EQ(baby->vx, c.vx) << c.direction;
    EXPECT_EQ(baby->dir, c.dir) << c.direction;
  }
}

TEST_F(Baby, TheCutsceneEatingIsDoneOnThe41stStepAndEndsSixLater) {
  // This baby is not filed in the level, so the test deletes it itself.
  star* menuBaby = new star();
  menuBaby->init(game);
  menuBaby->eatTimer = 0;
  int done = 0;
  while (!menuBaby->cutsceneDone && done < 100) {
    menuBaby->updateCutscene();
    ++done;
  }
  EXPECT_EQ(done, 41);
  EXPECT_FLOAT_EQ(menuBaby->eatTimer, 9);
  int more = 0;
  while (menuBaby->eatTimer >= 0 && more < 100) {
    menuBaby->updateCutscene();
    ++more;
  }
  EXPECT_EQ(more, 6);
  delete menuBaby;
}

TEST_F(Baby, WalkingOffscreenMovesFivePixelsFromTheSecondStep) {
  baby->vx = 0;
  baby->walkOffscreen();
  // The first call moves by the old vx, 0; the speed it sets shows in the second.
  EXPECT_FLOAT_EQ(baby->x, 1000);
  baby->walkOffscreen();
  EXPECT_FLOAT_EQ(baby->x, 1005);
  EXPECT_TRUE(baby->walking);
}

}  // namespace
