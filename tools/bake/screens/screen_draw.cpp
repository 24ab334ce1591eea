// screen_draw.cpp -- colours and centred, fitted and gradient text for the screens' pictures.
#include "screens/screen_draw.h"

#include <cmath>

namespace screens {

Color hex(uint32_t rgb, double alpha) {
  return Color(((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

void setColour(Draw& d, const Color& c) { cairo_set_source_rgba(d.cr, c.r, c.g, c.b, c.a); }

void fillAndStroke(Draw& d, const Color& fill, const Color& line, double width) {
  setColour(d, fill);
  cairo_fill_preserve(d.cr);
  strokePath(d, line, width);
}

void strokePath(Draw& d, const Color& colour, double width) {
  setColour(d, colour);
  cairo_set_line_width(d.cr, width);
  cairo_stroke(d.cr);
}

void disc(Draw& d, double x, double y, double r, const Color& colour) {
  cairo_arc(d.cr, x, y, r, 0, 2 * M_PI);
  setColour(d, colour);
  cairo_fill(d.cr);
}

void ellipsePath(Draw& d, double x, double y, double rx, double ry) {
  cairo_save(d.cr);
  cairo_translate(d.cr, x, y);
  cairo_scale(d.cr, rx, ry);
  cairo_arc(d.cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(d.cr);
}

const Color& babyColour(const Draw& d, int colour) {
  static const char* const names[6] = {"baby-red", "baby-yellow", "baby-green", "baby-blue", "baby-orange", "baby-pink"};
  return d.palette[names[((colour % 6) + 6) % 6]];
}

TextStyle textStyle(const Draw& d, double size, const Color& fill) {
  TextStyle s;
  s.sizePx = size;
  s.fill = fill;
  s.outline = d.palette["ink"];
  s.outlineWidth = size / 12;
  s.align = Align::Center;
  return s;
}

namespace {

// Where Canvas::text must start a text for it to stand centred on cy. A single line keeps one
// baseline whatever its letters, so words side by side line up: the line from the top of an "l"
// to the bottom of a "g" is what is centred. (Canvas::text puts the text's own ink top at y.)
// Single lines sit on a shared baseline, so words drawn side by side line up; wrapped blocks, and
// text alone in its picture, are centred by their ink.
double textTop(const Draw& d, const std::string& text, const TextStyle& style, double cy, bool byInk = false) {
  const double inked = d.canvas.measureText(text, style).y;
  if (style.wrapWidth > 0 || byInk) return cy - inked / 2;
  const double ascender = d.canvas.measureText("l", style).y;  // "l" reaches above every letter, no lower
  const double withAscender = d.canvas.measureText("l" + text, style).y;
  const double full = d.canvas.measureText("lg", style).y;
  const double twoOutlines = 2 * style.outlineWidth;
  const double baseline = cy - (full - twoOutlines) / 2 + (ascender - twoOutlines);
  // The text's height above its baseline, outlines included: inked - (withAscender - ascender).
  return baseline + style.outlineWidth - (inked - withAscender + ascender);
}

}  // namespace

void centredText(Draw& d, const std::string& text, TextStyle style, double cx, double cy) {
  style.align = Align::Center;
  d.canvas.text(text, style, cx, textTop(d, text, style, cy));
}

TextStyle fitText(const Draw& d, const std::string& text, TextStyle style, double maxWidth, double maxHeight,
                  double halo) {
  const double outlineShare = style.sizePx > 0 ? style.outlineWidth / style.sizePx : 0;
  while (style.sizePx > 8) {
    Point size = d.canvas.measureText(text, style);
    const double reach = 2 * halo * style.outlineWidth;
    if (size.x + reach <= maxWidth && size.y + reach <= maxHeight) break;
    style.sizePx -= 1;
    style.outlineWidth = style.sizePx * outlineShare;
  }
  return style;
}

namespace {

void frostyAt(Draw& d, const std::string& text, TextStyle style, double cx, double cy, bool byInk, const Color& top,
              const Color& bottom) {
  style.align = Align::Center;
  const double outline = style.outlineWidth;
  Point size = d.canvas.measureText(text, style);
  const double y = textTop(d, text, style, cy, byInk);
  TextStyle shadow = style;
  shadow.outline = Color(0, 0, 0.05, 0.35);
  shadow.outlineWidth = outline * (1 + kFrostyHalo);
  shadow.fill = shadow.outline;
  d.canvas.text(text, shadow, cx, y - outline * kFrostyHalo);
  d.canvas.text(text, style, cx, y);
  // The glyphs alone, as a mask for the gradient.
  TextStyle glyphs = style;
  glyphs.outlineWidth = 0;
  cairo_push_group(d.cr);
  d.canvas.text(text, glyphs, cx, y + outline);
  cairo_pattern_t* mask = cairo_pop_group(d.cr);
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, y, 0, y + size.y);
  cairo_pattern_add_color_stop_rgba(gradient, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(gradient, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(d.cr, gradient);
  cairo_mask(d.cr, mask);
  cairo_pattern_destroy(gradient);
  cairo_pattern_destroy(mask);
}

}  // namespace

void frostyText(Draw& d, const std::string& text, TextStyle style, double cx, double cy, const Color& top,
                const Color& bottom) {
  frostyAt(d, text, style, cx, cy, false, top, bottom);
}

void frostyPicture(Draw& d, const std::string& text, TextStyle style, double w, double h, double margin,
                   const Color& top, const Color& bottom) {
  style = fitText(d, text, style, w - 2 * margin, h - 2 * margin, kFrostyHalo);
  frostyAt(d, text, style, w / 2, h / 2, true, top, bottom);
}

}  // namespace screens
