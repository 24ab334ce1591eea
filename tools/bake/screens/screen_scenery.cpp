// screen_scenery.cpp -- places and props of the cut-scenes' illustrations.
#include "screens/screen_scenery.h"

#include <cmath>
#include <vector>

namespace screens {

// Paints backdrops, props and lettering for 800 x 600 illustrations straight onto the cairo
// context held by Draw. Nothing is layered or kept, so later calls cover earlier ones: a backdrop
// such as peaks, cave or city fills the whole picture and has to come before figures and props,
// and vignette comes last. Larger places build on smaller ones, as mine does on cave and city on
// skyline. Scatter comes from the caller's Rng, passed by reference, so one more or one fewer draw
// shifts everything random that follows it in the scene.
TextStyle comic(const Draw& d, double size, Color fill) {
  TextStyle s = textStyle(d, size, fill);
  // The outline grows with the lettering: size 30 gets 2.7, size 96 gets 8.64.
  s.outlineWidth = size * 0.09;
  return s;
}

Baby baby(double x, double y, double scale, int colour, Mood mood, int dir) {
  // Baby takes dir before mood, the reverse of the parameters here, where dir stands last so that
  // the header can default it.
  return Baby{x, y, scale, colour, dir, mood};
}

Thief thief(Kind kind, double x, double y, double scale, int dir, Carry carry, Look look, bool striding) {
  return Thief{x, y, scale, kind, dir, carry, look, striding};
}

Frostmaw mom(double x, double y, double scale, int dir, Arms arms, Face face) {
  // Callers needing a variation change the returned value before drawing it, as the scenes that
  // set pouchFull do.
  return Frostmaw{x, y, scale, dir, arms, face, false};
}

// A sleeping grown-up, curled up as a furry mound.
void sleeper(Draw& d, double x, double y, double scale) {
  Frostmaw f = mom(x, y, scale, 1, Arms::Hug, Face::Sleep);
  drawFrostmaw(d, f);
  // The fixed 8 keeps the letters of small sleepers readable: scale 0.6 gives 15.6 + 8 = 23.6.
  zzz(d, x + 60 * scale, y - 230 * scale, 26 * scale + 8);
}

void peaks(Draw& d, Rng& rng, Sky sky, double groundY) {
  cairo_t* cr = d.cr;
  // Each Sky value sets all five colours in its row below. There is no default, so a new value
  // needs its own row.
  Color top, bottom, far, nearRock, cap;
  switch (sky) {
    case Sky::Day: top = hex(0x3f86d8); bottom = hex(0xcfe6ff); far = hex(0x7f9cc8); nearRock = hex(0x5870a0); cap = d["snow"]; break;
    case Sky::Dusk: top = hex(0x2a2d6a); bottom = hex(0xf0a070); far = hex(0x6a5a8a); nearRock = hex(0x473f6e); cap = hex(0xf6dcd0); break;
    case Sky::Night: top = hex(0x08102e); bottom = hex(0x3a5a94); far = hex(0x3c4c78); nearRock = hex(0x2a3660); cap = hex(0xd8e4f8); break;
    case Sky::Grey: top = hex(0x5a5e66); bottom = hex(0xa8acb0); far = hex(0x6e7278); nearRock = hex(0x55585e); cap = hex(0xc8c8c4); break;
    case Sky::Spring: top = hex(0x58a8ea); bottom = hex(0xf0f8e0); far = hex(0x86a8c8); nearRock = hex(0x5e7e9e); cap = d["snow"]; break;
  }
  fillVertical(d, 0, 0, 800, 600, top, bottom);
  if (sky == Sky::Night) {
    starField(d, rng, 800, groundY - 60, 160);
    // Two faint aurora ribbons, 40 and 26 wide. They start and end 20 beyond the picture so that
    // their ends don't show.
    for (int i = 0; i < 2; ++i) {
      cairo_move_to(cr, -20, 120 + i * 40);
      cairo_curve_to(cr, 240, 40 + i * 30, 520, 200 - i * 30, 820, 90 + i * 30);
      strokePath(d, i ? hex(0x80ffd0, 0.12) : hex(0x60c8ff, 0.1), 40 - i * 14);
    }
  }
  if (sky == Sky::Day || sky == Sky::Spring) {
    glow(d, 120, 90, 160, hex(0xfff8d0, 0.7));
    disc(d, 120, 90, 36, hex(0xfffbe8));
  }
  // The sunset glow goes down before the ranges, so the peaks stand out against it.
  if (sky == Sky::Dusk) glow(d, 620, groundY - 40, 300, hex(0xffc080, 0.5));
  // The far range stands 60 higher than the near one, its caps blended with its rock colour to
  // look hazier. The near range and then the snow are painted over its foot.
  mountainRange(d, rng, 800, groundY - 60, 230, 600, 5, far, mix(cap, far, 0.15));
  mountainRange(d, rng, 800, groundY, 160, 600, 4, nearRock, cap);
  Color lit = sky == Sky::Grey ? hex(0xc4c4c0) : d["snow"];
  Color shade = sky == Sky::Grey ? hex(0x8a8c90) : d["snow-shade"];
  snowGround(d, rng, 800, groundY, 600, lit, shade);
}

void cave(Draw& d, Rng& rng, Color rock, double lightX, double lightY, Color light, double floorY) {
  cairo_t* cr = d.cr;
  fillVertical(d, 0, 0, 800, 600, mix(rock, {0, 0, 0, 1}, 0.5), mix(rock, {0, 0, 0, 1}, 0.2));
  // Jagged rocks along the walls and ceiling, leaving the middle clear for the cast.
  for (int i = 0; i < 46; ++i) {
    double x = rng.range(-40, 840), y = rng.range(-40, floorY + 10);
    // Moves a rock's centre 170 outward if it falls in the middle: x 300 becomes 130 and 500
    // becomes 670. Below y 140 no centre is left between 230 and 570, though a rock may still
    // reach in by its radius.
    if (x > 180 && x < 620 && y > 140) x = x < 400 ? x - 170 : x + 170;
    double r = rng.range(35, 90);
    int corners = 6 + static_cast<int>(rng.range(0, 3));
    for (int k = 0; k < corners; ++k) {
      // With eight corners the spacing is about 0.79 radians, and two neighbours can close in by
      // 0.5 at most, so corners keep their order and the outline doesn't cross itself.
      double a = 2 * M_PI * k / corners + rng.range(-0.25, 0.25);
      double rr = r * rng.range(0.7, 1.0);
      if (k == 0)
        cairo_move_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr * 0.8);
      else
        cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr * 0.8);
    }
    cairo_close_path(cr);
    // The sign picks white or black to blend in, the size says how much, up to 12 percent.
    double lift = rng.range(-0.12, 0.12);
    Color face = mix(mix(rock, {0, 0, 0, 1}, 0.35), lift > 0 ? Color{1, 1, 1, 1} : Color{0, 0, 0, 1}, std::fabs(lift));
    fillAndStroke(d, face, {0, 0, 0.05, 0.3}, 2);
  }
  // Laid over the rocks so that they catch the light, but under the icicles and the floor.
  glow(d, lightX, lightY, 420, withAlpha(light, 0.45));
  // Icicle stalactites along the ceiling.
  for (int i = 0; i < 22; ++i) {
    double x = i * 38 + rng.range(-10, 10), len = rng.range(20, 70);
    cairo_move_to(cr, x - 10, 0);
    cairo_line_to(cr, x + 10, 0);
    cairo_line_to(cr, x, len);
    cairo_close_path(cr);
    setColour(d, hex(0xbfe4ff, 0.6));
    cairo_fill(cr);
  }
  // The floor comes after the rocks because their centres reach 10 below floorY; it covers
  // whatever hangs over the line.
  fillVertical(d, 0, floorY, 800, 600 - floorY, mix(rock, {1, 1, 1, 1}, 0.25), mix(rock, {0, 0, 0, 1}, 0.3));
  cairo_move_to(cr, 0, floorY);
  cairo_line_to(cr, 800, floorY);
  strokePath(d, {0, 0, 0, 0.3}, 3);
}

