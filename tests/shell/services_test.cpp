// services_test.cpp -- the services that world objects call: deaths, starvation, bullets, levels.
#include "objects/bullet.h"
#include "shellgame.h"

// Babies are updated before the player, so when both countdowns end in one step the death
// screen, asked for last, is the one shown.
TEST_F(ShellGame, PlayerDeathAfterStarvationInOneStepShowsTheDeathScreen) {
  ::level* l = startLevel(100, 300, 1000, 300, 1);
  l->babies[0]->dying = 109;
  skorvin* player = l->players[0];
  player->health = 0;
  player->invulnerable = 0;
  theGame.stateClock = 300.0f;
  step();
  EXPECT_EQ(theGame.state, stateDeath);
  EXPECT_FLOAT_EQ(theGame.stateClock, 0.0f);
  EXPECT_EQ(theGame.deathBackground, ::level::deathSnapshot);
  EXPECT_TRUE(GameX.IsSoundPlaying(theGame.dyingSound));
  // Both services faded the level once each: 1.0, then 0.9, then 0.8.
  EXPECT_NEAR(l->fadeCounter, 0.8f, 1e-6);
  // The level stands still from now on.
  const int32_t tick = l->tick;
  step(3);
  EXPECT_EQ(l->tick, tick);
}

TEST_F(ShellGame, StarvationAloneShowsTheStarvationScreen) {
  ::level* l = startLevel(100, 300, 1000, 300, 2);
  l->babies[1]->dying = 109;
  step();
  EXPECT_EQ(theGame.state, stateStarved);
  EXPECT_FLOAT_EQ(theGame.stateClock, 0.0f);
  EXPECT_EQ(theGame.deathBackground, ::level::deathSnapshot);
  EXPECT_TRUE(GameX.IsSoundPlaying(theGame.dyingSound));
}

TEST_F(ShellGame, DeleteLevelWithAndWithoutALevel) {
  ASSERT_EQ(theGame.level, nullptr);
  theGame.deleteLevel();
  EXPECT_EQ(theGame.level, nullptr);
  startLevel(100, 300, 1000, 300, 3);
  theGame.deleteLevel();
  EXPECT_EQ(theGame.level, nullptr);
  theGame.deleteLevel();
  EXPECT_EQ(theGame.level, nullptr);
}

TEST_F(ShellGame, AddBulletFilesTheGivenShotInTheBulletList) {
  ::level* l = startLevel(100, 300, 1000, 300, 1);
  theGame.addBullet(120.5f, 240.25f, -3.0f, 0.5f);
  ASSERT_EQ(l->bullets.size(), 1u);
  const bullet* shot = l->bullets[0];
  EXPECT_FLOAT_EQ(shot->x, 120.5f);
  EXPECT_FLOAT_EQ(shot->y, 240.25f);
  EXPECT_FLOAT_EQ(shot->vx, -3.0f);
  EXPECT_FLOAT_EQ(shot->vy, 0.5f);
  EXPECT_EQ(shot->game, &theGame);
  EXPECT_EQ(shot->image, bullet::bulletImage);
  EXPECT_TRUE(l->enemies.empty());
}

TEST_F(ShellGame, EachPauseCopiesTheScreenOnce) {
  startLevel(100, 300, 1000, 300, 1);
  auto copiesScreen = [](const std::vector<DrawTraceEntry>& trace) {
    return !trace.empty() && trace.front().image == "VIEWPORT";
  };
  for (int pause = 0; pause < 2; ++pause) {
    frame();
    press({DIK_P});
    ASSERT_EQ(theGame.state, statePause);
    EXPECT_TRUE(copiesScreen(frame())) << "pause " << pause;
    EXPECT_TRUE(theGame.pauseSnapshotTaken);
    step();
    EXPECT_FALSE(copiesScreen(frame())) << "pause " << pause;
    press({DIK_P});
    ASSERT_EQ(theGame.state, statePlay);
    EXPECT_FALSE(theGame.pauseSnapshotTaken);
    step();
  }
}
