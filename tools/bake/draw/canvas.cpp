// canvas.cpp -- the Canvas over Cairo, with Pango for text.
#include "draw/canvas.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

// Draws through a Cairo context onto a 32-bit image surface that the Canvas owns together with it.
// Shape calls add to the context's one current path; fill and stroke use it up, while the Preserve
// forms keep it for a further pass. Pixels are stored premultiplied by alpha, so reading them as
// plain colour means dividing by alpha again. Code that touches the pixel memory directly flushes
// the surface first, and marks it dirty after writing, to keep Cairo's view and the memory in
// step.
constexpr double kPi = 3.14159265358979323846;
double rad(double degrees) { return degrees * kPi / 180.0; }

// Fixed font options: the text's pixels must not follow the machine's desktop settings.
PangoLayout* makeLayout(cairo_t* cr, const std::string& utf8, const TextStyle& style) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  cairo_font_options_t* opts = cairo_font_options_create();
  cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), opts);
  cairo_font_options_destroy(opts);
  // The layout was created before the options were set, so it must be told that its context has
  // changed.
  pango_layout_context_changed(layout);

  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, style.family.c_str());
  pango_font_description_set_weight(desc, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  // An absolute size is in device units, so the text does not scale with a font resolution. Pango
  // counts in 1/PANGO_SCALE of a unit.
  pango_font_description_set_absolute_size(desc, style.sizePx * PANGO_SCALE);
  pango_layout_set_font_description(layout, desc);
  pango_font_description_free(desc);

  if (style.wrapWidth > 0) {
    pango_layout_set_width(layout, style.wrapWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  }
  pango_layout_set_alignment(layout, style.align == Align::Left     ? PANGO_ALIGN_LEFT
                                     : style.align == Align::Center ? PANGO_ALIGN_CENTER
                                                                    : PANGO_ALIGN_RIGHT);
  pango_layout_set_text(layout, utf8.c_str(), -1);
  // The caller owns the layout and must release it with g_object_unref.
  return layout;
}

}  // namespace

Canvas::Canvas(int width, int height) : width_(width), height_(height) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a picture needs a size");
  surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    // Cairo reports failure through an error surface, not a null pointer. It is released here
    // because the destructor does not run when a constructor throws.
    cairo_surface_destroy(surface_);
    throw std::runtime_error("cannot make a picture of " + std::to_string(width) + " x " +
                             std::to_string(height));
  }
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  std::memset(data, 0, static_cast<size_t>(cairo_image_surface_get_stride(surface_)) * height);
  cairo_surface_mark_dirty(surface_);
  cr_ = cairo_create(surface_);
  // Round joins and caps hold for every later stroke unless changed; limb relies on them for its
  // rounded ends.
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas Canvas::fromPremultipliedRGBA(int width, int height, const std::vector<uint8_t>& rgba) {
  Canvas c(width, height);
  cairo_surface_flush(c.surface_);
  unsigned char* data = cairo_image_surface_get_data(c.surface_);
  int stride = cairo_image_surface_get_stride(c.surface_);
  for (int y = 0; y < height; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      // Takes tightly packed R, G, B, A bytes, at least width * height * 4 of them, with the
      // colours already multiplied by alpha. Half-transparent red, 128 0 0 128, becomes the word
      // 0x80800000.
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
      row[x] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
  }
  cairo_surface_mark_dirty(c.surface_);
  return c;
}

Canvas::Canvas(Canvas&& o) noexcept
    : width_(o.width_), height_(o.height_), surface_(o.surface_), cr_(o.cr_) {
  // Emptying the source leaves its destructor nothing to free; otherwise both objects would
  // release the same surface.
  o.surface_ = nullptr;
  o.cr_ = nullptr;
}

Canvas& Canvas::operator=(Canvas&& o) noexcept {
  if (this != &o) {
    // The old picture is released before the new handles are taken, which is why self-assignment
    // has to be ruled out first.
    if (cr_) cairo_destroy(cr_);
    if (surface_) cairo_surface_destroy(surface_);
    width_ = o.width_;
    height_ = o.height_;
    surface_ = o.surface_;
    cr_ = o.cr_;
    o.surface_ = nullptr;
    o.cr_ = nullptr;
  }
  return *this;
}

Canvas::~Canvas() {
  if (cr_) cairo_destroy(cr_);
  if (surface_) cairo_surface_destroy(surface_);
}

