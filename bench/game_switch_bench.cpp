// game_switch_bench.cpp -- the level switch a player makes with R in the largest shipped level:
// the whole pass that restarts it, step and first frame. The goal: under one 60 Hz period (16.7 ms).
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/gamexhost.h"
#include "game_session.h"
#include "level/level.h"
#include "shell/gameclass.h"

namespace {

using Clock = std::chrono::steady_clock;

void RestartPassLargestLevel(benchmark::State& state) {
  const int32_t largest = benchgame::largestLevel();
  if (!benchgame::enterLevel(largest)) {
    state.SkipWithError("the largest level cannot be played");
    return;
  }
  state.SetLabel(levelFileNames[largest]);
  // A little play first, so the level left behind is one in motion.
  for (int i = 0; i < 30; ++i) gamex::HostPass(1);
  int restarts = 0;
  for (auto _ : state) {
    gamex::HostSetKey(DIK_R, true);
    const auto start = Clock::now();
    gamex::HostPass(1);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    // The restarted level has not stepped yet.
    if (theGame.state == statePlay && theGame.level->tick == 0) ++restarts;
    gamex::HostSetKey(DIK_R, false);
    // R counts once per press: a pass with it up before the next.
    gamex::HostPass(1);
  }
  if (restarts != static_cast<int>(state.iterations())) state.SkipWithError("a pass with R did not restart the level");
}
BENCHMARK(RestartPassLargestLevel)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
