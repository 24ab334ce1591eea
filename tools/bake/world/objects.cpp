// objects.cpp -- the plugger's bullet and its trail, the porta-potty spawner, the Sanguinite
// deposit and the tutorial owl.
#include <cmath>

#include "draw/rng.h"
#include "world/geometry.h"
#include "world/shading.h"
#include "world/world_pictures.h"

namespace {

// Drawn for a taller cell: shrunk about column `x`, the top row kept.
void scaleAbout(Canvas& c, double x, double s) {
  c.translate(x, 0);
  c.scale(s, s);
  c.translate(-x, 0);
}

// The bullet is never mirrored: a round red rubber cup seen face on.
void bullet(Canvas& c, const Palette& pal) {
  Color ink = pal["ink"];
  c.newPath();
  c.circle(8, 8, 6.5);
  c.fillAndOutline(shade::lit(pal["rubber-red"], 1.5, 1.5, 13, 13), ink, 1.6);
  c.newPath();
  c.circle(8, 8, 3);
  c.fillAndOutline(pal["rubber-dark"], ink, 1.0);
  c.newPath();
  c.circle(6, 5.5, 1.4);
  c.fill(pal["highlight"].withAlpha(0.9));
}

// The trail as for a bullet flying left: it starts at the frame's left edge, near the bullet,
// and thins away to the right. Three frames flicker.
void trail(Canvas& c, const Palette& pal, int f) {
  static const double kLen[3][3] = {{34, 24, 28}, {28, 34, 20}, {24, 28, 34}};
  static const double kY[3] = {4.5, 8, 11.5};
  for (int k = 0; k < 3; ++k) {
    double len = kLen[f][k];
    c.newPath();
    c.moveTo(1, kY[k] - 1.6);
    c.lineTo(len, kY[k] - 0.4);
    c.lineTo(len, kY[k] + 0.4);
    c.lineTo(1, kY[k] + 1.6);
    c.closePath();
    c.fill(Paint::linear(0, 0, len, 0, {{0, pal["snow"]}, {0.6, pal["snow-shade"]}, {1, pal["snow-shade"].withAlpha(0)}}));
  }
  c.newPath();
  c.circle(4 + f * 2, 8, 2.2 + f * 0.3);
  c.fill(pal["snow"].withAlpha(0.9));
}

// ---------------------------------------------------------------------------------------------
// The porta-potty, 110 x 170 a frame. Door frames: 0 shut, 1 to 8 swinging open toward the
// viewer until the dark inside shows whole. The levels put a spawner 60 pixels above the ground
// it stands on, so the cabin stands on row 145 and the rows below stay clear.

constexpr double kPottyW = 110, kPottyH = 170;

void potty(Canvas& c, const Palette& pal, int frame) {
  Color ink = pal["ink"];
  c.scale(1, 145.0 / 168);
  Color wall = pal["coat-teal"].mix(pal["ice-deep"], 0.35);
  // Shadow on the ground, the cabin, its roof with snow.
  c.newPath();
  c.ellipse(55, 166, 46, 4);
  c.fill(pal["shadow"].withAlpha(0.35));
  c.newPath();
  c.roundedRect(12, 28, 86, 138, 4);
  c.fillAndOutline(shade::lit(wall, 12, 28, 86, 138, 0.8), ink, 2.4);
  for (double x : {22.0, 88.0}) c.line(Point{x, 34}, Point{x, 160}, wall.darker(0.25), 2);
  c.curvePath({6, 32}, {10, 12}, {100, 12}, {104, 32}, true);
  c.fillAndOutline(shade::lit(wall.darker(0.1), 6, 12, 98, 20), ink, 2.4);
  c.newPath();
  c.moveTo(8, 26);
  c.curveTo(14, 8, 96, 8, 102, 26);
  c.curveTo(88, 22, 80, 28, 70, 23);
  c.curveTo(55, 29, 40, 21, 28, 26);
  c.curveTo(20, 22, 14, 28, 8, 26);
  c.closePath();
  c.fillAndOutline(shade::vertical(pal["snow"], pal["snow-shade"], 8, 28), ink, 1.8);
  // The doorway.
  double dx = 26, dy = 42, dw = 58, dh = 120;
  c.newPath();
  c.rect(dx, dy, dw, dh);
  c.fill(Paint::linear(0, dy, 0, dy + dh, {{0, pal["shadow"]}, {1, pal["ink-soft"]}}));
  if (frame >= 6) {  // something stirs inside
    c.newPath();
    c.circle(dx + dw * 0.4, dy + 36, 3);
    c.circle(dx + dw * 0.62, dy + 36, 3);
    c.fill(pal["lamp"]);
  }
  // The door swings out on its left hinge: its visible width shrinks and its far edge rises,
  // its foot staying on the floor.
  double open = frame / 8.0;
  double angle = open * 0.5 * kPi * 0.92;
  double w = dw * std::cos(angle);
  double grow = dh * 0.08 * std::sin(angle);
  Color door = pal["coat-teal"].lighter(0.1);
  c.newPath();
  c.moveTo(dx, dy);
  c.lineTo(dx + w, dy - grow);
  c.lineTo(dx + w, dy + dh);
  c.lineTo(dx, dy + dh);
  c.closePath();
  c.fillAndOutline(shade::lit(door.darker(open * 0.3), dx, dy, std::max(4.0, w), dh), ink, 2.2);
  if (w > 10) {
    // The moon window, the sign and the handle move with the door.
    auto onDoor = [&](double u, double v) {
      return Point{dx + w * u, dy + dh * v - grow * u * (1 - v)};
    };
    Point moon = onDoor(0.5, 0.14);
    c.newPath();
    c.ellipse(moon.x, moon.y, 7 * w / dw, 7);
    c.fill(pal["window"]);
    c.newPath();
    c.ellipse(moon.x + 3 * w / dw, moon.y - 2, 6 * w / dw, 6);
    c.fill(door.darker(open * 0.3));
    Point sign = onDoor(0.5, 0.35);
    c.newPath();
    c.roundedRect(sign.x - 14 * w / dw, sign.y - 5, 28 * w / dw, 10, 2);
    c.fillAndOutline(frame == 0 ? pal["baby-green"] : pal["warning"], ink, 1.2);
    Point handle = onDoor(0.86, 0.55);
    c.newPath();
    c.roundedRect(handle.x - 2, handle.y - 7, 4, 14, 2);
    c.fillAndOutline(pal["steel"], ink, 1.2);
  }
  // The frame round the doorway.
  c.newPath();
  c.rect(dx, dy, dw, dh);
  c.stroke(ink, 1.6);
  c.newPath();
  c.rect(36, 164, 38, 4);
  c.fill(ink);
}

// ---------------------------------------------------------------------------------------------
// The Sanguinite deposit: 2 frames of 100 x 120, a cluster of blood-red crystals glowing on a
// rock; frame 0, shown for a sixth of the time, is the glint. The levels centre it 40 pixels
// above the ground, so its rock rests on row 100.

void deposit(Canvas& c, const Palette& pal, int frame) {
  Color ink = pal["ink"];
  scaleAbout(c, 50, 100.0 / 120);
  bool glint = frame == 0;
  c.newPath();
  c.ellipse(50, 70, 48, 50);
  c.fill(Paint::radial(50, 70, 4, 50, 70, 50,
                       {{0, pal["sang-glow"].withAlpha(glint ? 0.65 : 0.45)}, {0.6, pal["sang-glow"].withAlpha(0.15)}, {1, pal["sang-glow"].withAlpha(0)}}));
  struct Crystal { double x, h, w, tilt; };
  const Crystal crystals[] = {{25, 44, 15, -20}, {76, 48, 15, 19}, {36, 70, 18, -10}, {64, 64, 17, 12}, {50, 96, 22, 0},
                              {30, 30, 11, -45}, {72, 32, 11, 42}};
  for (const Crystal& k : crystals) {
    c.save();
    c.translate(k.x, 108);
    c.rotate(k.tilt);
    double w = k.w, h = k.h;
    c.newPath();
    c.polygon({{-w / 2, 0}, {-w / 2, -h * 0.78}, {0, -h}, {w / 2, -h * 0.78}, {w / 2, 0}});
    c.fillAndOutline(Paint::linear(-w / 2, 0, w / 2, 0, {{0, pal["sang-light"]}, {0.42, pal["sang"]}, {1, pal["sang-deep"]}}), ink, 2);
    c.newPath();
    c.polygon({{-w * 0.12, -2}, {-w * 0.12, -h * 0.8}, {0, -h * 0.98}, {w * 0.1, -h * 0.78}, {w * 0.1, -2}});
    c.fill(pal["sang-light"].withAlpha(0.5));
    c.line(Point{-w * 0.32, -4}, Point{-w * 0.32, -h * 0.72}, pal["sang-light"].lighter(0.5).withAlpha(0.9), 1.4);
    c.restore();
  }
  // The rock it grows from, snow on its shoulders.
  c.newPath();
  c.smoothPath({{4, 119}, {8, 104}, {26, 98}, {50, 102}, {74, 97}, {94, 104}, {97, 119}}, false);
  c.closePath();
  c.fillAndOutline(shade::lit(pal["rock"], 4, 96, 94, 24), ink, 2.2);
  c.newPath();
  c.smoothPath({{10, 104}, {26, 99}, {40, 102}, {32, 106}, {18, 107}}, true);
  c.fill(pal["snow"]);
  c.newPath();
  c.smoothPath({{66, 100}, {80, 98}, {92, 104}, {82, 106}}, true);
  c.fill(pal["snow"]);
  if (glint) {
    for (Point at : {Point{44, 22}, Point{70, 52}, Point{24, 72}}) {
      std::vector<Point> star;
      for (int i = 0; i < 8; ++i) star.push_back(at + polar(i % 2 ? 2.0 : (i % 4 ? 6.0 : 10.0), i * 45.0));
      c.newPath();
      c.polygon(star);
      c.fillAndOutline(pal["glint"], pal["sang-deep"], 0.8);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// The tutorial owl: 5 frames of 80 x 90; 0 to 3 talking (beak open, shut, open wide, shut, with
// a wing raised as it explains), 4 idle with sleepy eyes. It perches on a snowy stump standing
// on row 85: the tutorial's owls stand 40 pixels above their ground.

void owl(Canvas& c, const Palette& pal, int frame) {
  Color ink = pal["ink"];
  scaleAbout(c, 40, 85.0 / 90);
  bool talking = frame < 4;
  double beakOpen = frame == 0 ? 4 : frame == 2 ? 6.5 : 0;
  double wing = talking ? (frame % 2 ? 18 : 32) : 0;
  // The stump.
  c.newPath();
  c.roundedRect(22, 74, 36, 16, 3);
  c.fillAndOutline(shade::vertical(pal["wood"], pal["wood-dark"], 74, 90), ink, 2);
  c.newPath();
  c.ellipse(40, 75, 18, 4);
  c.fillAndOutline(pal["snow"], ink, 1.6);
  // Back wing, body, front wing.
  Color body = pal["snow"], spot = pal["rock-light"];
  c.newPath();
  c.ellipse(40, 50, 22, 27);
  c.fillAndOutline(shade::lit(body, 18, 23, 44, 54), ink, 2.2);
  Rng rng(12);
  for (int i = 0; i < 10; ++i) {
    double x = rng.range(24, 52), y = rng.range(48, 72);
    c.curvePath({x - 2.5, y}, {x - 1, y + 2}, {x + 1, y + 2}, {x + 2.5, y}, false);
    c.stroke(spot, 1.4);
  }
  c.save();
  c.translate(24, 44);
  c.rotate(-wing);
  c.newPath();
  c.smoothPath({{0, -4}, {6, 4}, {4, 22}, {-4, 26}, {-8, 12}}, true);
  c.fillAndOutline(shade::lit(pal["snow-shade"], -8, -4, 14, 30), ink, 1.8);
  c.restore();
  // Head: ear tufts, the facial disc, the eyes and the beak.
  for (int k = 0; k < 2; ++k) {
    double x = k ? 56 : 24;
    c.newPath();
    c.polygon({{x - 5, 22}, {x + (k ? 6 : -6), 6}, {x + 5, 20}});
    c.fillAndOutline(pal["snow-shade"], ink, 1.6);
  }
  c.newPath();
  c.ellipse(40, 28, 21, 17);
  c.fillAndOutline(shade::lit(body, 19, 11, 42, 34), ink, 2.2);
  for (int k = 0; k < 2; ++k) {
    double x = k ? 50 : 31;
    c.newPath();
    c.circle(x, 27, 7.5);
    c.fillAndOutline(pal["helmet-yellow"], ink, 1.6);
    if (talking) {
      c.newPath();
      c.circle(x + 1.2, 27.5, 3.6);
      c.fill(pal["pupil"]);
      c.newPath();
      c.circle(x, 25.8, 1.2);
      c.fill(pal["highlight"]);
    } else {
      // Half-shut, sleepy lids.
      c.newPath();
      c.rect(x - 8, 19, 16, 8.5);
      c.fill(body.darker(0.08));
      c.line(Point{x - 7.5, 27}, Point{x + 7.5, 27}, ink, 1.6);
      c.newPath();
      c.arc(x + 1, 28, 3.2, 0, 180);
      c.fill(pal["pupil"]);
    }
  }
  if (beakOpen > 0) {
    c.newPath();
    c.polygon({{36, 34}, {44, 34}, {40, 35 + beakOpen}});
    c.fillAndOutline(pal["mouth"], ink, 1.1);
    c.newPath();
    c.polygon({{36.5, 35 + beakOpen * 0.6}, {43.5, 35 + beakOpen * 0.6}, {40, 38 + beakOpen}});
    c.fillAndOutline(pal["horn-shade"].darker(0.15), ink, 1.1);
  }
  c.newPath();
  c.polygon({{35.5, 31}, {44.5, 31}, {40, 39}});
  c.fillAndOutline(pal["horn-shade"], ink, 1.3);
  // A little scarf, since it lives in the snow too.
  c.newPath();
  c.roundedRect(24, 41, 32, 6, 3);
  c.fillAndOutline(pal["plaid-red"], ink, 1.4);
  c.newPath();
  c.polygon({{50, 45}, {58, 58}, {52, 59}, {46, 46}});
  c.fillAndOutline(pal["plaid-red"].darker(0.1), ink, 1.3);
  // Talons on the stump.
  for (double x : {34.0, 46.0}) {
    c.newPath();
    c.ellipse(x, 75, 4, 2.2);
    c.fillAndOutline(pal["horn-shade"], ink, 1.1);
  }
}

}  // namespace

void addObjectPictures(std::vector<Picture>& pics) {
  pics.push_back(Picture{"images/bullet.tif", Grid::single(16, 16), [](Canvas& c, int, const Palette& p) { bullet(c, p); }});
  pics.push_back(Picture{"images/bullet_follow.tif", Grid::strip(3, 40, 16),
                         [](Canvas& c, int cell, const Palette& p) { trail(c, p, cell); }});
  pics.push_back(Picture{"images/porta-potty.tif", Grid::single(kPottyW, kPottyH),
                         [](Canvas& c, int, const Palette& p) { potty(c, p, 0); }});
  pics.push_back(Picture{"images/spawnpotty.tif", Grid::strip(9, kPottyW, kPottyH),
                         [](Canvas& c, int cell, const Palette& p) { potty(c, p, cell); }});
  pics.push_back(Picture{"images/sanguinitestrip.tif", Grid::strip(2, 100, 120),
                         [](Canvas& c, int cell, const Palette& p) { deposit(c, p, cell); }});
  pics.push_back(Picture{"images/Blocks/owl_small.tif", Grid::strip(5, 80, 90),
                         [](Canvas& c, int cell, const Palette& p) { owl(c, p, cell); }});
}
