// geometry.h -- the segment crossing test of the thrown-enemy sweep, and float truncation.
#pragma once

#include <cstdint>

// 1: the segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4) cross and (ox, oy) holds the point;
// 0: they do not; -1: they pass the side tests but are parallel (nothing written).
int32_t intersectSegments(float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                          float y4, float& ox, float& oy);
// a and b fall in the same sign class: below zero, above zero, or zero and not-a-number.
bool sameSign(float a, float b);

// Truncation toward zero, defined also for values a level file can make absurd: clamped to the
// integer range, and 0 for a value that is not a number.
int32_t truncatedToInt(float v);
