// soak_checks.cpp -- the soak's invariants over the game object, its level, the dump and its files.
#include "soak_checks.h"

#include <tinyxml.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "engine/gamexhost.h"
#include "level/level.h"
#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/enemy.h"
#include "objects/scale.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"
#include "shell/gameclass.h"

namespace soak {

namespace {

// The editor's camera scrolls 5 pixels a step for as long as the mouse rests at an edge, and
// objects can be placed wherever it has gone: far, but never this far in one episode.
constexpr float positionLimit = 1.0e6f;
// Thrown enemies are the fastest things in the game, at a few tens of pixels a step.
constexpr float speedLimit = 1000.0f;

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char* fmt, ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  return text;
}

bool onScreenWithLevel(int32_t state) {
  switch (state) {
    case statePlay: case stateLevelComplete: case stateTally: case statePause:
    case stateDeath: case stateStarved:
      return true;
    default:
      return false;
  }
}

bool knownState(int32_t state) {
  return onScreenWithLevel(state) || state == stateTitle || state == stateIntro ||
         state == stateOutro || state == stateStageSelect;
}

// Nothing stops a baby that has dropped out of the bottom of the level (the editor can erase the
// floor under it, or place it below): it falls, ever faster, for as long as the level lasts.
template <class T>
bool fallingForEver(const T* o, float levelHeight) {
  // The type test lets only star through, so for the other object types this is false wherever
  // they are. A baby below the level that rests or rises stays under the usual limits.
  return std::is_same_v<T, star> && o->y > levelHeight && o->vy > 0;
}

// Goes through one list and returns the first fault it meets. The order matters: null before any
// field is read, then finite values, then the limits.
template <class T>
std::string checkObjects(const std::vector<T*>& list, const char* name, float levelHeight) {
  for (size_t i = 0; i < list.size(); ++i) {
    const T* o = list[i];
    if (!o) return format("%s %zu is null", name, i);
    const float values[] = {o->x, o->y, o->vx, o->vy};
    for (float v : values) {
      if (!std::isfinite(v)) return format("%s %zu has a value that is not finite", name, i);
    }
    // Skips both limits, but only after the finite test, so a falling baby whose speed has grown
    // to infinity still fails.
    if (fallingForEver(o, levelHeight)) continue;
    if (std::fabs(o->x) > positionLimit || std::fabs(o->y) > positionLimit) {
      return format("%s %zu is at (%g, %g), out of all bounds", name, i, o->x, o->y);
    }
    if (std::fabs(o->vx) > speedLimit || std::fabs(o->vy) > speedLimit) {
      return format("%s %zu moves at (%g, %g) pixels a step", name, i, o->vx, o->vy);
    }
  }
  return {};
}

// A number of the dump, wherever it sits, that is not finite; the path of the first one found.
bool findNonFinite(const nlohmann::json& j, std::string& path) {
  // Integers, strings, booleans and null cannot hold such a value, so only floating-point leaves
  // are tested. A bad leaf leaves path empty for its parents to fill.
  if (j.is_number_float()) return !std::isfinite(j.get<double>());
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      if (findNonFinite(it.value(), path)) {
        // The path grows from the inside out as the calls return: "fullness", then "1.fullness",
        // "babies.1.fullness" and last "level.babies.1.fullness". The empty case keeps a dot off
        // the end.
        path = it.key() + (path.empty() ? "" : "." + path);
        return true;
      }
    }
  }
  if (j.is_array()) {
    for (size_t i = 0; i < j.size(); ++i) {
      if (findNonFinite(j[i], path)) {
        path = std::to_string(i) + (path.empty() ? "" : "." + path);
        return true;
      }
    }
  }
  return false;
}

// Clears ok on an attribute that is missing or not a number and never sets it, so one flag can
// cover several reads in a row. The value is then 0, which callers must not take for a real one
// without looking at ok.
int intAttribute(const TiXmlElement* e, const char* name, bool& ok) {
  int value = 0;
  if (e->QueryIntAttribute(name, &value) != TIXML_SUCCESS) ok = false;
  return value;
}

}  // namespace

