// geometry.cpp -- placeholder until the sweep is built.
#include "level/geometry.h"

int32_t intersectSegments(float, float, float, float, float, float, float, float, float&, float&) {
  return 0;
}
bool sameSign(float, float) { return false; }
