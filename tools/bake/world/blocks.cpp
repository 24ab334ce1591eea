// blocks.cpp -- every block picture, in the order the game loads them, with the sizes the level
// files are built on.
#include <cairo.h>

#include <cmath>
#include <string>

#include "draw/rng.h"
#include "world/geometry.h"
#include "world/shading.h"
#include "world/terrain.h"
#include "world/world_pictures.h"

namespace {

using CellDraw = std::function<void(Canvas&, int, const Palette&)>;

// Wraps a painter as a Picture of one cell. The cell number is dropped, so pictures with several
// frames are built without this helper. The painter is copied into the lambda, since the argument
// is gone once this returns.
Picture one(const std::string& name, int w, int h, std::function<void(Canvas&, const Palette&)> draw) {
  return Picture{"images/" + name + ".tif", Grid::single(w, h), [draw](Canvas& c, int, const Palette& pal) { draw(c, pal); }};
}

// Traces a closed, lumpy cap from its left edge at 0.6 of h: two curves along the crest, one down
// the right side, two back along a scalloped lower edge. Some control points lie outside the box,
// down to 1.2 h, to pull the lower edge into sags. Callers draw it last, so it hides the top edge
// of what it lies on.
void snowTop(Canvas& c, const Palette& pal, double x, double y, double w, double h) {
  c.newPath();
  c.moveTo(x, y + h * 0.6);
  c.curveTo(x, y - h * 0.2, x + w * 0.2, y, x + w * 0.35, y + h * 0.1);
  c.curveTo(x + w * 0.5, y - h * 0.15, x + w * 0.75, y, x + w * 0.85, y + h * 0.05);
  c.curveTo(x + w, y, x + w, y + h * 0.4, x + w, y + h * 0.7);
  c.curveTo(x + w * 0.8, y + h * 1.1, x + w * 0.7, y + h * 0.6, x + w * 0.55, y + h);
  c.curveTo(x + w * 0.4, y + h * 0.7, x + w * 0.2, y + h * 1.2, x, y + h * 0.6);
  c.closePath();
  c.fillAndOutline(shade::vertical(pal["snow"], pal["snow-shade"], y, y + h), pal["ink"], 1.8);
}

void tinyBricks(Canvas& c, const Palette& pal) {
  c.newPath();
  c.roundedRect(1, 1, 38, 38, 3);
  c.fillAndOutline(pal["mortar"].darker(0.2), pal["ink"], 2);
  for (int r = 0; r < 2; ++r) {
    for (int k = 0; k < 2; ++k) {
      // A step of 17.5 with bricks 16.5 wide leaves a joint of 1 pixel: the bricks start at 3 and
      // 20.5, and the second ends at 37, inside the slab's edge at 39.
      double x = 3 + k * 17.5, y = 3 + r * 17.5;
      c.newPath();
      c.roundedRect(x, y, 16.5, 16.5, 2);
      c.fillAndOutline(shade::lit(pal["ice-deep"].mix(pal["rock"], 0.5), x, y, 16.5, 16.5), pal["ink-soft"], 1.1);
      c.line(Point{x + 3, y + 3}, Point{x + 9, y + 3}, pal["ice-light"], 1.2);
    }
  }
  snowTop(c, pal, 2, 0, 36, 8);
}

void crate(Canvas& c, const Palette& pal, double size) {
  // The frame's width follows the size, 15.6 for a 120 crate and 10.4 for an 80 one, while ink
  // widths and nails stay fixed.
  double b = size * 0.13;
  Color ink = pal["ink"];
  c.newPath();
  c.rect(1.5, 1.5, size - 3, size - 3);
  c.fillAndOutline(shade::lit(pal["wood"], 0, 0, size, size, 0.7), ink, 2.4);
  for (int k = 1; k < 4; ++k) c.line(Point{b, k * size / 4}, Point{size - b, k * size / 4}, pal["wood-dark"], 1.3);
  // Frame and a diagonal brace.
  c.newPath();
  c.rect(1.5, 1.5, size - 3, size - 3);
  c.rect(b, b, size - 2 * b, size - 2 * b);
  // Under the even-odd rule the area inside both rectangles counts as outside, so the planks stay
  // visible in the opening. The path is kept for the stroke, which inks both edges of the frame,
  // and the rule is set back afterwards because cairo would carry it over to later fills.
  cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
  c.fillPreserve(shade::lit(pal["wood-light"], 0, 0, size, size, 0.6));
  cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
  c.stroke(ink, 1.6);
  c.newPath();
  // Six points run the brace into two opposite corners of the opening, reaching 6 pixels along
  // each side there. Its long edges lie on x + y = size - 6 and size + 6, so it is about 8.5 thick
  // at any crate size.
  c.polygon({{b, size - b - 6}, {size - b - 6, b}, {size - b, b}, {size - b, b + 6}, {b + 6, size - b}, {b, size - b}});
  c.fillAndOutline(pal["wood-light"], ink, 1.4);
  for (Point p : {Point{b / 2 + 1, b / 2 + 1}, Point{size - b / 2 - 1, b / 2 + 1}, Point{b / 2 + 1, size - b / 2 - 1},
                  Point{size - b / 2 - 1, size - b / 2 - 1}}) {
    c.newPath();
    c.circle(p.x, p.y, 2);
    c.fillAndOutline(pal["steel"], ink, 0.8);
  }
  snowTop(c, pal, 2, 0, size - 4, size * 0.12);
}

void throwBox(Canvas& c, const Palette& pal) {
  Color ink = pal["ink"];
  c.newPath();
  c.roundedRect(2, 2, 76, 76, 4);
  c.fillAndOutline(shade::lit(pal["ice-deep"], 0, 0, 80, 80, 0.8), ink, 2.4);
  // Steel corners and bands, a snowflake stencil.
  for (int k = 0; k < 2; ++k) {
    double y = k ? 58 : 14;
    c.newPath();
    c.rect(2, y, 76, 7);
    c.fillAndOutline(shade::vertical(pal["steel-light"], pal["steel-dark"], y, y + 7), ink, 1.3);
  }
  // Each line runs through the centre to both sides, so three of them, at 0, 60 and 120 degrees,
  // make the six arms.
  for (int i = 0; i < 3; ++i) {
    Point a = Point{40, 40} + polar(11, i * 60.0), b = Point{40, 40} - polar(11, i * 60.0);
    c.line(a, b, pal["snow"], 3);
  }
  c.newPath();
  c.circle(40, 40, 3);
  c.fill(pal["snow"]);
  snowTop(c, pal, 3, 0, 74, 9);
}

void logPiece(Canvas& c, const Palette& pal, int piece) {  // 0 left, 1 middle, 2 right
  Color ink = pal["ink"];
  // Sides that meet a neighbour overrun the 80-pixel cell by 2, so no gap shows at the joint. A
  // sawn end stops 8 short, which leaves room for its ellipse of radius 7.
  double x0 = piece == 0 ? 8 : -2, x1 = piece == 2 ? 72 : 82;
  c.newPath();
  c.rect(x0, 4, x1 - x0, 32);
  c.fill(shade::vertical(pal["wood-light"], pal["wood-dark"], 4, 36));
  for (int k = 0; k < 4; ++k) {  // bark grain, repeating every tile
    double y = 10 + k * 7;
    c.newPath();
    c.moveTo(x0, y);
    for (int i = 0; i <= 16; ++i) c.lineTo(-2 + i * 5.25, y + std::sin(i * 1.3 + k) * 1.2);
    c.stroke(pal["wood-dark"], 1.2);
  }
  c.line(Point{x0, 4}, Point{x1, 4}, ink, 2.2);
  c.line(Point{x0, 36}, Point{x1, 36}, ink, 2.2);
  if (piece != 1) {
    // The sawn end shows its rings.
    double cx = piece == 0 ? 8 : 72;
    c.newPath();
    c.ellipse(cx, 20, 7, 16);
    c.fillAndOutline(shade::lit(pal["wood-light"].lighter(0.2), cx - 7, 4, 14, 32), ink, 2.2);
    for (int r = 1; r <= 2; ++r) {
      c.newPath();
      c.ellipse(cx, 20, 7 - r * 2.3, 16 - r * 5);
      c.stroke(pal["wood"], 1.1);
    }
  }
  // Snow lying along the top.
  c.newPath();
  c.moveTo(x0 + (piece == 0 ? 2 : 0), 6);
  for (int i = 0; i <= 16; ++i) {
    double x = x0 + (x1 - x0) * i / 16;
    // The wave depends on x within the cell, not on i, because the end pieces are shorter than the
    // middle. It makes two whole turns in 80 pixels, so it stands at 2.5 at both x = 0 and x = 80
    // and neighbouring pieces meet.
    c.lineTo(x, 2.5 - std::sin(2 * kPi * x / 80 * 2) * 1.2);
  }
  for (int i = 16; i >= 0; --i) {
    double x = x0 + (x1 - x0) * i / 16;
    // Three turns per tile with the negative halves cut to zero: drips up to 3 deep hang between
    // flat stretches at row 8, and both joints fall on row 8.
    c.lineTo(x, 8 + std::max(0.0, std::sin(2 * kPi * x / 80 * 3)) * 3);
  }
  c.closePath();
  c.fillAndOutline(shade::vertical(pal["snow"], pal["snow-shade"], 2, 10), pal["ink"], 1.4);
}

void spikes(Canvas& c, const Palette& pal) {
  Color ink = pal["ink"];
  for (int k = 0; k < 5; ++k) {
    double x = 8 + k * 16;
    // Tips alternate between rows 9 and 4. Bases 16 wide at a step of 16 touch without overlapping
    // and fill the cell from 0 to 80; their feet at row 33 vanish behind the stone strip, which is
    // drawn afterwards from row 30.
    double top = k % 2 ? 4 : 9;
    c.newPath();
    c.polygon({{x - 8, 33}, {x, top}, {x + 8, 33}});
    c.fillAndOutline(Paint::linear(x - 8, 0, x + 8, 0, {{0, pal["ice-light"]}, {0.5, pal["ice"]}, {1, pal["ice-dark"]}}), ink, 1.8);
    c.line(Point{x - 1.5, top + 5}, Point{x - 4.5, 30}, pal["highlight"].withAlpha(0.8), 1.2);
  }
  c.newPath();
  c.roundedRect(1, 30, 78, 9, 3);
  c.fillAndOutline(shade::vertical(pal["rock-light"], pal["rock-dark"], 30, 39), ink, 2);
}

// A cracked slab of ice, half of a wall; the cracks run on across the joint into the other half.
void destructibleHalf(Canvas& c, const Palette& pal, bool left) {
  Color ink = pal["ink"];
  c.newPath();
  // The joint side reaches the cell's edge while the outer side stays 2 pixels in, so the two
  // halves close up into one slab.
  c.roundedRect(left ? 2 : 0, 2, 78, 36, 3);
  c.fillAndOutline(shade::lit(pal["ice"], 0, 0, 80, 40, 0.9), ink, 2.2);
  c.newPath();
  c.roundedRect(left ? 6 : 4, 6, 70, 28, 2);
  c.stroke(pal["ice-light"].withAlpha(0.8), 1.4);
  // The crack: it meets the joint at mid-height.
  std::vector<Point> crack = left ? std::vector<Point>{{14, 4}, {26, 14}, {22, 22}, {40, 26}, {52, 18}, {66, 22}, {80, 20}}
                                  : std::vector<Point>{{0, 20}, {12, 16}, {22, 24}, {36, 20}, {46, 30}, {58, 26}, {70, 36}};
  c.newPath();
  for (size_t i = 0; i < crack.size(); ++i) {
    if (i == 0) c.moveTo(crack[i].x, crack[i].y); else c.lineTo(crack[i].x, crack[i].y);
  }
  c.stroke(pal["ice-dark"], 2.2);
  c.newPath();
  // Two short side cracks branch off the third and fourth points of the main one, so either list
  // needs at least four points. On the left half they run from (40, 26) to (44, 35) and from (22,
  // 22) to (16, 32).
  Point b = crack[3];
  c.moveTo(b.x, b.y);
  c.lineTo(b.x + 4, b.y + 9);
  c.moveTo(crack[2].x, crack[2].y);
  c.lineTo(crack[2].x - 6, crack[2].y + 10);
  c.stroke(pal["ice-dark"], 1.4);
  for (size_t i = 1; i < crack.size(); ++i) c.line(crack[i - 1] + Point{0, 1.5}, crack[i] + Point{0, 1.5}, pal["ice-light"], 0.9);
}

// The steam vent: frame 0 at rest, 1 to 7 the pressure building in small puffs, 8 to 12 the
// scalding jet (full height 9 to 11), 13 the last wisps. The vent is the bottom 40 rows.
void steamFrame(Canvas& c, const Palette& pal, int f) {
  Color ink = pal["ink"];
  // The jet stops short of the cell's top so its billowing head is drawn whole, and it is inked
  // darker than snow so a scalding vent stands out against a snowy level.
  static const double kJet[14] = {0, 0, 0, 0, 0, 0, 0, 0, 92, 118, 120, 116, 88, 0};
  // Both tables are indexed by f, which must be 0 to 13. A zero switches that part off: frame 0
  // has neither jet nor puffs, and no frame has both.
  static const double kPuff[14] = {0, 4, 6, 8, 9, 11, 12, 14, 0, 0, 0, 0, 0, 18};
  Color steamInk = pal["ice-dark"];
  double jet = kJet[f];
  // Seeding by frame makes each frame's scatter differ from the next, yet come out the same on
  // every bake.
  Rng rng(300 + f);
  if (jet > 0) {
    double top = 134 - jet;
    c.newPath();
    c.moveTo(14, 134);
    for (int i = 0; i <= 10; ++i) {
      double t = i / 10.0, y = 134 - jet * t;
      // The outline climbs the left side here and comes back down the right, widening from 6
      // either side of x = 20 at the foot to 12 at the top. Adding f to one sine and taking it
      // from the other makes the edges waver from frame to frame.
      c.lineTo(20 - 6 - t * 6 + std::sin(t * 9 + f) * 1.5, y);
    }
    for (int i = 10; i >= 0; --i) {
      double t = i / 10.0, y = 134 - jet * t;
      c.lineTo(20 + 6 + t * 6 + std::sin(t * 8 - f) * 1.5, y);
    }
    c.closePath();
    c.fillAndOutline(shade::vertical(pal["snow"].withAlpha(f == 12 ? 0.85 : 1.0), pal["ice-light"], top, 134),
                     steamInk, 1.8);
    // Billows along the column, and its head.
    for (int i = 0; i < 6; ++i) {
      double y = 130 - jet * (0.15 + i * 0.16);
      // Billows climb with i, so the first one too near the top ends the loop; the head covers
      // that part. With a jet of 88 the limit is row 70: centres at about 117, 103, 89 and 75 are
      // drawn, and the fifth, at 60, stops it.
      if (y < top + 24) break;
      double x = 20 + rng.range(-4, 4), r = 5 + i * 0.9;
      c.newPath();
      c.circle(x, y, r);
      c.fillAndOutline(shade::lit(pal["snow"], x - r, y - r, 2 * r, 2 * r), steamInk, 1.3);
    }
    // A head wider than the column's top, so the column ends in a billow rather than an edge.
    const double head = 15, headY = top + 8;
    c.newPath();
    // For the tallest jet, 120, top is row 14, the centre row 22 and the circle's crest row 7,
    // which still leaves room for the ink inside the cell.
    c.circle(20, headY, head);
    c.fillAndOutline(shade::lit(pal["snow"], 20 - head, headY - head, 2 * head, 2 * head), steamInk, 1.5);
  }
  // Small puffs while the pressure builds, or the wisps left after the jet.
  double puff = kPuff[f];
  for (int i = 0; i < (f == 13 ? 4 : 2); ++i) {
    if (puff <= 0) break;
    // A larger puff value lifts the puffs, spreads them apart and swells them. Frame 1, with 4,
    // puts them at rows 120.8 and 116; frame 7, with 14, at 112.8 and 96.
    double y = 124 - puff * (0.8 + i * 1.2) - (f == 13 ? i * 14 : 0);
    double x = 20 + (i % 2 ? 5 : -4) + rng.range(-2, 2);
    double r = 3 + puff * 0.22 + i;
    c.newPath();
    c.circle(x, y, r);
    c.fillAndOutline(pal["snow"].withAlpha(f == 13 ? 0.8 - i * 0.15 : 0.95), pal["snow-deep"], 1.1);
  }
  // The vent: a pipe mouth in a block of stone.
  c.newPath();
  // The vent comes after the steam so that the pipe, rows 128 to 140, covers the jet's flat foot
  // at row 134.
  c.roundedRect(2, 136, 36, 23, 3);
  c.fillAndOutline(shade::lit(pal["rock"], 2, 136, 36, 23), ink, 2);
  c.newPath();
  c.roundedRect(10, 128, 20, 12, 2);
  c.fillAndOutline(shade::vertical(pal["steel-light"], pal["steel-dark"], 128, 140), ink, 1.8);
  c.newPath();
  c.ellipse(20, 129, 8, 2.5);
  c.fillAndOutline(pal["shadow"], ink, 1.2);
  // The lamp lights at frame 7, one frame before the jet, and goes out with it after frame 12.
  bool hot = f >= 7 && f <= 12;
  c.newPath();
  c.circle(20, 149, 3);
  c.fillAndOutline(hot ? pal["warning"] : pal["steel-dark"], ink, 1);
}

void shard(Canvas& c, const Palette& pal) {
  Color ink = pal["ink"];
  c.newPath();
  c.circle(20, 22, 17);
  c.fill(Paint::radial(20, 22, 2, 20, 22, 17, {{0, pal["sang-glow"].withAlpha(0.6)}, {1, pal["sang-glow"].withAlpha(0)}}));
  // The tall spike is listed last so that it is drawn in front of the two leaning ones.
  struct Spike { double x, h, w, tilt; } parts[] = {{12, 16, 6, -18}, {27, 14, 6, 20}, {20, 26, 8, 0}};
  for (const Spike& s : parts) {
    c.save();
    // With the origin moved to the spike's foot, the tilt turns it about that foot and its height
    // runs into negative y. The restore puts the origin back before the next spike, or the shifts
    // would add up.
    c.translate(s.x, 37);
    c.rotate(s.tilt);
    c.newPath();
    c.polygon({{-s.w / 2, 0}, {-s.w / 2, -s.h * 0.7}, {0, -s.h}, {s.w / 2, -s.h * 0.7}, {s.w / 2, 0}});
    c.fillAndOutline(Paint::linear(-s.w / 2, 0, s.w / 2, 0, {{0, pal["sang-light"]}, {0.45, pal["sang"]}, {1, pal["sang-deep"]}}), ink, 1.5);
    c.line(Point{-s.w * 0.15, -2}, Point{-s.w * 0.15, -s.h * 0.7}, pal["sang-light"].lighter(0.4), 1);
    c.restore();
  }
  c.newPath();
  c.ellipse(20, 37, 13, 2.5);
  c.fillAndOutline(pal["rock-dark"], ink, 1.2);
}

void miningCart(Canvas& c, const Palette& pal) {
  Color ink = pal["ink"];
  // Ore heaped over the rim: coal and a red glint.
  Rng rng(5);
  // The ore is drawn before the body and rim, which hide its lower part and make it look heaped
  // inside.
  for (int i = 0; i < 9; ++i) {
    double x = 22 + i * 9.5, y = 22 + rng.range(-3, 3), r = rng.range(6, 9);
    c.newPath();
    c.circle(x, y, r);
    c.fillAndOutline(shade::lit(pal[i == 4 ? "sang" : i % 3 == 0 ? "ore" : "coal"], x - r, y - r, 2 * r, 2 * r), ink, 1.3);
  }
  c.newPath();
  c.polygon({{4, 24}, {116, 24}, {106, 64}, {14, 64}});
  c.fillAndOutline(shade::lit(pal["steel-dark"].mix(pal["dirt"], 0.35), 4, 24, 112, 40), ink, 2.4);
  c.newPath();
  c.rect(2, 22, 116, 7);
  c.fillAndOutline(shade::vertical(pal["steel-light"], pal["steel-dark"], 22, 29), ink, 1.6);
  for (double x : {24.0, 60.0, 96.0}) {
    // Ribs lean inwards with the tapering body, in proportion to their distance from the middle:
    // the one at x = 24 ends at 27.24, while the one at 60 stays upright.
    c.line(Point{x, 30}, Point{x - (x - 60) * 0.09, 62}, pal["steel-dark"].darker(0.3), 2);
    for (double y : {36.0, 56.0}) {
      c.newPath();
      // The same lean, scaled by how far down the rib's 32 rows the rivet sits, keeps it on the
      // rib: at y = 56 the left rivet is at about 26.6.
      c.circle(x - (x - 60) * 0.09 * (y - 30) / 32, y, 1.6);
      c.fill(pal["steel-light"]);
    }
  }
  for (double x : {30.0, 90.0}) {
    c.newPath();
    c.circle(x, 68, 11);
    c.fillAndOutline(shade::lit(pal["steel"], x - 11, 57, 22, 22), ink, 2.2);
    c.newPath();
    c.circle(x, 68, 4);
    c.fillAndOutline(pal["steel-dark"], ink, 1.2);
  }
}

// A gable over a red house: tiled roof, a round window, a smoking chimney, snow on the slopes.
void redCityTop(Canvas& c, const Palette& pal) {
  Color ink = pal["ink"];
  c.newPath();
  c.rect(120, 4, 16, 40);
  c.fillAndOutline(shade::lit(pal["brick"], 120, 4, 16, 40), ink, 2);
  c.newPath();
  c.rect(117, 2, 22, 6);
  c.fillAndOutline(pal["rock"], ink, 1.6);
  c.newPath();
  c.polygon({{2, 78}, {80, 8}, {158, 78}});
  c.fillAndOutline(shade::lit(pal["red-dark"], 2, 8, 156, 70), ink, 2.4);
  for (int r = 1; r < 6; ++r) {  // roof tiles
    double y = 8 + r * 12;
    // The roof widens by 78 pixels over 70 rows, so this ends each tile line on the slopes: at y =
    // 20 it reaches about 13.4 either side of the ridge.
    double half = (y - 8) * 78 / 70;
    c.line(Point{80 - half, y}, Point{80 + half, y}, pal["red-dark"].darker(0.35), 1.4);
  }
  c.newPath();
  // The wall goes over the roof and its tile lines, leaving the roof visible as a border along
  // both slopes.
  c.polygon({{22, 78}, {80, 26}, {138, 78}});
  c.fillAndOutline(shade::lit(pal["red-wall"], 22, 26, 116, 52), ink, 2);
  c.newPath();
  c.circle(80, 56, 11);
  c.fillAndOutline(Paint::radial(80, 56, 1, 80, 56, 11, {{0, pal["window"].lighter(0.4)}, {1, pal["window"]}}), ink, 2);
  c.line(Point{69, 56}, Point{91, 56}, pal["wood-dark"], 2);
  c.line(Point{80, 45}, Point{80, 67}, pal["wood-dark"], 2);
  for (int side = 0; side < 2; ++side) {  // snow along both slopes
    double s = side ? 1 : -1;
    c.newPath();
    c.moveTo(80, 5);
    c.lineTo(80 + s * 76, 72);
    c.lineTo(80 + s * 70, 74);
    c.curveTo(80 + s * 50, 56, 80 + s * 40, 52, 80 + s * 22, 30);
    c.lineTo(80, 14);
    c.closePath();
    c.fillAndOutline(shade::vertical(pal["snow"], pal["snow-shade"], 5, 74), ink, 1.6);
  }
  c.newPath();
  c.rect(118, 2, 20, 4);
  c.fillAndOutline(pal["snow"], ink, 1.2);
}

// Three frames of a rotor spinning over its housing: the blades sweep round, so each frame shows
// them at another angle, foreshortened.
void propellerFrame(Canvas& c, const Palette& pal, int f) {
  Color ink = pal["ink"];
  c.newPath();
  c.roundedRect(30, 20, 60, 18, 6);
  c.fillAndOutline(shade::lit(pal["steel-dark"], 30, 20, 60, 18), ink, 2);
  c.newPath();
  c.rect(34, 27, 52, 3);
  c.fill(pal["helmet-yellow"]);
  c.newPath();
  c.rect(56, 10, 8, 12);
  c.fillAndOutline(pal["steel"], ink, 1.6);
  // Half the rotor's visible length in each frame, so f must be 0 to 2; a shorter blade reads as
  // one turned towards or away from the viewer. The blur behind keeps its full width in all three.
  double spread[3] = {56, 34, 12};
  double s = spread[f];
  // The blur of the sweep, then the blades.
  c.newPath();
  c.ellipse(60, 10, 58, 5);
  c.fill(pal["steel-light"].withAlpha(0.35));
  for (int side = -1; side <= 1; side += 2) {
    double tip = 60 + side * s;
    double front = f == 1 ? 1 : 0;
    c.newPath();
    c.moveTo(60, 8);
    c.curveTo(60 + side * s * 0.4, 5 - front, tip - side * 4, 6, tip, 9);
    c.curveTo(tip - side * 3, 12, 60 + side * s * 0.4, 13 + front, 60, 12);
    c.closePath();
    c.fillAndOutline(shade::vertical(pal["steel-light"], pal["steel"], 5, 13), ink, 1.5);
  }
  c.newPath();
  c.circle(60, 10, 4.5);
  c.fillAndOutline(pal["warning"], ink, 1.4);
}

// Cloud pieces: puffs along the top repeat every tile, so left, middles and right make a bank.
void cloudPiece(Canvas& c, const Palette& pal, int piece, double yOff) {
  Color ink = pal["ink"];
  std::vector<Point> pts;
  double x0 = piece == 0 ? 10 : -4, x1 = piece == 2 ? 70 : 84;
  pts.push_back(Point{x0, 32 + yOff});
  for (int i = 0; i <= 24; ++i) {
    double x = x0 + (x1 - x0) * i / 24;
    // Three humps per 80 pixels, with the sine at zero at x = 0 and x = 80, so the top stands at
    // row 9 on both sides of a joint. Between them the humps rise to row 4.
    double bump = 3 + 5 * std::fabs(std::sin(kPi * x / 80 * 3));
    double taper = 0;
    // Lowers the first 20 pixels of a free end: by 14 at the very edge, 7 halfway in and nothing
    // from there on.
    if (piece == 0) taper = std::max(0.0, 1 - (x - x0) / 20) * 14;
    if (piece == 2) taper = std::max(0.0, 1 - (x1 - x) / 20) * 14;
    pts.push_back(Point{x, 12 - bump + taper + yOff});
  }
  pts.push_back(Point{x1, 32 + yOff});
  c.newPath();
  c.moveTo(pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) c.lineTo(pts[i].x, pts[i].y);
  c.curveTo(x1, 38 + yOff, x0, 38 + yOff, x0, 32 + yOff);
  c.closePath();
  // The path is kept so that it can serve as the clip below, which holds the shaded base strip
  // inside the cloud; the restore then lifts the clip before the inking.
  c.fillPreserve(shade::vertical(pal["snow"], pal["snow-shade"], 4 + yOff, 38 + yOff));
  c.save();
  c.clipPath();
  c.newPath();
  c.rect(-4, 28 + yOff, 88, 12);
  c.fill(pal["snow-deep"].withAlpha(0.5));
  c.restore();
  // Ink only along the top and the rounded ends; the sides that meet a neighbour stay open.
  c.newPath();
  if (piece == 0) {
    c.moveTo(x0, 32 + yOff);
  } else {
    c.moveTo(pts[1].x, pts[1].y);
  }
  // The first and last points are the lower corners, so the loop covers just the top edge; a free
  // end adds its own corner before or after it.
  for (size_t i = 1; i + 1 < pts.size(); ++i) c.lineTo(pts[i].x, pts[i].y);
  if (piece == 2) c.lineTo(x1, 32 + yOff);
  c.stroke(ink, 2);
  if (piece != 1) {
    double x = piece == 0 ? x0 : x1;
    c.curvePath({x, 32 + yOff}, {x, 37 + yOff},
                {x + (piece == 0 ? 10 : -10), 38 + yOff}, {x + (piece == 0 ? 20 : -20), 38 + yOff}, false);
    c.stroke(ink, 2);
  }
  c.line(Point{piece == 0 ? x0 + 18 : -4, 38 + yOff}, Point{piece == 2 ? x1 - 18 : 84, 38 + yOff}, ink, 2);
}

void cloudWithBird(Canvas& c, const Palette& pal) {
  Color ink = pal["ink"];
  // A small free-floating cloud with a bluebird perched on it.
  c.newPath();
  c.smoothPath({{8, 50}, {10, 36}, {24, 26}, {40, 28}, {56, 24}, {70, 34}, {72, 50}, {40, 56}}, true);
  c.fillAndOutline(shade::vertical(pal["snow"], pal["snow-shade"], 24, 56), ink, 2);
  c.newPath();
  c.ellipse(46, 18, 9, 8);
  c.fillAndOutline(shade::lit(pal["baby-blue"], 37, 10, 18, 16), ink, 1.6);
  c.newPath();
  c.circle(53, 11, 5.5);
  c.fillAndOutline(shade::lit(pal["baby-blue"], 47, 5, 12, 12), ink, 1.5);
  c.newPath();
  c.polygon({{58, 10}, {63, 12}, {58, 13.5}});
  c.fillAndOutline(pal["helmet-yellow"], ink, 1);
  c.newPath();
  c.circle(54.5, 10, 1.4);
  c.fill(ink);
  c.newPath();
  c.polygon({{37, 16}, {29, 13}, {31, 20}});
  c.fillAndOutline(pal["baby-blue"].darker(0.2), ink, 1.2);
  c.newPath();
  c.ellipse(44, 20, 5, 3.5);
  c.fill(pal["snow"].withAlpha(0.9));
  // The legs start at the body's lowest row, 26, and end at 29, on the cloud's upper edge.
  c.line(Point{44, 26}, Point{43, 29}, pal["helmet-yellow"].darker(0.3), 1.4);
  c.line(Point{48, 26}, Point{48, 29}, pal["helmet-yellow"].darker(0.3), 1.4);
}

// An icy pillar: the middle repeats upward, the top is a capital with snow.
void pillar(Canvas& c, const Palette& pal, bool top) {
  Color ink = pal["ink"];
  // The shaft overruns the cell by 2 where another piece joins it, so stacked pieces show no gap.
  // Under a capital it starts at row 20, hidden by the slab that reaches down to row 22.
  double y0 = top ? 20 : -2;
  c.newPath();
  c.rect(6, y0, 28, 82 - y0);
  c.fill(Paint::linear(6, 0, 34, 0, {{0, pal["ice-light"]}, {0.4, pal["ice"]}, {1, pal["ice-dark"]}}));
  for (double x : {13.0, 20.0, 27.0}) c.line(Point{x, y0}, Point{x, 82}, pal["ice-deep"].withAlpha(0.6), 1.4);
  c.line(Point{6, y0}, Point{6, 82}, ink, 2);
  c.line(Point{34, y0}, Point{34, 82}, ink, 2);
  if (top) {
    c.newPath();
    c.roundedRect(1, 12, 38, 10, 2);
    c.fillAndOutline(shade::vertical(pal["ice-light"], pal["ice-deep"], 12, 22), ink, 2);
    c.newPath();
    c.roundedRect(4, 21, 32, 5, 1.5);
    c.fillAndOutline(pal["ice"], ink, 1.6);
    snowTop(c, pal, 1, 2, 38, 12);
  }
}

}  // namespace

