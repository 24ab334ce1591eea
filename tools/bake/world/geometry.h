// geometry.h -- point arithmetic and the two-bone reach that places knees and elbows.
#pragma once
#include <cmath>

#include "draw/canvas.h"

constexpr double kPi = 3.14159265358979323846;

inline Point operator+(Point a, Point b) { return Point{a.x + b.x, a.y + b.y}; }
inline Point operator-(Point a, Point b) { return Point{a.x - b.x, a.y - b.y}; }
inline Point operator*(Point a, double s) { return Point{a.x * s, a.y * s}; }
inline double length(Point a) { return std::hypot(a.x, a.y); }
inline Point lerp(Point a, Point b, double t) { return a + (b - a) * t; }
inline double radians(double degrees) { return degrees * kPi / 180.0; }
// Clockwise on the picture (y points down), as Canvas::rotate turns.
inline Point rotated(Point p, double degrees) {
  double c = std::cos(radians(degrees)), s = std::sin(radians(degrees));
  return Point{p.x * c - p.y * s, p.x * s + p.y * c};
}
inline Point polar(double len, double degrees) {  // 0 degrees points right, 90 down
  return Point{len * std::cos(radians(degrees)), len * std::sin(radians(degrees))};
}
inline double angleOf(Point v) { return std::atan2(v.y, v.x) * 180.0 / kPi; }

// The middle joint of a limb from `root` toward `target` with segment lengths a and b; a target
// out of reach straightens the limb toward it. The joint bends to the side of `hint`.
inline Point limbJoint(Point root, Point target, double a, double b, Point hint) {
  Point d = target - root;
  double dist = std::max(1e-6, length(d));
  double reach = std::min(dist, (a + b) * 0.999);
  reach = std::max(reach, std::fabs(a - b) + 1e-3);
  double cosA = (a * a + reach * reach - b * b) / (2 * a * reach);
  cosA = std::max(-1.0, std::min(1.0, cosA));
  double base = std::atan2(d.y, d.x), off = std::acos(cosA);
  Point j1 = root + Point{a * std::cos(base + off), a * std::sin(base + off)};
  Point j2 = root + Point{a * std::cos(base - off), a * std::sin(base - off)};
  return length(j1 - hint) < length(j2 - hint) ? j1 : j2;
}
