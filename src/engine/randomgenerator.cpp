// randomgenerator.cpp -- a linear congruential generator: fixed seeds make every run repeatable.
#include "engine/randomgenerator.h"

int RandomGenerator::Next15() {
  state_ = state_ * 214013u + 2531011u;
  return static_cast<int>((state_ >> 16) & 0x7fff);
}

int RandomGenerator::InRange(int lo, int hi) {
  const int r = Next15();
  if (hi < lo) return lo;
  // The game's ends are 16-bit, but any int pair must neither overflow nor divide by zero.
  const int64_t span = static_cast<int64_t>(hi) - lo + 1;
  return static_cast<int>(lo + r % span);
}
