// gamecallbacks.cpp -- the game's entry points, the state dump, and the one game object.
#include <nlohmann/json.hpp>

#include "engine/gamex.h"
#include "level/level.h"
#include "level/levelstate.h"
#include "objects/skorvin.h"
#include "objects/star.h"
#include "shell/gamecallbacks.h"
#include "shell/gameclass.h"

// The callbacks take no game pointer, so they reach the game through this object.
gameclass theGame;

namespace {

void GameInit() {
  // The engine is set up before init runs, so init can rely on it.
  GameX.Initialize("Frostmaw", VIDEO_ALLOWREFRESHSYNC | VIDEO_16BIT | RUN_BACKGROUND, 800, 600);
  theGame.init();
}

void GameRun() { theGame.run(); }

void GameDraw() { theGame.drawFrame(); }

// Does nothing, but the entry table below has a slot for it.
void GameCleanup() {}

// Taking the array by reference lets N be deduced, so the dump follows the array's length; a plain
// pointer would not compile.
template <class T, size_t N>
nlohmann::json array(const T (&values)[N]) {
  nlohmann::json out = nlohmann::json::array();
  for (const T& value : values) out.push_back(value);
  return out;
}

// The creatures exist only once init has run.
template <class T>
void creatureState(const T* creature, nlohmann::json& out) {
  // out refers to the entry itself: writing by key turns a fresh null entry into an object, while
  // an absent creature leaves an explicit null.
  if (creature) {
    out["x"] = creature->x;
    out["y"] = creature->y;
  } else {
    out = nullptr;
  }
}

void GameDumpState(nlohmann::json& state) {
  const gameclass& game = theGame;
  nlohmann::json& g = state["game"];
  g["pauseSnapshotTaken"] = game.pauseSnapshotTaken;
  g["editorOverlay"] = game.editorOverlay;
  g["tallyIntro"] = game.tallyIntro;
  g["pauseSoundPlayed"] = game.pauseSoundPlayed;
  g["tallyDone"] = game.tallyDone;
  g["titleChoiceMade"] = game.titleChoiceMade;
  g["levelWidth"] = game.levelWidth;
  g["levelHeight"] = game.levelHeight;
  g["stateClock"] = game.stateClock;
  g["pauseMenuSel"] = game.pauseMenuSel;
  g["stageSelCol"] = game.stageSelCol;
  g["stageSelRow"] = game.stageSelRow;
  g["titleSel"] = game.titleSel;
  g["deathMenuSel"] = game.deathMenuSel;
  g["starveMenuSel"] = game.starveMenuSel;
  g["tallyStartTick"] = game.tallyStartTick;
  g["revealAlpha"] = game.revealAlpha;
  g["captionDelay"] = game.captionDelay;
  g["introSlide"] = game.introSlide;
  g["outroSlide"] = game.outroSlide;
  g["levelIndex"] = game.levelIndex;
  g["tallyRectPos"] = array(game.tallyRectPos);
  g["savedLevel"] = game.savedLevel;
  g["savedTimes"] = array(game.savedTimes);
  g["state"] = game.state;
  creatureState(game.menuBaby, g["menuBaby"]);
  // The extra fields need their own null test: without a baby they would be read through a null
  // pointer, and writing by key would turn the null entry back into an object.
  if (game.menuBaby) {
    g["menuBaby"]["eatTimer"] = game.menuBaby->eatTimer;
    g["menuBaby"]["cutsceneDone"] = game.menuBaby->cutsceneDone;
  }
  creatureState(game.tallyPlayer, g["tallyPlayer"]);
  creatureState(game.tallyBaby, g["tallyBaby"]);
  // The key is written either way, so a reader sees null when there is no level, not a missing
  // entry.
  if (game.level) {
    levelState(*game.level, state["level"]);
  } else {
    state["level"] = nullptr;
  }
}

}  // namespace

// Aggregate-initialised, so it is ready before any static constructor runs.
const gamex::GameEntryPoints frostmawGame = {GameInit, GameRun, GameDraw, GameCleanup, GameDumpState};
