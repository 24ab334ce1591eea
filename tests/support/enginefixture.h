// enginefixture.h -- GoogleTest fixture: the engine alone, headless (the real game on it: gamefixture.h).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/gamexhost.h"

namespace testsupport {

// 0xAARRGGBB
constexpr uint32_t Argb(int a, int r, int g, int b) {
  return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) | (static_cast<uint32_t>(g) << 8) |
         static_cast<uint32_t>(b);
}

// Test files, written where the engine will look for them.
// A PNG picture of width x height; `pixels` row by row as 0xAARRGGBB, or one colour for all.
bool WritePicture(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels);
bool WritePicture(const std::string& path, int width, int height, uint32_t argb);
// A 16-bit mono PCM WAV of `frames` silent frames at `rate` per second.
bool WriteWav(const std::string& path, int frames, int rate);

// The screen's pixel, or an image's, as 0xAARRGGBB (VIEWPORT: the screen).
uint32_t PixelAt(ImageX* image, int x, int y);

// All of them at once, for tests that look at many.
struct Pixels {
  explicit Pixels(ImageX* image);
  uint32_t At(int x, int y) const;  // 0 outside
  int width = 0, height = 0;
  std::vector<uint32_t> data;
};

}  // namespace testsupport

// The engine started headless with no game (GameX.Initialize done, 800 x 600) and a fresh
// user directory; stopped after each test. For tests of objects, levels and the engine itself.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A file in the user directory, which lookups search first.
  std::string UserFile(const std::string& name) const { return GameX.UserPath(name); }
  // Runs `draw` in the drawing phase, as GameDraw is run.
  template <typename F>
  void InDrawingPhase(F draw) {
    gamex::HostSetDrawingPhase(true);
    draw();
    gamex::HostSetDrawingPhase(false);
  }
};