void addBlockPictures(std::vector<Picture>& pics) {
  pics.push_back(one("tinybricks", 40, 40, tinyBricks));
  pics.push_back(one("big box 120x120", 120, 120, [](Canvas& c, const Palette& p) { crate(c, p, 120); }));
  pics.push_back(one("small box 80x80", 80, 80, [](Canvas& c, const Palette& p) { crate(c, p, 80); }));
  pics.push_back(one("log_L", 80, 40, [](Canvas& c, const Palette& p) { logPiece(c, p, 0); }));
  pics.push_back(one("log_M", 80, 40, [](Canvas& c, const Palette& p) { logPiece(c, p, 1); }));
  pics.push_back(one("log_R", 80, 40, [](Canvas& c, const Palette& p) { logPiece(c, p, 2); }));

  // Adds three pictures per row, left to right, with names such as "mountain_top-L". The casts tie
  // both name tables to the order of the Row and Piece enumerators, so a reordered enum would put
  // the wrong drawing under a name.
  auto family = [&](const std::string& name, std::vector<Row> rows) {
    static const char* rowNames[] = {"top", "mid", "bottom", "single"};
    static const char* pieceNames[] = {"L", "M", "R"};
    for (Row row : rows) {
      for (int k = 0; k < 3; ++k) {
        Piece piece = static_cast<Piece>(k);
        std::string file = name + "_" + rowNames[static_cast<int>(row)] + "-" + pieceNames[k];
        // Captured by value, because the drawing runs after this call's parameters and loop
        // variables are gone.
        pics.push_back(one(file, 80, 80, [name, row, piece](Canvas& c, const Palette& p) {
          drawTerrainTile(c, p, name, row, piece);
        }));
      }
    }
  };
  const std::vector<Row> stack = {Row::Top, Row::Mid, Row::Bottom};
  family("mountain", stack);
  family("dirt", {Row::Top, Row::Mid, Row::Bottom, Row::Single});
  pics.push_back(one("spikes", 80, 40, spikes));
  pics.push_back(one("leftdestructible", 80, 40, [](Canvas& c, const Palette& p) { destructibleHalf(c, p, true); }));
  pics.push_back(one("rightdestructible", 80, 40, [](Canvas& c, const Palette& p) { destructibleHalf(c, p, false); }));
  pics.push_back(Picture{"images/steamstrip.tif", Grid::strip(14, 40, 160),
                         [](Canvas& c, int cell, const Palette& p) { steamFrame(c, p, cell); }});
  pics.push_back(one("sanguiniteshard", 40, 40, shard));
  family("mine", stack);
  pics.push_back(one("mining cart", 120, 80, miningCart));
  pics.push_back(one("throwbox", 80, 80, throwBox));
  family("brick", stack);
  family("green", stack);
  family("red", stack);
  pics.push_back(one("redcitytopdeco", 160, 80, redCityTop));
  family("yellow", stack);
  // These single rows stand apart from their stacks, unlike dirt's, because the place in the list
  // is the load order; merging them into the calls above would shift the pictures in between.
  family("green", {Row::Single});
  family("red", {Row::Single});
  family("yellow", {Row::Single});
  pics.push_back(Picture{"images/propellertilestrip.tif", Grid::strip(3, 120, 40),
                         [](Canvas& c, int cell, const Palette& p) { propellerFrame(c, p, cell); }});
  pics.push_back(one("cloud_L", 80, 40, [](Canvas& c, const Palette& p) { cloudPiece(c, p, 0, 0); }));
  pics.push_back(one("cloud_M", 80, 40, [](Canvas& c, const Palette& p) { cloudPiece(c, p, 1, 0); }));
  pics.push_back(one("cloud_R", 80, 40, [](Canvas& c, const Palette& p) { cloudPiece(c, p, 2, 0); }));
  pics.push_back(one("cloud_independent-bird", 80, 60, cloudWithBird));
  pics.push_back(one("verttop", 40, 80, [](Canvas& c, const Palette& p) { pillar(c, p, true); }));
  pics.push_back(one("vertmid", 40, 80, [](Canvas& c, const Palette& p) { pillar(c, p, false); }));
}
