// level_bench.cpp -- one level step on a busy level built in code: 2,000 blocks, 100 enemies, 10 babies.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/gamex.h"
#include "level/level.h"
#include "objects/block.h"
#include "objects/enemy.h"
#include "objects/star.h"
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

// Four floors of 500 blocks each across a level 25,000 wide, enemies and babies spread along them.
level* busyLevel() {
  std::vector<block*> blocks;
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 500; ++i) {
      block* b = placed<block>(25.0f + 50.0f * i, 400.0f + 400.0f * row);
      b->setType(row % 3);
      b->piece = i == 0 ? block::leftEnd : (i == 499 ? block::rightEnd : block::middlePiece);
      b->width = 50;
      b->height = 50;
      blocks.push_back(b);
    }
  }
  std::vector<enemy*> enemies;
  for (int i = 0; i < 100; ++i) {
    enemies.push_back(placed<enemy>(125.0f + 240.0f * i, 350.0f + 400.0f * (i % 4), i % 6));
  }
  std::vector<star*> babies;
  for (int i = 0; i < 10; ++i) babies.push_back(placed<star>(1000.0f + 2300.0f * i, 340.0f));
  return new level(blocks, enemies, babies, {}, {}, {}, 25000, 2000, 0, 0, &theGame, 300, 340,
                   24000, 340);
}

void useLevel(level* l) {
  theGame.level = l;
  theGame.levelWidth = l->levelWidth;
  theGame.levelHeight = l->levelHeight;
}

void dropLevel() {
  theGame.level->clear();
  delete theGame.level;
  theGame.level = nullptr;
}

void LevelUpdateSynthetic(benchmark::State& state) {
  gamex::HostOptions options;
  options.runGameInit = false;
  gamex::HostStart(options);
  theGame.state = statePlay;
  useLevel(busyLevel());
  int steps = 0;
  for (auto _ : state) {
    theGame.level->update();
    // A fresh level now and then keeps the babies fed and the enemies where they started.
    if (++steps % 600 == 0) {
      state.PauseTiming();
      dropLevel();
      useLevel(busyLevel());
      state.ResumeTiming();
    }
  }
  dropLevel();
  gamex::HostStop();
}
BENCHMARK(LevelUpdateSynthetic)->Unit(benchmark::kMicrosecond);

}  // namespace
