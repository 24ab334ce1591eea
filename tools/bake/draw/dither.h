// dither.h -- ordered dithering toward the 16-bit screen's colour levels, so a gradient drawn there
// shows as a fine even grain instead of wide steps.
#pragma once
#include <cstdint>
#include <vector>

namespace dither {

// Straight 8-bit RGBA rows, in place: red and blue to 5-bit levels, green to 6, and the alpha of
// translucent pixels to 5 (the screen blends with 5-bit alpha). Each value lands mid-way inside its
// level's range, so the screen's truncation keeps the level even after a lossy file nudges it;
// 0 and 255 stay exact, so opaque stays opaque and clear stays clear.
void to16Bit(std::vector<uint8_t>& rgba, int width, int height);

// The level a 16-bit screen keeps of an 8-bit value with `bits` bits.
inline int level(int value, int bits) { return value >> (8 - bits); }

}  // namespace dither