void skyline(Draw& d, Rng& rng, double x0, double x1, double groundY, double scale, bool night, bool far) {
  cairo_t* cr = d.cr;
  double x = x0;
  // The scale must be above zero for x to advance. The narrowest step is then (70 - 6) * scale,
  // and the last house may overhang x1.
  while (x < x1) {
    // Before scaling, far houses are 120 to 260 tall and near ones 70 to 210, so the far row shows
    // above the near one.
    double w = rng.range(70, 130) * scale, h = (rng.range(120, 260) - (far ? 0 : 50)) * scale;
    Color wall = far ? hex(0x6a5a70) : hex(0x4a3a48);
    if (night) wall = mix(wall, hex(0x101020), 0.4);
    cairo_rectangle(cr, x, groundY - h, w, h);
    fillAndStroke(d, wall, withAlpha(d["ink"], 0.6), 2 * scale);
    // Snow on the roof.
    cairo_rectangle(cr, x - 3 * scale, groundY - h - 6 * scale, w + 6 * scale, 8 * scale);
    setColour(d, hex(0xd0d4dc));
    cairo_fill(cr);
    // About half the houses get a smoking chimney. Even on the narrowest, 70 wide, it ends at 49 +
    // 14 = 63 and stays on the roof.
    if (rng.range(0, 1) > 0.5) {
      cairo_rectangle(cr, x + w * 0.7, groundY - h - 30 * scale, 14 * scale, 26 * scale);
      setColour(d, wall);
      cairo_fill(cr);
      glow(d, x + w * 0.7 + 7 * scale, groundY - h - 50 * scale, 30 * scale, hex(0x888890, 0.45));
    }
    // The limits leave at least 6 of wall right of a window and 12 below it, times scale. Each
    // window takes a number from rng, so changing this grid also changes the houses after it.
    for (double wy = groundY - h + 18 * scale; wy < groundY - 30 * scale; wy += 34 * scale)
      for (double wx = x + 12 * scale; wx < x + w - 20 * scale; wx += 28 * scale) {
        bool lit = rng.range(0, 1) > 0.35;
        cairo_rectangle(cr, wx, wy, 14 * scale, 18 * scale);
        setColour(d, lit ? hex(0xffd870) : hex(0x2a2430));
        cairo_fill(cr);
      }
    x += w + rng.range(-6, 8) * scale;
  }
}

