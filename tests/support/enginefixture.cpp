// enginefixture.cpp -- the engine fixtures and the test file writers.
#include "enginefixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>

namespace testsupport {

// Writes small picture and sound files for tests, reads pixels back from the engine, and brings a
// headless engine up and down around each EngineTest. The writers create missing parent folders
// and report failure through their result. Pixel lookups go through Pixels, which fetches the
// image once and answers from that copy.
bool WritePicture(const std::string& path, int width, int height, const std::vector<uint32_t>& pixels) {
  // Checked before anything is written, so the copy loop below cannot read past the vector.
  if (pixels.size() != static_cast<size_t>(width) * height) return false;
  std::error_code ec;
  // The error code only keeps this from throwing; a folder that could not be made shows up as a
  // failed save.
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return false;
  for (int y = 0; y < height; ++y) {
    // The pitch is in bytes and may exceed width * 4, so each row start is found by byte
    // arithmetic before the cast.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < width; ++x) row[x] = pixels[static_cast<size_t>(y) * width + x];
  }
  const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return ok;
}

bool WritePicture(const std::string& path, int width, int height, uint32_t argb) {
  return WritePicture(path, width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, argb));
}

bool WriteWav(const std::string& path, int frames, int rate) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // Puts the low byte first, as WAV needs, whatever the byte order of the machine.
  auto u32 = [f](uint32_t v) {
    const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    std::fwrite(b, 1, 4, f);
  };
  auto u16 = [f](uint16_t v) {
    const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
    std::fwrite(b, 1, 2, f);
  };
  const uint32_t dataBytes = static_cast<uint32_t>(frames) * 2;
  std::fwrite("RIFF", 1, 4, f);
  // The size excludes this field and the RIFF tag: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36. With 100 frames it is 236.
  u32(36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<uint32_t>(rate));
  u32(static_cast<uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  std::fwrite("data", 1, 4, f);
  u32(dataBytes);
  const std::vector<unsigned char> silence(dataBytes, 0);
  if (!silence.empty()) std::fwrite(silence.data(), 1, silence.size(), f);
  return std::fclose(f) == 0;
}

// Reads the whole image for each call, so a loop over many points should hold one Pixels instead.
uint32_t PixelAt(ImageX* image, int x, int y) { return Pixels(image).At(x, y); }

Pixels::Pixels(ImageX* image) {
  // A failed read leaves an empty size, so At then answers 0 everywhere.
  if (!gamex::HostReadPixels(image, data, width, height)) width = height = 0;
}

uint32_t Pixels::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  return data[static_cast<size_t>(y) * width + x];
}

// Holds the engine up for the whole test program, so a game object a test makes and deletes never
// takes the engine down with it.
gamex::Lifetime engineHold;

}  // namespace testsupport

void EngineTest::SetUp() {
  gamex::HostOptions options;
  ASSERT_TRUE(gamex::HostStart(options));
}

void EngineTest::TearDown() { gamex::HostStop(); }
