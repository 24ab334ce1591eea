// sounds_test.cpp -- which sound each object starts, and when it leaves one alone.
#include <gtest/gtest.h>

#include <memory>

#include "objects/collisions.h"
#include "world.h"

namespace {

// Gives the class-wide sound handles named sounds, plays out a situation and compares the log of
// sounds started, in order. The log runs on through a whole test, so later checks include what
// earlier steps started. Two tests follow the level's music instead: levelMusic starts a track,
// and the updates are counted until it stops. A sound that is still playing is left alone, which
// is why some repeated steps add nothing to the log.
class Sounds : public World {
 protected:
  // The level's music, playing.
  MusicX* levelMusic() {
    music_.reset(new MusicX());
    // The content does not matter, since the tests only ask whether the track is playing.
    EXPECT_TRUE(GameX.WriteUserFile("level.mp3", "not really music"));
    EXPECT_TRUE(music_->Load("level.mp3"));
    // The level gets a plain pointer, while the fixture keeps ownership.
    lvl->musicTrack = music_.get();
    GameX.PlayMusic(music_.get(), 1, 1, 1, 1);
    return music_.get();
  }
  void TearDown() override {
    // The track is stopped first and deleted last, because the level still points at it while
    // World::TearDown runs.
    GameX.StopMusic(music_.get(), 0);
    World::TearDown();
    music_.reset();
  }
  std::unique_ptr<MusicX> music_;
};

TEST_F(Sounds, TheLastHeartStopsTheMusicTenUpdatesAfterTheHit) {
  MusicX* music = levelMusic();
  skorvin* p = playerAt(500, 955);
  p->health = 1;
  p->hurt(1);
  // The last hit sets invulnerable to 50, so these ten updates see 50 down to 41, and the eleventh
  // sees 40 and stops the music.
  for (int update = 1; update <= 10; ++update) {
    p->update();
    ASSERT_TRUE(GameX.IsMusicPlaying(music)) << "update " << update;
  }
  p->update();
  EXPECT_FALSE(GameX.IsMusicPlaying(music));
}

TEST_F(Sounds, AStarvingBabyStopsTheMusicAfter90Updates) {
  MusicX* music = levelMusic();
  star* baby = addBaby(500, 500);
  baby->fullness = 0;
  // This update notices the empty stomach and starts the death. The 90 updates are counted from
  // here, 89 in the loop and one after it.
  baby->update();
  for (int update = 1; update < 90; ++update) {
    baby->update();
    ASSERT_TRUE(GameX.IsMusicPlaying(music)) << "dying " << baby->dying;
  }
  baby->update();
  EXPECT_FALSE(GameX.IsMusicPlaying(music));
}

TEST_F(Sounds, ABabyBurpsWhenItsMealFillsItAndEatsOtherwise) {
  sound(star::eatSound, "eat.wav");
  sound(star::burpSound, "burp.wav");
  star* baby = addBaby(500, 500);
  baby->fullness = 0.5f;
  baby->eat(addEnemy(enemy::forker, 500, 500));
  // Ends the first meal by hand, so that the second enemy can be eaten without waiting.
  baby->eatTimer = -1;
  baby->fullness = 0.8f;
  baby->eat(addEnemy(enemy::forker, 500, 500));
  EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"eat.wav", "burp.wav"}));
}

TEST_F(Sounds, ThePlayersSoundsFollowItsDeeds) {
  sound(skorvin::jumpSound, "jump.wav");
  sound(skorvin::throwSound, "throw.wav");
  sound(skorvin::landOnEnemySound, "land.wav");
  sound(skorvin::hurtSound, "hurt.wav");
  sound(skorvin::roarSound, "roar.wav");
  sound(skorvin::healSound, "heal.wav");
  skorvin* p = playerAt(500, 955);
  hold({DIK_SPACE});
  p->update();  // a jump with empty hands is silent
  releaseAll();
  // Put back on the ground by hand, ready for the grab and a jump from the floor.
  p->airborne = false;
  p->y = 955;
  p->grab(addEnemy(enemy::forker, 500, 955));
  hold({DIK_SPACE});
  p->update();  // a carried jump
  releaseAll();
  // An update with SPACE up is needed between the two presses; without it the second would count
  // as the same press and boost instead of throwing.
  p->update();
  hold({DIK_SPACE});
  p->update();  // a fresh press in the air throws
  releaseAll();
  p->hurt(1);
  // Touching block 14 plays the heal sound. The hit just before has taken health from 5 to 4.
  collideObjects(p, addBlock(14, block::freeStanding, 500, p->y));
  playerAt(500, 955)->airborne = false;
  // The roar needs a player on the ground and in control, so the knock-back is cleared here
  // instead of waiting out its 120 updates.
  p->knockedBack = false;
  p->invulnerable = 0;
  hold({DIK_RETURN});
  p->update();
  EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"land.wav", "jump.wav", "throw.wav", "hurt.wav",
                                                       "heal.wav", "roar.wav"}));
}

