// overlap.cpp -- box overlap tests on closed intervals: touching boxes overlap.
#include "objects/overlap.h"

#include <utility>

#include "objects/gameobject.h"

bool rectsOverlap(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
  if (x2 < x1) std::swap(x1, x2);
  if (y2 < y1) std::swap(y1, y2);
  if (x4 < x3) std::swap(x3, x4);
  if (y4 < y3) std::swap(y3, y4);
  return !(x2 < x3 || x4 < x1 || y2 < y3 || y4 < y1);
}

namespace {

struct box {
  float left, top, right, bottom;
};

// Each half extent and each edge is rounded to a 32-bit float, as the game computes them.
box boxOf(const gameobject* o) {
  const float halfWidth = o->width / 2;
  const float halfHeight = o->height / 2;
  return {o->x - halfWidth, o->y - halfHeight, o->x + halfWidth, o->y + halfHeight};
}

}  // namespace

bool objectsOverlap(gameobject* a, gameobject* b) {
  const box p = boxOf(a);
  const box q = boxOf(b);
  return rectsOverlap(p.left, p.top, p.right, p.bottom, q.left, q.top, q.right, q.bottom);
}

bool objectOverlapsRect(gameobject* o, float x1, float y1, float x2, float y2) {
  const box p = boxOf(o);
  return rectsOverlap(p.left, p.top, p.right, p.bottom, x1, y1, x2, y2);
}