void Canvas::save() { cairo_save(cr_); }
void Canvas::restore() { cairo_restore(cr_); }
void Canvas::translate(double x, double y) { cairo_translate(cr_, x, y); }
void Canvas::rotate(double degrees) { cairo_rotate(cr_, rad(degrees)); }
void Canvas::scale(double sx, double sy) { cairo_scale(cr_, sx, sy); }
void Canvas::clipRect(double x, double y, double w, double h) {
  // Discards any path in progress, which would otherwise become part of the clip. A clip only ever
  // narrows the current one; restore brings back the wider region of the matching save.
  cairo_new_path(cr_);
  cairo_rectangle(cr_, x, y, w, h);
  cairo_clip(cr_);
}
void Canvas::clipPath() { cairo_clip(cr_); }

void Canvas::newPath() { cairo_new_path(cr_); }
void Canvas::moveTo(double x, double y) { cairo_move_to(cr_, x, y); }
void Canvas::lineTo(double x, double y) { cairo_line_to(cr_, x, y); }
void Canvas::curveTo(double x1, double y1, double x2, double y2, double x3, double y3) {
  cairo_curve_to(cr_, x1, y1, x2, y2, x3, y3);
}
void Canvas::closePath() { cairo_close_path(cr_); }
void Canvas::rect(double x, double y, double w, double h) { cairo_rectangle(cr_, x, y, w, h); }

void Canvas::roundedRect(double x, double y, double w, double h, double r, double bottomR) {
  // A radius above half the shorter side would make the corners overlap, so a 100 x 20 box gets at
  // most 10. A negative bottomR means the same radius as at the top.
  r = std::min(r, std::min(w, h) / 2);
  bottomR = bottomR < 0 ? r : std::min(bottomR, std::min(w, h) / 2);
  // A new sub-path keeps the first arc from being joined to an earlier point. The straight sides
  // need no calls: cairo_arc draws a line from the current point to its own start.
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, x + w - r, y + r, r, rad(-90), 0);
  cairo_arc(cr_, x + w - bottomR, y + h - bottomR, bottomR, 0, rad(90));
  cairo_arc(cr_, x + bottomR, y + h - bottomR, bottomR, rad(90), rad(180));
  cairo_arc(cr_, x + r, y + r, r, rad(180), rad(270));
  cairo_close_path(cr_);
}

void Canvas::circle(double cx, double cy, double r) {
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, cx, cy, r, 0, 2 * kPi);
  cairo_close_path(cr_);
}

void Canvas::curvePath(Point from, Point c1, Point c2, Point to, bool closed) {
  newPath();
  moveTo(from.x, from.y);
  curveTo(c1.x, c1.y, c2.x, c2.y, to.x, to.y);
  if (closed) closePath();
}

void Canvas::ellipse(double cx, double cy, double rx, double ry) {
  cairo_save(cr_);
  cairo_translate(cr_, cx, cy);
  // The unit circle is stretched into the ellipse. rx and ry must not be zero, since a scale of
  // zero puts the Cairo context into an error state.
  cairo_scale(cr_, rx, ry);
  cairo_new_sub_path(cr_);
  cairo_arc(cr_, 0, 0, 1, 0, 2 * kPi);
  cairo_close_path(cr_);
  // The path keeps its stretched shape after the restore, while a later stroke gets a pen of even
  // width.
  cairo_restore(cr_);
}

void Canvas::arc(double cx, double cy, double r, double fromDegrees, double toDegrees) {
  // cairo_arc adds full turns to an end angle that lies below the start. Going from 90 to 0 it
  // would sweep 270 degrees forward; the negative form sweeps the 90 degrees back.
  if (toDegrees >= fromDegrees) {
    cairo_arc(cr_, cx, cy, r, rad(fromDegrees), rad(toDegrees));
  } else {
    cairo_arc_negative(cr_, cx, cy, r, rad(fromDegrees), rad(toDegrees));
  }
}

void Canvas::polygon(const std::vector<Point>& pts) {
  if (pts.empty()) return;
  cairo_move_to(cr_, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr_, pts[i].x, pts[i].y);
  cairo_close_path(cr_);
}

