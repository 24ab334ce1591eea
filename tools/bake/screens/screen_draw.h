// screen_draw.h -- what every screen drawing gets: the canvas, the palette, and centred text on top of them.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

#include "draw/canvas.h"
#include "draw/palette.h"

namespace screens {

// The picture being drawn and the game's colours; `cr` for the drawing the canvas calls leave out.
struct Draw {
  Canvas& canvas;
  const Palette& palette;
  cairo_t* cr;

  Draw(Canvas& c, const Palette& p) : canvas(c), palette(p), cr(c.cr()) {}
  const Color& operator[](const char* name) const { return palette[name]; }
};

// 0xRRGGBB as a colour, for the shades a picture uses on its own.
Color hex(uint32_t rgb, double alpha = 1.0);
inline Color mix(const Color& a, const Color& b, double t) { return a.mix(b, t); }
inline Color withAlpha(const Color& c, double alpha) { return c.withAlpha(alpha); }
void setColour(Draw& d, const Color& c);
// Fills the current path with `fill`, then strokes it `width` wide in `line`, and clears it.
void fillAndStroke(Draw& d, const Color& fill, const Color& line, double width);
// Strokes the current path `width` wide and clears it.
void strokePath(Draw& d, const Color& colour, double width);
// Fills a circle, and whatever the path already holds with it.
void disc(Draw& d, double x, double y, double r, const Color& colour);
// Adds an ellipse centred on (x, y) to the path.
void ellipsePath(Draw& d, double x, double y, double rx, double ry);
// By colour index: 0 red, 1 yellow, 2 green, 3 blue, 4 orange, 5 pink.
const Color& babyColour(const Draw& d, int colour);

// A bold, outlined style of `size` pixels with an ink outline of a sixth of it.
TextStyle textStyle(const Draw& d, double size, const Color& fill = Color(1, 1, 1));
// Draws the text with its ink box centred on (cx, cy).
void centredText(Draw& d, const std::string& text, TextStyle style, double cx, double cy);
// How far frostyText's soft shadow reaches past the outline, in outline widths.
constexpr double kFrostyHalo = 1.2;
// The style at the largest size, up to its own, whose text fits within maxWidth x maxHeight; with
// `halo` (in outline widths, kFrostyHalo for frostyText) reaching that much further on every side.
TextStyle fitText(const Draw& d, const std::string& text, TextStyle style, double maxWidth, double maxHeight,
                  double halo = 0);
// Centred text filled with a top-to-bottom gradient over its outline and a soft shadow: headings.
void frostyText(Draw& d, const std::string& text, TextStyle style, double cx, double cy, const Color& top,
                const Color& bottom);
// A picture that is one frosty heading: the text as large as `style` allows with its shadow and
// `margin` clear pixels inside the picture's w x h, its ink centred in it.
void frostyPicture(Draw& d, const std::string& text, TextStyle style, double w, double h, double margin,
                   const Color& top, const Color& bottom);

}  // namespace screens
