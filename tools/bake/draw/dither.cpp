// dither.cpp -- ordered (Bayer) dithering: a fixed threshold pattern, so every bake gives the same bytes.
#include "draw/dither.h"

#include <cstddef>

namespace dither {
namespace {

// The 8 x 8 Bayer matrix: thresholds 0..63 spread so each level's share is evenly mixed.
constexpr int kBayer[8][8] = {{0, 32, 8, 40, 2, 34, 10, 42},  {48, 16, 56, 24, 50, 18, 58, 26},
                              {12, 44, 4, 36, 14, 46, 6, 38},  {60, 28, 52, 20, 62, 30, 54, 22},
                              {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
                              {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21}};

// `value` (0..255) to one of the 2^bits levels, rounded up where the value's share past its lower
// level beats the pixel's threshold; returned as the middle of that level's 8-bit range.
uint8_t quantise(int value, int bits, int threshold) {
  const int top = (1 << bits) - 1;
  // In 64ths of a level: value * top / 255, with the threshold's half-step centring.
  const int scaled = value * top * 64 / 255;
  int lvl = scaled / 64;
  if (scaled % 64 > threshold) ++lvl;
  if (lvl >= top) return 255;
  if (lvl <= 0) return 0;
  const int step = 1 << (8 - bits);
  return static_cast<uint8_t>(lvl * step + step / 2);
}

}  // namespace

void to16Bit(std::vector<uint8_t>& rgba, int width, int height) {
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      if (p[3] == 0) continue;
      const int t = kBayer[y & 7][x & 7];
      p[0] = quantise(p[0], 5, t);
      p[1] = quantise(p[1], 6, t);
      p[2] = quantise(p[2], 5, t);
      if (p[3] != 255) {
        p[3] = quantise(p[3], 5, t);
        if (p[3] == 0) p[0] = p[1] = p[2] = 0;  // as every clear pixel is written
      }
    }
  }
}

}  // namespace dither
