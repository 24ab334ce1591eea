// screen_paint.cpp -- shapes and landscapes the screens' pictures are built from.
#include "screens/screen_paint.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace screens {

void fillVertical(Draw& d, double x, double y, double w, double h, Color top, Color bottom) {
  d.canvas.rect(x, y, w, h);
  d.canvas.fill(Paint::linear(0, y, 0, y + h, {{0, top}, {1, bottom}}));
}

// The middle stop drops the light to 45% of its strength at 35% of the radius, so it falls off
// fast near the centre and slowly outside. The title's moon, radius 110 and alpha 0.25, is down to
// about 0.11 at 38.5 units. The last stop keeps the same colour at alpha 0, so no edge shows.
void glow(Draw& d, double x, double y, double radius, Color c) {
  d.canvas.circle(x, y, radius);
  d.canvas.fill(Paint::radial(x, y, 0, x, y, radius, {{0, c}, {0.35, c.withAlpha(c.a * 0.45)}, {1, c.withAlpha(0)}}));
}

void snowflake(Draw& d, double x, double y, double r, Color c, double lineWidth) {
  cairo_t* cr = d.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  setColour(d, c);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 6; ++i) {
    // Each arm is drawn pointing up and turned by 60 degrees times i. The inner save and restore
    // undo that turn, otherwise the angles would add up from arm to arm.
    cairo_save(cr);
    cairo_rotate(cr, i * M_PI / 3);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -r);
    cairo_move_to(cr, 0, -r * 0.55);
    cairo_line_to(cr, r * 0.25, -r * 0.8);
    cairo_move_to(cr, 0, -r * 0.55);
    cairo_line_to(cr, -r * 0.25, -r * 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// Both control points of each curve coincide, only 12% of r out from the centre on each axis,
// which pulls the sides inward and leaves four thin points.
void sparkle(Draw& d, double x, double y, double r, Color c) {
  cairo_t* cr = d.cr;
  setColour(d, c);
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
  cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
  cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
  cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
  cairo_fill(cr);
}

void starField(Draw& d, Rng& rng, double w, double h, int count) {
  for (int i = 0; i < count; ++i) {
    double x = rng.range(0, w), y = rng.range(0, h);
    double r = rng.range(0.6, 1.8);
    // Stars fade towards the horizon: the factor is 1 at y = 0 and 0.4 at y = h.
    double a = rng.range(0.4, 1.0) * (1.0 - 0.6 * y / h);
    if (r > 1.6) {
      sparkle(d, x, y, r * 2.5, {1, 1, 0.95, a});
    } else {
      disc(d, x, y, r, {1, 1, 0.95, a});
    }
  }
}

// Every flake takes four numbers from `rng`, so changing `count` also changes whatever the caller
// draws later from the same generator.
void snowfall(Draw& d, Rng& rng, double w, double h, int count, double maxRadius) {
  for (int i = 0; i < count; ++i) {
    double x = rng.range(0, w), y = rng.range(0, h);
    double r = rng.range(0.8, maxRadius);
    disc(d, x, y, r, {1, 1, 1, rng.range(0.45, 0.9)});
  }
}

void mountainRange(Draw& d, Rng& rng, double w, double baseY, double height, double bottom, int peaks, Color rock,
                   Color snowCap) {
  cairo_t* cr = d.cr;
  struct Pt {
    double x, y;
  };
  std::vector<Pt> pts;
  // `peaks` must be at least 1, as it divides the width.
  double step = w / peaks;
  pts.push_back({-40, baseY});
  // The loop runs to `peaks` inclusive, one summit more than asked, so summits stand near both
  // picture edges. In `pts` the odd indices are summits and the even ones after 0 are valleys,
  // with a base point at either end; both loops below rely on this order.
  for (int i = 0; i <= peaks; ++i) {
    double px = i * step + rng.range(-0.25, 0.25) * step;
    // Summits rise 55 to 100% of `height` and valleys 10 to 40%, so a valley is always lower than
    // any summit. With height 200 that is 110 to 200 against 20 to 80.
    double py = baseY - height * rng.range(0.55, 1.0);
    double vx = px + step * rng.range(0.4, 0.6);
    double vy = baseY - height * rng.range(0.1, 0.4);
    pts.push_back({px, py});
    pts.push_back({vx, vy});
  }
  pts.push_back({w + 40, baseY});
  auto outline = [&] {
    cairo_move_to(cr, -40, bottom);
    for (const Pt& p : pts) cairo_line_to(cr, p.x, p.y);
    cairo_line_to(cr, w + 40, bottom);
    cairo_close_path(cr);
  };
  outline();
  setColour(d, rock);
  cairo_fill(cr);
  // Shade the right flank of every peak: light comes from the top left.
  for (size_t i = 1; i + 1 < pts.size(); i += 2) {
    const Pt& peak = pts[i];
    const Pt& valley = pts[i + 1];
    cairo_move_to(cr, peak.x, peak.y);
    cairo_line_to(cr, valley.x, valley.y);
    cairo_line_to(cr, valley.x - (valley.x - peak.x) * 0.2, bottom);
    cairo_line_to(cr, peak.x + (valley.x - peak.x) * 0.1, bottom);
    cairo_close_path(cr);
    setColour(d, {0, 0, 0.1, 0.16});
    cairo_fill(cr);
  }
  // Snow caps: the top third of each peak, with a ragged lower edge.
  for (size_t i = 1; i + 1 < pts.size(); i += 2) {
    const Pt& peak = pts[i];
    const Pt& left = pts[i - 1];
    const Pt& right = pts[i + 1];
    // The cap's lower corners lie 38% of the way down to the neighbouring points, on the outline
    // itself, so the snow follows both slopes exactly.
    double t = 0.38;
    Pt a{peak.x + (left.x - peak.x) * t, peak.y + (left.y - peak.y) * t};
    Pt b{peak.x + (right.x - peak.x) * t, peak.y + (right.y - peak.y) * t};
    cairo_move_to(cr, peak.x, peak.y);
    cairo_line_to(cr, a.x, a.y);
    int teeth = 4;
    for (int k = 1; k <= teeth; ++k) {
      double u = static_cast<double>(k) / teeth;
      double x = a.x + (b.x - a.x) * u;
      double y = a.y + (b.y - a.y) * u;
      // The point halfway along each tooth moves up by as much as 6% of `height` or down by 2.4%:
      // 12 or 4.8 units for a height of 200. The last tooth ends on b, and closing the path
      // follows the right slope back to the summit.
      cairo_line_to(cr, x - (b.x - a.x) / (2.0 * teeth), y - height * 0.06 * rng.range(-0.4, 1.0));
      cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    setColour(d, snowCap);
    cairo_fill(cr);
  }
}

void snowGround(Draw& d, Rng& rng, double w, double y, double bottom, Color lit, Color shade) {
  cairo_t* cr = d.cr;
  cairo_move_to(cr, -10, bottom);
  cairo_line_to(cr, -10, y);
  double x = -10;
  // Each step is at least 120 wide and the last one passes the right edge, so the snow leaves no
  // gap there.
  while (x < w + 10) {
    double nx = x + rng.range(120, 260);
    double ny = y + rng.range(-14, 14);
    cairo_curve_to(cr, x + (nx - x) * 0.4, y - rng.range(6, 22), x + (nx - x) * 0.6, ny - rng.range(0, 12), nx, ny);
    x = nx;
  }
  cairo_line_to(cr, w + 10, bottom);
  cairo_close_path(cr);
  d.canvas.fill(Paint::linear(0, y - 20, 0, bottom, {{0, lit}, {1, shade}}));
}

void pineTree(Draw& d, double x, double baseY, double height, Color needles) {
  cairo_t* cr = d.cr;
  double w = height * 0.45;
  setColour(d, hex(0x4a3322));
  cairo_rectangle(cr, x - w * 0.08, baseY - height * 0.15, w * 0.16, height * 0.15);
  cairo_fill(cr);
  // Tiers go from top to bottom, each wider and painted over the one above. For height 150 they
  // span 150 to 72, 112.5 to 45 and 75 to 18 units above the base, so they overlap, and the lowest
  // hides the top of the trunk.
  for (int tier = 0; tier < 3; ++tier) {
    double top = baseY - height + tier * height * 0.25;
    double bot = baseY - height * 0.12 - (2 - tier) * height * 0.18;
    double half = w * (0.3 + tier * 0.2);
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + half, bot);
    cairo_line_to(cr, x - half, bot);
    cairo_close_path(cr);
    setColour(d, mix(needles, {0, 0, 0, 1}, tier * 0.08));
    cairo_fill(cr);
    // Snow along the tier's upper edges.
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + half * 0.8, bot - (bot - top) * 0.12);
    cairo_line_to(cr, x + half * 0.45, bot - (bot - top) * 0.2);
    cairo_line_to(cr, x, top + (bot - top) * 0.45);
    cairo_line_to(cr, x - half * 0.5, bot - (bot - top) * 0.15);
    cairo_line_to(cr, x - half * 0.85, bot - (bot - top) * 0.08);
    cairo_close_path(cr);
    setColour(d, withAlpha(d["snow"], 0.92));
    cairo_fill(cr);
  }
}