std::string checkScreen(const gameclass& game) {
  const int32_t state = game.state;
  if (!knownState(state)) return format("the game is in state %d, which no screen has", state);
  if (onScreenWithLevel(state) && !game.level) return format("state %d shows no level", state);
  if (!onScreenWithLevel(state) && game.level) {
    return format("state %d still holds a level", state);
  }
  if (game.levelIndex < 0 || game.levelIndex > 6) {
    return format("level index %d", game.levelIndex);
  }
  // Tested in every state, not just while the menu is shown, so a selection left out of range is
  // found early. count is the number of entries: the pause menu's 3 allow 0, 1 and 2.
  const struct { const char* name; int32_t value, count; } menus[] = {
      {"title selection", game.titleSel, 2},    {"pause selection", game.pauseMenuSel, 3},
      {"death selection", game.deathMenuSel, 2}, {"starvation selection", game.starveMenuSel, 2},
      {"stage row", game.stageSelRow, 4},        {"stage column", game.stageSelCol, 2},
  };
  for (const auto& menu : menus) {
    if (menu.value < 0 || menu.value >= menu.count) {
      return format("%s is %d, outside its %d entries", menu.name, menu.value, menu.count);
    }
  }
  if (!std::isfinite(game.stateClock)) return "the state clock is not finite";
  const int cps = GameX.cyclesPerSecond;
  if (cps != 60 && !(cps == 20 && state == statePlay)) {
    return format("%d steps a second in state %d", cps, state);
  }
  return {};
}

size_t objectCount(const level& l) {
  return l.bullets.size() + l.babies.size() + l.players.size() + l.blocks.size() +
         l.decorations.size() + l.enemies.size() + l.spawns.size() + l.scales.size();
}

std::string checkLevel(const level& l, size_t objectLimit) {
  // Must stay ahead of the rest: players.front() below needs a list that is not empty.
  if (l.players.size() != 1) return format("the level has %zu players", l.players.size());
  if (!l.brush) return "the level has no editor brush";
  std::string failed;
  // Each || runs the next check only while failed is still empty, so the first message is the one
  // returned. These checks also rule out null pointers, which the code below relies on when it
  // reads the player and the babies.
  if (!(failed = checkObjects(l.players, "player", l.levelHeight)).empty() ||
      !(failed = checkObjects(l.babies, "baby", l.levelHeight)).empty() ||
      !(failed = checkObjects(l.enemies, "enemy", l.levelHeight)).empty() ||
      !(failed = checkObjects(l.blocks, "block", l.levelHeight)).empty() ||
      !(failed = checkObjects(l.decorations, "decoration", l.levelHeight)).empty() ||
      !(failed = checkObjects(l.bullets, "bullet", l.levelHeight)).empty() ||
      !(failed = checkObjects(l.spawns, "spawn", l.levelHeight)).empty()) {
    return failed;
  }
  const float camera[] = {l.cameraX, l.cameraY, l.time};
  for (float v : camera) {
    if (!std::isfinite(v)) return "the camera or the level clock is not finite";
  }
  const skorvin* p = l.players.front();
  if (p->health < 0 || p->health > 5) return format("the player has %d hearts", p->health);
  if (p->heartsLost < 0 || p->heartsLost > 5) {
    return format("the HUD shows %d hearts lost", p->heartsLost);
  }
  if (p->holding) {
    // Compares addresses only and never reads through heldEnemy, so it works even when that enemy
    // has been deleted. A null heldEnemy fails here too, as the list holds no null.
    if (std::find(l.enemies.begin(), l.enemies.end(), p->heldEnemy) == l.enemies.end()) {
      return "the player carries an enemy that is not in the level";
    }
  } else if (p->heldEnemy) {
    return "the player points at an enemy without holding it";
  }
  for (size_t i = 0; i < l.babies.size(); ++i) {
    const float f = l.babies[i]->fullness;
    // Written as a negated range so that NaN fails, since every such comparison with NaN is false.
    // fullness may dip to -0.01 but not pass 1: 1.5 is reported.
    if (!(f >= -0.01f && f <= 1.0f)) return format("baby %zu is %g full", i, f);
  }
  if (!l.babies.empty() &&
      (l.radarTarget < 0 || l.radarTarget >= static_cast<int32_t>(l.babies.size()))) {
    return format("the radar points at baby %d of %zu", l.radarTarget, l.babies.size());
  }
  if (!(l.fadeCounter >= 0.0f && l.fadeCounter <= 2.0f)) {
    return format("the fade counter is %g", l.fadeCounter);
  }
  const size_t count = objectCount(l);
  if (count > objectLimit) {
    return format("the level holds %zu objects, more than the %zu it may have", count, objectLimit);
  }
  return {};
}