void Canvas::smoothPath(const std::vector<Point>& p, bool closed) {
  size_t n = p.size();
  if (n < 2) return;
  // Neighbours past the ends: a closed path wraps, so -1 is the last point, and an open one
  // repeats its end point, so -1 is point 0. The extra + n is needed because % keeps the sign of a
  // negative index.
  auto at = [&](long i) -> const Point& {
    if (closed) return p[static_cast<size_t>((i % long(n) + long(n)) % long(n))];
    return p[static_cast<size_t>(std::max(0L, std::min(long(n) - 1, i)))];
  };
  cairo_move_to(cr_, p[0].x, p[0].y);
  long segments = closed ? long(n) : long(n) - 1;
  for (long i = 0; i < segments; ++i) {
    const Point &p0 = at(i - 1), &p1 = at(i), &p2 = at(i + 1), &p3 = at(i + 2);
    // A Catmull-Rom spline written as Bezier pieces: the curve passes through every point, and its
    // direction at each follows the line between that point's neighbours. For (0,0), (6,0),
    // (12,6), (12,12) the middle piece runs from (6,0) to (12,6) with control points (8,1) and
    // (11,4).
    cairo_curve_to(cr_, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6,
                   p2.x - (p3.x - p1.x) / 6, p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
  if (closed) cairo_close_path(cr_);
}

void Canvas::fill(const Paint& paint) {
  paint.apply(cr_);
  cairo_fill(cr_);
}
void Canvas::fillPreserve(const Paint& paint) {
  paint.apply(cr_);
  cairo_fill_preserve(cr_);
}
void Canvas::stroke(const Color& c, double width) {
  strokePreserve(c, width);
  cairo_new_path(cr_);
}
void Canvas::strokePreserve(const Color& c, double width) {
  cairo_set_source_rgba(cr_, c.r, c.g, c.b, c.a);
  cairo_set_line_width(cr_, width);
  cairo_stroke_preserve(cr_);
}
void Canvas::fillAndOutline(const Paint& paint, const Color& outline, double outlineWidth) {
  // The fill goes first because the stroke is centred on the path: half the outline's width lies
  // over the fill's edge. The stroke then clears the path.
  fillPreserve(paint);
  stroke(outline, outlineWidth);
}
void Canvas::fillAll(const Paint& paint) {
  paint.apply(cr_);
  // Covers everything inside the clip and leaves the current path untouched.
  cairo_paint(cr_);
}
void Canvas::erase() {
  cairo_save(cr_);
  // Clears the inside of the current path to transparent. The operator is undone by the restore,
  // but the path is used up, since it is not part of the saved state.
  cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void Canvas::limb(Point a, Point b, double width, const Paint& paint, const Color& outline,
                  double outlineWidth) {
  cairo_new_path(cr_);
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  cairo_set_source_rgba(cr_, outline.r, outline.g, outline.b, outline.a);
  // The outline is a wider line beneath the painted one: width 10 with outline 2 is stroked at 14,
  // then covered at 10, leaving 2 on either side.
  cairo_set_line_width(cr_, width + 2 * outlineWidth);
  cairo_stroke_preserve(cr_);
  paint.apply(cr_);
  cairo_set_line_width(cr_, width);
  cairo_stroke(cr_);
}

void Canvas::line(Point a, Point b, const Color& c, double width) {
  cairo_new_path(cr_);
  cairo_move_to(cr_, a.x, a.y);
  cairo_line_to(cr_, b.x, b.y);
  stroke(c, width);
}

void Canvas::text(const std::string& utf8, const TextStyle& style, double x, double y) {
  PangoLayout* layout = makeLayout(cr_, utf8, style);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  double boxWidth = style.wrapWidth > 0 ? style.wrapWidth : logical.width;
  double left = style.align == Align::Left     ? x
                : style.align == Align::Center ? x - boxWidth / 2
                                               : x - boxWidth;
  // Takes off the logical box's own offset, so that the box itself starts at the aligned position.
  if (style.wrapWidth <= 0) left -= logical.x;
  cairo_save(cr_);
  cairo_new_path(cr_);
  // y is the top of the outlined ink, not of the line box. With y 10, outline 3 and ink.y 5 the
  // layout starts at 8, its ink at 13 and the outline at 10.
  cairo_move_to(cr_, left, y + style.outlineWidth - ink.y);
  pango_cairo_layout_path(cr_, layout);
  if (style.outlineWidth > 0) {
    cairo_set_source_rgba(cr_, style.outline.r, style.outline.g, style.outline.b, style.outline.a);
    // Half of the stroke falls inside the letters and is covered by the fill, so doubling the
    // width leaves outlineWidth visible outside.
    cairo_set_line_width(cr_, 2 * style.outlineWidth);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr_);
  }
  cairo_set_source_rgba(cr_, style.fill.r, style.fill.g, style.fill.b, style.fill.a);
  cairo_fill(cr_);
  cairo_restore(cr_);
  g_object_unref(layout);
}

Point Canvas::measureText(const std::string& utf8, const TextStyle& style) const {
  PangoLayout* layout = makeLayout(cr_, utf8, style);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  g_object_unref(layout);
  // Matches what text draws: the width comes from the wrap box or the logical box, the height from
  // the ink alone, each with the outline on both sides. Text of different letters can therefore
  // differ in height.
  double w = (style.wrapWidth > 0 ? style.wrapWidth : logical.width) + 2 * style.outlineWidth;
  return Point{w, ink.height + 2 * style.outlineWidth};
}

void Canvas::drawCanvas(const Canvas& source, double x, double y, double s, double opacity) {
  cairo_surface_flush(source.surface_);
  cairo_save(cr_);
  cairo_translate(cr_, x, y);
  cairo_scale(cr_, s, s);
  cairo_set_source_surface(cr_, source.surface_, 0, 0);
  // The filter belongs to the pattern that cairo_set_source_surface has just made, so it cannot be
  // set any earlier.
  if (s != 1.0) cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
  cairo_paint_with_alpha(cr_, opacity);
  cairo_restore(cr_);
}

Canvas Canvas::silhouetteOutline(double radius, const Color& colour) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  const int stride = cairo_image_surface_get_stride(surface_);
  auto alphaAt = [&](int x, int y) -> double {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return (reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x] >> 24) / 255.0;
  };
  // Pixels at radius + 0.5 or further add nothing, so this square is large enough: radius 2 gives
  // reach 3, a 7 x 7 search for each pixel.
  const int reach = static_cast<int>(std::ceil(radius + 0.5));
  std::vector<uint8_t> rgba(static_cast<size_t>(width_) * height_ * 4);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      double a = 0;
      for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
          // Soft by half a pixel at the rim, so the outline keeps its anti-aliasing.
          const double near = std::min(1.0, std::max(0.0, radius + 0.5 - std::sqrt(double(dx * dx + dy * dy))));
          // The strongest neighbour wins, so overlaps do not add up. With radius 2, an opaque
          // pixel gives 1 at distance 1 and 0.5 at distance 2. The result is the whole grown
          // shape, not a ring, and is cut off at the picture's edge.
          a = std::max(a, near * alphaAt(x + dx, y + dy));
        }
      a *= colour.a;
      uint8_t* p = &rgba[(static_cast<size_t>(y) * width_ + x) * 4];
      // The colour is multiplied by the final alpha, as fromPremultipliedRGBA expects.
      p[0] = static_cast<uint8_t>(std::lround(colour.r * a * 255));
      p[1] = static_cast<uint8_t>(std::lround(colour.g * a * 255));
      p[2] = static_cast<uint8_t>(std::lround(colour.b * a * 255));
      p[3] = static_cast<uint8_t>(std::lround(a * 255));
    }
  }
  return fromPremultipliedRGBA(width_, height_, rgba);
}

