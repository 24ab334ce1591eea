// objectstate.cpp -- placeholder dump until the objects are built.
#include "objects/objectstate.h"

#include <nlohmann/json.hpp>

#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/enemy.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"

namespace {
void basics(const gameobject& o, nlohmann::json& out) {
  out["x"] = o.x;
  out["y"] = o.y;
}
}  // namespace

void objectState(const skorvin& o, nlohmann::json& out) { basics(o, out); }
void objectState(const star& o, nlohmann::json& out) { basics(o, out); }
void objectState(const enemy& o, nlohmann::json& out) { basics(o, out); }
void objectState(const block& o, nlohmann::json& out) { basics(o, out); }
void objectState(const bullet& o, nlohmann::json& out) { basics(o, out); }
void objectState(const spawn& o, nlohmann::json& out) { basics(o, out); }
void brushState(gameobject*, nlohmann::json& out) { out = nullptr; }
