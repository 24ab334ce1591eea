// gamecallbacks.cpp -- the four engine callbacks, the state dump, and the one game object.
#include <nlohmann/json.hpp>

#include "engine/gamex.h"
#include "level/level.h"
#include "level/levelstate.h"
#include "shell/gameclass.h"

gameclass theGame;

void GameInit() {
  GameX.Initialize("Frostmaw", VIDEO_ALLOWREFRESHSYNC | VIDEO_16BIT | RUN_BACKGROUND, 800, 600);
  theGame.init();
}

void GameRun() { theGame.run(); }

void GameDraw() { theGame.drawFrame(); }

void GameCleanup() {}

void GameDumpState(nlohmann::json& state) {
  nlohmann::json& g = state["game"];
  g["state"] = theGame.state;
  g["levelIndex"] = theGame.levelIndex;
  g["stateClock"] = theGame.stateClock;
  if (theGame.level) {
    levelState(*theGame.level, state["level"]);
  } else {
    state["level"] = nullptr;
  }
}
