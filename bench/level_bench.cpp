// level_bench.cpp -- one level step on a busy level built in code and on the busiest shipped level.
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

// Four floors of 500 blocks each across a level 25,000 wide, enemies and babies spread along them.
level* syntheticLevel() {
  std::vector<block*> blocks;
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 500; ++i) {
      block* b = placed<block>(25.0f + 50.0f * i, 400.0f + 400.0f * row);
      b->piece = i == 0 ? block::leftEnd : (i == 499 ? block::rightEnd : block::middlePiece);
      b->setType(row % 3);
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
  level* l = new level(blocks, enemies, babies, {}, {}, {}, 25000, 2000, 0, 0, &theGame, 300, 340,
                       24000, 340);
  // Among a hundred enemies the player would die within a cycle; the steps measured are play.
  l->players.front()->health = 1000;
  return l;
}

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
