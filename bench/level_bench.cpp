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
#include "game_session.h"

namespace {

using benchgame::busiestShippedLevel;
using benchgame::dropCurrent;
using benchgame::makeCurrent;
using benchgame::syntheticLevel;
using benchgame::tallLevel;
using benchgame::wideLevel;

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
