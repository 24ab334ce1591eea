// fur.h -- furry outlines: a smooth closed shape whose edge breaks into tufts.
#pragma once
#include <functional>
#include <vector>

#include "draw/canvas.h"

namespace fur {

// Points along a smooth closed curve through `control`, about `spacing` pixels apart.
std::vector<Point> sampleClosed(const std::vector<Point>& control, double spacing);

// The shape's outline with a tuft every `spacing` pixels, `tuftLength` long, tips combed
// `comb` pixels toward +y (fur hangs down). Seeded, so every bake gives the same tufts.
std::vector<Point> tufted(const std::vector<Point>& control, double spacing, double tuftLength,
                          double comb, unsigned seed);

// Short curved strokes inside the current clip that suggest fur, in `color`.
void strands(Canvas& c, double x, double y, double w, double h, double density, const Color& color,
             unsigned seed);

// A furry body: the tufted outline filled with `paint`, `inside` drawn clipped to it, then the
// outline inked over the edge of whatever `inside` drew.
void body(Canvas& c, const std::vector<Point>& tufts, const Paint& paint, const Color& ink,
          const std::function<void()>& inside);

}  // namespace fur
