// game_session.cpp -- the running game the game benchmarks share.
#include "game_session.h"

#include "engine/enginecore.h"
#include "level/level.h"
#include "shell/gamecallbacks.h"
#include "shell/gameclass.h"

namespace benchgame {

bool startGame() {
  // Another benchmark of this run may have started the engine without the game, or stopped it.
  if (GameX.Core().CurrentMode() == EngineCore::Mode::Headless && theGame.titleImage) return true;
  gamex::HostOptions options;
  options.game = &frostmawGame;
  options.dataDir = FROSTMAW_TEST_DATA_DIR;
  return gamex::HostStart(options);
}

bool enterLevel(int32_t levelIndex) {
  if (!startGame()) return false;
  theGame.levelIndex = levelIndex;
  theGame.state = stateStageSelect;
  theGame.loadLevel(2);
  return theGame.level && theGame.state == statePlay && theGame.levelIndex == levelIndex;
}

int objectCount(int32_t levelIndex) {
  if (!startGame() || !theGame.readLevelFile(levelFileNames[levelIndex])) return -1;
  ::level* l = theGame.loadedLevel;
  const size_t count = l->blocks.size() + l->decorations.size() + l->enemies.size() +
                       l->babies.size() + l->spawns.size() + l->scales.size();
  delete l;
  theGame.loadedLevel = nullptr;
  return static_cast<int>(count);
}

int32_t largestLevel() {
  int32_t largest = 0;
  int most = -1;
  for (int32_t i = 0; i < 7; ++i) {
    const int count = objectCount(i);
    if (count > most) {
      most = count;
      largest = i;
    }
  }
  return largest;
}

}  // namespace benchgame
