// geometry.h -- the segment crossing test of the thrown-enemy sweep, the boxes' reach, and float
// truncation.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

// The line a x + b y + c = 0 through two points, as the crossing test forms it.
struct lineThrough {
  float a, b, c;
};
lineThrough lineOf(float x1, float y1, float x2, float y2);

// Where (x, y) lies against the line. The one place this sum is formed, so that the crossing
// test and the box test round it alike.
inline float sideOf(const lineThrough& line, float x, float y) {
  return line.a * x + line.b * y + line.c;
}

// 1: the segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4) cross and (ox, oy) holds the point;
// 0: they do not; -1: they pass the side tests but are parallel (nothing written).
int32_t intersectSegments(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                          float y4, float& ox, float& oy);
// a and b fall in the same sign class: below zero, above zero, or zero and not-a-number.
bool sameSign(float a, float b);

// True only when every corner of the box lies strictly on one side of the line, in the crossing
// test's own arithmetic: then no edge of the box can cross a segment of that line, and the test
// would say so at its first step.
//
// Rounding never reverses an order, so with finite numbers the side value only grows (or only
// falls) along each axis: its least and greatest over the four corners sit at two opposite
// corners, and those two decide for all four.
inline bool lineMissesBox(const lineThrough& line, float left, float top, float right,
                          float bottom) {
  if (!(std::isfinite(line.a) && std::isfinite(line.b) && std::isfinite(line.c) &&
        std::isfinite(left) && std::isfinite(top) && std::isfinite(right) &&
        std::isfinite(bottom))) {
    return false;
  }
  const float xLow = std::min(left, right), xHigh = std::max(left, right);
  const float yLow = std::min(top, bottom), yHigh = std::max(top, bottom);
  const bool growsRight = line.a >= 0.0f, growsDown = line.b >= 0.0f;
  const float least = sideOf(line, growsRight ? xLow : xHigh, growsDown ? yLow : yHigh);
  const float most = sideOf(line, growsRight ? xHigh : xLow, growsDown ? yHigh : yLow);
  return least > 0.0f || most < 0.0f;
}

// A box by its centre and half extents, the sizes taken as their magnitudes.
struct boxReach {
  float x, y, halfWidth, halfHeight;
};
inline boxReach reachOfBox(float x, float y, float width, float height) {
  return {x, y, 0.5f * std::fabs(width), 0.5f * std::fabs(height)};
}

// Widens a span around a and b past any rounding the overlap tests make on boxes' edges.
inline float roundingSlack(float a, float b) {
  return 1.0f + 1e-5f * (std::fabs(a) + std::fabs(b));
}

// Never false for boxes that share a point, whatever the rounding of their edges; true for
// any box with a coordinate that is not a number.
inline bool boxesMayTouch(const boxReach& a, const boxReach& b) {
  const float reachX = a.halfWidth + b.halfWidth, reachY = a.halfHeight + b.halfHeight;
  const float slackX = roundingSlack(std::fabs(a.x) + std::fabs(b.x), reachX);
  const float slackY = roundingSlack(std::fabs(a.y) + std::fabs(b.y), reachY);
  return !(std::fabs(a.x - b.x) > reachX + slackX) && !(std::fabs(a.y - b.y) > reachY + slackY);
}

// Truncation toward zero, defined also for values a level file can make absurd: clamped to the
// integer range, and 0 for a value that is not a number. Double, so that a value the exporter
// scales in double is not rounded to float first.
int32_t truncatedToInt(double v);

