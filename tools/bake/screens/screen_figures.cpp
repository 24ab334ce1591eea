// screen_figures.cpp -- the cast at illustration size, drawn facing right with light from the top left.
#include "screens/screen_figures.h"

#include <cmath>

#include "screens/screen_paint.h"
#include "world/baby_look.h"

namespace screens {
namespace {

// An ellipse with pointed tufts of fur around it.
void furPath(Draw& d, double cx, double cy, double rx, double ry, int tufts, double depth) {
  // Takes eight samples per tuft. Within a tuft the bump rises from 1 to 1 + depth at the fourth
  // sample and falls back, and the power of 2.2 keeps the rise low until near the tip, which makes
  // it pointed. The body's 22 tufts at depth 0.07 give 176 steps, with tips reaching up to 74 *
  // 1.07 = 79.2 sideways.
  cairo_t* cr = d.cr;
  const int n = tufts * 8;
  cairo_new_sub_path(cr);
  for (int i = 0; i <= n; ++i) {
    double t = 2 * M_PI * i / n;
    double phase = std::fmod(static_cast<double>(i) / 8.0, 1.0);
    double bump = 1.0 + depth * std::pow(1.0 - std::fabs(phase * 2 - 1), 2.2);
    double x = cx + std::cos(t) * rx * bump, y = cy + std::sin(t) * ry * bump;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// Fills the current path, then inks its outline when it has one.
void flatFill(Draw& d, const Paint& c, double outline) {
  cairo_set_line_join(d.cr, CAIRO_LINE_JOIN_ROUND);
  // An outline of 0 means no ink, as for belts and sunglasses. Callers start the next shape
  // straight after this without clearing the path, so they count on it being used up here.
  if (outline > 0)
    d.canvas.fillAndOutline(c, d["ink"], outline);
  else
    d.canvas.fill(c);
}

// Fills the current path lit from the top left, then outlines it.
void shade(Draw& d, Color base, double cx, double cy, double r, double outline) {
  // `base` is a copy, so forcing it opaque leaves the caller's colour alone.
  base.a = 1;
  // cx, cy and r place the light and not the shape, so they should roughly match the path already
  // laid down. For the head at (4, -168) with r 54 the highlight sits at (-17.6, -192.3) and the
  // darkest rim lies 62.1 from the centre.
  Paint lit = Paint::radial(cx - r * 0.4, cy - r * 0.45, r * 0.1, cx, cy, r * 1.15,
                            {{0, base.lighter(0.45)}, {0.55, base}, {1, mix(base, Color(0.05, 0.08, 0.2), 0.35)}});
  flatFill(d, lit, outline);
}


// A limb: a thick rounded stroke with an outline.
void limb(Draw& d, double x0, double y0, double cx, double cy, double x1, double y1, double width, Color c) {
  cairo_t* cr = d.cr;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The first pass lays ink 6 wider than the limb and the second covers its middle, leaving 3
  // units of ink on either side and around the round ends. The curve is built again for the second
  // pass because strokePath clears it.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x0, y0);
    // Both control points are the same, so the limb bends toward (cx, cy) without reaching it:
    // halfway along it is three quarters of the way there from the midpoint of its ends.
    cairo_curve_to(cr, cx, cy, cx, cy, x1, y1);
    strokePath(d, pass ? c : d["ink"], pass ? width : width + 6);
  }
}

// An open eye whose pupil is shifted by lookX and lookY, meant to stay within -1 to 1. At lookX 1
// the pupil's edge reaches 0.35r + 0.55r = 0.9r, still inside the white. The glint follows the
// pupil sideways but keeps its height.
void eye(Draw& d, double x, double y, double r, double lookX, double lookY) {
  d.canvas.ellipse(x, y, r, r * 1.1);
  flatFill(d, Color(1, 1, 1), r * 0.25);
  disc(d, x + lookX * r * 0.35, y + lookY * r * 0.3, r * 0.55, hex(0x10131f));
  disc(d, x + lookX * r * 0.35 - r * 0.22, y - r * 0.28, r * 0.2, {1, 1, 1, 1});
}

// A closed eye: `up` curves like a happy squint, otherwise like sleep.
void closedEye(Draw& d, double x, double y, double r, bool up, Color colour) {
  cairo_t* cr = d.cr;
  // Drops leftover path first, since cairo_arc would join a current point to the arc with a
  // straight line.
  cairo_new_path(cr);
  // Y grows downward, so angles between pi and 2 pi are the upper half of the circle. The happy
  // eye runs over the top as an arch, the sleeping one runs backwards through the bottom as a cup,
  // and the shifted centres keep both near y.
  if (up)
    cairo_arc(cr, x, y + r * 0.4, r * 0.8, M_PI * 1.15, M_PI * 1.85);
  else
    cairo_arc_negative(cr, x, y - r * 0.3, r * 0.8, M_PI * 0.85, M_PI * 0.15);
  setColour(d, colour);
  cairo_set_line_width(cr, r * 0.35);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Positive depth pulls the middle down. The curve sinks to three quarters of it, so a depth of 8
// gives a smile 6 units deep.
void smile(Draw& d, double x, double y, double w, double depth, Color colour, double width) {
  cairo_t* cr = d.cr;
  cairo_move_to(cr, x - w / 2, y);
  cairo_curve_to(cr, x - w / 4, y + depth, x + w / 4, y + depth, x + w / 2, y);
  setColour(d, colour);
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Layers the dark mouth, then the tongue low inside it, then two fangs hanging from the upper
// edge. The tongue's bottom is at 0.85 of ry, so it stays inside the mouth.
void openMouth(Draw& d, double x, double y, double rx, double ry, bool fangs) {
  cairo_t* cr = d.cr;
  d.canvas.ellipse(x, y, rx, ry);
  flatFill(d, d["mouth"], 2);
  d.canvas.ellipse(x, y + ry * 0.45, rx * 0.6, ry * 0.4);
  setColour(d, hex(0xe46a7a));
  cairo_fill(cr);
  if (fangs) {
    for (int s = -1; s <= 1; s += 2) {
      cairo_move_to(cr, x + s * rx * 0.55 - 3, y - ry * 0.8);
      cairo_line_to(cr, x + s * rx * 0.55 + 3, y - ry * 0.8);
      cairo_line_to(cr, x + s * rx * 0.5, y - ry * 0.1);
      cairo_close_path(cr);
      setColour(d, {1, 1, 1, 1});
      cairo_fill(cr);
    }
  }
}

// Needs an empty path, or the arc would be joined to the old point. Calling it right after limb
// works because strokePath has just cleared the path, and it lets the hand cover the arm's round
// end.
void hand(Draw& d, double x, double y, double r, Color c) {
  cairo_t* cr = d.cr;
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  shade(d, c, x, y, r, 3);
}

}  // namespace

// Paints from back to front in the figure's own units: (f.x, f.y) is the ground between the feet,
// up is negative, and the horns end at -232. The far arm is the one part whose place in that order
// depends on the pose.
void drawFrostmaw(Draw& d, const Frostmaw& f) {
  cairo_t* cr = d.cr;
  cairo_save(cr);
  cairo_translate(cr, f.x, f.y);
  // A negative dir mirrors the whole figure, and line widths scale with it. Neither factor may be
  // zero: cairo rejects a matrix it can't invert, and the context then draws nothing more.
  cairo_scale(cr, f.scale * f.dir, f.scale);

  // Where the hands go, in the figure's own units.
  double lx = -74, ly = -62, rx = 76, ry = -62;
  // (lx, ly) is the far hand and (rx, ry) the near one. Wave moves just the near hand and leaves
  // the far one hanging as in Down.
  switch (f.arms) {
    case Arms::Down: break;
    case Arms::Up: lx = -78; ly = -222; rx = 80; ry = -222; break;
    case Arms::Hold: lx = 52; ly = -108; rx = 92; ry = -112; break;
    case Arms::Wave: rx = 96; ry = -214; break;
    case Arms::Hug: lx = -8; ly = -52; rx = 34; ry = -50; break;
  }

  // Feet.
  for (int s = -1; s <= 1; s += 2) {
    d.canvas.ellipse(s * 36 + 8, -13, 34, 15);
    shade(d, d["fur-shade"], s * 36 + 8, -13, 34, 3.5);
    for (int t = 0; t < 3; ++t) {
      cairo_move_to(cr, s * 36 + 26 + t * 6, -22 + t * 3);
      cairo_line_to(cr, s * 36 + 30 + t * 6, -8 + t * 2);
      strokePath(d, withAlpha(d["ink"], 0.7), 2.5);
    }
  }
  // The far arm goes behind the body unless it reaches forward.
  bool farBehind = f.arms != Arms::Hold && f.arms != Arms::Hug;
  if (farBehind) {
    // The control point is the midpoint of shoulder and hand pushed 14 outward, so the elbow bows
    // away from the body. With the arm down it is ((-74 - 52) / 2 - 14, -95) = (-77, -95).
    limb(d, -52, -128, (lx - 52) / 2 - 14, (ly - 128) / 2, lx, ly, 30, d["fur-shade"]);
    hand(d, lx, ly, 16, d["fur-shade"]);
  }
  // Body.
  furPath(d, 0, -92, 74, 84, 22, 0.07);
  shade(d, d["fur"], 0, -92, 84, 4);
  d.canvas.ellipse(8, -78, 46, 50);
  // A translucent white oval lightens the belly while letting the fur's shading show through.
  setColour(d, {1, 1, 1, 0.35});
  cairo_fill(cr);
  // Strap of the pouch, over the shoulder.
  cairo_move_to(cr, -46, -150);
  cairo_curve_to(cr, -10, -120, 30, -95, 58, -60);
  strokePath(d, hex(0x6b4a2b), 11);

  // Pouch: a burlap sack hanging on the belly, babies peeking when full.
  if (f.pouchFull) {
    const int colours[3] = {0, 3, 5};
    for (int i = 0; i < 3; ++i) {
      Baby b;
      b.x = -8 + i * 24;
      b.y = -48 - (i == 1 ? 10 : 0);
      b.scale = 0.55;
      b.colour = colours[i];
      b.mood = Mood::Happy;
      drawBaby(d, b);
    }
  }
  cairo_move_to(cr, -34, -78);
  cairo_curve_to(cr, -40, -40, -30, -14, 10, -12);
  cairo_curve_to(cr, 52, -12, 62, -40, 56, -80);
  cairo_curve_to(cr, 30, -70, -8, -70, -34, -78);
  cairo_close_path(cr);
  shade(d, d["pouch-light"], 10, -48, 44, 3.5);
  // Burlap weave and the drawstring hem.
  cairo_save(cr);
  cairo_move_to(cr, -34, -78);
  cairo_curve_to(cr, -40, -40, -30, -14, 10, -12);
  cairo_curve_to(cr, 52, -12, 62, -40, 56, -80);
  cairo_close_path(cr);
  cairo_clip(cr);
  setColour(d, {0.3, 0.2, 0.1, 0.18});
  cairo_set_line_width(cr, 1.2);
  // One counter drives both sets of threads: i = -50 gives a slanted thread from x -50 and a cross
  // thread from y -90, and the next pair follows 7 units on.
  for (int i = -50; i < 70; i += 7) {
    cairo_move_to(cr, i, -90);
    cairo_line_to(cr, i + 12, 0);
    cairo_move_to(cr, -50, -90 + (i + 50));
    cairo_line_to(cr, 70, -96 + (i + 50));
  }
  // All the threads go in one stroke, so the translucent colour doesn't darken where they cross.
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_move_to(cr, -34, -76);
  cairo_curve_to(cr, -8, -66, 30, -66, 56, -78);
  strokePath(d, hex(0x6b4a2b), 5);
  for (int i = 0; i < 5; ++i) {
    // The two end stitches sit 3 units higher than the middle three, following the sag of the hem.
    disc(d, -24 + i * 18, -71 + (i == 0 || i == 4 ? -2 : 1), 2.2, hex(0x3d2a18));
  }

  // Head.
  for (int s = -1; s <= 1; s += 2) {
    cairo_move_to(cr, s * 26 + 4, -196);
    cairo_curve_to(cr, s * 34 + 4, -214, s * 46 + 4, -220, s * 50 + 4, -232);
    cairo_curve_to(cr, s * 42 + 4, -212, s * 40 + 4, -200, s * 36 + 4, -190);
    cairo_close_path(cr);
    flatFill(d, d["horn"], 3);
  }
  furPath(d, 4, -168, 54, 46, 16, 0.08);
  shade(d, d["fur"], 4, -168, 54, 4);
  // The face is set 8 units right of the head's middle, which turns the head toward the way the
  // figure looks. Its gradient runs from -190 to -134, exactly the oval's top and bottom.
  d.canvas.ellipse(12, -162, 35, 28);
  flatFill(d, Paint::linear(0, -190, 0, -134, {{0, d["face-light"]}, {1, d["face"]}}), 2.5);

  // Eyes and brows.
  const double ex0 = 0, ex1 = 24, ey = -168;
  switch (f.face) {
    case Face::Sleep:
      closedEye(d, ex0, ey, 8, false, {1, 1, 1, 0.9});
      closedEye(d, ex1, ey, 8, false, {1, 1, 1, 0.9});
      break;
    case Face::Happy:
      closedEye(d, ex0, ey, 8, true, {1, 1, 1, 1});
      closedEye(d, ex1, ey, 8, true, {1, 1, 1, 1});
      break;
    // The remaining faces, Open, Determined, Roar and Worried among them, have open eyes looking
    // forward.
    default:
      eye(d, ex0, ey, 8, 0.8, 0);
      eye(d, ex1, ey, 8, 0.8, 0);
      break;
  }
  if (f.face == Face::Determined || f.face == Face::Roar || f.face == Face::Worried) {
    bool cross = f.face != Face::Worried;
    for (int i = 0; i < 2; ++i) {
      double bx = i ? ex1 : ex0;
      double inner = i ? -1 : 1;  // toward the face's middle
      // A cross brow has its inner end 6 units lower than its outer one, and a worried brow the
      // reverse. The cross left brow runs from (-8, -184) to (8, -178), and `inner` flips the sign
      // for the right eye.
      cairo_move_to(cr, bx - 8, ey - 13 + (cross ? -inner * 3 : inner * 3));
      cairo_line_to(cr, bx + 8, ey - 13 + (cross ? inner * 3 : -inner * 3));
      setColour(d, {1, 1, 1, 0.95});
      cairo_set_line_width(cr, 3.5);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke(cr);
    }
  }
  // Mouth.
  switch (f.face) {
    case Face::Open: openMouth(d, 13, -148, 8, 6, false); break;
    case Face::Roar: openMouth(d, 13, -146, 14, 11, true); break;
    case Face::Worried:
      cairo_move_to(cr, 4, -146);
      // One control point lies above the line and one below, which makes the worried mouth waver
      // instead of curving one way.
      cairo_curve_to(cr, 9, -151, 14, -143, 22, -148);
      strokePath(d, {1, 1, 1, 0.9}, 2.5);
      break;
    case Face::Sleep: smile(d, 13, -149, 10, 2, {1, 1, 1, 0.8}, 2.5); break;
    // Happy and Determined share this plain smile and differ by their eyes and brows.
    default: smile(d, 13, -151, 20, 8, {1, 1, 1, 0.95}, 3); break;
  }

  // Near arm, and the far one when it reaches forward.
  if (!farBehind) {
    // The control point is 15 lower than the midpoint of shoulder and hand, so this arm sags
    // across the chest.
    limb(d, -40, -130, (lx - 40) / 2, (ly - 100) / 2, lx, ly, 28, d["fur-shade"]);
    hand(d, lx, ly, 15, d["fur-shade"]);
  }
  limb(d, 56, -126, (rx + 56) / 2 + 16, (ry - 126) / 2, rx, ry, 30, d["fur"]);
  hand(d, rx, ry, 16, d["fur"]);
  // Three ink dots at the front edge of the near hand, drawn last so nothing covers them.
  for (int c = -1; c <= 1; ++c) {
    disc(d, rx + 13 + c * 0.0, ry + c * 7, 2.4, d["ink"]);
  }
  cairo_restore(cr);
}

// The world's baby, in its colour: the scenes show the same fluff ball the levels do.
void drawBaby(Draw& d, const Baby& b) {
  // Starts from the default pose, which is the happy baby; the other moods change just the parts
  // that differ.
  BabyPose pose;
  switch (b.mood) {
    case Mood::Happy: break;
    case Mood::Crying: pose.eyes = BabyEyes::Shut; pose.mouth = BabyMouth::Wide; pose.tears = true; break;
    case Mood::Hungry: pose.eyes = BabyEyes::Up; pose.mouth = BabyMouth::Open; pose.armSwing = -30; break;
    case Mood::Sleeping: pose.eyes = BabyEyes::Shut; pose.mouth = BabyMouth::Small; break;
    case Mood::Full: pose.eyes = BabyEyes::Shut; pose.mouth = BabyMouth::Full; break;
    case Mood::Cheering: pose.eyes = BabyEyes::Shut; pose.mouth = BabyMouth::Grin; pose.armSwing = 190; pose.bob = 2; break;
    case Mood::Surprised: pose.eyes = BabyEyes::Open; pose.mouth = BabyMouth::Small; pose.armSwing = 190; break;
  }
  // Brings any index into 0 to 5 before the colour lookup. The second step is for negatives, whose
  // remainder is negative in C++: -1 becomes (-1 + 6) % 6 = 5, and 7 becomes 1.
  const int colour = ((b.colour % 6) + 6) % 6;
  d.canvas.save();
  d.canvas.translate(b.x, b.y);
  // A full belly shows as a rounder baby.
  const double wide = b.mood == Mood::Full ? 1.12 : 1.0;
  d.canvas.scale(b.scale * b.dir * wide, b.scale);
  drawFluffBaby(d.canvas, d.palette, pose, colouredBaby(d.palette, babyColour(d, colour)), 31 + colour);
  d.canvas.restore();
}

namespace {

// What sets one kind of thief apart before clothes and tools. lookOf fills it by position, so the
// order of the fields matters.
struct ThiefLook {
  Color skin, shirt, pants, shoes;
  double width, height;  // body proportions against the common figure
};

ThiefLook lookOf(const Draw& d, Kind k) {
  switch (k) {
    case Kind::Forker: return {d["skin"], d["plaid-red"], d["denim"], d["boot"], 1.0, 1.0};
    case Kind::Flamer: return {d["skin-shade"], d["suit-grey"], d["suit-dark"], d["boot"], 0.82, 1.18};
    case Kind::Lumberjack: return {d["skin-shade"], d["plaid-red"], d["denim-dark"], d["boot"], 1.3, 1.12};
    case Kind::Miner: return {d["skin-shade"], d["leather"], d["dirt-dark"], d["boot"], 1.12, 1.0};
    case Kind::Plugger: return {d["skin-dark"], d["coat-teal"], d["denim-dark"], d["boot"], 1.0, 1.02};
    case Kind::Coolforker: return {d["skin"], d["ink-soft"], d["denim"], d["shades"], 1.0, 1.08};
  }
  // Reached for a value outside the named kinds, which then gets the Forker's look.
  return {d["skin"], d["plaid-red"], d["denim"], d["boot"], 1.0, 1.0};
}

// In the three long tools y0 is the foot of the handle and y1 its head, with y1 the smaller as up
// is negative. Held from -8 to -196, the fork's tines end at -222.
void pitchfork(Draw& d, double x, double y0, double y1) {
  cairo_t* cr = d.cr;
  limb(d, x, y0, x, (y0 + y1) / 2, x, y1, 4, hex(0x9a6a3a));
  cairo_move_to(cr, x - 14, y1 + 2);
  cairo_line_to(cr, x + 14, y1 + 2);
  for (int t = -1; t <= 1; ++t) {
    cairo_move_to(cr, x + t * 13, y1 + 2);
    cairo_line_to(cr, x + t * 13, y1 - 26);
  }
  setColour(d, d["ink"]);
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Keeps the path so the same lines can be stroked again in steel, leaving 1.5 units of ink on
  // either side.
  cairo_stroke_preserve(cr);
  strokePath(d, hex(0xc9d2dc), 3);
}

// The blade's straight back lies on the handle's centre line and its edge points forward, to the
// right.
void axe(Draw& d, double x, double y0, double y1) {
  cairo_t* cr = d.cr;
  limb(d, x, y0, x, (y0 + y1) / 2, x, y1, 6, hex(0xa87a4a));
  cairo_move_to(cr, x, y1 + 4);
  cairo_curve_to(cr, x + 24, y1 - 4, x + 34, y1 + 8, x + 36, y1 + 24);
  cairo_curve_to(cr, x + 24, y1 + 20, x + 12, y1 + 26, x, y1 + 26);
  cairo_close_path(cr);
  flatFill(d, hex(0xcfd8e2), 3);
}

// The head is a crescent: one curve runs over the top and a flatter one returns beneath it to the
// same point.
void pick(Draw& d, double x, double y0, double y1) {
  cairo_t* cr = d.cr;
  limb(d, x, y0, x, (y0 + y1) / 2, x, y1, 5, hex(0xa87a4a));
  cairo_move_to(cr, x - 34, y1 + 18);
  cairo_curve_to(cr, x - 16, y1 - 6, x + 16, y1 - 6, x + 38, y1 + 14);
  cairo_curve_to(cr, x + 14, y1 + 4, x - 12, y1 + 4, x - 34, y1 + 18);
  cairo_close_path(cr);
  flatFill(d, hex(0xb8c2cc), 3);
}

// (x, y) is the holding hand. Body, rod and cup follow each other to the right, the rod starting
// at x + 32 and the cup at x + 48.
void plungerGun(Draw& d, double x, double y) {
  cairo_t* cr = d.cr;
  d.canvas.roundedRect(x - 10, y - 10, 42, 16, 5);
  flatFill(d, d["wood"], 3);
  d.canvas.roundedRect(x - 4, y + 2, 10, 16, 3);
  flatFill(d, d["wood-dark"], 3);
  cairo_rectangle(cr, x + 32, y - 5, 16, 6);
  flatFill(d, hex(0xd8a040), 2);
  cairo_move_to(cr, x + 48, y - 16);
  cairo_curve_to(cr, x + 62, y - 14, x + 62, y + 10, x + 48, y + 12);
  cairo_close_path(cr);
  flatFill(d, d["rubber-red"], 3);
}

void flameGun(Draw& d, double x, double y) {
  cairo_t* cr = d.cr;
  d.canvas.roundedRect(x - 8, y - 8, 46, 13, 4);
  flatFill(d, hex(0x555b60), 3);
  // The glow goes down before the flame so that it surrounds the flame instead of veiling it.
  glow(d, x + 50, y - 2, 16, hex(0xffa030, 0.9));
  cairo_move_to(cr, x + 40, y - 6);
  cairo_curve_to(cr, x + 52, y - 16, x + 58, y - 4, x + 64, y - 8);
  cairo_curve_to(cr, x + 58, y + 4, x + 50, y + 6, x + 40, y + 2);
  cairo_close_path(cr);
  setColour(d, hex(0xffd040));
  cairo_fill(cr);
}

}  // namespace

// Builds every kind on one common figure standing at (t.x, t.y), stretched by its look, with
// switches on the kind adding clothes, hat and tool. Parts are painted from back to front, so
// moving a block changes what covers what.
void drawThief(Draw& d, const Thief& t) {
  cairo_t* cr = d.cr;
  ThiefLook look = lookOf(d, t.kind);
  cairo_save(cr);
  cairo_translate(cr, t.x, t.y);
  cairo_scale(cr, t.scale * t.dir * look.width, t.scale * look.height);
  // Counter the body's stretch for round things (heads, eyes), so they stay round.
  const double headSx = 1.0 / look.width, headSy = 1.0 / look.height;
  // Whatever is carried in place of a tool takes both arms overhead.
  bool carrying = t.carry != Carry::Tool;

  // Flamer's tank, behind everything.
  if (t.kind == Kind::Flamer) {
    d.canvas.roundedRect(-44, -132, 26, 66, 12);
    shade(d, hex(0xd0502a), -31, -100, 30, 3);
  }
  // Legs.
  double fl = t.striding ? -24 : -12, fr = t.striding ? 26 : 12;
  limb(d, -9, -62, (fl - 9) / 2, -34, fl, -10, 14, look.pants);
  limb(d, 9, -62, (fr + 9) / 2, -34, fr, -10, 14, look.pants);
  d.canvas.ellipse(fl + 4, -6, 13, 6);
  flatFill(d, look.shoes, 2.5);
  d.canvas.ellipse(fr + 6, -6, 13, 6);
  flatFill(d, look.shoes, 2.5);
  // Back arm.
  double bx = carrying ? -20 : -28, by = carrying ? -196 : -72;
  // Darkened by a fifth and drawn before the torso, so the arm reads as the far one.
  limb(d, -16, -118, -30, carrying ? -150 : -96, bx, by, 11, mix(look.shirt, {0, 0, 0, 1}, 0.2));
  // Torso.
  d.canvas.roundedRect(-25, -130, 50, 74, 12);
  shade(d, look.shirt, -4, -100, 40, 3);
  switch (t.kind) {
    case Kind::Forker:
      d.canvas.roundedRect(-18, -104, 36, 48, 6);
      flatFill(d, look.pants, 2);
      for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 12, -104);
        cairo_line_to(cr, s * 14, -128);
      }
      strokePath(d, look.pants, 6);
      break;
    case Kind::Lumberjack:
      // Plaid lines run past the shirt's edges and are clipped to it. The restore must come before
      // the head, which lies outside that clip.
      cairo_save(cr);
      d.canvas.roundedRect(-25, -130, 50, 74, 12);
      cairo_clip(cr);
      setColour(d, {0.1, 0.05, 0.05, 0.45});
      cairo_set_line_width(cr, 3);
      for (int i = -24; i < 30; i += 12) {
        cairo_move_to(cr, i, -132);
        cairo_line_to(cr, i, -54);
        cairo_move_to(cr, -26, -126 - i);
        cairo_line_to(cr, 26, -126 - i);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    case Kind::Coolforker:
      cairo_move_to(cr, -6, -130);
      cairo_line_to(cr, 6, -96);
      cairo_line_to(cr, 16, -130);
      cairo_close_path(cr);
      flatFill(d, hex(0xe03a4a), 0);
      break;
    case Kind::Plugger:
    case Kind::Miner:
      cairo_rectangle(cr, -25, -78, 50, 8);
      flatFill(d, hex(0x3a2a1a), 0);
      cairo_rectangle(cr, -5, -79, 10, 10);
      flatFill(d, hex(0xffd447), 1.5);
      break;
    case Kind::Flamer:
      for (int i = 0; i < 3; ++i) {
        cairo_rectangle(cr, -22 + i * 16, -94, 10, 8);
        flatFill(d, hex(0xffc23a), 1.5);
      }
      break;
  }

  // Head, drawn round whatever the body's stretch.
  cairo_save(cr);
  // Moves first and undoes the stretch second, so the neck position follows the body while the
  // head stays round. For the Flamer the head sits 152 * 1.18 = 179 units up, and its scale of 1 /
  // 0.82 by 1 / 1.18 cancels the body's.
  cairo_translate(cr, 2, -152);
  cairo_scale(cr, headSx, headSy);
  cairo_arc(cr, 0, 0, 22, 0, 2 * M_PI);
  shade(d, look.skin, 0, 0, 22, 3);
  // The beard goes on before the features so that the mouth shows over it.
  if (t.kind == Kind::Lumberjack) {
    cairo_move_to(cr, -18, 2);
    cairo_curve_to(cr, -16, 30, 20, 34, 24, 4);
    cairo_curve_to(cr, 14, 12, -8, 12, -18, 2);
    flatFill(d, hex(0x6a3a1a), 2.5);
  }
  // Face.
  if (t.kind == Kind::Coolforker) {
    d.canvas.roundedRect(2, -8, 24, 9, 3);
    flatFill(d, hex(0x0a0a0a), 0);
    cairo_move_to(cr, -14, -4);
    cairo_line_to(cr, 4, -4);
    strokePath(d, hex(0x0a0a0a), 3);
    cairo_move_to(cr, 8, -6);
    cairo_line_to(cr, 12, -6);
    strokePath(d, {1, 1, 1, 0.7}, 2);
  } else if (t.look == Look::Scared) {
    eye(d, 7, -4, 5, 0.5, 0);
    eye(d, 18, -4, 5, 0.5, 0);
  } else {
    for (int i = 0; i < 2; ++i) {
      disc(d, 7 + i * 11, -3, 2.6, d["ink"]);
    }
  }
  if (t.look == Look::Sorry) {
    for (int i = 0; i < 2; ++i) {
      cairo_move_to(cr, 3 + i * 11, -12 + i * 3);
      cairo_line_to(cr, 11 + i * 11, -9 - i * 3);
    }
    strokePath(d, d["ink"], 2);
  }
  // The nose sits on the head's right edge, which is what makes the round head face right.
  cairo_arc(cr, 22, 3, 4.5, 0, 2 * M_PI);
  flatFill(d, mix(look.skin, hex(0xd05050), 0.25), 1.5);
  switch (t.look) {
    case Look::Grin: smile(d, 13, 10, 14, 5, d["ink"], 2.2); break;
    case Look::Sorry:
      cairo_move_to(cr, 7, 13);
      cairo_curve_to(cr, 11, 9, 16, 9, 19, 13);
      strokePath(d, d["ink"], 2.2);
      break;
    case Look::Scared:
      d.canvas.ellipse(13, 12, 4, 5);
      flatFill(d, d["mouth"], 1.5);
      // The curve ends where it began, giving a closed drop of sweat at the back of the head.
      cairo_move_to(cr, -16, -14);
      cairo_curve_to(cr, -22, -4, -12, -2, -16, -14);
      flatFill(d, hex(0x9fd8ff), 1);
      break;
    case Look::Munching:
      d.canvas.ellipse(16, 10, 7, 5);
      flatFill(d, mix(look.skin, hex(0xff8080), 0.3), 1.5);
      for (int i = 0; i < 3; ++i) {
        disc(d, 24 + i * 5, 18 + (i % 2) * 4, 1.8, hex(0x7fe0c0));
      }
      break;
  }
  // Hats and hair.
  switch (t.kind) {
    case Kind::Forker:
      // Tousled brown hair.
      cairo_arc(cr, 0, -4, 23, M_PI * 1.05, M_PI * 1.95);
      cairo_curve_to(cr, 10, -14, -6, -10, -22, -2);
      cairo_close_path(cr);
      flatFill(d, d["hair-brown"], 2.5);
      break;
    case Kind::Flamer:
      // A fire-proof hood with orange goggles.
      cairo_arc(cr, 0, 0, 25, M_PI * 0.8, M_PI * 2.2);
      cairo_close_path(cr);
      flatFill(d, d["suit-dark"], 2.5);
      for (int i = 0; i < 2; ++i) {
        cairo_arc(cr, 5 + i * 12, -5, 6, 0, 2 * M_PI);
        flatFill(d, hex(0xffa040), 2);
      }
      break;
    case Kind::Lumberjack:
      cairo_arc(cr, 0, -8, 23, M_PI, 2 * M_PI);
      flatFill(d, d["plaid-red"], 2.5);
      cairo_arc(cr, 0, -32, 6, 0, 2 * M_PI);
      flatFill(d, hex(0xeeeeee), 2);
      break;
    case Kind::Miner:
      cairo_arc(cr, 0, -6, 25, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      flatFill(d, hex(0xf0c020), 2.5);
      d.canvas.ellipse(0, -6, 30, 5);
      flatFill(d, hex(0xd0a010), 2.5);
      cairo_arc(cr, 14, -20, 6, 0, 2 * M_PI);
      flatFill(d, hex(0xfff6c0), 2);
      // The lamp's beam is a faint wedge widening to 60 units at x 120. The arm and pick are drawn
      // later and stay clear of its tint.
      cairo_move_to(cr, 18, -22);
      cairo_line_to(cr, 120, -50);
      cairo_line_to(cr, 120, 10);
      cairo_close_path(cr);
      setColour(d, hex(0xfff2a0, 0.18));
      cairo_fill(cr);
      break;
    case Kind::Plugger:
      cairo_arc(cr, 0, -8, 23, M_PI, 2 * M_PI);
      cairo_close_path(cr);
      flatFill(d, d["rubber-red"], 2.5);
      d.canvas.ellipse(22, -9, 14, 4);
      flatFill(d, d["rubber-red"], 2);
      break;
    case Kind::Coolforker:
      // Slicked-back black hair with a swoop over the brow.
      cairo_move_to(cr, -23, 0);
      cairo_curve_to(cr, -26, -30, 10, -34, 26, -14);
      cairo_curve_to(cr, 12, -18, 0, -16, -10, -8);
      cairo_curve_to(cr, -14, -4, -18, 0, -23, 0);
      cairo_close_path(cr);
      flatFill(d, d["hair-black"], 2.5);
      break;
  }
  cairo_restore(cr);

  // Front arm and what it holds.
  if (carrying) {
    limb(d, 16, -118, 30, -150, 22, -196, 11, look.shirt);
    cairo_save(cr);
    cairo_translate(cr, 0, -214);
    // Undoes the body's stretch again so that a prop has the same shape whoever carries it.
    cairo_scale(cr, 1.0 / look.width, 1.0 / look.height);
    if (t.carry == Carry::Sack) drawSack(d, 0, 26, 62, 0.1);
    if (t.carry == Carry::Crystal) drawCrystal(d, 0, 24, 70, 0.8);
    // A munching thief has eaten the contents, so his jar is drawn empty.
    if (t.carry == Carry::Jar) drawJar(d, 0, 22, 46, t.look == Look::Munching);
    cairo_restore(cr);
    // Hands go over the prop's lower edge, so they appear to grip it.
    for (int s = -1; s <= 1; s += 2) {
      cairo_arc(cr, s * 21, -196, 7, 0, 2 * M_PI);
      flatFill(d, look.skin, 2.5);
    }
  } else {
    double hx = 30, hy = -92;
    // Long tools are drawn before the arm and fist so the fist closes over the handle. The two
    // guns wait until the arm is done, at a hand raised from -92 to -100 or -98, and are still
    // covered by the fist.
    switch (t.kind) {
      case Kind::Forker:
      case Kind::Coolforker: pitchfork(d, hx + 4, -8, -196); break;
      case Kind::Lumberjack: axe(d, hx + 4, -60, -178); break;
      case Kind::Miner: pick(d, hx + 4, -60, -170); break;
      case Kind::Plugger: hy = -100; break;
      case Kind::Flamer: hy = -98; break;
    }
    limb(d, 16, -118, 30, -106, hx, hy, 11, look.shirt);
    if (t.kind == Kind::Plugger) plungerGun(d, hx, hy);
    if (t.kind == Kind::Flamer) flameGun(d, hx, hy);
    cairo_arc(cr, hx + 2, hy, 7, 0, 2 * M_PI);
    flatFill(d, look.skin, 2.5);
  }
  cairo_restore(cr);
}

// (x, y) is the foot of the cluster and size the height of its tallest prism. glowStrength 0
// leaves out the halo, and above 0.5 sparkles are added; the carried crystal's 0.8 gives halo
// alphas of 0.44 and 0.36.
void drawCrystal(Draw& d, double x, double y, double size, double glowStrength) {
  cairo_t* cr = d.cr;
  cairo_save(cr);
  if (glowStrength > 0) {
    // Drawn before the scaling below, so these distances are in the caller's units and multiplied
    // by size here.
    glow(d, x, y - size * 0.45, size * 1.6, withAlpha(d["sang-glow"], 0.55 * glowStrength));
    glow(d, x, y - size * 0.45, size * 0.7, hex(0xff6060, 0.45 * glowStrength));
  }
  cairo_translate(cr, x, y);
  cairo_scale(cr, size / 100.0, size / 100.0);
  struct Prism {
    double angle, length, width;
  };
  // Angles are in radians from upright, positive leaning right. The outer, shorter prisms come
  // first and the tallest, nearly upright one last, so it stands in front.
  const Prism prisms[] = {{-0.75, 55, 22}, {0.8, 60, 22}, {-0.32, 80, 27}, {0.36, 74, 26}, {0.02, 100, 32}};
  for (const Prism& p : prisms) {
    // Saved for each prism so that the rotations, all about the shared foot, don't add up.
    cairo_save(cr);
    cairo_rotate(cr, p.angle);
    double w = p.width / 2, l = p.length;
    // Left face lit, right face in shadow, a bright ridge between.
    cairo_move_to(cr, -w, 0);
    cairo_line_to(cr, -w, -l * 0.78);
    cairo_line_to(cr, 0, -l);
    cairo_line_to(cr, 0, 0);
    cairo_close_path(cr);
    setColour(d, hex(0xf0384a));
    cairo_fill(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, -l);
    cairo_line_to(cr, w, -l * 0.78);
    cairo_line_to(cr, w, 0);
    cairo_close_path(cr);
    setColour(d, hex(0x8a0a1e));
    cairo_fill(cr);
    cairo_move_to(cr, -w * 0.55, -l * 0.1);
    cairo_line_to(cr, -w * 0.55, -l * 0.72);
    setColour(d, hex(0xffb0b8, 0.8));
    cairo_set_line_width(cr, w * 0.22);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // Left open at the bottom, where the rocks drawn afterwards hide the prisms' feet.
    cairo_move_to(cr, -w, 0);
    cairo_line_to(cr, -w, -l * 0.78);
    cairo_line_to(cr, 0, -l);
    cairo_line_to(cr, w, -l * 0.78);
    cairo_line_to(cr, w, 0);
    setColour(d, hex(0x3a0410));
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  // The rock it grows from: a few dark lumps.
  const double lumps[4][3] = {{-30, 4, 22}, {28, 5, 20}, {-4, 8, 26}, {46, 9, 12}};
  for (const auto& l : lumps) {
    cairo_move_to(cr, l[0] - l[2], l[1] + l[2] * 0.4);
    cairo_line_to(cr, l[0] - l[2] * 0.7, l[1] - l[2] * 0.5);
    cairo_line_to(cr, l[0] + l[2] * 0.2, l[1] - l[2] * 0.7);
    cairo_line_to(cr, l[0] + l[2], l[1] - l[2] * 0.1);
    cairo_line_to(cr, l[0] + l[2] * 0.8, l[1] + l[2] * 0.4);
    cairo_close_path(cr);
    shade(d, hex(0x4a4e66), l[0], l[1], l[2], 3);
  }
  if (glowStrength > 0.5) {
    sparkle(d, -20, -76, 10, {1, 1, 1, 0.9});
    sparkle(d, 26, -52, 7, {1, 1, 1, 0.8});
  }
  cairo_restore(cr);
}

// (x, y) is the middle of the base and the pivot of the tilt, in radians. The shape is drawn 98
// units high and scaled by size / 100, so size is close to the finished height.
void drawSack(Draw& d, double x, double y, double size, double tilt) {
  cairo_t* cr = d.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, tilt);
  double s = size / 100.0;
  cairo_scale(cr, s, s);
  cairo_move_to(cr, -14, -78);
  cairo_curve_to(cr, -56, -60, -58, 0, -30, 0);
  cairo_line_to(cr, 30, 0);
  cairo_curve_to(cr, 58, 0, 56, -60, 14, -78);
  cairo_close_path(cr);
  shade(d, d["pouch-light"], 0, -38, 50, 3.5);
  cairo_move_to(cr, -14, -78);
  cairo_line_to(cr, -22, -98);
  cairo_line_to(cr, 0, -90);
  cairo_line_to(cr, 22, -98);
  cairo_line_to(cr, 14, -78);
  cairo_close_path(cr);
  flatFill(d, d["pouch-light"], 3);
  // The cord comes after the body and the gathered top because it hides the seam where they meet.
  cairo_move_to(cr, -16, -80);
  cairo_line_to(cr, 16, -80);
  strokePath(d, hex(0x6b4a2b), 6);
  cairo_move_to(cr, -20, -40);
  cairo_curve_to(cr, -10, -46, 4, -34, 16, -42);
  strokePath(d, {0.3, 0.2, 0.1, 0.35}, 2);
  cairo_restore(cr);
}

// Stands on (x, y) and is size high including the lid. The layers run from glass to contents,
// outline, lid and shine, so the shine lies over the contents as a reflection would.
void drawJar(Draw& d, double x, double y, double size, bool empty) {
  cairo_t* cr = d.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  double s = size / 100.0;
  cairo_scale(cr, s, s);
  d.canvas.roundedRect(-32, -86, 64, 86, 16);
  setColour(d, hex(0xd8f0ff, 0.45));
  cairo_fill(cr);
  if (!empty) {
    d.canvas.roundedRect(-28, -66, 56, 62, 12);
    setColour(d, hex(0x3fc8a0));
    cairo_fill(cr);
    glow(d, -6, -40, 30, hex(0xa0ffe0, 0.5));
  }
  // The glass outline is traced again because the fill used it up, and it waits until now so the
  // contents can't cover it.
  d.canvas.roundedRect(-32, -86, 64, 86, 16);
  strokePath(d, d["ink"], 3.5);
  d.canvas.roundedRect(-36, -100, 72, 18, 5);
  flatFill(d, hex(0xc0302a), 3);
  cairo_move_to(cr, -20, -74);
  cairo_line_to(cr, -20, -20);
  setColour(d, {1, 1, 1, 0.6});
  cairo_set_line_width(cr, 5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Fans seven leaves up from (x, y), painted left to right so each overlaps the one before.
// Withered moss keeps the leaves but loses the glow and the bright tips.
void drawMoss(Draw& d, double x, double y, double size, bool withered) {
  cairo_t* cr = d.cr;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  double s = size / 100.0;
  cairo_scale(cr, s, s);
  if (!withered) glow(d, 0, -30, 80, hex(0x80ffd8, 0.35));
  Color leaf = withered ? hex(0x7a7060) : hex(0x46d6a8);
  for (int i = -3; i <= 3; ++i) {
    // Leaves turn 0.3 radians apart and shorten outward, from 70 in the middle to 46 at the ends.
    // Withering pushes tips 18 right and lowers them to 0.55 of their height, so the middle one
    // moves from (0, -70) to (18, -38.5).
    double a = i * 0.3;
    double len = 70 - std::abs(i) * 8;
    double tipX = std::sin(a) * len + (withered ? 18 : 0);
    double tipY = -std::cos(a) * len * (withered ? 0.55 : 1.0);
    cairo_move_to(cr, i * 6 - 5, 0);
    cairo_curve_to(cr, i * 8 - 10, tipY * 0.5, tipX - 8, tipY + 10, tipX, tipY);
    cairo_curve_to(cr, tipX + 8, tipY + 10, i * 8 + 10, tipY * 0.5, i * 6 + 5, 0);
    cairo_close_path(cr);
    // Each leaf is 4 percent whiter than the one before, up to 24 percent, which keeps overlapping
    // leaves apart.
    flatFill(d, mix(leaf, {1, 1, 1, 1}, (i + 3) * 0.04), 2.5);
    if (!withered) {
      disc(d, tipX, tipY, 5, hex(0xd8fff0));
    }
  }
  cairo_restore(cr);
}

}  // namespace screens