void city(Draw& d, Rng& rng, double groundY, bool night) {
  cairo_t* cr = d.cr;
  fillVertical(d, 0, 0, 800, 600, night ? hex(0x0c1230) : hex(0x3a2a5a), night ? hex(0x3a3a6a) : hex(0xe8906a));
  if (night) starField(d, rng, 800, 250, 70);
  // The far row must come first, as the near one is drawn over it on the same ground line.
  skyline(d, rng, -20, 820, groundY, 1.0, night, true);
  skyline(d, rng, -20, 820, groundY, 1.0, night, false);
  fillVertical(d, 0, groundY, 800, 600 - groundY, hex(0x6a6470), hex(0x3a3440));
  snowfall(d, rng, 800, groundY, 60, 2);
  for (int i = 0; i < 3; ++i) {
    double lx = 120 + i * 280;
    cairo_rectangle(cr, lx - 3, groundY - 120, 6, 120);
    setColour(d, hex(0x202028));
    cairo_fill(cr);
    glow(d, lx, groundY - 124, 70, hex(0xffe090, 0.6));
    disc(d, lx, groundY - 124, 9, hex(0xfff0c0));
  }
}

void mine(Draw& d, Rng& rng, double floorY) {
  cairo_t* cr = d.cr;
  cave(d, rng, hex(0x5a4a3a), 400, 250, hex(0xffc870), floorY);
  for (int i = 0; i < 3; ++i) {
    double x = 80 + i * 300;
    // Both posts and the beam form one path, filled and outlined together. The frames start at 80,
    // 380 and 680, so the third runs off the right edge.
    cairo_rectangle(cr, x, 60, 22, floorY - 60);
    cairo_rectangle(cr, x + 180, 60, 22, floorY - 60);
    cairo_rectangle(cr, x - 10, 50, 222, 22);
    fillAndStroke(d, hex(0x7a5030), d["ink"], 2.5);
    glow(d, x + 100, 96, 60, hex(0xffd080, 0.6));
    disc(d, x + 100, 96, 8, hex(0xfff0b0));
  }
  for (int r = 0; r < 2; ++r) {
    cairo_move_to(cr, 0, floorY + 20 + r * 26);
    cairo_line_to(cr, 800, floorY + 20 + r * 26);
    strokePath(d, hex(0x8a8a90), 5);
  }
  for (int x = 10; x < 800; x += 40) {
    cairo_rectangle(cr, x, floorY + 14, 12, 40);
    setColour(d, hex(0x5a3a20));
    cairo_fill(cr);
  }
}

