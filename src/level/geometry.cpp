// geometry.cpp -- the segment crossing test of the thrown-enemy sweep, and float truncation.
#include "level/geometry.h"

#include <cmath>
#include <limits>

namespace {

// -1, 0 or +1; a value that is not a number falls in the class of zero.
int signClass(float v) {
  if (v < 0.0f) return -1;
  if (v > 0.0f) return 1;
  return 0;
}

// The crossing coordinate, pushed half a pixel away from zero as the integer form rounds.
float roundedQuotient(float num, float denom, float offset) {
  return num < 0.0f ? (num - offset) / denom : (num + offset) / denom;
}

}  // namespace

bool sameSign(float a, float b) { return signClass(a) == signClass(b); }

int32_t intersectSegments(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                          float y4, float& ox, float& oy) {
  const float a1 = y2 - y1;
  const float b1 = x1 - x2;
  const float c1 = x2 * y1 - x1 * y2;
  const float r3 = a1 * x3 + b1 * y3 + c1;
  const float r4 = a1 * x4 + b1 * y4 + c1;
  if (r3 != 0.0f && r4 != 0.0f && sameSign(r3, r4)) return 0;

  const float a2 = y4 - y3;
  const float b2 = x3 - x4;
  const float c2 = x4 * y3 - x3 * y4;
  const float r1 = a2 * x1 + b2 * y1 + c2;
  const float r2 = a2 * x2 + b2 * y2 + c2;
  if (r1 != 0.0f && r2 != 0.0f && sameSign(r1, r2)) return 0;

  const float denom = a1 * b2 - a2 * b1;
  if (denom == 0.0f) return -1;
  const float offset = std::fabs(denom) / 2.0f;
  ox = roundedQuotient(b1 * c2 - b2 * c1, denom, offset);
  oy = roundedQuotient(a2 * c1 - a1 * c2, denom, offset);
  return 1;
}

int32_t truncatedToInt(float v) {
  if (!(v == v)) return 0;
  if (v >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
