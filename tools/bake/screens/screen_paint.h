// screen_paint.h -- shapes and landscapes the screens' pictures are built from.
#pragma once
#include <cstdint>
#include <string>

#include "draw/rng.h"
#include "screens/screen_draw.h"

namespace screens {

void fillVertical(Draw& d, double x, double y, double w, double h, Color top, Color bottom);
// A soft round light that fades to nothing at `radius`.
void glow(Draw& d, double x, double y, double radius, Color colour);
void snowflake(Draw& d, double x, double y, double r, Color colour, double lineWidth);
void sparkle(Draw& d, double x, double y, double r, Color colour);
void starField(Draw& d, Rng& rng, double w, double h, int count);
void snowfall(Draw& d, Rng& rng, double w, double h, int count, double maxRadius);

// A row of peaks between `baseY` and `baseY - height`, snow-capped, filled down to `bottom`.
void mountainRange(Draw& d, Rng& rng, double w, double baseY, double height, double bottom, int peaks, Color rock,
                   Color snowCap);
// Gently rolling snow from `y` down to `bottom`.
void snowGround(Draw& d, Rng& rng, double w, double y, double bottom, Color lit, Color shade);
void pineTree(Draw& d, double x, double baseY, double height, Color needles);
// Strokes the current path as the icy board's edge: a pale band under a thin ink line.
void iceRim(Draw& d);
// An icy board for menus and labels, with snow resting on its top edge.
void icePanel(Draw& d, double x, double y, double w, double h, double radius, Color top, Color bottom);
// A keyboard key with its label, `h` tall, from its left edge at x, centred on y: as wide as the
// label needs. Returns its right edge.
double keyCap(Draw& d, const std::string& label, double x, double y, double h, bool lit = false);
// A closed padlock, `size` tall, centred on (x, y).
void padlock(Draw& d, double x, double y, double size, Color colour);

}  // namespace screens
