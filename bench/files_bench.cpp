// files_bench.cpp -- reading the largest shipped level file and building its level, and rewriting
// the progress file; the goal for each is under one 60 Hz period (16.7 ms).
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <string>

#include "engine/gamexhost.h"
#include "level/level.h"
#include "shell/gamecallbacks.h"
#include "shell/gameclass.h"

namespace {

// The started game, with every class-wide picture loaded, as a level switch finds it.
bool startGame() {
  static bool started = [] {
    gamex::HostOptions options;
    options.game = &frostmawGame;
    options.dataDir = FROSTMAW_TEST_DATA_DIR;
    return gamex::HostStart(options);
  }();
  return started;
}

const char* largestLevelFile() {
  const char* largest = levelFileNames[0];
  off_t most = -1;
  for (const char* name : levelFileNames) {
    struct stat info;
    std::string path = GameX.ResolveReadPath(name);
    if (!path.empty() && stat(path.c_str(), &info) == 0 && info.st_size > most) {
      most = info.st_size;
      largest = name;
    }
  }
  return largest;
}

void BM_ReadLargestLevel(benchmark::State& state) {
  startGame();
  const char* name = largestLevelFile();
  state.SetLabel(name);
  for (auto _ : state) {
    if (!theGame.readLevelFile(name)) {
      state.SkipWithError("the level file cannot be read");
      break;
    }
    delete theGame.loadedLevel;
    theGame.loadedLevel = nullptr;
  }
}
BENCHMARK(BM_ReadLargestLevel)->Unit(benchmark::kMillisecond);

// The whole switch the R key makes: read, dispose of the old level, start the new one.
void BM_RestartLargestLevel(benchmark::State& state) {
  startGame();
  const char* name = largestLevelFile();
  state.SetLabel(name);
  for (int i = 0; i < 7; ++i) {
    if (levelFileNames[i] == name) theGame.levelIndex = i;
  }
  theGame.state = stateStageSelect;
  theGame.loadLevel(2);
  for (auto _ : state) theGame.loadLevel(0);
  theGame.level->clear();
  theGame.deleteLevel();
}
BENCHMARK(BM_RestartLargestLevel)->Unit(benchmark::kMillisecond);

// The level-complete screen rewrites "save.xml" on every step: read, update, write, sync, rename.
void BM_SaveProgressEveryStep(benchmark::State& state) {
  startGame();
  theGame.state = stateStageSelect;
  theGame.levelIndex = 3;
  theGame.loadLevel(2);
  theGame.level->time = 100.5f;
  for (auto _ : state) theGame.saveProgress();
  theGame.level->clear();
  theGame.deleteLevel();
}
BENCHMARK(BM_SaveProgressEveryStep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
