// objectstate_test.cpp -- the state dump of each object: every field the runner's paths name.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "objects/objectstate.h"
#include "world.h"

namespace {

using nlohmann::json;

// Checks the JSON that objectState and brushState write for the game's objects. Each case builds
// an object, gives some fields values that differ from their defaults, dumps it and looks for the
// expected keys and a few of the values. Enumerations come out as plain numbers, so the expected
// numbers also fix the order of the enumerators. The brush test reuses one json value for object
// after object, which makes the order of its checks matter.
class ObjectState : public World {
 protected:
  // Asks for presence alone, so extra keys pass. A missing key is named and the loop goes on to
  // the rest.
  static void expectKeys(const json& out, std::initializer_list<const char*> keys) {
    for (const char* key : keys) EXPECT_TRUE(out.contains(key)) << key;
  }
};

TEST_F(ObjectState, ThePlayersFields) {
  skorvin* p = playerAt(12.5f, 30);
  // One hit sets several fields together: health drops from 5 to 4, invulnerable becomes 120,
  // knockedBack true and vx -2.5.
  p->hurt(-1);
  p->roarTimer = 7.5f;
  json out;
  objectState(*p, out);
  expectKeys(out, {"x", "y", "vx", "vy", "dir", "health", "heartsLost", "heartAnim", "invulnerable",
                   "knockedBack", "holding", "airborne", "roarTimer", "carryJumps", "throwArmed",
                   "walking", "jumpHold", "grabPoseTimer"});
  EXPECT_EQ(out["health"], 4);
  EXPECT_EQ(out["invulnerable"], 120);
  EXPECT_EQ(out["knockedBack"], true);
  EXPECT_FLOAT_EQ(out["x"].get<float>(), 12.5f);
  // The direction passed to hurt gives the sign of the push.
  EXPECT_FLOAT_EQ(out["vx"].get<float>(), -2.5f);
  EXPECT_FLOAT_EQ(out["roarTimer"].get<float>(), 7.5f);
}

TEST_F(ObjectState, TheOtherObjectsFields) {
  star* baby = addBaby(1, 2);
  baby->babyColour = colourPink;
  json b;
  objectState(*baby, b);
  expectKeys(b, {"x", "y", "vx", "vy", "dir", "fullness", "hunger", "dying", "eatTimer", "babyColour",
                 "walking", "airborne", "dialShown"});
  EXPECT_EQ(b["babyColour"], 5);
  // -1 is the value of a baby that is not dying.
  EXPECT_EQ(b["dying"], -1);

  enemy* e = addEnemy(enemy::miner, 3, 4);
  e->state = 13;
  json en;
  objectState(*e, en);
  expectKeys(en, {"x", "y", "vx", "vy", "dir", "kind", "state", "bounces", "noBlocks", "airborne",
                  "knockTime"});
  EXPECT_EQ(en["kind"], 3);
  EXPECT_EQ(en["state"], 13);

  block* k = addBlock(15, block::leftEnd, 5, 6);
  k->angle = 0.25f;
  json bl;
  objectState(*k, bl);
  expectKeys(bl, {"x", "y", "width", "height", "type", "piece", "moving", "hurts", "counter", "frame",
                  "angle"});
  EXPECT_EQ(bl["type"], 15);
  EXPECT_EQ(bl["piece"], 1);
  EXPECT_FLOAT_EQ(bl["angle"].get<float>(), 0.25f);

  // The new bullet goes to the end of the level's list, which is why back() finds it.
  game->addBullet(7, 8, -4, 0);
  json bu;
  objectState(*lvl->bullets.back(), bu);
  expectKeys(bu, {"x", "y", "vx", "vy"});
  EXPECT_FLOAT_EQ(bu["vx"].get<float>(), -4);

  // This spawn lives on the stack and is not in the level's lists, so it needs its own init with
  // the game before it can be dumped.
  spawn s(enemy::plugger);
  s.init(game);
  s.countdown = 33;
  json sp;
  objectState(s, sp);
  expectKeys(sp, {"x", "y", "kind", "countdown", "frame", "range", "enemyNear"});
  EXPECT_EQ(sp["kind"], 4);
  EXPECT_EQ(sp["countdown"], 33);
  EXPECT_EQ(sp["enemyNear"], true);
}

TEST_F(ObjectState, TheBrushNamesItsClassAndWhatItHas) {
  json out;
  // Without an object the json stays null and does not become an empty object.
  brushState(nullptr, out);
  EXPECT_TRUE(out.is_null());

  // makeBlock leaves the block to the test, which deletes it below.
  block* b = makeBlock(21, block::rightEnd, 40, 50);
  brushState(b, out);
  EXPECT_EQ(out["class"], "block");
  EXPECT_EQ(out["type"], 21);
  EXPECT_EQ(out["piece"], 2);
  EXPECT_FLOAT_EQ(out["x"].get<float>(), 40);
  delete b;

  star baby;
  baby.init(game);
  brushState(&baby, out);
  EXPECT_EQ(out["class"], "baby");
  // This has to come before the enemy is dumped, since that writes kind into the same json.
  EXPECT_FALSE(out.contains("kind"));

  enemy e(enemy::flamer);
  e.init(game);
  brushState(&e, out);
  EXPECT_EQ(out["class"], "enemy");
  EXPECT_EQ(out["kind"], 1);

  spawn s(enemy::coolforker);
  s.init(game);
  s.y = 9;
  brushState(&s, out);
  EXPECT_EQ(out["class"], "spawn");
  EXPECT_EQ(out["kind"], 5);
  EXPECT_FLOAT_EQ(out["y"].get<float>(), 9);
}

}  // namespace