// The dump must be taken with no step run since, or the state, step counter and list sizes may
// differ without a fault. A key that is missing makes at() throw instead of returning a message.
std::string checkDump(const nlohmann::json& dump, const gameclass& game) {
  std::string path;
  if (findNonFinite(dump, path)) return "the state dump's " + path + " is not finite";
  if (dump.at("game").at("state").get<int>() != game.state) return "the dump's state differs";
  if (dump.at("engine").at("runCounter").get<int>() != GameX.runCounter) {
    return "the dump's step counter differs";
  }
  const nlohmann::json& l = dump.at("level");
  if (!game.level) return l.is_null() ? std::string() : "the dump shows a level the game has not";
  if (l.is_null()) return "the dump shows no level";
  const struct { const char* name; size_t count; } lists[] = {
      {"players", game.level->players.size()}, {"babies", game.level->babies.size()},
      {"enemies", game.level->enemies.size()}, {"blocks", game.level->blocks.size()},
      {"bullets", game.level->bullets.size()}, {"spawns", game.level->spawns.size()},
  };
  for (const auto& list : lists) {
    if (l.at(list.name).size() != list.count) {
      return format("the dump lists %zu %s of %zu", l.at(list.name).size(), list.name, list.count);
    }
  }
  return {};
}

// previous is both the yardstick and the result: it is filled from the file as the checks pass, so
// the same object must be handed in on every call for one user directory.
std::string checkSave(const std::string& userDir, SavedProgress& previous) {
  namespace fs = std::filesystem;
  for (const fs::directory_entry& entry : fs::directory_iterator(userDir)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("save.xml.broken", 0) == 0) {
      return "the game moved its own save aside as " + name;
    }
  }
  const std::string path = (fs::path(userDir) / "save.xml").string();
  TiXmlDocument doc(path.c_str());
  if (!doc.LoadFile()) return format("save.xml does not parse: %s", doc.ErrorDesc());
  const TiXmlElement* save = doc.FirstChildElement("Save");
  if (!save) return "save.xml has no Save element";
  bool ok = true;
  const int level = intAttribute(save, "level", ok);
  // A missing level attribute reads as 0, a valid stage, so ok has to be tested as well as the
  // range.
  if (!ok || level < 0 || level > 6) return format("save.xml saves stage %d", level);
  if (level < previous.level) {
    return format("the saved stage went down from %d to %d", previous.level, level);
  }
  long times[6] = {};
  int found = 0;
  for (const TiXmlElement* e = doc.FirstChildElement("LevelTime"); e;
       e = e->NextSiblingElement("LevelTime"), ++found) {
    const int stage = intAttribute(e, "level", ok);
    const int time = intAttribute(e, "time", ok);
    // Entries must come in stage order with no gap or repeat. found counts those already read, so
    // after stages 1 and 2 the next must be 3, and a second 2 fails.
    if (!ok || stage != found + 1 || time < 0) {
      return format("save.xml's best time %d reads stage %d time %d", found + 1, stage, time);
    }
    // A seventh entry is counted but not stored, as the array has six places; the count below then
    // fails.
    if (found < 6) times[found] = time;
  }
  if (found != 6) return format("save.xml holds %d best times", found);
  for (int i = 0; i < 6; ++i) {
    // Lower is better: after 500 a 400 or another 500 passes and 600 fails. While previous.level
    // is -1 there is nothing to compare, and the loop only stores.
    if (previous.level >= 0 && times[i] > previous.times[i]) {
      return format("stage %d's best time got worse: %ld to %ld", i + 1, previous.times[i],
                    times[i]);
    }
    previous.times[i] = times[i];
  }
  // Set after the loop, because the loop reads the old value to tell the first check from later
  // ones.
  previous.level = level;
  return {};
}

std::string checkExport(const std::string& path, const level& l) {
  TiXmlDocument doc(path.c_str());
  if (!doc.LoadFile()) return format("the exported level does not parse: %s", doc.ErrorDesc());
  const TiXmlElement* wide = doc.FirstChildElement("Skorvin");
  if (!wide) return "the exported level has no Skorvin element";
  bool ok = true;
  const int width = intAttribute(wide, "levelWidth", ok);
  const int height = intAttribute(wide, "levelHeight", ok);
  intAttribute(wide, "positionX", ok);
  intAttribute(wide, "positionY", ok);
  if (!ok) return "the exported level's Skorvin element lacks a size or a position";
  // The level's float sizes are cut to whole numbers before the comparison, so a fraction of a
  // pixel is no mismatch.
  if (width != static_cast<int>(l.levelWidth) || height != static_cast<int>(l.levelHeight)) {
    return format("the exported level is %d x %d, the level %g x %g", width, height, l.levelWidth,
                  l.levelHeight);
  }
  return {};
}

}  // namespace soak
