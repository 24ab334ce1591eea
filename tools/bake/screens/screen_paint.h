// screen_paint.h -- shapes and landscapes the screens' pictures are built from.
#pragma once
#include <cstdint>
#include <string>

#include "screens/screen_canvas.h"

namespace screens {

// A small repeatable random source: each picture seeds its own, so bytes never depend on job order.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  uint32_t next();
  double uniform(double lo, double hi);

 private:
  uint32_t state_;
};

// The look's shared colours.
namespace palette {
extern const Rgba ink;        // outlines
extern const Rgba snow;       // lit snow
extern const Rgba snowShade;  // snow in shadow
extern const Rgba ice;        // panel ice
extern const Rgba iceDeep;
extern const Rgba crystal;    // Sanguinite
extern const Rgba crystalGlow;
extern const Rgba gold;
extern const Rgba babyColours[6];  // red, yellow, green, blue, orange, pink
}  // namespace palette

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void fillVertical(cairo_t* cr, double x, double y, double w, double h, Rgba top, Rgba bottom);
// A soft round light that fades to nothing at `radius`.
void glow(cairo_t* cr, double x, double y, double radius, Rgba colour);
void snowflake(cairo_t* cr, double x, double y, double r, Rgba colour, double lineWidth);
void sparkle(cairo_t* cr, double x, double y, double r, Rgba colour);
void starField(cairo_t* cr, Rng& rng, double w, double h, int count);
void snowfall(cairo_t* cr, Rng& rng, double w, double h, int count, double maxRadius);

// A row of peaks between `baseY` and `baseY - height`, snow-capped, filled down to `bottom`.
void mountainRange(cairo_t* cr, Rng& rng, double w, double baseY, double height, double bottom, int peaks, Rgba rock,
                   Rgba snowCap);
// Gently rolling snow from `y` down to `bottom`.
void snowGround(cairo_t* cr, Rng& rng, double w, double y, double bottom, Rgba lit, Rgba shade);
void pineTree(cairo_t* cr, double x, double baseY, double height, Rgba needles);
// An icy board for menus and labels, with snow resting on its top edge.
void icePanel(cairo_t* cr, double x, double y, double w, double h, double radius, Rgba top, Rgba bottom);
// Text filled with a top-to-bottom gradient over a dark outline, for headings and titles.
void frostyText(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy, Rgba top,
                Rgba bottom, double outline);
// A closed padlock, `size` tall, centred on (x, y).
void padlock(cairo_t* cr, double x, double y, double size, Rgba colour);

}  // namespace screens
