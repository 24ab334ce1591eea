// levelstate.cpp -- the level's fields and lists as JSON, for the headless runner's state dump.
#include "level/levelstate.h"

#include <nlohmann/json.hpp>

#include "level/level.h"
#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/enemy.h"
#include "objects/objectstate.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"

namespace {

// Entries keep the list's current order, which is not the order of creation: updateList fills a
// deleted object's place with the last one.
template <class T>
nlohmann::json listState(const std::vector<T*>& list) {
  // A default json value is null, so starting from an array makes an empty list come out as [].
  nlohmann::json out = nlohmann::json::array();
  for (const T* object : list) {
    nlohmann::json entry = nlohmann::json::object();
    objectState(*object, entry);
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

// The level is taken non-const because talkingTips is not a const method. Here out must be null or
// an object, since indexing another JSON type by key throws; keys already present are overwritten.
void levelState(level& l, nlohmann::json& out) {
  out["tick"] = l.tick;
  out["time"] = l.time;
  out["cameraX"] = l.cameraX;
  out["cameraY"] = l.cameraY;
  out["levelWidth"] = l.levelWidth;
  out["levelHeight"] = l.levelHeight;
  out["sangPositionX"] = l.sangPositionX;
  out["sangPositionY"] = l.sangPositionY;
  out["complete"] = l.complete;
  out["finished"] = l.finished;
  out["fadeCounter"] = l.fadeCounter;
  out["babyCount"] = l.babyCount;
  out["radarTarget"] = l.radarTarget;
  out["tabDelay"] = l.tabDelay;
  out["clickDelay"] = l.clickDelay;
  out["keyDelay"] = l.keyDelay;
  out["background"] = l.background;
  out["music"] = l.music;
  out["fedSoundPlayed"] = l.fedSoundPlayed;
  out["tutorial"] = l.tutorial;
  // Worked out from the player's position at this moment, not stored. Tips count from 1, and
  // outside the tutorial or without players the list is empty.
  out["talkingTips"] = l.talkingTips();
  out["eraseMode"] = l.eraseMode;
  out["decorationMode"] = l.decorationMode;
  out["players"] = listState(l.players);
  out["babies"] = listState(l.babies);
  out["enemies"] = listState(l.enemies);
  out["blocks"] = listState(l.blocks);
  out["decorations"] = listState(l.decorations);
  out["bullets"] = listState(l.bullets);
  out["spawns"] = listState(l.spawns);
  // Indexing creates the entry as null first, and brushState receives a reference to fill in
  // place.
  brushState(l.brush, out["brush"]);
}
