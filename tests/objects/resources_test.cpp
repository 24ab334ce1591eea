// resources_test.cpp -- the class-wide pictures and sounds: the files each class loads, and freeing.
#include <gtest/gtest.h>

#include <string>

#include "objects/objectresources.h"
#include "objects/scale.h"
#include "world.h"

namespace {

// Loads the class-wide pictures and sounds through each class's resource object, compares the file
// names that the static handles then carry, and frees them again, after which the handles must be
// null. The handles belong to the classes and not to instances, so no player, baby or enemy has to
// be built here. The scale is handled apart: its test fills one handle by hand and frees it
// through the scale's own function.
class Resources : public World {};

TEST_F(Resources, ThePlayerBabyBulletAndSpawnerLoadTheirFilesAndFreeThem) {
  skorvinResources().load();
  starResources().load();
  bulletResources().load();
  spawnResources().load();
  EXPECT_EQ(skorvin::walkCycleImage->Name(), "Images/skorvwalkcycle.tif");
  EXPECT_EQ(skorvin::breathStrip->Name(), "Images/snowflakefilmstrip.tif");
  EXPECT_EQ(skorvin::jumpSound->Name(), "sounds/jumpBoing.wav");
  EXPECT_EQ(skorvin::healSound->Name(), "sounds/heal.wav");
  EXPECT_EQ(star::babySheet->Name(), "images/babyfilmstrip.tif");
  EXPECT_EQ(star::burpSound->Name(), "sounds/burp.wav");
  EXPECT_EQ(bullet::trailStrip->Name(), "images/bullet_follow.tif");
  EXPECT_EQ(spawn::spawnDoorSheet->Name(), "images/spawnpotty.tif");
  EXPECT_EQ(spawn::spawnSound->Name(), "sounds/portapotty.wav");

  skorvinResources().free();
  starResources().free();
  bulletResources().free();
  spawnResources().free();
  spawnResources().free();  // a second free finds nothing to delete
  EXPECT_EQ(skorvin::walkCycleImage, nullptr);
  EXPECT_EQ(skorvin::healSound, nullptr);
  EXPECT_EQ(star::babySheet, nullptr);
  EXPECT_EQ(star::eatSound, nullptr);
  EXPECT_EQ(bullet::bulletImage, nullptr);
  EXPECT_EQ(spawn::spawnIdleImage, nullptr);
  EXPECT_EQ(spawn::spawnSound, nullptr);
}

TEST_F(Resources, EnemiesLoadAStripPerKindAndStateAndTheirSheets) {
  enemyResources().load();
  // The first index is the kind and the second the state, and the file name repeats them in that
  // order, so [miner][held] is enemy_miner_held.
  EXPECT_EQ(enemy::enemyImages[enemy::forker][enemy::standing]->Name(), "images/enemy_forker_standing.tif");
  EXPECT_EQ(enemy::enemyImages[enemy::miner][enemy::held]->Name(), "images/enemy_miner_held.tif");
  EXPECT_EQ(enemy::enemyImages[enemy::coolforker][enemy::thrown]->Name(),
            "images/enemy_coolforker_thrown.tif");
  EXPECT_EQ(enemy::lumberjackHitSheet->Name(), "images/enemy_lumberjack_special_hitandstuck.tif");
  EXPECT_EQ(enemy::coolforkerDashSheet->Name(), "images/enemy_coolforker_special_running.tif");
  EXPECT_EQ(enemy::enemyStunSound->Name(), "sounds/stun.wav");
  // Strip lengths differ by kind and by state, so the frame count has to be looked up with the
  // same two indexes as the strip itself.
  EXPECT_EQ(enemy::enemyFrameCounts[enemy::flamer][enemy::running], 10);
  EXPECT_EQ(enemy::enemyFrameCounts[enemy::miner][enemy::running], 7);
  EXPECT_EQ(enemy::enemyFrameCounts[enemy::plugger][enemy::standing], 3);
  enemyResources().free();
  for (auto& row : enemy::enemyImages) {
    for (ImageX* image : row) EXPECT_EQ(image, nullptr);
  }
  EXPECT_EQ(enemy::minerStuckSheet, nullptr);
  EXPECT_EQ(enemy::enemyFlamerSound, nullptr);
}

TEST_F(Resources, BlocksLoadTheir96PicturesInTableOrder) {
  blockResources().load();
  for (int i = 0; i < block::imageCount; ++i) {
    // An ASSERT, because the next line dereferences the handle: a missing picture ends the test
    // instead of crashing it.
    ASSERT_NE(block::images[i], nullptr);
    EXPECT_EQ(block::images[i]->Name(), std::string("Images/") + block::imageNames[i] + ".tif");
  }
  // The loop takes its expected names from imageNames itself and would accept a reordered table. A
  // literal name for index 95, the last of 96, pins the order at the end.
  EXPECT_EQ(block::images[95]->Name(), "Images/vertmid.tif");
  EXPECT_EQ(block::shatterSound->Name(), "Sounds/shatter.wav");
  blockResources().free();
  for (ImageX* image : block::images) EXPECT_EQ(image, nullptr);
  EXPECT_EQ(block::shatterSound, nullptr);
}

TEST_F(Resources, TheScaleFreesWhateverItsHandlesHold) {
  // The handle takes over this picture, so the test must not delete it after freeImages.
  scale::scaleBodyImage = new ImageX();
  scale::freeImages();
  EXPECT_EQ(scale::scaleBodyImage, nullptr);
  EXPECT_EQ(scale::scaleLeftPanImage, nullptr);
}

}  // namespace
