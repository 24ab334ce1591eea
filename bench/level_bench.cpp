// level_bench.cpp -- one level step on busy levels built in code and on the busiest shipped level.
// The goal: under 1/60,000 s a step.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/gamexhost.h"
#include "level/level.h"
#include "objects/block.h"
#include "objects/enemy.h"
#include "objects/skorvin.h"
#include "objects/star.h"
#include "shell/gamecallbacks.h"
#include "shell/gameclass.h"

namespace {

// The game as it runs, class-wide pictures and all; started once for every benchmark here.
void ensureGameStarted() {
  static const bool started = [] {
    gamex::HostOptions options;
    options.game = &frostmawGame;
    options.dataDir = FROSTMAW_TEST_DATA_DIR;
    return gamex::HostStart(options);
  }();
  (void)started;
}

template <class T, class... Args>
T* placed(float x, float y, Args... args) {
  T* o = new T(args...);
  o->init(&theGame);
  o->x = x;
  o->y = y;
  return o;
}

// Floors of blocks 50 apart, one under the other 400 apart, enemies and babies spread along them.
level* floorsLevel(int floors, int blocksPerFloor, int enemyCount, int babyCount) {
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
  level* l = new level(blocks, enemies, babies, {}, {}, {}, width, height, 0, 0, &theGame, 300, 340,
                       width - 1000.0f, 340);
  // Among a hundred enemies the player would die within a cycle; the steps measured are play.
  l->players.front()->health = 1000;
  return l;
}

// Four floors of 500 blocks each across a level 25,000 wide.
level* syntheticLevel() { return floorsLevel(4, 500, 100, 10); }
// 32,000 blocks: four floors 400,000 wide, or 64 floors stacked downward 25,000 wide.
level* wideLevel() { return floorsLevel(4, 8000, 100, 10); }
level* tallLevel() { return floorsLevel(64, 500, 100, 10); }

level* busiestShippedLevel() {
  return theGame.readLevelFile("levelsix.xml") ? theGame.loadedLevel : nullptr;
}

void makeCurrent(level* l) {
  theGame.level = l;
  theGame.levelWidth = l->levelWidth;
  theGame.levelHeight = l->levelHeight;
  theGame.state = statePlay;
}

void dropCurrent() {
  theGame.level->clear();
  theGame.deleteLevel();
}

void runSteps(benchmark::State& state, const std::function<level*()>& make,
              const std::function<void(level*)>& beforeStep = nullptr) {
  ensureGameStarted();
  level* l = make();
  if (!l) {
    state.SkipWithError("no level to step");
    return;
  }
  makeCurrent(l);
  int steps = 0, restarts = 0;
  for (auto _ : state) {
    if (beforeStep) beforeStep(theGame.level);
    theGame.level->update();
    // A fresh level now and then keeps the babies fed and the enemies near where they began;
    // a death or a starving baby, which would end the play, brings one at once.
    if (++steps % 600 == 0 || theGame.state != statePlay) {
      state.PauseTiming();
      if (theGame.state != statePlay) ++restarts;
      dropCurrent();
      makeCurrent(make());
      state.ResumeTiming();
    }
  }
  dropCurrent();
  state.counters["lost"] = restarts;
}

void LevelUpdateSynthetic(benchmark::State& state) { runSteps(state, syntheticLevel); }
BENCHMARK(LevelUpdateSynthetic)->Unit(benchmark::kMicrosecond);

void LevelUpdateWide(benchmark::State& state) { runSteps(state, wideLevel); }
BENCHMARK(LevelUpdateWide)->Unit(benchmark::kMicrosecond);

void LevelUpdateTall(benchmark::State& state) { runSteps(state, tallLevel); }
BENCHMARK(LevelUpdateTall)->Unit(benchmark::kMicrosecond);

// The synthetic level with every block visited in every step, as the editor's steps visit them.
void LevelUpdateSyntheticEveryBlock(benchmark::State& state) {
  runSteps(state, [] {
    level* l = syntheticLevel();
    l->walkEveryBlock = true;
    return l;
  });
}
BENCHMARK(LevelUpdateSyntheticEveryBlock)->Unit(benchmark::kMicrosecond);

// The same with one enemy always in flight, so that every step sweeps it against every block.
void keepOneThrown(level* l) {
  enemy* e = l->enemies.empty() ? nullptr : l->enemies.front();
  if (!e || (e->state == enemy::thrown && !e->noBlocks)) return;
  e->state = enemy::thrown;
  e->noBlocks = false;
  e->bounces = 2;
  e->airborne = true;
  e->vx = 7;
  e->vy = -6;
}

void LevelUpdateSyntheticThrown(benchmark::State& state) {
  runSteps(state, syntheticLevel, keepOneThrown);
}
BENCHMARK(LevelUpdateSyntheticThrown)->Unit(benchmark::kMicrosecond);

void LevelUpdateBusiestShipped(benchmark::State& state) {
  state.SetLabel("levelsix.xml");
  runSteps(state, busiestShippedLevel);
}
BENCHMARK(LevelUpdateBusiestShipped)->Unit(benchmark::kMicrosecond);

}  // namespace
