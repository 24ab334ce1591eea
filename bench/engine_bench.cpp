// engine_bench.cpp -- the engine's own cost: an empty pass, and sprite draws through GameX compared
// with the same draws issued straight to SDL's renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <vector>

#include "engine/enginecore.h"

namespace {

constexpr int spriteCount = 1000;
constexpr int spriteSide = 32;

// The engine headless, with one sprite loaded from a picture made here.
class EngineOnly {
 public:
  EngineOnly() {
    gamex::HostOptions options;
    gamex::HostStart(options);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, spriteSide, spriteSide, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < spriteSide; ++y) {
      auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
      for (int x = 0; x < spriteSide; ++x) {
        const int dx = x - spriteSide / 2, dy = y - spriteSide / 2;
        row[x] = dx * dx + dy * dy < spriteSide * spriteSide / 4 ? 0xFFE0F0FFu : 0x00000000u;
      }
    }
    SDL_SaveBMP(s, GameX.UserPath("sprite.bmp").c_str());
    SDL_FreeSurface(s);
    sprite.Load("sprite.bmp", 1);
    for (int i = 0; i < spriteCount; ++i) {
      positions.push_back({static_cast<float>((i * 37) % 800), static_cast<float>((i * 53) % 600)});
    }
  }
  ~EngineOnly() { gamex::HostStop(); }

  ImageX sprite;
  std::vector<SDL_FPoint> positions;
};

void EmptyPass(benchmark::State& state) {
  EngineOnly engine;
  int runCounter = 0;
  const int cyclesPerSecond = 60;
  PerformanceClock clock;
  EngineCore& core = GameX.Core();
  // The loop's own work with a game that does nothing: input refresh, step, drawing phase.
  FrameLoop loop(FrameCallbacks{[&core] { core.input.Refresh(GameX); }, [] {},
                                [&core] {
                                  core.SetDrawingPhase(true);
                                  core.SetDrawingPhase(false);
                                },
                                [] {}},
                 clock, runCounter, cyclesPerSecond);
  for (auto _ : state) loop.RunSteps(1);
  benchmark::DoNotOptimize(runCounter);
}
BENCHMARK(EmptyPass);

void DrawThroughEngine(EngineOnly& engine) {
  gamex::HostSetDrawingPhase(true);
  for (const SDL_FPoint& p : engine.positions) {
    GameX.SetDrawFlags(DrawCentered);
    GameX.DrawImage(&engine.sprite, p.x, p.y);
  }
  gamex::HostSetDrawingPhase(false);
}

void DrawStraightToSdl(EngineOnly& engine) {
  EngineCore& core = GameX.Core();
  SDL_Renderer* renderer = core.canvas.Renderer();
  SDL_Texture* texture = engine.sprite.impl()->texture;
  SDL_SetRenderTarget(renderer, core.canvas.Screen());
  for (const SDL_FPoint& p : engine.positions) {
    // What the engine does for a plain centred sprite.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const SDL_Rect src = {0, 0, spriteSide, spriteSide};
    const SDL_FRect dst = {static_cast<float>(static_cast<int>(p.x) - spriteSide / 2),
                           static_cast<float>(static_cast<int>(p.y) - spriteSide / 2), spriteSide, spriteSide};
    SDL_RenderCopyF(renderer, texture, &src, &dst);
  }
}

void SpritesThroughEngine(benchmark::State& state) {
  EngineOnly engine;
  for (auto _ : state) DrawThroughEngine(engine);
  state.SetItemsProcessed(state.iterations() * spriteCount);
}
BENCHMARK(SpritesThroughEngine)->Unit(benchmark::kMicrosecond);

void SpritesStraightToSdl(benchmark::State& state) {
  EngineOnly engine;
  GameX.Core().ReadyImage(*engine.sprite.impl());
  for (auto _ : state) DrawStraightToSdl(engine);
  state.SetItemsProcessed(state.iterations() * spriteCount);
}
BENCHMARK(SpritesStraightToSdl)->Unit(benchmark::kMicrosecond);

// Both batches in turn within each iteration, so a busy machine slows both alike; the counter
// `ratio` is the engine's time over SDL's.
void SpritesEngineOverSdl(benchmark::State& state) {
  EngineOnly engine;
  GameX.Core().ReadyImage(*engine.sprite.impl());
  using Clock = std::chrono::steady_clock;
  double engineSeconds = 0, sdlSeconds = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    DrawThroughEngine(engine);
    const auto t1 = Clock::now();
    DrawStraightToSdl(engine);
    const auto t2 = Clock::now();
    engineSeconds += std::chrono::duration<double>(t1 - t0).count();
    sdlSeconds += std::chrono::duration<double>(t2 - t1).count();
  }
  state.counters["ratio"] = sdlSeconds > 0 ? engineSeconds / sdlSeconds : 0;
}
BENCHMARK(SpritesEngineOverSdl)->Unit(benchmark::kMicrosecond);

}  // namespace