void larder(Draw& d, Rng& rng, double x, double y, double w, double h, double stock) {
  cairo_t* cr = d.cr;
  cairo_rectangle(cr, x, y, w, h);
  setColour(d, hex(0x4a3020, 0.85));
  cairo_fill(cr);
  const int shelves = 3;
  for (int s = 0; s < shelves; ++s) {
    double sy = y + (s + 1) * h / shelves;
    // A width of 290 gives 6 places to a shelf and 680 gives 14. Below 46 there are none, and the
    // division by items is never reached.
    int items = static_cast<int>(w / 46);
    for (int i = 0; i < items; ++i) {
      // Each place is decided on its own, so stock is a likelihood and not an exact share. A
      // skipped place stays as a gap.
      if (rng.range(0, 1) > stock) continue;
      double ix = x + 26 + i * (w - 40) / items;
      // Adding the shelf number shifts every third place along by one, so the sacks don't stand in
      // columns.
      if ((i + s) % 3 == 0)
        drawSack(d, ix, sy - 4, 52, rng.range(-0.1, 0.1));
      else
        drawJar(d, ix, sy - 4, 46, false);
    }
    // The board is drawn after its goods and hides their feet, which stand 4 above its middle.
    cairo_rectangle(cr, x - 6, sy - 6, w + 12, 12);
    fillAndStroke(d, hex(0x9a6a3a), d["ink"], 2.5);
  }
  cairo_rectangle(cr, x - 8, y, 12, h);
  cairo_rectangle(cr, x + w - 4, y, 12, h);
  setColour(d, hex(0x8a5a2a));
  cairo_fill(cr);
}

void lonePeak(Draw& d, double apexX, double apexY, double leftX, double rightX, double baseY, Color rock, Color snow) {
  d.canvas.polygon({{leftX, baseY}, {apexX, apexY}, {rightX, baseY}});
  d.canvas.fill(rock);
  // The shaded side's foot lies 30 percent of the way from below the apex to the right corner:
  // apex 400 and right 700 put it at 490.
  d.canvas.polygon({{apexX, apexY}, {rightX, baseY}, {apexX + (rightX - apexX) * 0.3, baseY}});
  d.canvas.fill(Color(0, 0, 0.1, 0.22));
  // The snow line lies a fifth of the way down, toothed.
  const double t = 0.2, h = baseY - apexY;
  // Going the same fraction down both flanks keeps the ends on the edges. Apex (400, 70), left 120
  // and base 600 put the left end at (344, 176).
  Point left{apexX + (leftX - apexX) * t, apexY + h * t}, right{apexX + (rightX - apexX) * t, apexY + h * t};
  std::vector<Point> cap = {{apexX, apexY}, left};
  // Odd teeth hang 6 percent of the height below the line and even ones rise 2 percent above it.
  // Points run from left to right, or the outline would cross itself.
  for (int k = 1; k <= 5; ++k) {
    double u = k / 6.0, x = left.x + (right.x - left.x) * u;
    cap.push_back({x, left.y + h * (k % 2 ? 0.06 : -0.02)});
  }
  cap.push_back(right);
  d.canvas.polygon(cap);
  d.canvas.fill(snow);
}

