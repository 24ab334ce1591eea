// collisions_test.cpp -- the dispatch by class codes and every pair response.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "objects/collisions.h"
#include "objects/scale.h"
#include "world.h"

namespace {

class Collide : public World {
 protected:
  // A plain box of a given size: the pictures are blank in tests, so the box is set by hand.
  block* box(int32_t type, int32_t piece, float x, float y, float width, float height) {
    // Boxes are centred on their position: 100 x 40 at (500, 500) covers 450 to 550 across and 480
    // to 520 down. The expected positions in the tests below are built from these edges.
    block* b = addBlock(type, piece, x, y);
    b->width = width;
    b->height = height;
    return b;
  }
};

// ---- dispatch

// Each class code reaches its own class's camera draw: the same draws at the same places as calling
// that draw directly, and something is drawn. An object of no known type draws nothing.
TEST_F(Collide, DrawingDispatchesToEachClassOwnDraw) {
  picture(skorvin::standingImage, 60, 100);
  picture(bullet::bulletImage, 10, 10);
  picture(star::babySheet, 800, 240);
  picture(block::images[0], 40, 20);
  picture(enemy::enemyImages[enemy::forker][enemy::standing], 180, 76);
  picture(spawn::spawnDoorSheet, 900, 130);
  picture(scale::scaleBodyImage, 100, 100);
  picture(scale::scaleLeftPanImage, 50, 20);
  picture(scale::scaleRightPanImage, 50, 20);
  // The bullet, the scale and the block from makeBlock are not handed to the level, so the test
  // deletes them at its end.
  bullet* shot = new bullet();
  shot->init(game);
  scale* weigher = new scale();
  weigher->init(game);
  struct drawCase {
    const char* name;
    gameobject* object;
    std::function<void(float, float)> ownDraw;
  };
  skorvin* p = playerAt(300, 300);
  star* baby = addBaby(400, 300);
  block* b = makeBlock(tileTinyBricks, block::freeStanding, 500, 300);
  enemy* e = addEnemy(enemy::forker, 600, 300);
  spawn* door = addSpawn(enemy::forker, 700, 300);
  const drawCase cases[] = {
      {"player", p, [p](float cx, float cy) { p->draw(cx, cy); }},
      {"bullet", shot, [shot](float cx, float cy) { shot->draw(cx, cy); }},
      {"baby", baby, [baby](float cx, float cy) { baby->draw(cx, cy); }},
      {"block", b, [b](float cx, float cy) { b->draw(cx, cy); }},
      {"enemy", e, [e](float cx, float cy) { e->draw(cx, cy); }},
      {"spawner", door, [door](float cx, float cy) { door->draw(cx, cy); }},
      {"scale", weigher, [weigher](float cx, float cy) { weigher->draw(cx, cy); }},
  };
  // Entries are reduced to operation, picture and place. Differences in angle, flags or source
  // rectangle would not show here.
  auto drawn = [](const std::vector<DrawTraceEntry>& t) {
    std::vector<std::string> out;
    for (const DrawTraceEntry& d : t) out.push_back(d.op + " " + d.image + " " + std::to_string(d.x) + "," + std::to_string(d.y));
    return out;
  };
  traceDraws();
  for (const drawCase& c : cases) {
    SCOPED_TRACE(c.name);
    gamex::ClearDrawTrace();
    drawObject(c.object, 35, -20);
    const std::vector<std::string> dispatched = drawn(trace());
    gamex::ClearDrawTrace();
    c.ownDraw(35, -20);
    // Two empty lists would also compare equal, so a class that draws nothing has to fail
    // separately.
    EXPECT_FALSE(dispatched.empty());
    EXPECT_EQ(dispatched, drawn(trace()));
  }
  struct unknown : gameobject {
    int32_t getType() override { return 99; }
  } stranger;
  // The stranger gets a real picture, so an empty trace comes from its unknown class code and not
  // from a missing image.
  stranger.image = skorvin::standingImage;
  gamex::ClearDrawTrace();
  drawObject(&stranger, 0, 0);
  drawObject(nullptr, 0, 0);
  EXPECT_TRUE(trace().empty());
  delete b;
  delete shot;
  delete weigher;
}


TEST_F(Collide, PairsNotInTheTableDoNothing) {
  skorvin* p = playerAt(500, 500);
  block* spikes = box(1, block::middlePiece, 500, 540, 100, 40);
  enemy* e = addEnemy(enemy::forker, 500, 500);
  // A thrown enemy is what a hungry baby eats when the baby is passed first, so the reversed call
  // below has something it could wrongly do.
  e->state = enemy::thrown;
  star* baby = addBaby(500, 500);
  scale s;
  s.init(game);
  // Order matters for most pairs: the player comes before a block or an enemy, and the baby before
  // an enemy. The reversed calls, pairs with a scale and a null object have to leave everything as
  // it was.
  collideObjects(spikes, p);
  collideObjects(e, p);
  collideObjects(e, baby);
  collideObjects(&s, e);
  collideObjects(p, &s);
  collideObjects(nullptr, p);
  EXPECT_EQ(p->health, 5);
  EXPECT_FLOAT_EQ(p->y, 500);
  EXPECT_FALSE(e->dead);
  EXPECT_EQ(e->knockTime, 0);
}

TEST_F(Collide, ABulletMeetsThePlayerInEitherOrder) {
  for (bool bulletFirst : {true, false}) {
    skorvin* p = playerAt(500, 500);
    // The same player serves both rounds, so the health, protection and knock-back left by the
    // first hit are cleared before the second.
    p->health = 5;
    p->invulnerable = 0;
    p->knockedBack = false;
    p->dir = -1;
    game->addBullet(520, 500, -4, 0);
    bullet* b = lvl->bullets.back();
    if (bulletFirst) {
      collideObjects(b, p);
    } else {
      collideObjects(p, b);
    }
    EXPECT_EQ(p->health, 4);
    EXPECT_FLOAT_EQ(p->vx, 2.5f);  // pushed backwards, whichever way the bullet flew
    EXPECT_TRUE(b->dead);
  }
}

TEST_F(Collide, ABulletFliesThroughAKnockedBackPlayer) {
  skorvin* p = playerAt(500, 500);
  // The hurt call costs one heart and starts the knock-back. While that lasts the bullet neither
  // harms nor is used up, and the same bullet hits once both flags are cleared, taking health from
  // 4 to 3.
  p->hurt(1);
  game->addBullet(500, 500, 4, 0);
  bullet* b = lvl->bullets.back();
  collideObjects(b, p);
  EXPECT_FALSE(b->dead);
  EXPECT_EQ(p->health, 4);
  p->invulnerable = 0;
  p->knockedBack = false;
  collideObjects(b, p);
  EXPECT_TRUE(b->dead);
  EXPECT_EQ(p->health, 3);
}

TEST_F(Collide, ABulletTouchingABlockIsGone) {
  block* b = box(0, block::middlePiece, 500, 500, 100, 40);
  game->addBullet(451, 500, 4, 0);  // its box edge meets the block's at 450
  bullet* touching = lvl->bullets.back();
  // The bullet is 2 wide, so its right edge is at 449.9, a tenth of a pixel short of the block.
  game->addBullet(448.9f, 500, 4, 0);
  bullet* clear = lvl->bullets.back();
  collideObjects(touching, b);
  collideObjects(clear, b);
  EXPECT_TRUE(touching->dead);
  EXPECT_FALSE(clear->dead);
}

TEST_F(Collide, AHungryBabyEatsOnlyAThrownEnemy) {
  // Each later row changes one condition of the first. The enemy must be thrown, the fullness must
  // be below 1 and the eat timer must not be running, for which -1 stands.
  struct {
    const char* name;
    int32_t state;
    float fullness, eatTimer;
    bool eaten;
  } cases[] = {{"thrown", enemy::thrown, 0.5f, -1, true}, {"held", enemy::held, 0.5f, -1, false},
               {"running", enemy::running, 0.5f, -1, false}, {"full", enemy::thrown, 1, -1, false},
               {"eating", enemy::thrown, 0.5f, 3, false}};
  for (const auto& c : cases) {
    star* baby = addBaby(500, 500);
    baby->fullness = c.fullness;
    baby->eatTimer = c.eatTimer;
    enemy* e = addEnemy(enemy::forker, 530, 500);
    e->state = c.state;
    collideObjects(baby, e);
    EXPECT_EQ(e->dead, c.eaten) << c.name;
  }
}

TEST_F(Collide, AThrownEnemyKnocksAnotherTheThrowersWay) {
  for (bool thrownFirst : {true, false}) {
    enemy* thrown = addEnemy(enemy::forker, 500, 500);
    enemy* standing = addEnemy(enemy::miner, 510, 500);
    thrown->state = enemy::thrown;
    thrown->dir = -1;
    const float thrownVx = thrown->vx = -7;
    if (thrownFirst) {
      collideObjects(thrown, standing);
    } else {
      collideObjects(standing, thrown);
    }
    EXPECT_EQ(standing->knockTime, 20);
    // The push has a fixed size of 3 along the thrown enemy's direction, whatever its own speed of
    // 7. The struck enemy is turned to face the other way, towards where the blow came from.
    EXPECT_FLOAT_EQ(standing->vx, -3);
    EXPECT_EQ(standing->dir, 1);
    EXPECT_EQ(thrown->knockTime, 0);  // the thrown one flies on unchanged
    EXPECT_FLOAT_EQ(thrown->vx, thrownVx);
  }
}

TEST_F(Collide, AnEnemyNearASpawnerIsNoticed) {
  spawn* s = addSpawn(enemy::forker, 500, 500);
  // Cleared first, so that the flag can come from this collision alone. The enemy is 400 pixels
  // away, which still counts as near.
  s->enemyNear = false;
  collideObjects(addEnemy(enemy::forker, 900, 500), s);
  EXPECT_TRUE(s->enemyNear);
}

// ---- player and enemy

TEST_F(Collide, AYoungRoarStunsEnemiesAheadWithin250) {
  // An enemy 280 pixels ahead is stunned and one 320 ahead is not, and the one at 300 stands on
  // the other side of the player. The timer must still be above 10: 10.5 stuns and exactly 10 no
  // longer does.
  struct {
    float enemyX, roarTimer;
    bool stunned;
  } cases[] = {{700, 29.5f, true}, {780, 29.5f, true}, {820, 29.5f, false}, {300, 29.5f, false},
               {700, 10.5f, true}, {700, 10, false}};
  for (const auto& c : cases) {
    skorvin* p = playerAt(500, 500);
    p->roarTimer = c.roarTimer;
    enemy* e = addEnemy(enemy::forker, c.enemyX, 500);
    collideObjects(p, e);
    EXPECT_EQ(e->knockTime > 0, c.stunned) << c.enemyX << " " << c.roarTimer;
    if (c.stunned) {
      EXPECT_FLOAT_EQ(e->vx, 3);
    }
  }
}

TEST_F(Collide, AnEnemySensesThePlayerInsideItsSight) {
  // Sight reaches 330 pixels ahead, so 1329 is seen and 1331 is not. Behind, the limit is 60,
  // which is also the sum of the two half widths of 30: 941 is sensed and 939 is not. The rows
  // with direction -1 mirror this.
  struct {
    float playerX;
    int32_t enemyDir;
    bool sensed;
  } cases[] = {{1200, 1, true}, {1329, 1, true}, {1331, 1, false}, {941, 1, true},
               {939, 1, false}, {700, -1, true}, {669, -1, false}, {1059, -1, true},
               {1061, -1, false}};
  for (const auto& c : cases) {
    skorvin* p = playerAt(c.playerX, 500);
    enemy* e = addEnemy(enemy::forker, 1000, 500);
    e->dir = c.enemyDir;
    e->runDelay = 5;  // only the sensing shows
    collideObjects(p, e);
    EXPECT_EQ(e->sawPlayer, c.sensed) << c.playerX << " dir " << c.enemyDir;
  }
}

// ---- player and block

TEST_F(Collide, TheShardHealsAHurtPlayerOnly) {
  skorvin* p = playerAt(500, 500);
  block* shard = box(14, block::freeStanding, 500, 500, 40, 40);
  // At full health the shard is not used up, so it is still there for the second contact, which
  // fills the health to 5 and clears the lost hearts.
  collideObjects(p, shard);
  EXPECT_FALSE(shard->dead);
  p->health = 2;
  p->heartsLost = 3;
  collideObjects(p, shard);
  EXPECT_TRUE(shard->dead);
  EXPECT_EQ(p->health, 5);
  EXPECT_EQ(p->heartsLost, 0);
  EXPECT_FLOAT_EQ(p->x, 500);  // never solid
  EXPECT_FLOAT_EQ(p->y, 500);
}

TEST_F(Collide, HealingDuringTheHeartAnimationShowsOneHeartLostAfterIt) {
  skorvin* p = playerAt(500, 500);
  p->hurt(1);
  collideObjects(p, box(14, block::freeStanding, 500, 500, 40, 40));
  EXPECT_EQ(p->health, 5);
  EXPECT_EQ(p->heartsLost, 0);
  // The step counter is advanced by hand along with each update. The limit of 100 makes an
  // animation that never gets to 9 fail the check below and not hang the test.
  for (int i = 0; i < 100 && p->heartAnim != 9; ++i, ++GameX.runCounter) p->update();
  EXPECT_EQ(p->heartsLost, 1);
  EXPECT_EQ(p->health, 5);
}

// The block is 100 x 40 at (500, 500); with the player's 60 x 70 box W = 80 and H = 55.
struct contactCase {
  const char* name;
  // The start comes first and the expected outcome after it. The vertical speed is an input alone;
  // its value after the contact is not compared.
  float x, y, vx, vy;
  bool airborne;
  float endX, endY, endVx;
  bool endAirborne;
};
PRINT_CASE_BY_NAME(contactCase)

class PlayerOnBlock : public Collide, public ::testing::WithParamInterface<contactCase> {};

// W and H are the centre distances at which the boxes just touch: (60 + 100) / 2 = 80 and (70 +
// 40) / 2 = 55. The overlap is that distance minus the actual one, so a player at x 423 overlaps
// by 80 - 77 = 3.
TEST_P(PlayerOnBlock, FollowsTheToleranceRule) {
  const contactCase& c = GetParam();
  skorvin* p = playerAt(c.x, c.y);
  p->vx = c.vx;
  p->vy = c.vy;
  p->airborne = c.airborne;
  collideObjects(p, box(0, block::middlePiece, 500, 500, 100, 40));
  EXPECT_FLOAT_EQ(p->x, c.endX);
  EXPECT_FLOAT_EQ(p->y, c.endY);
  EXPECT_FLOAT_EQ(p->vx, c.endVx);
  EXPECT_EQ(p->airborne, c.endAirborne);
}

// A still player has a tolerance of 6 and a walking one 9. At x 428 the overlap is 8, so the
// walker is pushed out to 500 - 80 - 1 = 419 while the still player is put on top at 500 - 55 + 1
// = 446. That one pixel of sinking keeps the boxes overlapping on the next step. A head bump ends
// at 500 + 55 + 1 = 556, clear of the block. A rising player is also set to 446 but stays
// airborne.
INSTANTIATE_TEST_SUITE_P(
    Contacts, PlayerOnBlock,
    ::testing::Values(
        // Overlapping by less than the tolerance sideways and more vertically: pushed out.
        contactCase{"PushedOutLeft", 423, 500, 0, 0, false, 419, 500, 0, false},
        contactCase{"PushedOutRight", 577, 480, 0, 0, false, 581, 480, 0, false},
        // Overlapping by the tolerance or more sideways: on top, sunk 1 pixel in.
        contactCase{"OnTopAtTheTolerance", 426, 447, 0, 3, true, 426, 446, 0, false},
        contactCase{"AWalkerHasNineOfTolerance", 428, 500, 2, 0, false, 419, 500, 0, false},
        contactCase{"AStillPlayerHasSix", 428, 447, 0, 0, false, 428, 446, 0, false},
        contactCase{"RisingPastTheTopIsNotCaught", 500, 447, 0, -3, true, 500, 446, 0, true},
        // Below: a rising player bumps its head and is put 1 pixel clear.
        contactCase{"HeadBump", 500, 550, 0, -4, true, 500, 556, 0, true},
        // Touching boxes are no contact here.
        contactCase{"TouchingSideways", 420, 500, 0, 0, false, 420, 500, 0, false},
        contactCase{"TouchingOnTop", 500, 445, 0, 1, true, 500, 445, 0, true},
        // Sideways with little vertical overlap: not pushed; a plain top keeps it standing.
        contactCase{"CornerOfAPlainTop", 423, 451, 0, 0, false, 423, 451, 0, false}),
    caseName());

TEST_F(Collide, AtAPlatformsEndsThePlayerFallsOff) {
  // At an end piece the player falls when it faces outwards and stays when it faces in. A
  // free-standing block drops it even when it faces in, as the fifth row shows, and a middle piece
  // keeps it standing.
  struct {
    const char* name;
    int32_t piece;
    float x;
    int32_t dir;
    bool falls;
  } cases[] = {{"left end, walking off", block::leftEnd, 423, -1, true},
               {"left end, facing in", block::leftEnd, 423, 1, false},
               {"right end, walking off", block::rightEnd, 577, 1, true},
               {"right end, facing in", block::rightEnd, 577, -1, false},
               {"free-standing, above the top", block::freeStanding, 423, 1, true},
               {"plain top", block::middlePiece, 423, -1, false}};
  for (const auto& c : cases) {
    skorvin* p = playerAt(c.x, 451);  // centre above the top (480): too little overlap to push
    // Set to false so that a true value afterwards can come from the collision alone.
    p->airborne = false;
    p->dir = c.dir;
    collideObjects(p, box(0, c.piece, 500, 500, 100, 40));
    EXPECT_EQ(p->airborne, c.falls) << c.name;
    EXPECT_FLOAT_EQ(p->x, c.x) << c.name;
  }
}

TEST_F(Collide, FallingOffAMovingPlatformStopsTheSlide) {
  skorvin* p = playerAt(423, 451);
  // The player moves at the platform's own speed of -3, as it would while being carried. Leaving
  // the platform has to take that speed away, or the player would keep drifting as it falls.
  p->vx = -3;
  p->dir = -1;
  block* b = box(0, block::leftEnd, 500, 500, 100, 40);
  b->moving = true;
  b->vx = -3;
  collideObjects(p, b);
  EXPECT_TRUE(p->airborne);
  EXPECT_FLOAT_EQ(p->vx, 0);
}

TEST_F(Collide, AMovingPlatformCarriesThePlayer) {
  skorvin* p = playerAt(500, 447);
  p->airborne = true;
  p->vy = 4;
  block* b = box(0, block::middlePiece, 500, 500, 100, 40);
  b->moving = true;
  b->vx = 3;
  b->vy = -3;
  // On landing the player takes over both speeds of the platform. A vertical speed of -3 normally
  // means rising, but here it goes together with airborne being false, because the platform does
  // the lifting.
  collideObjects(p, b);
  EXPECT_FALSE(p->airborne);
  EXPECT_FLOAT_EQ(p->vx, 3);
  EXPECT_FLOAT_EQ(p->vy, -3);
  EXPECT_FLOAT_EQ(p->y, 446);
}

// In the first three rows the player is 2 pixels into the top, at 447 where 445 would just touch.
// In the last it overlaps the side by 3 pixels and is pushed out sideways, which does not count as
// landing.
TEST_F(Collide, SpikesHurtOnlyWhenLandedOnWithEmptyHands) {
  struct {
    const char* name;
    float x, y;
    bool carrying, knockedBack, hurt;
  } cases[] = {{"landed on", 500, 447, false, false, true},
               {"landed on carrying", 500, 447, true, false, false},
               {"landed on knocked back", 500, 447, false, true, false},
               {"walked into the side", 423, 500, false, false, false}};
  for (const auto& c : cases) {
    skorvin* p = playerAt(c.x, c.y);
    p->health = 5;
    p->invulnerable = 0;
    p->holding = c.carrying;
    p->knockedBack = c.knockedBack;
    p->vy = 2;
    collideObjects(p, box(1, block::middlePiece, 500, 500, 100, 40));
    EXPECT_EQ(p->health < 5, c.hurt) << c.name;
    // The flag was set with no enemy in hand, so it is cleared again and the player is not left
    // marked as carrying.
    p->holding = false;
  }
}

TEST_F(Collide, ADescendingBlockCrushesAPlayerOnTheGround) {
  skorvin* p = playerAt(500, 550);
  block* b = box(0, block::middlePiece, 500, 500, 100, 40);
  // The player overlaps the underside by 55 - 50 = 5 pixels. Because the block moves down, this
  // costs a heart and leaves the player at 550; a head bump would put it at 556.
  b->vy = 3;
  collideObjects(p, b);
  EXPECT_EQ(p->health, 4);
  EXPECT_FLOAT_EQ(p->y, 550);
  collideObjects(p, b);  // knocked back now: no second crush
  EXPECT_EQ(p->health, 4);
}

TEST_F(Collide, SteamHurtsFromAnySideDuringItsBlast) {
  // 423 is a shallow contact from the side and 500 a full overlap, so the harm cannot depend on
  // landing on the vent.
  for (float x : {423.0f, 500.0f}) {
    skorvin* p = playerAt(x, 500);
    p->health = 5;
    p->invulnerable = 0;
    p->knockedBack = false;
    block* vent = box(15, block::freeStanding, 500, 500, 100, 40);
    vent->hurts = true;
    collideObjects(p, vent);
    EXPECT_EQ(p->health, 4) << "x " << x;
    EXPECT_FLOAT_EQ(vent->width, 100);  // its own box throughout
    vent->hurts = false;
    // The call puts the same player back at its starting place. Its protection is then cleared, so
    // that the missing harm is due to the vent's flag and not to the hit before.
    playerAt(x, 500);
    p->invulnerable = 0;
    p->knockedBack = false;
    collideObjects(p, vent);
    EXPECT_EQ(p->health, 4) << "x " << x;
  }
}

TEST_F(Collide, AKnockedBackPlayerMeetsSteamAsAFortyPixelBox) {
  skorvin* p = playerAt(500, 447);  // inside the vent's 100 x 40 box, outside its 40 x 40 one
  // The distance of 69 is less than 30 + 50 = 80, a contact with the full box, but more than 30 +
  // 20 = 50, no contact with the narrow one.
  p->x = 431;
  p->knockedBack = true;
  p->airborne = true;
  p->vy = 2;
  block* vent = box(15, block::freeStanding, 500, 500, 100, 40);
  vent->hurts = true;
  collideObjects(p, vent);
  EXPECT_TRUE(p->airborne);
  EXPECT_FLOAT_EQ(p->y, 447);  // not put on top: no contact with the narrow box
  // The narrow box holds for this one contact; the vent must have its full size back afterwards,
  // or later contacts would use the wrong box.
  EXPECT_FLOAT_EQ(vent->width, 100);
  EXPECT_FLOAT_EQ(vent->height, 40);

  p->x = 480;  // within the narrow box: lands on it, 40 high
  collideObjects(p, vent);
  EXPECT_FALSE(p->airborne);
  EXPECT_FLOAT_EQ(p->y, 500 - 20 - 35 + 1);
  // The vent is still in its blast, but a player already knocked back is not hurt again.
  EXPECT_EQ(p->health, 5);
  EXPECT_FLOAT_EQ(vent->width, 100);
}

// ---- babies and blocks

TEST_F(Collide, AFallingBabyLandsOnAnyBlockItTouches) {
  // The feet are at 450 + 50 = 500, 20 pixels below the block's top at 480. The baby is lifted
  // until its feet are exactly on the top, without the one pixel the player sinks in, and an end
  // piece holds it like any other.
  star* baby = addBaby(470, 450);
  block* b = box(0, block::leftEnd, 500, 500, 100, 40);
  baby->vy = 4;
  collideObjects(baby, b);
  EXPECT_FALSE(baby->airborne);
  EXPECT_FLOAT_EQ(baby->y, 500 - 20 - 50);
  EXPECT_FLOAT_EQ(baby->vy, 0);
}

TEST_F(Collide, AWalkingBabyTurnsAtWallsAndEnds) {
  // A wall turns the baby whatever the piece, a floor piece just at the end it is walking towards.
  // The baby is then set on the side it came from, 2 pixels clear: 577 when it was going left, 423
  // when going right. In the last row it walks away from the left end, so nothing changes.
  struct {
    const char* name;
    int32_t piece;
    float blockY;  // below its feet (at 550) is a floor piece, above is a wall
    int32_t dir;
    float endX;
    int32_t endDir;
  } cases[] = {{"wall, going left", block::middlePiece, 520, -1, 500 + 50 + 25 + 2, 1},
               {"wall, going right", block::middlePiece, 520, 1, 500 - 50 - 25 - 2, -1},
               {"left end, going left", block::leftEnd, 570, -1, 500 + 50 + 25 + 2, 1},
               {"right end, going right", block::rightEnd, 570, 1, 500 - 50 - 25 - 2, -1},
               {"left end, going right", block::leftEnd, 570, 1, 520, 1}};
  for (const auto& c : cases) {
    star* baby = addBaby(520, 500);
    baby->airborne = false;
    baby->startWalking(c.dir);
    collideObjects(baby, box(0, c.piece, 500, c.blockY, 100, 40));
    EXPECT_FLOAT_EQ(baby->x, c.endX) << c.name;
    EXPECT_EQ(baby->dir, c.endDir) << c.name;
    EXPECT_FLOAT_EQ(baby->vx, 3.0f * c.endDir) << c.name;
  }
}

// ---- enemies and blocks

TEST_F(Collide, ARunningEnemyTurnsAtAPlatformsEnd) {
  // A forker turns round and keeps running at speed 2. A plugger is moved and turned in the same
  // way but stops, and gets a flee cooldown of 100.
  struct {
    const char* name;
    int32_t kind, piece, dir;
    float endX;
    int32_t endDir, endState;
    float endVx;
  } cases[] = {{"forker at a left end", enemy::forker, block::leftEnd, -1, 500 + 50 + 30 + 2, 1, 1, 2},
               {"forker at a right end", enemy::forker, block::rightEnd, 1, 500 - 50 - 30 - 2, -1, 1, -2},
               {"plugger stops", enemy::plugger, block::leftEnd, -1, 500 + 50 + 30 + 2, 1, 0, 0}};
  for (const auto& c : cases) {
    // With a half height of 43 the feet are at 500, exactly on the top of the block at 520 - 20.
    enemy* e = addEnemy(c.kind, 510, 500 - 43);
    e->state = enemy::running;
    e->dir = c.dir;
    e->vx = 2.0f * c.dir;
    e->airborne = true;
    collideObjects(e, box(0, c.piece, 500, 520, 100, 40));
    EXPECT_FLOAT_EQ(e->x, c.endX) << c.name;
    EXPECT_EQ(e->dir, c.endDir) << c.name;
    EXPECT_EQ(e->state, c.endState) << c.name;
    EXPECT_FLOAT_EQ(e->vx, c.endVx) << c.name;
    EXPECT_EQ(e->fleeCooldown, c.kind == enemy::plugger ? 100 : 0) << c.name;
  }
}

TEST_F(Collide, AnEnemyLandsOnAPlainTopAndBouncesWhileItHasBounces) {
  enemy* e = addEnemy(enemy::forker, 500, 470);
  // Each bounce throws the enemy up at twice the bounces it still has, then uses one up: 2 gives
  // -4 and 1 gives -2. The last one also sets noBlocks, after which blocks are ignored.
  e->bounces = 2;  // knocked out of a throw: still has its bounces
  e->vx = 4;
  block* wall = box(13, block::middlePiece, 500, 520, 100, 40);
  collideObjects(e, wall);
  EXPECT_FLOAT_EQ(e->vy, -4);
  EXPECT_EQ(e->bounces, 1);
  // A bounce leaves the enemy one pixel above the top, while the landing further down leaves it
  // exactly on the top.
  EXPECT_FLOAT_EQ(e->y, 520 - 20 - 43 - 1);
  EXPECT_EQ(wall->counter, -15);  // hit with -vx
  EXPECT_FALSE(e->noBlocks);
  // Puts the feet back at 513, inside the block, so that the next call is a fresh contact.
  e->y = 470;
  collideObjects(e, wall);
  EXPECT_FLOAT_EQ(e->vy, -2);
  EXPECT_EQ(e->bounces, 0);
  EXPECT_TRUE(e->noBlocks);
  e->y = 470;
  collideObjects(e, wall);  // ignores blocks from now on
  EXPECT_FLOAT_EQ(e->y, 470);

  enemy* lander = addEnemy(enemy::forker, 500, 470);
  lander->vy = 3;
  collideObjects(lander, wall);
  EXPECT_FALSE(lander->airborne);
  EXPECT_FLOAT_EQ(lander->y, 520 - 20 - 43);
  EXPECT_FLOAT_EQ(lander->vy, 0);
}

TEST_F(Collide, AnEnemyPastAnEndIsPushedOutAndHitsTheBlock) {
  // What counts is whether the enemy's centre is past the block's edge at 450 or 550. At 445 it is
  // moved by both half widths, 50 + 30, from where it stands and not from the edge. Its speed
  // becomes 2 outwards, and the block is hit the opposite way, which gives 15 or -15. With the
  // centre inside, as at 460, speed and place stay and the counter keeps its resting 25.
  struct {
    const char* name;
    int32_t piece;
    float x;
    float endX, endVx;
    int32_t endDir, counter;
  } cases[] = {{"past a left end", block::leftEnd, 445, 445 - 50 - 30, -2, -1, 15},
               {"past a right end", block::rightEnd, 555, 555 + 50 + 30, 2, 1, -15},
               {"free-standing, right", block::freeStanding, 555, 555 + 50 + 30, 2, 1, -15},
               {"free-standing, left", block::freeStanding, 445, 445 - 50 - 30, -2, -1, 15},
               {"within a left end", block::leftEnd, 460, 460, 5, 1, 25},
               {"within a free-standing block", block::freeStanding, 500, 500, 5, 1, 25}};
  for (const auto& c : cases) {
    enemy* e = addEnemy(enemy::forker, c.x, 500);
    e->vx = 5;
    block* b = box(0, c.piece, 500, 520, 100, 40);
    collideObjects(e, b);
    EXPECT_FLOAT_EQ(e->x, c.endX) << c.name;
    EXPECT_FLOAT_EQ(e->vx, c.endVx) << c.name;
    EXPECT_EQ(e->dir, c.endDir) << c.name;
    EXPECT_EQ(b->counter, c.counter) << c.name;
  }
}

TEST_F(Collide, AHeldEnemyMeetsNoBlock) {
  // At this height a free enemy would bounce or land, so the unchanged y shows that being held is
  // what switches the contact off.
  enemy* e = addEnemy(enemy::forker, 500, 470);
  e->state = enemy::held;
  collideObjects(e, box(0, block::middlePiece, 500, 520, 100, 40));
  EXPECT_FLOAT_EQ(e->y, 470);
  EXPECT_TRUE(e->airborne);
}

}  // namespace
