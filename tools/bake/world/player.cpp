// player.cpp -- the frost creature: walk cycle, standing, jump, carrying, roar and frost breath.
// The game draws every pose centred 14 pixels above the centre of its 60 x 70 box, so a 98-pixel
// cell puts the feet on the box's bottom; the carrying pose is centred 10 above a 40-high box,
// so its cell is 60 high.
#include <cmath>

#include "draw/rng.h"
#include "world/eye.h"
#include "world/fur.h"
#include "world/geometry.h"
#include "world/shading.h"
#include "world/world_pictures.h"

namespace {

enum class Mouth { Calm, Smile, Open, Roar, Strain };

struct CreaturePose {
  double squash = 1.0;  // the body's height against its standing height
  double lean = 0;      // degrees forward, about the hips
  double rise = 0;      // the body lifted off the hips (a jump stretches it)
  Point footBack{-10, -5}, footFront{10, -5};
  double toeBack = 0, toeFront = 0;
  Point handBack{-14, -34}, handFront{16, -34};
  Mouth mouth = Mouth::Calm;
  double roar = 0;      // 0 to 1: how wide the roaring mouth opens
  bool eyesShut = false;
};

constexpr double kHipY = -17;

// The body's outline, standing, feet on y = 0.
const std::vector<Point> kBody = {{4, -88},   {18, -83},  {28, -70},  {32, -54}, {33, -38},
                                  {28, -22},  {15, -13},  {-13, -13}, {-27, -20}, {-32, -38},
                                  {-32, -56}, {-24, -76}, {-10, -86}};
const Point kShoulderBack{-12, -50}, kShoulderFront{-4, -48};

// Where a point of the upright body ends up once squashed, leaned and lifted.
Point bodyPoint(const CreaturePose& p, Point q) {
  Point s{q.x * (1 + (1 - p.squash) * 0.35), kHipY + (q.y - kHipY) * p.squash - p.rise};
  return Point{0, kHipY} + rotated(s - Point{0, kHipY}, p.lean);
}

void limbFur(Canvas& c, const Palette& pal, Point a, Point b, double width, double dark) {
  Color f = pal["fur"].mix(pal["fur-shade"], dark);
  c.limb(a, b, width, Paint::linear(a.x - width, a.y - width, a.x + width, a.y + width,
                                    {{0, f.lighter(0.2)}, {1, f.darker(0.1)}}),
         pal["ink"], shade::kInk * 0.8);
  // A few tufts along the limb break its edge.
  Point d = b - a;
  double len = std::max(1e-6, length(d));
  Point n{-d.y / len, d.x / len};
  for (int i = 1; i < 3; ++i) {
    Point m = lerp(a, b, i / 3.0) + n * (width * 0.5);
    c.line(m, m + n * 2.5 + d * (0.08), pal["ink"], 1.0);
  }
}

void foot(Canvas& c, const Palette& pal, Point ankle, double toe, double dark) {
  c.save();
  c.translate(ankle.x, ankle.y);
  c.rotate(toe);
  Color f = pal["fur"].mix(pal["fur-shade"], dark);
  c.newPath();
  c.moveTo(-9, -3);
  c.curveTo(-6, -9, 8, -9, 14, -3);
  c.curveTo(18, 0, 17, 5, 12, 5);
  c.lineTo(-9, 5);
  c.curveTo(-12, 5, -12, -1, -9, -3);
  c.closePath();
  c.fillAndOutline(shade::lit(f, -12, -9, 30, 14), pal["ink"], shade::kInk);
  // Pads and claws at the front.
  for (int k = 0; k < 3; ++k) {
    double x = 9 + k * 2.6;
    c.newPath();
    c.moveTo(x, 2.5);
    c.lineTo(x + 3.5, 4.2);
    c.lineTo(x, 5);
    c.closePath();
    c.fillAndOutline(pal["horn"], pal["ink"], 0.8);
  }
  c.line(Point{-8, 4.5}, Point{10, 4.5}, pal["fur-deep"], 1.4);
  c.restore();
}

void hand(Canvas& c, const Palette& pal, Point at, double dark) {
  Color f = pal["fur"].mix(pal["fur-shade"], dark);
  c.newPath();
  c.circle(at.x, at.y, 6.2);
  c.fillAndOutline(shade::lit(f, at.x - 6, at.y - 6, 12, 12), pal["ink"], shade::kInk * 0.9);
  for (int k = -1; k <= 1; ++k) {
    Point cl = at + polar(6.5, 70 + k * 28.0);
    c.newPath();
    c.moveTo(cl.x - 1.3, cl.y);
    c.lineTo(cl.x + 0.6, cl.y + 3.2);
    c.lineTo(cl.x + 1.3, cl.y - 0.5);
    c.closePath();
    c.fillAndOutline(pal["horn"], pal["ink"], 0.7);
  }
}

void arm(Canvas& c, const Palette& pal, Point shoulder, Point handAt, double dark) {
  Point elbow = limbJoint(shoulder, handAt, 15, 14, lerp(shoulder, handAt, 0.5) + Point{-8, 8});
  limbFur(c, pal, shoulder, elbow, 12, dark);
  limbFur(c, pal, elbow, handAt, 11, dark);
  hand(c, pal, handAt, dark);
}

void leg(Canvas& c, const Palette& pal, Point hip, Point ankle, double toe, double dark) {
  Point knee = limbJoint(hip, ankle, 8, 8, lerp(hip, ankle, 0.5) + Point{8, 0});
  limbFur(c, pal, hip, knee, 14, dark);
  limbFur(c, pal, knee, ankle, 12, dark);
  foot(c, pal, ankle, toe, dark);
}

void horn(Canvas& c, const Palette& pal, Point base, double tilt, double dark) {
  c.save();
  c.translate(base.x, base.y);
  c.rotate(tilt);
  c.newPath();
  c.moveTo(-4, 1);
  c.curveTo(-4, -6, -2, -10, 3, -12);
  c.curveTo(1, -8, 3, -3, 4, 1);
  c.closePath();
  c.fillAndOutline(shade::lit(pal["horn"].darker(dark), -4, -12, 8, 13), pal["ink"], shade::kFineInk);
  c.line(Point{-3, -3}, Point{2, -4}, pal["horn-shade"], 1);
  c.restore();
}

void face(Canvas& c, const Palette& pal, const CreaturePose& p) {
  Color ink = pal["ink"];
  // A dark mask on the upper front of the body, the eyes and mouth in it.
  Point centre = bodyPoint(p, Point{17, -63});
  c.save();
  c.translate(centre.x, centre.y);
  c.rotate(p.lean);
  double open = p.mouth == Mouth::Roar ? p.roar : 0;
  c.newPath();
  c.smoothPath({{-11, -10}, {4, -14}, {15, -8}, {16, 4 + open * 8}, {6, 13 + open * 10}, {-8, 10 + open * 6}, {-14, 0}}, true);
  c.fillAndOutline(shade::lit(pal["face"], -14, -14, 30, 28), ink, shade::kFineInk);
  // Eyes: two, a three-quarter look to the front.
  for (int k = 0; k < 2; ++k) {
    Point e{-2.0 + k * 10.5, -5.0 - open * 2};
    double rx = k ? 3.6 : 3.2, ry = 4.2;
    if (p.eyesShut || p.mouth == Mouth::Strain) {
      c.curvePath({e.x - rx, e.y}, {e.x - rx * 0.3, e.y + 2.5}, {e.x + rx * 0.3, e.y + 2.5}, {e.x + rx, e.y}, false);
      c.stroke(pal["eye"], 1.6);
      continue;
    }
    openEye(c, pal, e, rx, ry, 1.0, {e.x + 1.2, e.y + 0.6}, 1.9, {e.x + 0.3, e.y - 1.0}, 0.8);
    if (p.mouth == Mouth::Roar) c.line(Point{e.x - 4, e.y - 6 + k}, Point{e.x + 4, e.y - 4 - k * 2.0}, ink, 1.6);
  }
  // Mouth.
  switch (p.mouth) {
    case Mouth::Calm:
      c.curvePath({1, 6}, {4, 7.5}, {8, 7.5}, {11, 5.5}, false);
      c.stroke(pal["fur-shade"], 1.4);
      break;
    case Mouth::Smile:
      c.curvePath({0, 5}, {3, 10}, {9, 10}, {12, 4.5}, true);
      c.fillAndOutline(pal["mouth"], pal["fur-shade"], 1.0);
      break;
    case Mouth::Open:
      c.newPath();
      c.ellipse(6, 7, 4, 3.6);
      c.fillAndOutline(pal["mouth"], pal["fur-shade"], 1.0);
      break;
    case Mouth::Strain:
      c.newPath();
      c.roundedRect(0, 4, 11, 4, 1.5);
      c.fillAndOutline(pal["tooth"], pal["fur-shade"], 1.0);
      break;
    case Mouth::Roar: {
      double h = 4 + open * 12;
      c.newPath();
      c.smoothPath({{-2, 3}, {6, 1}, {14, 3}, {13, 3 + h * 0.7}, {6, 3 + h}, {-1, 3 + h * 0.7}}, true);
      c.fillAndOutline(pal["mouth"], ink, 1.2);
      c.newPath();
      c.ellipse(6, 3 + h * 0.72, 4.5, h * 0.2);
      c.fill(pal["tongue"]);
      for (int k = 0; k < 2; ++k) {  // fangs
        double x = 1.5 + k * 8;
        c.newPath();
        c.polygon({{x, 2.5}, {x + 3, 2.5}, {x + 1.5, 6.5}});
        c.fillAndOutline(pal["tooth"], ink, 0.8);
      }
      break;
    }
  }
  c.restore();
}

void pouch(Canvas& c, const Palette& pal, const CreaturePose& p) {
  // The strap runs over the far shoulder and round the chest, so it follows the body's curve.
  Point strapTop = bodyPoint(p, Point{-16, -70}), bend = bodyPoint(p, Point{6, -58}), at = bodyPoint(p, Point{17, -27});
  for (int pass = 0; pass < 2; ++pass) {
    c.curvePath({strapTop.x, strapTop.y}, {bend.x, bend.y}, {bend.x + 8, bend.y + 10}, {at.x, at.y - 6}, false);
    c.stroke(pass ? pal["pouch-light"] : pal["ink"], pass ? 2.2 : 4.2);
  }
  c.save();
  c.translate(at.x, at.y);
  c.rotate(p.lean);
  c.newPath();
  c.smoothPath({{-8, -8}, {8, -9}, {11, 2}, {6, 11}, {-6, 11}, {-11, 2}}, true);
  c.fillAndOutline(shade::lit(pal["pouch"], -11, -9, 22, 20), pal["ink"], shade::kInk);
  c.curvePath({-9, -6}, {-4, 1}, {4, 1}, {9, -6}, true);
  c.fillAndOutline(pal["pouch-light"], pal["ink"], 1.1);
  c.newPath();
  c.circle(0, -1, 1.6);
  c.fill(pal["horn"]);
  c.restore();
}

void drawCreature(Canvas& c, const Palette& pal, const CreaturePose& p, unsigned seed) {
  Point shoulderBack = bodyPoint(p, kShoulderBack), shoulderFront = bodyPoint(p, kShoulderFront);
  Point hipBack{-9, kHipY}, hipFront{9, kHipY};
  arm(c, pal, shoulderBack, p.handBack, 0.35);
  leg(c, pal, hipBack, p.footBack, p.toeBack, 0.35);
  horn(c, pal, bodyPoint(p, Point{-9, -81}), -25 + p.lean, 0.2);
  horn(c, pal, bodyPoint(p, Point{7, -84}), 10 + p.lean, 0);

  std::vector<Point> outline;
  for (const Point& q : kBody) outline.push_back(bodyPoint(p, q));
  fur::body(c, fur::tufted(outline, 7, 3.6, 1.2, seed),
            shade::lit(pal["fur"], -34, -90 * p.squash, 68, 80 * p.squash, 0.9), pal["ink"], [&] {
              Point belly = bodyPoint(p, Point{8, -36});
              c.newPath();
              c.ellipse(belly.x, belly.y, 20, 20 * p.squash);
              c.fill(pal["fur"].lighter(0.4).withAlpha(0.6));
              fur::strands(c, -34, -96, 68, 86, 1.2, pal["fur-shade"], seed + 1);
              Point rim = bodyPoint(p, Point{26, -30});
              c.newPath();
              c.ellipse(rim.x + 6, rim.y, 14, 40 * p.squash);
              c.fill(pal["fur-deep"].withAlpha(0.35));
            });

  face(c, pal, p);
  leg(c, pal, hipFront, p.footFront, p.toeFront, 0.0);
  pouch(c, pal, p);
  arm(c, pal, shoulderFront, p.handFront, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Poses.

CreaturePose walkPose(double phase) {
  CreaturePose p;
  auto footAt = [](double q, double& toe) {
    q -= std::floor(q);
    const double stance = 0.55, stride = 24, lift = 9;
    if (q < stance) {
      toe = 0;
      return Point{stride / 2 - stride * q / stance, -5};
    }
    double t = (q - stance) / (1 - stance);
    toe = 18 * std::sin(kPi * t) - 8 * (1 - t);
    return Point{-stride / 2 + stride * t * t * (3 - 2 * t), -5 - lift * std::sin(kPi * t)};
  };
  p.footFront = footAt(phase, p.toeFront);
  p.footBack = footAt(phase + 0.5, p.toeBack);
  double s = std::sin(2 * kPi * phase);
  p.rise = 1.5 * std::fabs(std::cos(2 * kPi * phase)) - 1;
  p.lean = 4 + 1.5 * std::sin(4 * kPi * phase);
  p.handFront = bodyPoint(p, kShoulderFront) + Point{2 - 13 * s, 25};
  p.handBack = bodyPoint(p, kShoulderBack) + Point{-2 + 13 * s, 24};
  p.mouth = Mouth::Smile;
  return p;
}

// The still poses: squash, lean, rise; feet, toes, hands; mouth.
const CreaturePose kStanding{1.0, 0, 0, {-9, -5}, {10, -5}, 0, 0, {-20, -26}, {4, -24}, Mouth::Calm};
const CreaturePose kJump{1.02, -4, 2, {-12, -8}, {12, -12}, 30, -15, {-30, -78}, {28, -34}, Mouth::Open};
// Crouched under the sack: the carried enemy's own picture lies under this one, the sack held
// above the head, so the hands go up to its sides.
const CreaturePose kCarry{0.55, 6, 0, {-14, -5}, {15, -5}, 0, -6, {-20, -53}, {5, -53}, Mouth::Strain};

// Roar: 0 draws breath, 1 to 4 lean in and open wide, 5 and 6 the shaking full roar.
CreaturePose roarPose(int frame) {
  static const double kLean[7] = {-8, -4, 6, 12, 16, 16, 15};
  static const double kOpen[7] = {0.15, 0.45, 0.75, 0.95, 1.0, 1.0, 0.92};
  CreaturePose p = kStanding;
  p.lean = kLean[frame];
  p.mouth = Mouth::Roar;
  p.roar = kOpen[frame];
  p.footBack = Point{-13, -5};
  p.footFront = Point{14, -5};
  double shake = frame == 5 ? 1.2 : frame == 6 ? -1.2 : 0;
  p.rise = shake;
  Point sb = bodyPoint(p, kShoulderBack), sf = bodyPoint(p, kShoulderFront);
  double spread = kOpen[frame];
  // The far arm flung up behind, the near fist braced low in front.
  p.handBack = sb + Point{-12 - 8 * spread, 2 - 22 * spread};
  p.handFront = sf + Point{16 + 4 * spread, 26 - 2 * spread};
  return p;
}

// Frost breath: 0 and 1 the first puff at the mouth, 2 and 3 reaching out, 4 to 7 the full
// blast, 8 and 9 breaking up. The roaring mouth sits just left of the frame, 52 rows down. Drawn as
// solid puffs and shards rather than haze, so it reads against any background.
void frostBreath(Canvas& c, const Palette& pal, int frame) {
  static const double kReach[10] = {38, 72, 110, 146, 146, 146, 146, 146, 140, 130};
  static const double kBreak[10] = {0, 0, 0, 0, 0, 0, 0, 0.15, 0.45, 0.75};
  double reach = kReach[frame], broken = kBreak[frame];
  const double mouthY = 52;
  Rng rng(900 + frame);
  struct Puff { Point at; double r; };
  std::vector<Puff> puffs;
  for (double x = 1; x < reach - 6; x += 7) {
    double t = x / 146.0;
    double spread = 4 + t * 30;
    for (int k = 0; k < 2; ++k) {
      Point at{x + rng.range(-3, 3), mouthY + rng.range(-spread, spread) * 0.8 + std::sin(x * 0.09 + frame) * 3};
      double r = 5 + t * 9 * rng.range(0.7, 1.1);
      if (rng.unit() < broken) continue;
      puffs.push_back(Puff{at, r});
    }
  }
  // Ink first, all puffs, then the fill, so the cloud reads as one shape.
  for (const Puff& p : puffs) {
    c.newPath();
    c.circle(p.at.x, p.at.y, p.r + 1.3);
    c.fill(pal["ice-deep"]);
  }
  for (const Puff& p : puffs) {
    c.newPath();
    c.circle(p.at.x, p.at.y, p.r);
    c.fill(shade::lit(pal["ice-light"], p.at.x - p.r, p.at.y - p.r, 2 * p.r, 2 * p.r));
  }
  for (const Puff& p : puffs) {
    c.newPath();
    c.circle(p.at.x - p.r * 0.3, p.at.y - p.r * 0.35, p.r * 0.35);
    c.fill(pal["snow"]);
  }
  // Snowflakes and ice shards riding the blast.
  int flakes = static_cast<int>(reach / 14);
  for (int i = 0; i < flakes; ++i) {
    double x = rng.range(10, reach);
    double y = mouthY + rng.range(-1, 1) * (6 + x * 0.25);
    double s = rng.range(2.5, 4.5);
    double spin = rng.range(0, 60) + frame * 12;
    // Three spokes, inked wide, then drawn over in snow.
    auto spokes = [&](const Color& colour, double width) {
      for (int k = 0; k < 3; ++k) {
        Point a = Point{x, y} + polar(s, k * 60.0 + spin), b = Point{x, y} - polar(s, k * 60.0 + spin);
        c.line(a, b, colour, width);
      }
    };
    spokes(pal["ice-dark"], 2.6);
    spokes(pal["snow"], 1.2);
  }
}

Picture creaturePicture(const std::string& path, Grid grid, std::function<CreaturePose(int)> pose) {
  return Picture{path, grid, [grid, pose](Canvas& c, int cell, const Palette& pal) {
                   c.translate(grid.cellWidth / 2.0, grid.cellHeight);
                   drawCreature(c, pal, pose(cell), 7 + cell);
                 }};
}

}  // namespace

void addPlayerPictures(std::vector<Picture>& pics) {
  pics.push_back(creaturePicture("images/skorvwalkcycle.tif", Grid{6, 2, 100, 98},
                                 [](int i) { return walkPose(i / 10.0); }));
  pics.push_back(creaturePicture("images/newgrab.tif", Grid::single(100, 60), [](int) { return kCarry; }));
  pics.push_back(creaturePicture("images/standingsmall.tif", Grid::single(100, 98), [](int) { return kStanding; }));
  pics.push_back(creaturePicture("images/newjump.tif", Grid::single(100, 98), [](int) { return kJump; }));
  pics.push_back(creaturePicture("images/roar_filmstrip.tif", Grid::strip(7, 110, 98), roarPose));
  pics.push_back(Picture{"images/snowflakefilmstrip.tif", Grid::strip(10, 150, 98),
                         [](Canvas& c, int cell, const Palette& pal) { frostBreath(c, pal, cell); }});
}
