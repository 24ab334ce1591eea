// levelstate.cpp -- placeholder dump until the level is built.
#include "level/levelstate.h"

#include <nlohmann/json.hpp>

#include "level/level.h"

void levelState(level& l, nlohmann::json& out) {
  out["tick"] = l.tick;
  out["time"] = l.time;
}
