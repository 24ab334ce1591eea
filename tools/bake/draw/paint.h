// paint.h -- what fills a shape: a solid colour or a linear or radial gradient.
#pragma once
#include <utility>
#include <vector>

#include "draw/color.h"

typedef struct _cairo_pattern cairo_pattern_t;
typedef struct _cairo cairo_t;

struct ColorStop {
  double offset;  // 0 at the gradient's start, 1 at its end
  Color color;
};

class Paint {
 public:
  Paint(const Color& c);  // implicit: a colour is a paint
  static Paint linear(double x0, double y0, double x1, double y1, std::vector<ColorStop> stops);
  // From a circle (cx0, cy0, r0) to a circle (cx1, cy1, r1); the usual highlight puts the inner
  // circle up and left of the outer one's centre.
  static Paint radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                      std::vector<ColorStop> stops);

  Paint(const Paint& other);
  Paint& operator=(const Paint& other);
  ~Paint();

  void apply(cairo_t* cr) const;

 private:
  Paint() = default;
  Color color_;
  cairo_pattern_t* pattern_ = nullptr;  // null for a solid colour
};
