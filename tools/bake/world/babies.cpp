// babies.cpp -- the baby sheet: 16 frames in 8 x 2 cells of 100 x 160. The game draws a cell
// centred 30 pixels above the centre of a 50 x 100 box, so the feet stand on the cell's bottom;
// the starving fall shows only a cell's lower 60 rows, where the whole face must fit.
#include <cmath>

#include "world/baby_look.h"
#include "world/eye.h"
#include "world/fur.h"
#include "world/geometry.h"
#include "world/shading.h"
#include "world/world_pictures.h"

namespace {

// Coordinates have y 0 as the ground and negative y upwards. With lift 0 the foot's ellipse runs
// from -10.5 to 0.5, so it rests on that line. The larger dark is, the more shade goes into the
// fur; drawFluffBaby passes 0.3 for the far foot and 0 for the near one.
void drawFoot(Canvas& c, const Palette& pal, const BabyLook& look, double x, double lift, double dark) {
  c.newPath();
  c.ellipse(x, -5 - lift, 10, 5.5);
  c.fillAndOutline(shade::lit(look.fur.mix(look.shade, dark), x - 10, -11 - lift, 20, 11), pal["ink"], shade::kInk);
  c.newPath();
  c.ellipse(x + 4, -3 - lift, 4, 1.6);
  c.fill(pal["baby-face"]);
}

// The hand is 14 from the shoulder at angle 100 - swing: a swing of 20 gives 80, and the far arm,
// which gets the negated swing, 120.
void drawArm(Canvas& c, const Palette& pal, const BabyLook& look, Point shoulder, double swing, double dark) {
  Point hand = shoulder + polar(14, 100 - swing);
  c.limb(shoulder, hand, 9, look.fur.mix(look.shade, dark), pal["ink"], shade::kInk * 0.8);
}

// Positions are fixed around (17, -33) and take no account of bob, so the caller must shift the
// canvas first.
void drawMouth(Canvas& c, const Palette& pal, const BabyLook& look, BabyMouth m) {
  Color ink = pal["ink"];
  Point at{17, -33};
  switch (m) {
    case BabyMouth::Smile:
      c.curvePath({at.x - 6, at.y - 1}, {at.x - 3, at.y + 4}, {at.x + 3, at.y + 4}, {at.x + 6, at.y - 1.5}, false);
      c.stroke(ink, 1.6);
      break;
    case BabyMouth::Grin:
      c.curvePath({at.x - 8, at.y - 3}, {at.x - 4, at.y + 8}, {at.x + 5, at.y + 8}, {at.x + 8, at.y - 3.5}, true);
      c.fillAndOutline(pal["mouth"], ink, 1.4);
      c.newPath();
      c.ellipse(at.x, at.y + 3.5, 4, 1.6);
      c.fill(pal["tongue"]);
      break;
    case BabyMouth::Small:
      c.newPath();
      c.ellipse(at.x, at.y, 3, 3.3);
      c.fillAndOutline(pal["mouth"], ink, 1.3);
      break;
    case BabyMouth::Open:
    case BabyMouth::Wide: {
      bool wide = m == BabyMouth::Wide;
      double w = wide ? 13 : 8, h = wide ? 12 : 7;
      c.newPath();
      c.ellipse(at.x + 1, at.y + (wide ? 2 : 0), w, h);
      c.fillAndOutline(pal["mouth"], ink, 1.6);
      c.newPath();
      // The tongue's lower edge is 0.55 + 0.35 = 0.9 of h below the mouth's centre, so it stops
      // short of the lower lip at either size.
      c.ellipse(at.x + 1, at.y + (wide ? 2 : 0) + h * 0.55, w * 0.6, h * 0.35);
      c.fill(pal["tongue"]);
      // Two little teeth on top.
      for (int k = 0; k < 2; ++k) {
        double x = at.x - 3 + k * 6;
        double top = at.y + (wide ? 2 : 0) - h + 0.8;
        c.newPath();
        c.polygon({{x - 1.8, top}, {x + 1.8, top}, {x, top + 3.2}});
        c.fillAndOutline(pal["tooth"], ink, 0.8);
      }
      break;
    }
    case BabyMouth::Full:
    case BabyMouth::Chew: {
      // Cheeks puffed out round the mouthful, the lips pressed shut.
      bool chew = m == BabyMouth::Chew;
      // The cheeks are centred at x 8 and 28. At radius 7.5 they leave 15.5 to 20.5 clear,
      // narrower than the lips, which is why the lips are stroked afterwards.
      double r = chew ? 6.0 : 7.5;
      for (double dx : {-9.0, 11.0}) {
        c.newPath();
        c.circle(at.x + dx, at.y - 1, r);
        c.fillAndOutline(shade::lit(look.face.mix(look.fur, 0.3), at.x + dx - r, at.y - 1 - r, 2 * r, 2 * r),
                         look.deep, 1.1);
      }
      c.newPath();
      if (chew) {
        c.moveTo(at.x - 4, at.y);
        c.lineTo(at.x - 1, at.y + 2);
        c.lineTo(at.x + 2, at.y);
        c.lineTo(at.x + 5, at.y + 2);
      } else {
        c.moveTo(at.x - 3, at.y + 1);
        c.curveTo(at.x, at.y + 3, at.x + 3, at.y + 3, at.x + 5, at.y);
      }
      c.stroke(ink, 1.6);
      if (chew) {  // crumbs
        for (Point p : {Point{at.x + 9, at.y + 9}, Point{at.x - 6, at.y + 10}, Point{at.x + 2, at.y + 12}}) {
          c.newPath();
          c.circle(p.x, p.y, 1.3);
          c.fill(pal["dirt-dark"]);
        }
      }
      break;
    }
  }
}

// Like the mouth, the eyes ignore bob and rely on the caller's shift.
void drawEyes(Canvas& c, const Palette& pal, BabyEyes e, bool tears) {
  Color ink = pal["ink"];
  for (int k = 0; k < 2; ++k) {
    // With no bob or tilt, the second eye's top is about -52.5 - 7.2 = -59.7, right at the limit
    // of the cell's lower 60 rows; raising the eyes would cut them off there.
    Point at{6.0 + k * 15, -52.0 - k * 0.5};
    double rx = k ? 6.2 : 5.4, ry = 7.2;
    if (e == BabyEyes::Shut || e == BabyEyes::Squint) {
      c.curvePath({at.x - rx, at.y + (e == BabyEyes::Squint ? 1 : 0)}, {at.x - rx * 0.4, at.y - 4},
                  {at.x + rx * 0.4, at.y - 4}, {at.x + rx, at.y + (e == BabyEyes::Squint ? 1 : 0)}, false);
      c.stroke(ink, 2.0);
      continue;
    }
    // Looking up moves both inner points by the same 2.8, so they keep their places relative to
    // each other while the eye's outline stays put.
    double up = e == BabyEyes::Up ? -2.8 : 0;
    openEye(c, pal, at, rx, ry, 1.4, {at.x + 1.8, at.y + 1 + up}, 3.6, {at.x + 0.6, at.y - 1.2 + up}, 1.3);
  }
  if (!tears) return;
  // A separate loop, because closed eyes leave the first one early and must still be able to weep.
  // The streams start at -47, inside an open eye, so they have to be painted over it.
  for (int k = 0; k < 2; ++k) {
    const double x = 6.0 + k * 15;
    c.newPath();
    c.moveTo(x - 1.5, -47);
    c.curveTo(x - 3, -40, x - 1, -33, x + 0.5, -28);
    c.lineTo(x + 3, -29);
    c.curveTo(x + 1.5, -35, x + 1.5, -41, x + 1.5, -47);
    c.closePath();
    c.fillAndOutline(pal["ice"], pal["ice-dark"], 0.9);
  }
}

}  // namespace