std::vector<uint8_t> Canvas::straightRGBA() const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  std::vector<uint8_t> out(static_cast<size_t>(width_) * height_ * 4);
  for (int y = 0; y < height_; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width_; ++x) {
      uint32_t px = row[x];
      uint32_t a = px >> 24;
      uint8_t* o = &out[(static_cast<size_t>(y) * width_ + x) * 4];
      // Fully transparent pixels keep black, so their bytes never depend on what was erased.
      if (a == 0) {
        o[0] = o[1] = o[2] = o[3] = 0;
        continue;
      }
      uint32_t c[3] = {(px >> 16) & 0xFF, (px >> 8) & 0xFF, px & 0xFF};
      // Adding a / 2 rounds to the nearest value: a stored 64 at alpha 128 gives 16384 / 128 =
      // 128. The cap keeps a colour above its alpha from wrapping round in the byte.
      for (int k = 0; k < 3; ++k) o[k] = static_cast<uint8_t>(std::min(255u, (c[k] * 255 + a / 2) / a));
      o[3] = static_cast<uint8_t>(a);
    }
  }
  return out;
}

Color Canvas::pixel(int x, int y) const {
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  // The caller must keep x and y inside the picture.
  uint32_t px = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
  double a = (px >> 24) / 255.0;
  // Returns before the divisions by alpha below.
  if (a == 0) return Color(0, 0, 0, 0);
  return Color(((px >> 16) & 0xFF) / 255.0 / a, ((px >> 8) & 0xFF) / 255.0 / a,
               (px & 0xFF) / 255.0 / a, a);
}
