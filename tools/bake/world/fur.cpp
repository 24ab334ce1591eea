// fur.cpp -- sampling smooth shapes and breaking their edges into tufts.
#include "world/fur.h"

#include <cmath>

#include "draw/rng.h"
#include "world/geometry.h"
#include "world/shading.h"

namespace fur {

namespace {

// Catmull-Rom segment: t = 0 gives p1 and t = 1 gives p2, while p0 and p3 only shape the tangents,
// so neighbouring segments join smoothly.
Point catmull(Point p0, Point p1, Point p2, Point p3, double t) {
  double t2 = t * t, t3 = t2 * t;
  return Point{0.5 * (2 * p1.x + (-p0.x + p2.x) * t + (2 * p0.x - 5 * p1.x + 4 * p2.x - p3.x) * t2 +
                      (-p0.x + 3 * p1.x - 3 * p2.x + p3.x) * t3),
               0.5 * (2 * p1.y + (-p0.y + p2.y) * t + (2 * p0.y - 5 * p1.y + 4 * p2.y - p3.y) * t2 +
                      (-p0.y + 3 * p1.y - 3 * p2.y + p3.y) * t3)};
}

}  // namespace

// Needs at least one control point, since dense[0] is read unconditionally.
std::vector<Point> sampleClosed(const std::vector<Point>& ctrl, double spacing) {
  size_t n = ctrl.size();
  std::vector<Point> dense;
  for (size_t i = 0; i < n; ++i) {
    const Point &p0 = ctrl[(i + n - 1) % n], &p1 = ctrl[i], &p2 = ctrl[(i + 1) % n], &p3 = ctrl[(i + 2) % n];
    // Stops at 23/24 because t = 1 is the next segment's first point and would be stored twice.
    for (int k = 0; k < 24; ++k) dense.push_back(catmull(p0, p1, p2, p3, k / 24.0));
  }
  std::vector<Point> out{dense[0]};
  double run = 0;
  for (size_t i = 1; i <= dense.size(); ++i) {
    Point a = dense[i - 1], b = dense[i % dense.size()];
    run += length(b - a);
    // The overshoot is dropped, so gaps measured along the dense points are never shorter than
    // spacing, except the closing one.
    if (run >= spacing) {
      out.push_back(b);
      run = 0;
    }
  }
  // A short closing gap would crowd two tufts together: at spacing 5.5, a last point within 2.75
  // of the first goes.
  if (out.size() > 2 && length(out.back() - out.front()) < spacing * 0.5) out.pop_back();
  return out;
}

std::vector<Point> tufted(const std::vector<Point>& ctrl, double spacing, double tuftLength, double comb,
                          unsigned seed) {
  std::vector<Point> base = sampleClosed(ctrl, spacing);
  Point centre{0, 0};
  for (const Point& p : base) centre = centre + p;
  centre = centre * (1.0 / base.size());
  Rng rng(seed);
  std::vector<Point> out;
  for (size_t i = 0; i < base.size(); ++i) {
    Point a = base[i], b = base[(i + 1) % base.size()];
    Point mid = lerp(a, b, 0.5);
    Point t = b - a;
    Point n{t.y, -t.x};
    double len = std::max(1e-6, length(n));
    n = n * (1.0 / len);
    // Turns the normal away from the average of the points, so the control points may run either
    // way round.
    if ((mid.x - centre.x) * n.x + (mid.y - centre.y) * n.y < 0) n = n * -1;
    double l = tuftLength * rng.range(0.6, 1.15);
    out.push_back(a);
    // With tuftLength 2.4 the tip stands 1.44 to 2.76 out from the edge's middle, before combing
    // and a sideways shift of up to 15% of the edge.
    out.push_back(mid + n * l + Point{0, comb * rng.range(0.5, 1.0)} + t * (0.15 * rng.range(-1, 1)));
  }
  return out;
}

void strands(Canvas& c, double x, double y, double w, double h, double density, const Color& color,
             unsigned seed) {
  Rng rng(seed);
  // Density counts strokes per 100 square pixels: 50 x 40 at 2 gives 40.
  int count = static_cast<int>(w * h * density / 100.0);
  for (int i = 0; i < count; ++i) {
    double px = x + rng.unit() * w, py = y + rng.unit() * h;
    double l = rng.range(3, 6), bend = rng.range(-1.5, 1.5);
    c.curvePath({px, py}, {px + bend, py + l * 0.4}, {px + bend * 1.5, py + l * 0.7}, {px + bend * 0.5, py + l}, false);
    c.stroke(color, 1.0);
  }
}

void body(Canvas& c, const std::vector<Point>& tufts, const Paint& paint, const Color& ink,
          const std::function<void()>& inside) {
  c.newPath();
  c.polygon(tufts);
  c.fillPreserve(paint);
  c.save();
  c.clipPath();
  inside();
  c.restore();
  // The path is rebuilt because inside may have replaced it, and stroked after restore so the clip
  // doesn't cut off the ink's outer half.
  c.newPath();
  c.polygon(tufts);
  c.stroke(ink, shade::kInk);
}

}  // namespace fur
