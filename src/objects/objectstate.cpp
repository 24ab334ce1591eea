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

// update merges these keys into out and leaves its other keys alone, which lets several helpers
// fill one object in turn.
void position(const gameobject& o, nlohmann::json& out) { out.update({{"x", o.x}, {"y", o.y}}); }

void motion(const gameobject& o, nlohmann::json& out) {
  position(o, out);
  out.update({{"vx", o.vx}, {"vy", o.vy}});
}

}  // namespace

void objectState(const skorvin& o, nlohmann::json& out) {
  motion(o, out);
  out.update({{"dir", o.dir}, {"health", o.health}, {"heartsLost", o.heartsLost},
              {"heartAnim", o.heartAnim}, {"invulnerable", o.invulnerable},
              {"knockedBack", o.knockedBack}, {"holding", o.holding}, {"airborne", o.airborne},
              {"roarTimer", o.roarTimer}, {"carryJumps", o.carryJumps}, {"throwArmed", o.throwArmed},
              {"walking", o.walking}, {"jumpHold", o.jumpHold}, {"grabPoseTimer", o.grabPoseTimer}});
}

void objectState(const star& o, nlohmann::json& out) {
  motion(o, out);
  out.update({{"dir", o.dir}, {"fullness", o.fullness}, {"hunger", o.hunger}, {"dying", o.dying},
              {"eatTimer", o.eatTimer}, {"babyColour", o.babyColour}, {"walking", o.walking},
              {"airborne", o.airborne}, {"dialShown", o.dialShown}});
}

// Kind and state go out as their number codes. The attack clocks, runDelay and fleeCooldown are
// left out, so two enemies with equal output may still act differently on their next step.
void objectState(const enemy& o, nlohmann::json& out) {
  motion(o, out);
  out.update({{"dir", o.dir}, {"kind", o.kind}, {"state", o.state}, {"bounces", o.bounces},
              {"noBlocks", o.noBlocks}, {"airborne", o.airborne}, {"knockTime", o.knockTime}});
}

// Only the position is shared here: a block's vx and vy are not written, unlike those of the
// moving classes.
void objectState(const block& o, nlohmann::json& out) {
  position(o, out);
  out.update({{"width", o.width}, {"height", o.height}, {"type", o.type}, {"piece", o.piece},
              {"moving", o.moving}, {"hurts", o.hurts}, {"counter", o.counter}, {"frame", o.frame},
              {"angle", o.angle}});
}

void objectState(const bullet& o, nlohmann::json& out) { motion(o, out); }

void objectState(const spawn& o, nlohmann::json& out) {
  position(o, out);
  out.update({{"kind", o.kind}, {"countdown", o.countdown}, {"frame", o.frame}, {"range", o.range},
              {"enemyNear", o.enemyNear}});
}

// Unlike objectState, which adds to out, this replaces whatever out held.
void brushState(gameobject* brush, nlohmann::json& out) {
  if (!brush) {
    // No brush becomes a JSON null, which a reader can tell from an object with no class.
    out = nullptr;
    return;
  }
  // Starting from a fresh object keeps keys of an earlier brush, such as piece, from surviving
  // into this one.
  out = nlohmann::json::object();
  // static_cast checks nothing at run time, so the code from getType is what makes each cast below
  // valid.
  switch (brush->getType()) {
    case classBlock: {
      const block& b = *static_cast<block*>(brush);
      out.update({{"class", "block"}, {"type", b.type}, {"piece", b.piece}});
      break;
    }
    case classStar: out["class"] = "baby"; break;
    case classEnemy: out["class"] = "enemy"; out["kind"] = static_cast<enemy*>(brush)->kind; break;
    case classSpawn: out["class"] = "spawn"; out["kind"] = static_cast<spawn*>(brush)->kind; break;
    // Another class gets no "class" key, only the x and y added below.
    default: break;
  }
  position(*brush, out);
}
