// randomgenerator.cpp -- a linear congruential generator: fixed seeds make every run repeatable.
#include "engine/randomgenerator.h"

int RandomGenerator::Next15() {
  state_ = state_ * 214013u + 2531011u;
  return static_cast<int>((state_ >> 16) & 0x7fff);
}

int RandomGenerator::InRange(int lo, int hi) {
  const int r = Next15();
  if (hi < lo) return lo;
  // The span of two 16-bit ends fits an int; the sum cannot overflow either.
  return lo + r % (hi - lo + 1);
}