BabyLook paleBaby(const Palette& pal) {
  return {pal["baby-fur"], pal["baby-shade"], pal["baby-deep"], pal["baby-face"]};
}

// One colour yields the three coat tones, while the face stays the palette's, as in paleBaby.
BabyLook colouredBaby(const Palette& pal, const Color& colour) {
  return {colour.lighter(0.08), colour.darker(0.22), colour.darker(0.4), pal["baby-face"]};
}

// Paints from back to front: far foot and arm, horns, body, face, then near foot and arm. The
// origin is on the ground between the feet, so tilt rocks the baby about that point. Bob raises
// everything but the feet, which have their own lifts.
void drawFluffBaby(Canvas& c, const Palette& pal, const BabyPose& p, const BabyLook& look, unsigned seed) {
  c.save();
  c.translate(0, 0);
  c.rotate(p.tilt);
  drawFoot(c, pal, look, -9 + p.footBack, p.liftBack, 0.3);
  drawArm(c, pal, look, Point{-14, -40 - p.bob}, -p.armSwing, 0.3);
  // A round body of pale fluff, two nubs of horn on top.
  for (int k = 0; k < 2; ++k) {
    // The horns start at -73, below the body's top at -78, so the body painted next hides their
    // bases.
    double x = k ? 10 : -8;
    c.newPath();
    c.moveTo(x - 3.5, -73 - p.bob);
    c.curveTo(x - 3, -80 - p.bob, x + 1, -83 - p.bob, x + 3, -84 - p.bob);
    c.curveTo(x + 3, -80 - p.bob, x + 4, -76 - p.bob, x + 3.5, -73 - p.bob);
    c.closePath();
    c.fillAndOutline(pal["horn"], pal["ink"], shade::kFineInk);
  }
  std::vector<Point> body = {{2, -78}, {22, -71}, {32, -50}, {30, -25}, {16, -9},
                             {-12, -9}, {-27, -24}, {-30, -48}, {-20, -70}};
  for (Point& q : body) q.y -= p.bob;
  fur::body(c, fur::tufted(body, 6.5, 3.2, 1.0, seed), shade::lit(look.fur, -30, -78 - p.bob, 62, 70, 0.9),
            pal["ink"], [&] {
              fur::strands(c, -30, -80 - p.bob, 62, 72, 0.5, look.shade, seed + 3);
              c.newPath();
              c.ellipse(14, -46 - p.bob, 16, 22);  // the lighter face patch
              // Mixed towards the palette's pale fur rather than look.fur, so a coloured baby gets
              // a pale face too.
              c.fill(look.face.mix(pal["baby-fur"], 0.55));
            });

  c.save();
  // Applies bob for the eyes, cheeks and mouth, whose coordinates are fixed; the other parts
  // subtract it themselves.
  c.translate(0, -p.bob);
  drawEyes(c, pal, p.eyes, p.tears);
  for (int k = 0; k < 2; ++k) {  // rosy cheeks
    c.newPath();
    c.ellipse(k ? 29 : 0, -39, 4, 2.6);
    c.fill(pal["baby-face"].withAlpha(0.9));
  }
  // Comes after the rosy cheeks, since the puffed cheeks of Full and Chew overlap them.
  drawMouth(c, pal, look, p.mouth);
  c.restore();
  drawFoot(c, pal, look, 9 + p.footFront, p.liftFront, 0);
  drawArm(c, pal, look, Point{-4, -38 - p.bob}, p.armSwing, 0);
  c.restore();
}

