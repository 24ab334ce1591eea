// paint.cpp -- colours and gradients as Cairo sources.
#include "draw/paint.h"

#include <cairo.h>

namespace {

// Wraps a solid colour or a reference-counted Cairo gradient as one value that can become the
// source of a Cairo context. The two factories build a pattern and keep its first reference;
// copies share that pattern, and each Paint gives back one reference when it is destroyed.
void addStops(cairo_pattern_t* p, const std::vector<ColorStop>& stops) {
  for (const ColorStop& s : stops) {
    cairo_pattern_add_color_stop_rgba(p, s.offset, s.color.r, s.color.g, s.color.b, s.color.a);
  }
}

}  // namespace

Paint::Paint(const Color& c) : color_(c) {}

Paint Paint::linear(double x0, double y0, double x1, double y1, std::vector<ColorStop> stops) {
  Paint p;
  p.pattern_ = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStops(p.pattern_, stops);
  return p;
}

Paint Paint::radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                    std::vector<ColorStop> stops) {
  Paint p;
  p.pattern_ = cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1);
  addStops(p.pattern_, stops);
  return p;
}

Paint::Paint(const Paint& o) : color_(o.color_), pattern_(o.pattern_) {
  if (pattern_) cairo_pattern_reference(pattern_);
}

Paint& Paint::operator=(const Paint& o) {
  if (this != &o) {
    if (o.pattern_) cairo_pattern_reference(o.pattern_);
    if (pattern_) cairo_pattern_destroy(pattern_);
    color_ = o.color_;
    pattern_ = o.pattern_;
  }
  return *this;
}

Paint::~Paint() {
  if (pattern_) cairo_pattern_destroy(pattern_);
}

void Paint::apply(cairo_t* cr) const {
  if (pattern_) {
    // Cairo fixes a gradient's coordinates to the user space in force when the source is set, so
    // any transform meant for it must come before this call.
    cairo_set_source(cr, pattern_);
  } else {
    cairo_set_source_rgba(cr, color_.r, color_.g, color_.b, color_.a);
  }
}
