// shading.h -- the one look of every part: light from the top left, dark ink around.
#pragma once
#include "draw/canvas.h"
#include "draw/paint.h"

namespace shade {

constexpr double kInk = 2.0;      // outline of sprites at their own size
constexpr double kFineInk = 1.4;  // small details

// A body lit from the top left: highlight up and left, shade down and right.
inline Paint lit(const Color& base, double x, double y, double w, double h, double strength = 1.0) {
  double r = std::max(w, h);
  return Paint::radial(x + w * 0.3, y + h * 0.25, r * 0.05, x + w * 0.45, y + h * 0.45, r * 0.85,
                       {{0.0, base.lighter(0.35 * strength)},
                        {0.55, base},
                        {1.0, base.darker(0.32 * strength)}});
}

// Top to bottom, for slabs and tiles.
inline Paint vertical(const Color& top, const Color& bottom, double y0, double y1) {
  return Paint::linear(0, y0, 0, y1, {{0, top}, {1, bottom}});
}

}  // namespace shade
