// game_session.cpp -- the running game the game benchmarks share.
#include "game_session.h"

#include <vector>

#include "engine/enginecore.h"
#include "level/level.h"
#include "objects/block.h"
#include "objects/enemy.h"
#include "objects/skorvin.h"
#include "objects/star.h"
#include "shell/gamecallbacks.h"
#include "shell/gameclass.h"

namespace {

template <class T, class... Args>
T* placed(float x, float y, Args... args) {
  T* o = new T(args...);
  o->init(&theGame);
  o->x = x;
  o->y = y;
  return o;
}

}  // namespace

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

// Floors of blocks 50 apart, one under the other 400 apart, enemies and babies spread along them.
::level* floorsLevel(int floors, int blocksPerFloor, int enemyCount, int babyCount) {
  const float width = 50.0f * blocksPerFloor, height = 400.0f * floors + 400.0f;
  std::vector<block*> blocks;
  for (int row = 0; row < floors; ++row) {
    for (int i = 0; i < blocksPerFloor; ++i) {
      block* b = placed<block>(25.0f + 50.0f * i, 400.0f + 400.0f * row);
      b->piece = i == 0 ? block::leftEnd
                        : (i == blocksPerFloor - 1 ? block::rightEnd : block::middlePiece);
      b->setType(row % 3);
      b->width = 50;
      b->height = 50;
      blocks.push_back(b);
    }
  }
  // Spread along the floors' length, the enemies over the floors in turn, the babies on the top.
  const float spread = blocksPerFloor / 500.0f;
  std::vector<enemy*> enemies;
  for (int i = 0; i < enemyCount; ++i) {
    enemies.push_back(
        placed<enemy>(125.0f + 240.0f * spread * i, 350.0f + 400.0f * (i % floors), i % 6));
  }
  std::vector<star*> babies;
  for (int i = 0; i < babyCount; ++i) {
    babies.push_back(placed<star>(1000.0f + 2300.0f * spread * i, 340.0f));
  }
  ::level* l = new ::level(blocks, enemies, babies, {}, {}, {}, width, height, 0, 0, &theGame, 300, 340,
                       width - 1000.0f, 340);
  // Among a hundred enemies the player would die within a cycle; the steps measured are play.
  l->players.front()->health = 1000;
  return l;
}

// Four floors of 500 blocks each across a level 25,000 wide.
::level* syntheticLevel() { return floorsLevel(4, 500, 100, 10); }
// 32,000 blocks: four floors 400,000 wide, or 64 floors stacked downward 25,000 wide.
::level* wideLevel() { return floorsLevel(4, 8000, 100, 10); }
::level* tallLevel() { return floorsLevel(64, 500, 100, 10); }

::level* busiestShippedLevel() {
  return theGame.readLevelFile("levelsix.xml") ? theGame.loadedLevel : nullptr;
}

void makeCurrent(::level* l) {
  theGame.level = l;
  theGame.levelWidth = l->levelWidth;
  theGame.levelHeight = l->levelHeight;
  theGame.state = statePlay;
}

void dropCurrent() {
  theGame.level->clear();
  theGame.deleteLevel();
}

}  // namespace benchgame