void cloudBank(Draw& d, Rng& rng, double y, double height, Color colour) {
  for (int i = 0; i < 26; ++i) {
    double x = rng.range(-60, 860), cy = y + rng.range(0, height);
    double r = rng.range(40, 80);
    disc(d, x, cy, r, mix(colour, {0.6, 0.7, 0.9, 1}, rng.range(0, 0.25)));
  }
  // Fills from 60 percent of the bank down to the picture's bottom, leaving just the puffy tops of
  // the discs. Whatever was drawn there before is hidden.
  fillVertical(d, 0, y + height * 0.6, 800, 600 - y - height * 0.6, colour, mix(colour, {0.6, 0.7, 0.9, 1}, 0.3));
}

void zzz(Draw& d, double x, double y, double size) {
  for (int i = 0; i < 3; ++i) {
    TextStyle s = textStyle(d, size * (0.6 + i * 0.25));
    s.outlineWidth = 1.5;
    centredText(d, "z", s, x + i * size * 0.55, y - i * size * 0.6);
  }
}

void talk(Draw& d, double x, double y, double w, double h, double tipX, double tipY, const char* text, double size) {
  cairo_t* cr = d.cr;
  double cx = x + w / 2, cy = y + h / 2;
  // The tail's root shifts 15 percent of the width toward the tip's side, 22.5 for a bubble 150
  // wide.
  double bx = tipX < cx ? cx - w * 0.15 : cx + w * 0.15;
  cairo_move_to(cr, bx - 14, cy);
  cairo_line_to(cr, tipX, tipY);
  cairo_line_to(cr, bx + 14, cy);
  cairo_close_path(cr);
  setColour(d, d["ink"]);
  cairo_set_line_width(cr, 6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // Keeps the path for the white fill, which covers the inner half of the 6-wide stroke and leaves
  // 3 of ink outside.
  cairo_stroke_preserve(cr);
  setColour(d, {1, 1, 1, 1});
  cairo_fill(cr);
  // Drawn over the tail to hide its root, which starts at mid-height. A height of 44 gives radius
  // 22, so the ends are fully round.
  d.canvas.roundedRect(x, y, w, h, std::min(h / 2, 24.0));
  fillAndStroke(d, {1, 1, 1, 1}, d["ink"], 3);
  cairo_move_to(cr, bx - 12, cy);
  cairo_line_to(cr, bx + 12, cy);
  cairo_line_to(cr, bx, cy + h * 0.3);
  cairo_close_path(cr);
  setColour(d, {1, 1, 1, 1});
  cairo_fill(cr);
  TextStyle s = textStyle(d, size, d["ink"]);
  s.outlineWidth = 0;
  s.wrapWidth = static_cast<int>(w - 16);
  centredText(d, text, s, cx, cy);
}

void stunStars(Draw& d, double x, double y, double r) {
  for (int i = 0; i < 4; ++i) {
    double a = i * M_PI / 2 + 0.4;
    // Flattening the circle to 0.4 makes the stars look like a tilted ring around the head.
    sparkle(d, x + std::cos(a) * r, y + std::sin(a) * r * 0.4, 9, hex(0xffd447));
  }
}

void motionLines(Draw& d, double x, double y, double length, double angle, int count) {
  cairo_t* cr = d.cr;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    // Centres the lines on (x, y): three lie at -14, 0 and 14, two at -7 and 7.
    double off = (i - (count - 1) / 2.0) * 14;
    double ox = -std::sin(angle) * off, oy = std::cos(angle) * off;
    double l = length * (i % 2 ? 0.7 : 1.0);
    cairo_move_to(cr, x + ox, y + oy);
    // The lines trail backward from the direction of motion. With y growing downward, an angle of
    // M_PI / 2 means falling, and they stretch upward.
    cairo_line_to(cr, x + ox - std::cos(angle) * l, y + oy - std::sin(angle) * l);
    strokePath(d, {1, 1, 1, 0.85}, 4);
  }
}

