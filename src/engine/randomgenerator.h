// randomgenerator.h -- one state of the engine's 15-bit pseudo-random sequence.
#pragma once

#include <cstdint>

class RandomGenerator {
 public:
  explicit RandomGenerator(uint32_t seed = 1) : state_(seed) {}
  void Seed(uint32_t seed) { state_ = seed; }
  // The next value, 0 to 32767.
  int Next15();
  // lo + r mod (hi - lo + 1). An empty range (hi < lo) gives lo and still uses up one value, so a
  // bad call neither divides by zero nor shifts the sequence the other calls see.
  int InRange(int lo, int hi);

 private:
  uint32_t state_;
};
