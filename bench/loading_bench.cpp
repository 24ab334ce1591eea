// loading_bench.cpp -- the passes that start a cut-scene or a level, where a picture held back
// may have to be decoded. The goal: each under one 60 Hz period (16.7 ms).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/gamexhost.h"
#include "game_session.h"
#include "level/level.h"
#include "shell/gameclass.h"

namespace {

using Clock = std::chrono::steady_clock;

template <class Pass>
double timed(Pass pass) {
  const auto start = Clock::now();
  pass();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The outro entered with none of its pictures held, as the tally after the last level finds it:
// the pass whose frame shows its first slide.
void CutsceneStartPass(benchmark::State& state) {
  if (!benchgame::startGame()) {
    state.SkipWithError("the game does not start");
    return;
  }
  int parkedAtStart = 0;
  for (auto _ : state) {
    for (ImageX* scene : theGame.outroScenes) scene->Park();
    for (ImageX* caption : theGame.outroCaptions) caption->Park();
    parkedAtStart += theGame.outroScenes[0]->Parked() ? 1 : 0;
    theGame.outroSlide = 0;
    theGame.revealAlpha = 0;
    theGame.state = stateOutro;
    state.SetIterationTime(timed([] { gamex::HostPass(1); }));
    if (theGame.outroScenes[0]->Parked()) state.SkipWithError("the first slide was not decoded");
  }
  if (parkedAtStart != static_cast<int>(state.iterations())) state.SkipWithError("the slides were not let go");
  theGame.state = stateTitle;
}
BENCHMARK(CutsceneStartPass)->UseManualTime()->Unit(benchmark::kMillisecond);

// The stage select's pass that reads and enters a level, its first step and its first frame, each
// level of another family than the one before: levels one and three in turn.
void LevelStartPass(benchmark::State& state) {
  constexpr int32_t levels[2] = {1, 3};
  if (!benchgame::startGame()) {
    state.SkipWithError("the game does not start");
    return;
  }
  state.SetLabel(std::string(levelFileNames[levels[0]]) + " and " + levelFileNames[levels[1]] + " in turn");
  int turn = 0;
  for (auto _ : state) {
    const int32_t index = levels[turn++ % 2];
    theGame.levelIndex = index;
    theGame.state = stateStageSelect;
    state.SetIterationTime(timed([] {
      theGame.loadLevel(2);
      gamex::HostPass(1);
    }));
    if (theGame.state != statePlay || theGame.levelIndex != index) {
      state.SkipWithError("the level was not entered");
      return;
    }
  }
}
BENCHMARK(LevelStartPass)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
