// game_frame_bench.cpp -- one play frame of each shipped level, drawn through GameDraw by the
// software renderer at the view of the level that costs most to draw. The goals: under a tenth of
// the 60 Hz period, and the worst at most 0.7 of one full-screen blended blit in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/gamexhost.h"
#include "game_session.h"
#include "level/level.h"
#include "objects/skorvin.h"
#include "shell/gameclass.h"

namespace {

// Camera positions a fifth of a view apart in x and a sixth in y, edges included.
constexpr float strideX = 160, strideY = 100;

struct View {
  float cameraX = 0, cameraY = 0;
  double seconds = -1;  // the cheapest of a few draws of it
};

std::vector<float> cameraStops(float viewSide, float levelSide, float stride) {
  const float last = std::min(0.0f, viewSide - levelSide);
  std::vector<float> stops;
  for (float c = 0; c > last; c -= stride) stops.push_back(c);
  stops.push_back(last);
  return stops;
}

// A fresh copy of the level with the player at the centre of the view, where the play camera
// holds still, and one step run so that what the view shows is brought up to date as in play.
bool showView(int32_t levelIndex, float cameraX, float cameraY) {
  if (!benchgame::enterLevel(levelIndex)) return false;
  level* l = theGame.level;
  skorvin* p = l->players.front();
  l->cameraX = cameraX;
  l->cameraY = cameraY;
  p->x = GameX.screenWidth / 2 - cameraX;
  p->y = GameX.screenHeight / 2 - cameraY;
  gamex::HostStep();
  return theGame.state == statePlay && theGame.level;
}

double threadSeconds() {
  timespec now;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec + now.tv_nsec * 1e-9;
}

// Processor time: other work on the machine that takes the processor away is not counted.
double drawSeconds() {
  const double start = threadSeconds();
  gamex::HostDraw();
  return threadSeconds() - start;
}

// The noise that is left only ever adds, so the cheapest of a few draws is the view's own cost.
double frameSeconds(int draws) {
  double least = drawSeconds();
  for (int i = 1; i < draws; ++i) least = std::min(least, drawSeconds());
  return least;
}

// Each pass draws every view once, so a slow spell of the machine falls on many views alike, and
// each view keeps its cheapest draw; the costliest few are then settled with many more passes.
void measureInPasses(int32_t levelIndex, std::vector<View>& views, int passes) {
  for (View& v : views) v.seconds = 1e9;
  for (int pass = 0; pass < passes; ++pass) {
    for (View& v : views) {
      if (showView(levelIndex, v.cameraX, v.cameraY)) v.seconds = std::min(v.seconds, frameSeconds(2));
    }
  }
  std::sort(views.begin(), views.end(), [](const View& a, const View& b) { return a.seconds > b.seconds; });
}

View findHeaviestView(int32_t levelIndex) {
  std::vector<View> views;
  if (!benchgame::enterLevel(levelIndex)) return {};
  const float width = theGame.level->levelWidth, height = theGame.level->levelHeight;
  for (float cameraY : cameraStops(static_cast<float>(GameX.screenHeight), height, strideY)) {
    for (float cameraX : cameraStops(static_cast<float>(GameX.screenWidth), width, strideX)) {
      if (showView(levelIndex, cameraX, cameraY)) views.push_back({theGame.level->cameraX, theGame.level->cameraY});
    }
  }
  measureInPasses(levelIndex, views, 4);
  views.resize(std::min<size_t>(views.size(), 8));
  measureInPasses(levelIndex, views, 25);
  return views.empty() ? View() : views.front();
}

// Found once a run: repetitions then measure the same view.
const View& heaviestView(int32_t levelIndex) {
  static std::map<int32_t, View> found;
  auto it = found.find(levelIndex);
  if (it == found.end()) it = found.emplace(levelIndex, findHeaviestView(levelIndex)).first;
  return it->second;
}

void PlayFrame(benchmark::State& state, int32_t levelIndex) {
  const View& view = heaviestView(levelIndex);
  if (view.seconds < 0 || !showView(levelIndex, view.cameraX, view.cameraY)) {
    state.SkipWithError("the level cannot be played");
    return;
  }
  state.SetLabel(std::string(levelFileNames[levelIndex]) + " camera x " +
                 std::to_string(static_cast<int>(view.cameraX)) + " y " +
                 std::to_string(static_cast<int>(view.cameraY)));
  for (auto _ : state) gamex::HostDraw();
}

// A level built in code, in play at its start: one step brings what is active up to date. What the
// frame costs must not grow with the blocks the level holds out of view.
void PlayFrameBuilt(benchmark::State& state, level* (*make)()) {
  if (!benchgame::startGame()) {
    state.SkipWithError("the game cannot start");
    return;
  }
  benchgame::makeCurrent(make());
  gamex::HostStep();
  if (theGame.state != statePlay || !theGame.level) {
    state.SkipWithError("the level cannot be played");
    return;
  }
  for (auto _ : state) gamex::HostDraw();
  benchgame::dropCurrent();
}

// The yardstick, measured beside the frames: one 32-bit picture with an alpha plane blended over the
// whole screen.
void BlendedScreenBlit(benchmark::State& state) {
  if (!benchgame::startGame()) {
    state.SkipWithError("the game cannot start");
    return;
  }
  static ImageX* picture = [] {
    auto* image = new ImageX();
    image->Size(GameX.screenWidth, GameX.screenHeight, 0);
    GameX.SetDrawDestination(image);
    GameX.SetDrawColor(ColorX{120, 200, 90, 160});
    GameX.FillRect(0, 0, GameX.screenWidth, GameX.screenHeight);
    GameX.SetDrawDestination(VIEWPORT);
    return image;
  }();
  for (auto _ : state) {
    gamex::HostSetDrawingPhase(true);
    GameX.DrawImage(picture, 0, 0);
    gamex::HostSetDrawingPhase(false);
  }
}

const bool registered = [] {
  benchmark::RegisterBenchmark("BlendedScreenBlit", BlendedScreenBlit)->Unit(benchmark::kMillisecond);
  const std::pair<const char*, level* (*)()> built[] = {{"PlayFrameBuilt/synthetic", benchgame::syntheticLevel},
                                                         {"PlayFrameBuilt/wide", benchgame::wideLevel},
                                                         {"PlayFrameBuilt/tall", benchgame::tallLevel}};
  for (const auto& [name, make] : built) {
    benchmark::RegisterBenchmark(name, PlayFrameBuilt, make)->Unit(benchmark::kMillisecond);
  }
  for (int32_t i = 0; i < 7; ++i) {
    benchmark::RegisterBenchmark(("PlayFrame/" + std::string(levelFileNames[i])).c_str(), PlayFrame, i)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
