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

// Both points off the line and in one sign class: a segment between them cannot cross it.
bool bothOnOneSide(const lineThrough& line, float ax, float ay, float bx, float by) {
  const float ra = sideOf(line, ax, ay);
  const float rb = sideOf(line, bx, by);
  return ra != 0.0f && rb != 0.0f && sameSign(ra, rb);
}

}  // namespace

lineThrough lineOf(float x1, float y1, float x2, float y2) {
  return {y2 - y1, x1 - x2, x2 * y1 - x1 * y2};
}

bool sameSign(float a, float b) { return signClass(a) == signClass(b); }

int32_t intersectSegments(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                          float y4, float& ox, float& oy) {
  const lineThrough first = lineOf(x1, y1, x2, y2);
  if (bothOnOneSide(first, x3, y3, x4, y4)) return 0;
  const lineThrough second = lineOf(x3, y3, x4, y4);
  if (bothOnOneSide(second, x1, y1, x2, y2)) return 0;

  const float denom = first.a * second.b - second.a * first.b;
  if (denom == 0.0f) return -1;
  const float offset = std::fabs(denom) / 2.0f;
  ox = roundedQuotient(first.b * second.c - second.b * first.c, denom, offset);
  oy = roundedQuotient(second.a * first.c - first.a * second.c, denom, offset);
  return 1;
}

int32_t truncatedToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}
