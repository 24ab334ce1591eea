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
    if (theGame.outroScenes[0]->Parked()) state.SkipWithError("the first slide is not held");
  }
  if (parkedAtStart != static_cast<int>(state.iterations())) state.SkipWithError("the slides were not let go");
  theGame.state = stateTitle;
}
BENCHMARK(CutsceneStartPass)->UseManualTime()->Unit(benchmark::kMillisecond);

// The pass that reads and enters level three, its first step and its first frame: the first level of
// the second family. Arg 1: after a second of level two, as the campaign comes to it; arg 0: after a
// second of the title that a level was left for, as the stage select comes to it.
void LevelStartPass(benchmark::State& state) {
  constexpr int32_t before = 2, entered = 3;
  const bool campaign = state.range(0) == 1;
  if (!benchgame::startGame()) {
    state.SkipWithError("the game does not start");
    return;
  }
  state.SetLabel(std::string(levelFileNames[entered]) + (campaign ? " after " + std::string(levelFileNames[before])
                                                                    : " from the title"));
  for (auto _ : state) {
    state.PauseTiming();
    if (campaign) {
      benchgame::enterLevel(before);
      for (int i = 0; i < 60; ++i) gamex::HostPass(1);
    } else {
      theGame.leaveLevel();
      theGame.state = stateTitle;
      for (int i = 0; i < 60; ++i) gamex::HostPass(1);
    }
    theGame.levelIndex = entered;
    theGame.state = stateStageSelect;
    state.ResumeTiming();
    state.SetIterationTime(timed([] {
      theGame.loadLevel(2);
      gamex::HostPass(1);
    }));
    if (theGame.state != statePlay || theGame.levelIndex != entered) {
      state.SkipWithError("the level was not entered");
      return;
    }
  }
}
BENCHMARK(LevelStartPass)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
