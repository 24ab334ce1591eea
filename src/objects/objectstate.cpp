// objectstate.cpp -- the world objects' fields as JSON for the headless runner, named as the game names them.
#include "objects/objectstate.h"

#include <nlohmann/json.hpp>

#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/enemy.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"

namespace {

void motion(const gameobject& o, nlohmann::json& out) {
  out["x"] = o.x;
  out["y"] = o.y;
  out["vx"] = o.vx;
  out["vy"] = o.vy;
}

}  // namespace

void objectState(const skorvin& o, nlohmann::json& out) {
  motion(o, out);
  out["dir"] = o.dir;
  out["health"] = o.health;
  out["heartsLost"] = o.heartsLost;
  out["heartAnim"] = o.heartAnim;
  out["invulnerable"] = o.invulnerable;
  out["knockedBack"] = o.knockedBack;
  out["holding"] = o.holding;
  out["airborne"] = o.airborne;
  out["roarTimer"] = o.roarTimer;
  out["carryJumps"] = o.carryJumps;
  out["throwArmed"] = o.throwArmed;
  out["walking"] = o.walking;
  out["jumpHold"] = o.jumpHold;
  out["grabPoseTimer"] = o.grabPoseTimer;
}

void objectState(const star& o, nlohmann::json& out) {
  motion(o, out);
  out["dir"] = o.dir;
  out["fullness"] = o.fullness;
  out["hunger"] = o.hunger;
  out["dying"] = o.dying;
  out["eatTimer"] = o.eatTimer;
  out["babyColour"] = o.babyColour;
  out["walking"] = o.walking;
  out["airborne"] = o.airborne;
  out["dialShown"] = o.dialShown;
}

void objectState(const enemy& o, nlohmann::json& out) {
  motion(o, out);
  out["dir"] = o.dir;
  out["kind"] = o.kind;
  out["state"] = o.state;
  out["bounces"] = o.bounces;
  out["noBlocks"] = o.noBlocks;
  out["airborne"] = o.airborne;
  out["knockTime"] = o.knockTime;
}

void objectState(const block& o, nlohmann::json& out) {
  out["x"] = o.x;
  out["y"] = o.y;
  out["width"] = o.width;
  out["height"] = o.height;
  out["type"] = o.type;
  out["piece"] = o.piece;
  out["moving"] = o.moving;
  out["hurts"] = o.hurts;
  out["counter"] = o.counter;
  out["frame"] = o.frame;
  out["angle"] = o.angle;
}

void objectState(const bullet& o, nlohmann::json& out) { motion(o, out); }

void objectState(const spawn& o, nlohmann::json& out) {
  out["x"] = o.x;
  out["y"] = o.y;
  out["kind"] = o.kind;
  out["countdown"] = o.countdown;
  out["frame"] = o.frame;
  out["range"] = o.range;
  out["enemyNear"] = o.enemyNear;
}

void brushState(gameobject* brush, nlohmann::json& out) {
  if (!brush) {
    out = nullptr;
    return;
  }
  out = nlohmann::json::object();
  switch (brush->getType()) {
    case typeBlock: {
      const block& b = *static_cast<block*>(brush);
      out["class"] = "block";
      out["type"] = b.type;
      out["piece"] = b.piece;
      break;
    }
    case typeStar: out["class"] = "baby"; break;
    case typeEnemy: out["class"] = "enemy"; out["kind"] = static_cast<enemy*>(brush)->kind; break;
    case typeSpawn: out["class"] = "spawn"; out["kind"] = static_cast<spawn*>(brush)->kind; break;
    default: break;
  }
  out["x"] = brush->x;
  out["y"] = brush->y;
}