TEST_F(Sounds, EveryBlowOnADestructibleWallShattersAndNoOtherBlock) {
  sound(block::shatterSound, "shatter.wav");
  // Block 19 takes a real blow in silence, while 12 and 13 below are heard even at speed 0.
  block* box = addBlock(19, block::freeStanding, 700, 500);
  box->hit(3);
  EXPECT_TRUE(soundsStarted().empty());
  block* upright = addBlock(12, block::freeStanding, 500, 500);
  block* lying = addBlock(13, block::freeStanding, 900, 500);
  // A blow of no speed leaves the wall at rest, but it is still heard.
  upright->hit(0);
  lying->hit(0);
  EXPECT_EQ(upright->counter, 25);
  upright->hit(-3);
  EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"shatter.wav", "shatter.wav", "shatter.wav"}));
}

TEST_F(Sounds, TheSpawnersDoorSoundPlaysOnceThroughAndNotWhenIdle) {
  sound(spawn::spawnSound, "potty.wav");
  spawn* s = addSpawn(enemy::forker, 500, 500);
  stepTimes(s, 5);
  EXPECT_TRUE(soundsStarted().empty());
  // Starts the door sequence. At 0, as in the five steps before, the spawner is idle and silent.
  s->countdown = 80;
  stepTimes(s, 20);  // still playing: not restarted
  EXPECT_EQ(soundsStarted().size(), 1u);
}

TEST_F(Sounds, APluggerShotIsHeard) {
  sound(enemy::enemyShotSound, "shot.wav");
  enemy* e = addEnemy(enemy::plugger, 1000, 500);
  // The shot is fired inside sensePlayer, so no update is needed to hear it.
  e->sensePlayer(playerAt(1500, 500));
  EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"shot.wav"}));
}

TEST_F(Sounds, AttackSoundsStartFromDrawingAtTheirCellsAndOnlyWhenSilent) {
  sound(enemy::enemySwingerSound, "swinger.wav");
  sound(enemy::enemyMinerSound, "miner.wav");
  sound(enemy::enemyFlamerSound, "flamer.wav");
  enemy* jack = addEnemy(enemy::lumberjack, 500, 500);
  jack->state = 4;
  jack->timerA = 0;
  for (int i = 0; i < 80; ++i) jack->update();  // steps that are not drawn start nothing
  EXPECT_TRUE(soundsStarted().empty());

  // The undrawn run has moved the timer on, so the attack is rewound before the drawn run.
  jack->timerA = 0;
  for (int i = 0; i < 80; ++i) {
    jack->update();
    jack->draw(0, 0);
    if (jack->timerA < 13) {
      ASSERT_TRUE(soundsStarted().empty()) << jack->timerA;
    }
  }
  EXPECT_EQ(soundsStarted(), (std::vector<std::string>{"swinger.wav"}));  // from cell 7, once

  enemy* miner = addEnemy(enemy::miner, 500, 500);
  miner->state = 13;
  miner->timerB = 2.5f;  // cell 2: silent
  miner->draw(0, 0);
  // Still only the swinger sound from before.
  EXPECT_EQ(soundsStarted().size(), 1u);
  miner->timerB = 0.5f;
  miner->draw(0, 0);
  // The second draw shows the same cell while the sound is playing, so miner.wav is logged once.
  // The flamer's two draws below work the same way.
  miner->draw(0, 0);

  enemy* flamer = addEnemy(enemy::flamer, 500, 500);
  flamer->state = 10;
  flamer->draw(0, 0);
  flamer->draw(0, 0);
  EXPECT_EQ(soundsStarted(),
            (std::vector<std::string>{"swinger.wav", "miner.wav", "flamer.wav"}));
}

}  // namespace