namespace {

// Each case changes just what differs from BabyPose's defaults; a number without a case gets the
// resting pose.
BabyPose frame(int f) {
  BabyPose p;
  switch (f) {
    case 0: case 1: case 2: case 3: {  // a waddle
      // Quarter turns: co is 1, 0, -1, 0 and s is 0, 1, 0, -1. Frames 0 and 2 are opposite
      // strides, with the feet at x -15 and 15, then -3 and 3; frames 1 and 3 lean 5 either way
      // with the feet at -9 and 9.
      double s = std::sin(f * kPi / 2), co = std::cos(f * kPi / 2);
      p.tilt = 5 * s;
      p.bob = 2 * std::fabs(co);
      p.footFront = 6 * co;
      p.footBack = -6 * co;
      // The 0.1 margin absorbs rounding: the cosine in frames 1 and 3 is not exactly 0, and a
      // plain sign test could lift a foot there.
      p.liftFront = co < -0.1 ? 4 : 0;
      p.liftBack = co > 0.1 ? 4 : 0;
      p.armSwing = 20 * co;
      p.mouth = BabyMouth::Smile;
      break;
    }
    case 5: p.eyes = BabyEyes::Shut; p.mouth = BabyMouth::Smile; break;
    case 6: p.eyes = BabyEyes::Up; p.mouth = BabyMouth::Small; p.bob = 1; break;
    case 7: p.eyes = BabyEyes::Up; p.mouth = BabyMouth::Open; p.bob = 2; p.armSwing = -25; break;
    case 9: p.mouth = BabyMouth::Open; p.bob = 2; p.armSwing = -30; break;
    case 10: p.mouth = BabyMouth::Wide; p.bob = 3; p.tilt = -4; p.armSwing = -40; break;
    case 11: p.mouth = BabyMouth::Full; p.eyes = BabyEyes::Shut; p.tilt = 2; break;
    case 12: p.mouth = BabyMouth::Chew; p.eyes = BabyEyes::Squint; p.bob = 1; break;
    case 13: p.mouth = BabyMouth::Grin; p.eyes = BabyEyes::Shut; p.bob = 2; p.armSwing = -30; break;
    case 14: p.eyes = BabyEyes::Shut; break;
    default: break;  // 4, 8 and 15: at rest
  }
  return p;
}

}  // namespace

void addBabyPictures(std::vector<Picture>& pics) {
  pics.push_back(Picture{"images/babyfilmstrip.tif", Grid{8, 2, 100, 160}, [](Canvas& c, int cell, const Palette& pal) {
                           // A pale baby on snow needs a bold edge: an ink rim round the whole figure
                           // reads on snow, rock and the night city alike.
                           Canvas baby(100, 160);
                           // Puts the origin on the cell's bottom edge; the body, from x -30 to
                           // 32, lands on 18 to 80.
                           baby.translate(48, 160);
                           // The seed runs from 31 to 46, one per cell, so the tufts vary between
                           // frames.
                           drawFluffBaby(baby, pal, frame(cell), paleBaby(pal), 31 + cell);
                           // The rim is taken from the finished figure, hence the separate canvas,
                           // and goes down first so the baby covers its inner part.
                           c.drawCanvas(baby.silhouetteOutline(2.5, pal["ink"]), 0, 0);
                           c.drawCanvas(baby, 0, 0);
                         }});
}