void footprints(Draw& d, double x0, double y0, double x1, double y1, int count) {
  cairo_t* cr = d.cr;
  for (int i = 0; i < count; ++i) {
    // Needs a count of at least 2, since it divides by count - 1.
    double t = static_cast<double>(i) / (count - 1);
    double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
    // Steps alternate sides, and the gap halves toward the far end while the prints shrink to 40
    // percent, so the trail recedes.
    double side = (i % 2 ? 6 : -6) * (1 - t * 0.5);
    double s = 1 - t * 0.6;
    ellipsePath(d, x, y + side, 10 * s, 6 * s);
    setColour(d, hex(0x2a3450, 0.6));
    cairo_fill(cr);
  }
}

void vignette(Draw& d, double strength) {
  d.canvas.rect(0, 0, 800, 600);
  // Nothing darkens within 200 of the centre. A corner, 500 away, gets 300 / 360 of strength,
  // about 0.29 for 0.35.
  d.canvas.fill(Paint::radial(400, 300, 200, 400, 300, 560, {{0, Color(0, 0, 0.05, 0)}, {1, Color(0, 0, 0.05, strength)}}));
}

void panel(Draw& d, double x, double y, double w, double h, int badge) {
  cairo_t* cr = d.cr;
  // Draws just the frame, so the inset goes first. Callers clip it to this same rectangle and
  // radius 14, and restore before calling.
  d.canvas.roundedRect(x, y, w, h, 14);
  strokePath(d, d["ink"], 5);
  d.canvas.roundedRect(x, y, w, h, 14);
  strokePath(d, {1, 1, 1, 0.85}, 2);
  // A badge of zero or less leaves the frame without a number.
  if (badge > 0) {
    cairo_arc(cr, x + 22, y + 22, 17, 0, 2 * M_PI);
    fillAndStroke(d, d["sang"], {1, 1, 1, 1}, 3);
    TextStyle s = textStyle(d, 20);
    s.outlineWidth = 0;
    centredText(d, std::to_string(badge), s, x + 22, y + 22);
  }
}

void spikes(Draw& d, double x, double y, double w) {
  cairo_t* cr = d.cr;
  // Only whole spikes are drawn: a width of 50 gives two and leaves the last 10 bare.
  int n = static_cast<int>(w / 20);
  for (int i = 0; i < n; ++i) {
    cairo_move_to(cr, x + i * 20, y);
    cairo_line_to(cr, x + i * 20 + 10, y - 30);
    cairo_line_to(cr, x + i * 20 + 20, y);
    cairo_close_path(cr);
    fillAndStroke(d, hex(0xc8d8ea), d["ink"], 2);
  }
}

void steamVent(Draw& d, double x, double y, double height) {
  for (int i = 0; i < 7; ++i) {
    double t = i / 6.0;
    // Puffs grow from radius 12 to 34 and fade from 0.75 to 0.25 as they rise. The sway is
    // multiplied by t, so the column starts exactly over the vent.
    disc(d, x + std::sin(i * 1.7) * 10 * t, y - height * t, 12 + t * 22, {1, 1, 1, 0.75 - t * 0.5});
  }
  // Drawn last so that the steam seems to come out from behind the rim.
  d.canvas.roundedRect(x - 22, y - 10, 44, 16, 5);
  fillAndStroke(d, hex(0x5a6070), d["ink"], 2.5);
}

}  // namespace screens
