// overlap.h -- the axis-aligned box tests on closed intervals that all collision code uses.
#pragma once

class gameobject;

// Rectangles A (x1, y1)-(x2, y2) and B (x3, y3)-(x4, y4), corners in any order, share a point.
bool rectsOverlap(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4);
// The boxes of a and b share a point.
bool objectsOverlap(gameobject* a, gameobject* b);
// The box of o shares a point with the rectangle (x1, y1)-(x2, y2).
bool objectOverlapsRect(gameobject* o, float x1, float y1, float x2, float y2);