// The path must already be set. The first stroke preserves it for the second, whose 2 units of ink
// leave 1.5 units of the pale band showing on either side.
void iceRim(Draw& d) {
  cairo_t* cr = d.cr;
  setColour(d, hex(0xe8f6ff, 0.9));
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  strokePath(d, d["ink"], 2);
}

void icePanel(Draw& d, double x, double y, double w, double h, double radius, Color top, Color bottom) {
  cairo_t* cr = d.cr;
  cairo_save(cr);
  // The shadow reaches 4 units past the right edge and 7 below the bottom, and the snow rises 11
  // above the top, so callers must leave that margin inside the picture.
  d.canvas.roundedRect(x + 4, y + 7, w, h, radius);
  setColour(d, {0, 0, 0.05, 0.35});
  cairo_fill(cr);
  d.canvas.roundedRect(x, y, w, h, radius);
  // The fill keeps the path because iceRim strokes it next.
  d.canvas.fillPreserve(Paint::linear(0, y, 0, y + h, {{0, top}, {1, bottom}}));
  iceRim(d);
  // A sheen across the upper half, as on polished ice.
  d.canvas.roundedRect(x + 8, y + 8, w - 16, h * 0.38, radius * 0.7);
  setColour(d, {1, 1, 1, 0.12});
  cairo_fill(cr);
  // Snow resting on the top edge, with a few icicles under it.
  cairo_move_to(cr, x + radius * 0.4, y + 3);
  int lumps = static_cast<int>(w / 38) + 2;
  for (int i = 0; i <= lumps; ++i) {
    double sx = x + radius * 0.4 + (w - radius * 0.8) * i / lumps;
    // The lumps follow a fixed pattern instead of random numbers, so a board of a given size
    // always looks the same. From i = 0 the heights above y are 7, 8, 7, 4, 11, 4.
    double bump = (i % 3 == 1) ? 11 : 7;
    cairo_line_to(cr, sx, y - bump + (i % 2) * 3);
  }
  cairo_line_to(cr, x + w - radius * 0.4, y + 3);
  cairo_curve_to(cr, x + w * 0.6, y + 9, x + w * 0.4, y + 9, x + radius * 0.4, y + 3);
  cairo_close_path(cr);
  fillAndStroke(d, d["snow"], withAlpha(d["ink"], 0.6), 1.5);
  for (int i = 1; i < lumps; i += 2) {
    double ix = x + radius * 0.4 + (w - radius * 0.8) * (i + 0.3) / lumps;
    // Lengths vary between 10 and 21 without a generator: i = 1, 3, 5, 7 give 17, 19, 21, 11.
    double len = 10 + (i * 7) % 12;
    cairo_move_to(cr, ix - 4, y + 6);
    cairo_line_to(cr, ix + 4, y + 6);
    cairo_line_to(cr, ix, y + 6 + len);
    cairo_close_path(cr);
    setColour(d, hex(0xe6f4ff, 0.85));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// Here y is the line where body and shackle meet. At size 56 the body hangs 28 units below it and
// the shackle rises about 18 above.
void padlock(Draw& d, double x, double y, double size, Color colour) {
  cairo_t* cr = d.cr;
  cairo_save(cr);
  double bw = size * 0.7, bh = size * 0.5;
  setColour(d, colour);
  cairo_set_line_width(cr, size * 0.12);
  // With y pointing down, this arc runs from the left over the top to the right. The right leg
  // continues it and the left leg is a separate piece, all in one stroke.
  cairo_arc(cr, x, y - bh * 0.1, bw * 0.3, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + bw * 0.3, y);
  cairo_move_to(cr, x - bw * 0.3, y);
  cairo_line_to(cr, x - bw * 0.3, y - bh * 0.1);
  cairo_stroke(cr);
  d.canvas.roundedRect(x - bw / 2, y, bw, bh, size * 0.08);
  cairo_fill(cr);
  setColour(d, {0, 0, 0, 0.45});
  cairo_arc(cr, x, y + bh * 0.42, size * 0.06, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_rectangle(cr, x - size * 0.025, y + bh * 0.42, size * 0.05, bh * 0.3);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The returned right edge lets callers chain keys and words along a row, as the pause menu's key
// card does.
double keyCap(Draw& d, const std::string& label, double x, double y, double h, bool lit) {
  // A lone arrow glyph is drawn larger than the words on the wide keys.
  const bool glyph = label.size() <= 3;
  TextStyle s = textStyle(d, h * (glyph ? 0.72 : 0.52), hex(0x1b1f2e));
  s.outlineWidth = 0;
  const Point size = d.canvas.measureText(label, s);
  // A narrow label gets a square key; a longer one gets 0.3 h of room on either side, 9 units at h
  // = 30.
  const double w = std::max(h, size.x + h * 0.6), top = y - h / 2;
  // The key's side, then its face, lighter where a finger would press it.
  d.canvas.roundedRect(x, top + h * 0.08, w, h, h * 0.2);
  setColour(d, withAlpha(d["ink"], 0.85));
  cairo_fill(d.cr);
  d.canvas.roundedRect(x, top, w, h * 0.9, h * 0.2);
  d.canvas.fillAndOutline(Paint::linear(0, top, 0, top + h * 0.9,
                                        {{0, lit ? hex(0xfff6c0) : hex(0xffffff)}, {1, lit ? hex(0xffc53a) : hex(0xc8d6ea)}}),
                          d["ink"], 2);
  // The label is centred on the face, which is 0.9 h tall, and so sits slightly above y.
  centredText(d, label, s, x + w / 2, top + h * 0.45);
  return x + w;
}

}  // namespace screens
