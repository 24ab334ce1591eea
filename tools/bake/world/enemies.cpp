// enemies.cpp -- the six enemy kinds: standing and running strips, the held and thrown
// pictures, and each kind's attack sheets. Feet meet the cell's bottom: the game draws a basic
// strip 5 pixels below the box's centre, so a cell is the box's height less 10.
#include <cmath>
#include <functional>
#include <string>

#include "world/human.h"
#include "world/props.h"
#include "world/shading.h"
#include "world/world_pictures.h"

namespace {

using Draw = std::function<void(Canvas&, const Palette&)>;

// Calls `draw` with the origin on the cell's bottom edge, `footX` pixels from its left.
Picture feetOnFloor(const std::string& path, Grid grid, double footX,
                    std::function<void(Canvas&, const Palette&, int)> draw) {
  return Picture{path, grid, [=](Canvas& c, int cell, const Palette& pal) {
                   c.translate(footX, grid.cellHeight);
                   draw(c, pal, cell);
                 }};
}

// The held picture lies under the carrying player, centred 14 pixels above the ground it stands
// on: the enemy is stuffed head first into the player's sack, held high, with its boots and its
// tool sticking out so the kind still reads. Nothing may reach below the ground line.
constexpr int kHeldWidth = 120, kHeldHeight = 200;
constexpr double kHeldGround = kHeldHeight / 2 + 14;

void drawSack(Canvas& c, const Palette& pal, Point centre, double rx, double ry) {
  Color ink = pal["ink"];
  c.newPath();
  c.smoothPath({{centre.x - rx * 0.55, centre.y - ry * 0.95},
                {centre.x + rx * 0.55, centre.y - ry * 0.98},
                {centre.x + rx * 1.02, centre.y - ry * 0.2},
                {centre.x + rx * 0.8, centre.y + ry * 0.75},
                {centre.x, centre.y + ry * 1.0},
                {centre.x - rx * 0.85, centre.y + ry * 0.7},
                {centre.x - rx * 1.0, centre.y - ry * 0.25}},
               true);
  c.fillAndOutline(shade::lit(pal["pouch"], centre.x - rx, centre.y - ry, 2 * rx, 2 * ry), ink,
                   shade::kInk);
  // A patch and stitches, so it reads as cloth.
  c.newPath();
  c.roundedRect(centre.x - rx * 0.5, centre.y - ry * 0.05, rx * 0.5, ry * 0.42, 2);
  c.fillAndOutline(pal["pouch-light"], ink, 1.0);
  for (int i = 0; i < 3; ++i) {
    double x = centre.x - rx * 0.45 + i * rx * 0.18;
    c.line(Point{x, centre.y - ry * 0.12}, Point{x + 2, centre.y - ry * 0.0}, ink, 0.9);
  }
  // The rim of the opening, folded over.
  c.newPath();
  c.ellipse(centre.x, centre.y - ry * 0.9, rx * 0.62, ry * 0.16);
  c.fillAndOutline(pal["pouch-light"], ink, 1.4);
}

void drawHeldInSack(Canvas& c, const Palette& pal, const HumanLook& look, const Draw& tool) {
  c.translate(kHeldWidth / 2.0, kHeldGround);
  Point sack{0, -58};
  // Boots kicking up out of the opening, the tool jammed in beside them.
  if (tool) tool(c, pal);
  for (int side = 0; side < 2; ++side) {
    Point hip = sack + Point{side ? 5.0 : -6.0, -14};
    Point ankle = hip + Point{side ? 8.0 : -9.0, -19};
    Color pants = look.pants.darker(side ? 0 : 0.25);
    c.limb(hip, ankle, look.legWidth, pants, pal["ink"], shade::kInk * 0.75);
    c.save();
    c.translate(ankle.x, ankle.y);
    c.rotate(side ? -70 : -110);
    double L = look.bootLength, H = look.bootHeight;
    c.newPath();
    c.roundedRect(-L * 0.3, -H * 0.5, L, H, H * 0.45);
    c.fillAndOutline(shade::lit(look.boot.darker(side ? 0 : 0.25), -L * 0.3, -H * 0.5, L, H), pal["ink"],
                     shade::kInk);
    c.restore();
  }
  drawSack(c, pal, sack, 24, 21);
}

// The thrown picture tumbles about its centre: the enemy balled up, dazed, tool still in hand.
HumanPose tuckPose(const HumanLook& look) {
  HumanPose p;
  double s = look.legLength;
  p.hip = Point{-s * 0.12, s * 0.28};
  p.lean = 38;
  p.footFront = Point{s * 0.5, s * 0.18};
  p.footBack = Point{s * 0.32, s * 0.3};
  p.toeFront = -30;
  p.toeBack = -20;
  Point sh = shoulderOf(look, p);
  p.handFront = sh + Point{look.upperArm * 1.1, look.upperArm * 0.9};
  p.handBack = sh + Point{look.upperArm * 0.8, look.upperArm * 1.1};
  p.face = Face::Dazed;
  p.headTilt = 10;
  return p;
}

// A look's proportions and clothes in two lines, the kind's own parts added after.
struct Build {
  double legLength, legWidth, bootLength, bootHeight, torsoLength, hipWidth, shoulderWidth, belly;
  double headRadius, neck, upperArm, foreArm, armWidth, handRadius;
};
struct Clothes {
  const char *skin, *shirt, *sleeve, *pants, *boot, *hand;  // palette names
};

HumanLook dressed(const Palette& pal, const Build& b, const Clothes& k) {
  HumanLook l;
  l.ink = pal["ink"];
  l.legLength = b.legLength;
  l.legWidth = b.legWidth;
  l.bootLength = b.bootLength;
  l.bootHeight = b.bootHeight;
  l.torsoLength = b.torsoLength;
  l.hipWidth = b.hipWidth;
  l.shoulderWidth = b.shoulderWidth;
  l.belly = b.belly;
  l.headRadius = b.headRadius;
  l.neck = b.neck;
  l.upperArm = b.upperArm;
  l.foreArm = b.foreArm;
  l.armWidth = b.armWidth;
  l.handRadius = b.handRadius;
  l.skin = pal[k.skin];
  l.shirt = pal[k.shirt];
  l.sleeve = pal[k.sleeve];
  l.pants = pal[k.pants];
  l.boot = pal[k.boot];
  l.hand = pal[k.hand];
  return l;
}

// ---------------------------------------------------------------------------------------------
// Forker: a farmer in overalls and a straw hat, charging with a pitchfork. Box 60 x 86.

HumanLook forkerLook(const Palette& pal) {
  HumanLook l = dressed(pal, {25, 7.5, 12, 6, 20, 17, 17, 2, 9.5, 1.5, 10.5, 10, 6, 3.3},
                         {"skin", "plaid-red", "plaid-red", "denim", "boot", "skin"});
  l.torsoDetail = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    // Overalls: a bib over the plaid, straps over the shoulder.
    double L = look.torsoLength;
    c.newPath();
    c.rect(-12, -L * 0.42, 24, L);
    c.fill(look.pants);
    c.newPath();
    c.roundedRect(-2, -L * 0.72, 12, L * 0.36, 2);
    c.fillAndOutline(look.pants.lighter(0.08), look.ink, 1.1);
    c.line(Point{-4, -L * 0.42}, Point{2, -L - 1}, look.pants.darker(0.2), 3);
    c.newPath();
    c.circle(5, -L * 0.62, 1.3);
    c.fill(pal["straw"]);
    c.line(Point{-12, -L * 0.42}, Point{12, -L * 0.42}, look.ink, 1.2);
    for (int i = 0; i < 3; ++i) c.line(Point{-9 + i * 4.0, -L}, Point{-9 + i * 4.0, -L * 0.5}, look.shirt.darker(0.35), 1);
  };
  l.headBack = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double r = look.headRadius;
    c.newPath();
    c.ellipse(-r * 0.35, r * 0.05, r * 0.75, r * 0.8);
    c.fillAndOutline(pal["hair-ginger"], look.ink, shade::kFineInk);
  };
  l.headFront = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double r = look.headRadius;
    Color straw = pal["straw"];
    // Brim, then the crown with its band.
    c.newPath();
    c.ellipse(0, -r * 0.55, r * 1.45, r * 0.28);
    c.fillAndOutline(shade::lit(straw, -r * 1.4, -r, r * 2.8, r * 0.6), look.ink, shade::kFineInk);
    c.newPath();
    c.moveTo(-r * 0.75, -r * 0.6);
    c.curveTo(-r * 0.8, -r * 1.5, r * 0.8, -r * 1.55, r * 0.75, -r * 0.6);
    c.closePath();
    c.fillAndOutline(shade::lit(straw, -r, -r * 1.5, r * 2, r), look.ink, shade::kFineInk);
    c.newPath();
    c.rect(-r * 0.76, -r * 0.85, r * 1.52, r * 0.22);
    c.fill(pal["plaid-red"]);
  };
  return l;
}

void forkerStanding(Canvas& c, const Palette& pal, int frame) {
  HumanLook look = forkerLook(pal);
  HumanPose p = standPose(look, frame / 3.0);
  Point sh = shoulderOf(look, p);
  p.handFront = sh + Point{14, 7};
  p.handBack = sh + Point{-4, 18};
  p.face = Face::Calm;
  Point hand = p.handFront;
  look.tool = [&pal, hand](Canvas& cc, const HumanLook&, const HumanPose&) {
    props::pitchfork(cc, pal, Point{hand.x + 2, -2}, Point{hand.x - 1, -56}, pal["wood"]);
  };
  drawHuman(c, look, p);
}

// ---------------------------------------------------------------------------------------------
// Flamer: tall and thin in a silver fire suit, a red tank on the back, hose to a nozzle.
// Box 50 x 125.

HumanLook flamerLook(const Palette& pal) {
  HumanLook l = dressed(pal, {44, 7, 13, 7, 33, 15, 17, 0, 9.5, 3, 15, 14, 5.5, 3.4},
                         {"skin", "suit-grey", "suit-grey", "suit-grey", "boot", "suit-dark"});
  l.pants = pal["suit-grey"].darker(0.1);
  l.backpack = [&pal](Canvas& c, const HumanLook& look, const HumanPose& pose) {
    // Two red cylinders strapped to the back, a gauge on top.
    c.save();
    c.translate(pose.hip.x, pose.hip.y);
    c.rotate(pose.lean);
    for (int k = 0; k < 2; ++k) {
      double x = -look.hipWidth / 2 - 11 + k * 5;
      c.newPath();
      c.roundedRect(x, -look.torsoLength - 2, 10, look.torsoLength - 2, 4.5);
      c.fillAndOutline(shade::lit(pal["tank-red"].darker(k ? 0 : 0.2), x, -look.torsoLength, 10, 30),
                       look.ink, shade::kInk * 0.9);
      c.line(Point{x + 2.5, -look.torsoLength + 3}, Point{x + 2.5, -8}, pal["tank-red"].lighter(0.45), 1.3);
    }
    c.newPath();
    c.circle(-look.hipWidth / 2 - 4, -look.torsoLength - 4, 3);
    c.fillAndOutline(pal["steel-light"], look.ink, 1);
    c.restore();
  };
  l.torsoDetail = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double L = look.torsoLength;
    c.line(Point{-10, -L * 0.2}, Point{10, -L * 0.2}, pal["suit-dark"], 3);  // belt
    c.line(Point{-8, -L + 2}, Point{6, -L * 0.25}, pal["suit-dark"], 2.4);   // tank strap
    c.line(Point{4, -L * 0.9}, Point{4, -L * 0.3}, look.shirt.lighter(0.3), 1.2);
  };
  l.headBack = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double r = look.headRadius;
    // A hood that frames the face.
    c.newPath();
    c.ellipse(-r * 0.15, -r * 0.05, r * 1.25, r * 1.3);
    c.fillAndOutline(shade::lit(pal["suit-grey"], -r * 1.3, -r * 1.3, r * 2.6, r * 2.6), look.ink, shade::kInk);
  };
  l.headFront = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double r = look.headRadius;
    // Goggles with a strap round the hood.
    c.line(Point{-r * 1.1, -r * 0.25}, Point{r * 0.2, -r * 0.25}, pal["suit-dark"], 2.6);
    c.newPath();
    c.roundedRect(r * 0.15, -r * 0.55, r * 0.72, r * 0.6, r * 0.2);
    c.fillAndOutline(Paint::linear(0, -r * 0.55, 0, r * 0.05, {{0, pal["flame"]}, {1, pal["flame-outer"]}}),
                     look.ink, 1.4);
    c.line(Point{r * 0.3, -r * 0.45}, Point{r * 0.5, -r * 0.25}, Color(1, 1, 1, 0.8), 1.2);
  };
  return l;
}

// The hose runs from the tank's foot to the nozzle's grip.
void flamerHose(Canvas& c, const Palette& pal, const HumanLook& look, const HumanPose& pose, Point grip) {
  Point tank = pose.hip + rotated(Point{-look.hipWidth / 2 - 6, -4}, pose.lean);
  Point low = lerp(tank, grip, 0.5) + Point{-2, 12};
  c.newPath();
  c.moveTo(tank.x, tank.y);
  c.curveTo(low.x - 6, low.y + 4, low.x + 8, low.y + 2, grip.x, grip.y);
  c.stroke(look.ink, 4.4);
  c.newPath();
  c.moveTo(tank.x, tank.y);
  c.curveTo(low.x - 6, low.y + 4, low.x + 8, low.y + 2, grip.x, grip.y);
  c.stroke(pal["tank-dark"], 2.4);
}

HumanPose flamerAiming(const HumanLook& look, HumanPose p, double lift) {
  Point sh = shoulderOf(look, p);
  p.handBack = sh + Point{8, 16 - lift};
  p.handFront = sh + Point{20, 12 - lift};
  return p;
}

void flamerWithNozzle(Canvas& c, const Palette& pal, HumanLook look, const HumanPose& p) {
  Point grip = p.handBack, fore = p.handFront;
  Point u = (fore - grip) * (1.0 / length(fore - grip));
  look.tool = [&pal, grip, fore, u](Canvas& cc, const HumanLook& lk, const HumanPose& pose) {
    flamerHose(cc, pal, lk, pose, grip);
    props::nozzle(cc, pal, grip - u * 2, fore + u * 16);
  };
  drawHuman(c, look, p);
}

Point flamerMuzzle(const HumanPose& p) {
  Point u = (p.handFront - p.handBack) * (1.0 / length(p.handFront - p.handBack));
  return p.handFront + u * 24;
}

void flamerStanding(Canvas& c, const Palette& pal, int frame) {
  HumanLook look = flamerLook(pal);
  HumanPose p = flamerAiming(look, standPose(look, frame / 3.0, 4), 0);
  p.handBack = p.handBack + Point{-2, 6};
  p.handFront = p.handFront + Point{-3, 10};
  flamerWithNozzle(c, pal, look, p);
}

void flamerRunning(Canvas& c, const Palette& pal, int frame) {
  HumanLook look = flamerLook(pal);
  double phase = frame / 10.0;
  HumanPose p = gaitPose(look, phase, 30, 9, 0.42, 2.0);
  p.lean = 10;
  p.face = Face::Angry;
  p = flamerAiming(look, p, std::sin(phase * 4 * kPi) * 1.2);
  flamerWithNozzle(c, pal, look, p);
}

// Scared: cell 0 the start, then 1 and 2 shaking by turns, arms over the head.
void flamerScared(Canvas& c, const Palette& pal, int cell) {
  HumanLook look = flamerLook(pal);
  HumanPose p = standPose(look, 0, cell == 0 ? 3 : 7);
  p.face = Face::Scared;
  double shake = cell == 2 ? 2.5 : cell == 1 ? -2.5 : 0;
  p.hip = p.hip + Point{shake, cell == 0 ? -4.0 : 3.0};
  p.lean = cell == 0 ? -12 : -4 + shake;
  if (cell == 0) {
    p.footBack = p.footBack + Point{-2, -3};
    p.footFront = p.footFront + Point{3, -6};
  }
  Point head = headCentreOf(look, p);
  p.handBack = head + Point{-6 + shake, -12};
  p.handFront = head + Point{7 + shake, -13};
  look.tool = [&pal](Canvas& cc, const HumanLook&, const HumanPose&) {
    // The nozzle dropped at the feet.
    props::nozzle(cc, pal, Point{4, -4}, Point{26, -3});
  };
  look.front = [&pal, head, cell](Canvas& cc, const HumanLook&, const HumanPose&) {
    props::drop(cc, pal, head + Point{-12, -4 + cell * 2.0}, 2.4, pal["ice-light"]);
    props::drop(cc, pal, head + Point{14, -8 - cell * 2.0}, 2.0, pal["ice-light"]);
  };
  drawHuman(c, look, p);
}

void flamerAttack(Canvas& c, const Palette& pal, int cell) {
  HumanLook look = flamerLook(pal);
  HumanPose p = standPose(look, 0.3, 9);
  p.footBack = p.footBack + Point{-4, 0};
  p.lean = 6;
  p.face = Face::Shout;
  p = flamerAiming(look, p, 0);
  Point muzzle = flamerMuzzle(p);
  double reach = 150 + cell * 6;
  props::flames(c, pal, muzzle, Point{reach, muzzle.y - 2 + cell * 2.0}, 34 + cell * 6, cell);
  flamerWithNozzle(c, pal, look, p);
}

// ---------------------------------------------------------------------------------------------
// Lumberjack: big, bearded, plaid and beanie, with a heavy axe. Box 75 x 140.

HumanLook lumberjackLook(const Palette& pal) {
  HumanLook l = dressed(pal, {42, 12, 17, 9, 40, 30, 34, 6, 12.5, 1, 18, 17, 10, 5},
                         {"skin", "plaid-red", "plaid-red", "denim-dark", "boot-light", "skin"});
  l.torsoDetail = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double L = look.torsoLength;
    // Plaid: dark bands both ways.
    for (int i = -3; i <= 3; ++i) c.line(Point{i * 8.0, -L - 2}, Point{i * 8.0, 4}, pal["plaid-dark"].withAlpha(0.7), 3);
    for (int j = 0; j < 6; ++j) c.line(Point{-20, -L + 4 + j * 8.0}, Point{24, -L + 4 + j * 8.0}, pal["plaid-dark"].withAlpha(0.6), 2.5);
    c.line(Point{-20, -4}, Point{24, -4}, look.ink, 4);                 // belt
    c.newPath();
    c.rect(8, -7, 7, 6);
    c.fillAndOutline(pal["yellow-dark"], look.ink, 1);
    c.line(Point{-14, -L}, Point{-6, -4}, pal["plaid-dark"], 3.5);      // braces
  };
  l.headBack = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double r = look.headRadius;
    c.newPath();
    c.ellipse(-r * 0.3, r * 0.05, r * 0.8, r * 0.85);
    c.fillAndOutline(pal["hair-brown"], look.ink, shade::kFineInk);
  };
  l.headFront = [&pal](Canvas& c, const HumanLook& look, const HumanPose& pose) {
    double r = look.headRadius;
    // Big beard round the jaw, the mouth showing through.
    c.newPath();
    c.moveTo(-r * 0.25, r * 0.05);
    c.curveTo(-r * 0.3, r * 1.3, r * 0.7, r * 1.5, r * 1.0, r * 0.45);
    c.curveTo(r * 0.85, r * 0.5, r * 0.5, r * 0.25, r * 0.2, r * 0.3);
    c.closePath();
    c.fillAndOutline(shade::lit(pal["hair-ginger"], -r * 0.3, 0, r * 1.3, r * 1.4), look.ink, shade::kFineInk);
    if (pose.face == Face::Shout || pose.face == Face::Strain) {
      c.newPath();
      c.ellipse(r * 0.62, r * 0.62, r * 0.2, r * 0.16);
      c.fillAndOutline(pal["mouth"], look.ink, 1);
    }
    // Beanie with a turned-up cuff and a bobble.
    c.newPath();
    c.moveTo(-r * 0.95, -r * 0.3);
    c.curveTo(-r * 1.0, -r * 1.45, r * 0.95, -r * 1.5, r * 0.9, -r * 0.35);
    c.closePath();
    c.fillAndOutline(shade::lit(pal["plaid-dark"].lighter(0.15), -r, -r * 1.5, 2 * r, r * 1.2), look.ink, shade::kFineInk);
    c.newPath();
    c.roundedRect(-r * 1.02, -r * 0.62, r * 1.98, r * 0.4, r * 0.15);
    c.fillAndOutline(pal["plaid-red"], look.ink, shade::kFineInk);
    c.newPath();
    c.circle(-r * 0.1, -r * 1.38, r * 0.3);
    c.fillAndOutline(pal["snow"], look.ink, 1.1);
  };
  return l;
}

void lumberjackWithAxe(Canvas& c, const Palette& pal, HumanLook look, const HumanPose& p, Point butt,
                       Point head, double edge, bool motionArc = false) {
  look.tool = [&pal, butt, head, edge, motionArc](Canvas& cc, const HumanLook&, const HumanPose&) {
    if (motionArc) {
      // The blur of the swing behind the blade.
      Point centre = butt;
      double r = length(head - butt) + 10;
      double a = angleOf(head - butt);
      cc.newPath();
      cc.arc(centre.x, centre.y, r, a - 80, a);
      cc.arc(centre.x, centre.y, r - 22, a, a - 80);
      cc.closePath();
      cc.fill(Paint::radial(centre.x, centre.y, r - 24, centre.x, centre.y, r,
                            {{0, Color(1, 1, 1, 0)}, {0.5, Color(1, 1, 1, 0.55)}, {1, Color(1, 1, 1, 0)}}));
    }
    props::axe(cc, pal, butt, head, edge, 15);
  };
  drawHuman(c, look, p);
}

// Wind-up: 0 to 4 raise the axe overhead and back, 5 holds it, 6 to 9 bring it forward.
void lumberjackPrepare(Canvas& c, const Palette& pal, int cell) {
  HumanLook look = lumberjackLook(pal);
  static const double kHaft[10] = {-50, -80, -105, -125, -145, -155, -135, -100, -70, -45};
  static const double kLean[10] = {4, 2, 0, -4, -8, -10, -4, 4, 10, 14};
  HumanPose p = standPose(look, 0.2, 11);
  p.footBack = p.footBack + Point{-4, 0};
  p.lean = kLean[cell];
  p.face = cell >= 4 && cell <= 6 ? Face::Strain : Face::Angry;
  Point sh = shoulderOf(look, p);
  double a = kHaft[cell];  // haft direction, degrees on the picture
  Point grip = sh + polar(15, a + 60);
  Point u = polar(1, a);
  p.handBack = grip;
  p.handFront = grip + u * 9;
  lumberjackWithAxe(c, pal, look, p, grip - u * 8, grip + u * 40, a < -90 ? -1 : 1, cell >= 7);
}

// Hit and stuck: 0 the swing coming down, 1 to 4 the blade biting the ground ahead, 5 and 6
// settling, 7 and 8 tugging at it by turns, 9 a last heave.
void lumberjackHit(Canvas& c, const Palette& pal, int cell) {
  HumanLook look = lumberjackLook(pal);
  HumanPose p = standPose(look, 0.1, 12);
  p.footBack = p.footBack + Point{-6, 0};
  p.footFront = p.footFront + Point{6, 0};
  Point blade{100, 2};
  if (cell == 0) {
    // The blade on its way down from overhead, a blur of the arc behind it.
    p.lean = 18;
    p.face = Face::Shout;
    Point sh = shoulderOf(look, p);
    Point u = polar(1, -35);
    p.handBack = sh + Point{16, 4};
    p.handFront = p.handBack + u * 9;
    lumberjackWithAxe(c, pal, look, p, p.handBack - u * 8, p.handBack + u * 44, 1, true);
    return;
  }
  bool tug = cell >= 7;
  double pull = cell == 7 ? 6 : cell == 8 ? 10 : cell == 9 ? 12 : 0;
  p.lean = tug ? 14 - pull : 26;
  p.hip = p.hip + Point{-pull * 0.6, tug ? 3.0 : 6.0};
  p.face = tug ? Face::Strain : Face::Angry;
  Point butt{60 - pull * 0.8, -40 + pull * 0.4};
  Point u = (blade - butt) * (1.0 / length(blade - butt));
  p.handFront = butt + u * 10;
  p.handBack = butt + u * 2;
  HumanLook lk = look;
  int bits = cell >= 1 && cell <= 3 ? 4 - cell : 0;
  lk.front = [&pal, blade, bits, cell](Canvas& cc, const HumanLook&, const HumanPose&) {
    // Chips of ice flying from the cut, fewer as they fall.
    for (int i = 0; i < bits * 2; ++i) {
      Point chip = blade + Point{-8.0 + i * 5 + cell * 2, -6.0 - (i % 3) * 5 - (3 - cell) * 4};
      cc.newPath();
      cc.polygon({chip, chip + Point{3, -2}, chip + Point{4, 2}});
      cc.fillAndOutline(pal["ice-light"], pal["ink"], 1);
    }
    if (cell >= 7) props::speedLines(cc, pal["ink-soft"], blade.x - 70, blade.y - 60, 10, 3, 5);
  };
  lumberjackWithAxe(c, pal, lk, p, butt, blade + u * -14 + Point{0, 0}, 1);
  // The blade sunk into the ground line.
  c.newPath();
  c.ellipse(blade.x - 6, -1, 14, 2.5);
  c.fill(pal["shadow"].withAlpha(0.5));
}

// ---------------------------------------------------------------------------------------------
// Miner: stocky, helmet with a lamp, pick. Box 75 x 110.

HumanLook minerLook(const Palette& pal) {
  HumanLook l = dressed(pal, {29, 11, 16, 8, 30, 28, 30, 7, 12, 0, 13.5, 13, 9, 4.5},
                         {"skin", "suit-grey", "suit-grey", "dirt", "boot", "leather"});
  l.sleeve = pal["suit-grey"].darker(0.1);
  l.torsoDetail = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double L = look.torsoLength;
    c.newPath();
    c.rect(-16, -L * 0.55, 34, L);
    c.fill(pal["dirt"]);
    c.line(Point{-16, -L * 0.55}, Point{18, -L * 0.55}, look.ink, 1.2);
    c.line(Point{-6, -L * 0.55}, Point{-2, -L - 1}, pal["dirt-dark"], 3);
    // Soot smudges.
    c.newPath();
    c.ellipse(6, -L * 0.3, 4, 2.5);
    c.fill(pal["coal"].withAlpha(0.35));
  };
  l.headBack = [](Canvas&, const HumanLook&, const HumanPose&) {};
  l.headFront = [&pal](Canvas& c, const HumanLook& look, const HumanPose& pose) {
    double r = look.headRadius;
    // Stubble and a soot smear, then the hard hat with its lamp.
    c.newPath();
    c.ellipse(r * 0.45, r * 0.55, r * 0.5, r * 0.3);
    c.fill(pal["coal"].withAlpha(0.22));
    c.newPath();
    c.moveTo(-r * 1.05, -r * 0.28);
    c.curveTo(-r * 1.05, -r * 1.45, r * 1.05, -r * 1.45, r * 1.05, -r * 0.28);
    c.closePath();
    c.fillAndOutline(shade::lit(pal["helmet-yellow"], -r, -r * 1.4, 2 * r, r * 1.2), look.ink, shade::kInk);
    c.newPath();
    c.roundedRect(-r * 1.25, -r * 0.42, r * 2.6, r * 0.28, r * 0.12);
    c.fillAndOutline(pal["helmet-yellow"].darker(0.15), look.ink, shade::kFineInk);
    c.newPath();
    c.roundedRect(r * 0.55, -r * 1.0, r * 0.42, r * 0.5, 2);
    c.fillAndOutline(pal["steel-dark"], look.ink, 1.2);
    c.newPath();
    c.circle(r * 0.98, -r * 0.76, r * 0.2);
    c.fillAndOutline(pal["lamp"], look.ink, 1.0);
    (void)pose;
  };
  l.front = [&pal](Canvas& c, const HumanLook& look, const HumanPose& pose) {
    // The lamp's beam, ahead of everything.
    Point head = headCentreOf(look, pose);
    double r = look.headRadius;
    c.save();
    c.translate(head.x, head.y);
    c.rotate(pose.lean * 0.5 + pose.headTilt);
    c.newPath();
    c.moveTo(r * 1.1, -r * 0.9);
    c.lineTo(r * 4.2, -r * 1.5);
    c.lineTo(r * 4.2, r * 0.1);
    c.closePath();
    c.fill(Paint::linear(r * 1.1, 0, r * 4.2, 0, {{0, pal["lamp"].withAlpha(0.75)}, {1, pal["lamp"].withAlpha(0.0)}}));
    c.restore();
  };
  return l;
}

void minerWithPick(Canvas& c, const Palette& pal, HumanLook look, const HumanPose& p, Point butt, Point head,
                   bool motion = false) {
  look.tool = [&pal, butt, head, motion](Canvas& cc, const HumanLook&, const HumanPose&) {
    if (motion) {
      double r = length(head - butt) + 8, a = angleOf(head - butt);
      cc.newPath();
      cc.arc(butt.x, butt.y, r, a - 70, a);
      cc.arc(butt.x, butt.y, r - 16, a, a - 70);
      cc.closePath();
      cc.fill(Paint::radial(butt.x, butt.y, r - 18, butt.x, butt.y, r,
                            {{0, Color(1, 1, 1, 0)}, {0.5, Color(1, 1, 1, 0.5)}, {1, Color(1, 1, 1, 0)}}));
    }
    props::pick(cc, pal, butt, head, 13);
  };
  drawHuman(c, look, p);
}

// Prepare and hit: 0 raised behind, 1 coming over, 2 striking the ground ahead.
void minerStrike(Canvas& c, const Palette& pal, int cell) {
  HumanLook look = minerLook(pal);
  HumanPose p = standPose(look, 0.2, 10);
  p.footBack = p.footBack + Point{-4, 0};
  static const double kHaft[3] = {-140, -60, 40};
  static const double kLean[3] = {-8, 8, 24};
  p.lean = kLean[cell];
  p.face = cell == 0 ? Face::Strain : Face::Shout;
  Point sh = shoulderOf(look, p);
  double a = kHaft[cell];
  Point grip = sh + polar(13, a + 70);
  Point u = polar(1, a);
  p.handBack = grip;
  p.handFront = grip + u * 8;
  minerWithPick(c, pal, look, p, grip - u * 6, grip + u * 34, cell == 1);
}

// Stuck: 0 the bite with sparks, 1 and 2 settling, 3 and 4 tugging by turns, 5 pulled free,
// 6 a stumble back.
void minerStuck(Canvas& c, const Palette& pal, int cell) {
  HumanLook look = minerLook(pal);
  HumanPose p = standPose(look, 0.2, 10);
  p.footBack = p.footBack + Point{-5, 0};
  Point tip{78, -2};
  if (cell >= 5) {
    p.lean = cell == 5 ? -6 : -12;
    p.hip = p.hip + Point{cell == 5 ? -3.0 : -6.0, 1};
    p.face = Face::Scared;
    Point sh = shoulderOf(look, p);
    p.handBack = sh + Point{12, 14};
    p.handFront = sh + Point{20, 10};
    Point u = (p.handFront - p.handBack) * (1.0 / length(p.handFront - p.handBack));
    minerWithPick(c, pal, look, p, p.handBack - u * 6, p.handFront + u * 22);
    return;
  }
  double pull = cell == 3 ? 5 : cell == 4 ? 9 : 0;
  p.lean = 24 - pull * 1.5;
  p.hip = p.hip + Point{-pull * 0.5, 4};
  p.face = cell >= 3 ? Face::Strain : Face::Angry;
  Point butt{44 - pull * 0.7, -34 + pull * 0.3};
  Point u = (tip - butt) * (1.0 / length(tip - butt));
  p.handFront = butt + u * 8;
  p.handBack = butt + u * 1;
  HumanLook lk = look;
  lk.front = [&pal, tip, cell](Canvas& cc, const HumanLook& l, const HumanPose& pose) {
    l.front ? void() : void();
    if (cell <= 1) {
      for (int i = 0; i < 6 - cell * 3; ++i) {
        Point s = tip + polar(6 + i * 2.0, -150 + i * 25);
        cc.line(tip + polar(3, -150 + i * 25), s, pal["flame-core"], 1.6);
      }
    }
    (void)pose;
  };
  minerWithPick(c, pal, lk, p, butt, tip - u * 10);
  // The lamp beam still shines where the miner looks.
  look.front(c, look, p);
}

// ---------------------------------------------------------------------------------------------
// Plugger: a plumber in a cap and coveralls with a plunger gun. Box 60 x 100.

HumanLook pluggerLook(const Palette& pal) {
  HumanLook l = dressed(pal, {29, 8.5, 13, 7, 26, 21, 21, 5, 10.5, 1, 12, 11.5, 7, 3.8},
                         {"skin", "coat-teal", "coat-teal", "coat-teal", "boot", "rubber-red"});
  l.pants = pal["coat-teal"].darker(0.15);
  l.torsoDetail = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double L = look.torsoLength;
    c.newPath();
    c.roundedRect(-2, -L * 0.78, 10, 7, 1.5);
    c.fillAndOutline(pal["snow"], look.ink, 1);  // name badge
    c.line(Point{0, -L * 0.74}, Point{6, -L * 0.74}, pal["rubber-red"], 1.2);
    c.line(Point{-13, -L * 0.18}, Point{14, -L * 0.18}, pal["leather"], 3);  // tool belt
    c.newPath();
    c.rect(-12, -L * 0.2, 6, 8);
    c.fillAndOutline(pal["leather"], look.ink, 1);
    c.line(Point{-9, -L * 0.2}, Point{-10, -L * 0.55}, pal["steel"], 2);  // a wrench in the belt
  };
  l.headBack = [](Canvas&, const HumanLook&, const HumanPose&) {};
  l.headFront = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double r = look.headRadius;
    // Bushy moustache, then the cap with its peak forward.
    c.newPath();
    c.ellipse(r * 0.72, r * 0.4, r * 0.38, r * 0.17);
    c.fillAndOutline(pal["hair-black"], look.ink, 1);
    c.newPath();
    c.moveTo(-r * 0.95, -r * 0.2);
    c.curveTo(-r * 1.0, -r * 1.35, r * 0.9, -r * 1.35, r * 0.9, -r * 0.3);
    c.closePath();
    c.fillAndOutline(shade::lit(pal["rubber-red"], -r, -r * 1.3, 2 * r, r * 1.1), look.ink, shade::kInk);
    c.newPath();
    c.moveTo(r * 0.5, -r * 0.45);
    c.curveTo(r * 1.1, -r * 0.6, r * 1.6, -r * 0.45, r * 1.65, -r * 0.22);
    c.lineTo(r * 0.6, -r * 0.2);
    c.closePath();
    c.fillAndOutline(pal["rubber-dark"], look.ink, shade::kFineInk);
  };
  return l;
}

void pluggerWithGun(Canvas& c, const Palette& pal, HumanLook look, const HumanPose& p, Point stock,
                    Point muzzle, bool loaded) {
  look.tool = [&pal, stock, muzzle, loaded](Canvas& cc, const HumanLook&, const HumanPose&) {
    props::plungerGun(cc, pal, stock, muzzle, loaded);
  };
  drawHuman(c, look, p);
}

HumanPose pluggerAim(const HumanLook& look, HumanPose p, double recoil) {
  Point sh = shoulderOf(look, p);
  p.handBack = sh + Point{2 - recoil, 14};
  p.handFront = sh + Point{16 - recoil, 11 - recoil * 0.3};
  return p;
}

void pluggerStanding(Canvas& c, const Palette& pal, int frame) {
  HumanLook look = pluggerLook(pal);
  HumanPose p = pluggerAim(look, standPose(look, frame / 3.0, 6), 0);
  p.handBack = p.handBack + Point{-2, 4};
  p.handFront = p.handFront + Point{-4, 6};
  Point u = (p.handFront - p.handBack) * (1.0 / length(p.handFront - p.handBack));
  pluggerWithGun(c, pal, look, p, p.handBack - u * 8, p.handFront + u * 16, true);
}

// Running is always fleeing: clutching the gun, glancing back.
void pluggerRunning(Canvas& c, const Palette& pal, int frame) {
  HumanLook look = pluggerLook(pal);
  double phase = frame / 8.0;
  HumanPose p = gaitPose(look, phase, 26, 9, 0.4, 2.0);
  p.lean = 16;
  p.headTilt = -12;
  p.face = Face::Scared;
  Point sh = shoulderOf(look, p);
  double swing = std::sin(phase * 2 * kPi);
  p.handBack = sh + Point{-10 * swing, 18};
  p.handFront = sh + Point{8, 15};
  Point u{0.94, -0.34};
  pluggerWithGun(c, pal, look, p, p.handFront - u * 12, p.handFront + u * 12, true);
  props::drop(c, pal, headCentreOf(look, p) + Point{-14, -6}, 2.2, pal["ice-light"]);
}

// Shooting: 0 the shot with its flash, 1 recoil, 2 back level, 3 a new plunger in, 4 aimed.
void pluggerShoot(Canvas& c, const Palette& pal, int cell) {
  HumanLook look = pluggerLook(pal);
  HumanPose p = standPose(look, 0.25, 8);
  p.footBack = p.footBack + Point{-3, 0};
  static const double kRecoil[5] = {5, 3, 1, 0, 0};
  p.lean = cell == 0 ? -6 : 0;
  p.face = Face::Angry;
  p = pluggerAim(look, p, kRecoil[cell]);
  Point u = (p.handFront - p.handBack) * (1.0 / length(p.handFront - p.handBack));
  Point muzzle = p.handFront + u * 16;
  pluggerWithGun(c, pal, look, p, p.handBack - u * 8, muzzle, cell >= 3);
  if (cell == 0) {
    // Muzzle flash: a white-yellow star.
    Point f = muzzle + u * 12;
    std::vector<Point> star;
    for (int i = 0; i < 12; ++i) star.push_back(f + polar(i % 2 ? 4.0 : 10.0, i * 30.0));
    c.newPath();
    c.polygon(star);
    c.fillAndOutline(pal["flame-core"], pal["flame-outer"], 1.2);
  } else if (cell <= 2) {
    c.newPath();
    c.circle(muzzle.x + 10 + cell * 3, muzzle.y - 4 - cell * 3, 3 + cell);
    c.fill(pal["snow-shade"].withAlpha(0.8));
  }
}

// Scared: two cells shaking from side to side, hands up, knees knocking.
void pluggerScared(Canvas& c, const Palette& pal, int cell) {
  HumanLook look = pluggerLook(pal);
  HumanPose p = standPose(look, 0, 3);
  double s = cell ? 2 : -2;
  p.hip = p.hip + Point{s, 3};
  p.lean = -8 + s;
  p.face = Face::Scared;
  Point head = headCentreOf(look, p);
  p.handBack = head + Point{-8, -10};
  p.handFront = head + Point{9, -11};
  look.tool = [&pal](Canvas& cc, const HumanLook&, const HumanPose&) {
    props::plungerGun(cc, pal, Point{-18, -3}, Point{4, -6}, false);
  };
  drawHuman(c, look, p);
  props::drop(c, pal, head + Point{-13, -2 + s}, 2.4, pal["ice-light"]);
  props::drop(c, pal, head + Point{14, -6 - s}, 2.0, pal["ice-light"]);
}

// ---------------------------------------------------------------------------------------------
// Coolforker: sunglasses, a quiff and a leather jacket, a black pitchfork, dashing. Box 70 x 120.

HumanLook coolforkerLook(const Palette& pal) {
  HumanLook l = dressed(pal, {40, 8, 14, 7, 31, 17, 23, 0, 10.5, 2.5, 14, 13, 7, 3.6},
                         {"skin", "hair-black", "hair-black", "denim", "rubber-dark", "skin"});
  l.torsoDetail = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double L = look.torsoLength;
    // Open jacket over a white shirt, zip and collar.
    c.newPath();
    c.polygon({{4, -L - 2}, {13, -L - 2}, {13, 4}, {7, 4}});
    c.fill(pal["snow"]);
    c.line(Point{4, -L - 2}, Point{7, 4}, look.ink, 1.2);
    c.line(Point{-6, -L + 3}, Point{8, -L * 0.45}, look.shirt.lighter(0.35), 1.4);
    c.newPath();
    c.polygon({{-9, -L - 2}, {2, -L - 2}, {5, -L + 7}});
    c.fillAndOutline(look.shirt.lighter(0.2), look.ink, 1);
  };
  l.headBack = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double r = look.headRadius;
    c.newPath();
    c.ellipse(-r * 0.35, -r * 0.05, r * 0.8, r * 0.85);
    c.fillAndOutline(pal["hair-black"], look.ink, shade::kFineInk);
  };
  l.headFront = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double r = look.headRadius;
    // Quiff, then the shades across the eyes.
    c.newPath();
    c.moveTo(-r * 0.9, -r * 0.4);
    c.curveTo(-r * 0.9, -r * 1.5, r * 0.6, -r * 1.9, r * 1.3, -r * 1.2);
    c.curveTo(r * 0.9, -r * 1.05, r * 0.8, -r * 0.7, r * 0.6, -r * 0.5);
    c.curveTo(r * 0.1, -r * 0.7, -r * 0.4, -r * 0.5, -r * 0.9, -r * 0.4);
    c.closePath();
    c.fillAndOutline(shade::lit(pal["hair-black"], -r, -r * 1.8, 2.3 * r, r * 1.4), look.ink, shade::kFineInk);
    c.line(Point{-r * 0.2, -r * 1.15}, Point{r * 0.7, -r * 1.35}, Color(1, 1, 1, 0.5), 1.2);
    c.line(Point{-r * 0.4, -r * 0.2}, Point{r * 0.2, -r * 0.2}, look.ink, 1.6);
    c.newPath();
    c.moveTo(r * 0.15, -r * 0.42);
    c.lineTo(r * 1.02, -r * 0.42);
    c.lineTo(r * 0.92, r * 0.02);
    c.lineTo(r * 0.25, r * 0.05);
    c.closePath();
    c.fillAndOutline(Paint::linear(0, -r * 0.42, 0, r * 0.05, {{0, pal["coat-purple"]}, {1, pal["shades"]}}),
                     look.ink, 1.2);
    c.line(Point{r * 0.35, -r * 0.32}, Point{r * 0.55, -r * 0.12}, Color(1, 1, 1, 0.85), 1.1);
  };
  return l;
}

void coolforkerWithFork(Canvas& c, const Palette& pal, HumanLook look, const HumanPose& p, Point butt,
                        Point head) {
  look.tool = [&pal, butt, head](Canvas& cc, const HumanLook&, const HumanPose&) {
    props::pitchfork(cc, pal, butt, head, pal["hair-black"].lighter(0.15));
  };
  drawHuman(c, look, p);
}

void coolforkerStanding(Canvas& c, const Palette& pal, int frame) {
  HumanLook look = coolforkerLook(pal);
  HumanPose p = standPose(look, frame / 3.0, 9);
  p.lean = -3;
  p.footFront = p.footFront + Point{3, 0};
  Point sh = shoulderOf(look, p);
  // Leaning on the fork planted ahead, the other hand on the hip.
  p.handFront = sh + Point{17, 6};
  p.handBack = sh + Point{-9, 21};
  coolforkerWithFork(c, pal, look, p, Point{30, -2}, Point{p.handFront.x + 1, p.handFront.y - 16});
}

// The dash: low and long-legged, fork trailing, speed lines behind.
void coolforkerDash(Canvas& c, const Palette& pal, int frame) {
  HumanLook look = coolforkerLook(pal);
  double phase = frame / 10.0;
  HumanPose p = gaitPose(look, phase, 40, 8, 0.32, 3.0);
  p.lean = 26;
  p.hip = p.hip + Point{2, 3};
  p.face = Face::Calm;
  Point sh = shoulderOf(look, p);
  double swing = std::sin(phase * 2 * kPi);
  p.handBack = sh + Point{-16 - 4 * swing, 10};
  p.handFront = sh + Point{10 + 6 * swing, 14};
  Point a = p.handBack;
  props::speedLines(c, pal["snow-shade"], -22, -70 + (frame % 2) * 3, 22 + (frame % 3) * 5, 5, 9);
  coolforkerWithFork(c, pal, look, p, a + Point{14, 4}, a + Point{-26, -8});
  // Snow kicked up at the back foot.
  c.newPath();
  c.circle(p.footBack.x - 8, -3, 3 + (frame % 3));
  c.circle(p.footBack.x - 15, -5, 2 + (frame % 2));
  c.fill(pal["snow"].withAlpha(0.85));
}

// ---------------------------------------------------------------------------------------------
// The poses the kinds share, each kind's own numbers in a table. A kind's tool is drawn between two
// points, from the butt to the head.
using HeldTool = void (*)(Canvas&, const Palette&, const HumanLook&, const HumanPose&, Point butt, Point head);

// Charging: the tool held ahead in both hands, bobbing with the steps.
struct Charge {
  HumanLook (*look)(const Palette&);
  double cycle;                          // frames per stride
  double stride, lift, stance, bounce;   // of the gait
  double lean;
  double bob;                            // of the hands
  Point back, front;                     // the hands from the shoulder
  double behind, ahead;                  // the tool past the back hand and past the front hand
  HeldTool tool;
};

void drawCharge(Canvas& c, const Palette& pal, int frame, const Charge& k) {
  HumanLook look = k.look(pal);
  double phase = frame / k.cycle;
  HumanPose p = gaitPose(look, phase, k.stride, k.lift, k.stance, k.bounce);
  p.lean = k.lean;
  p.face = Face::Angry;
  Point sh = shoulderOf(look, p);
  double bob = std::sin(phase * 4 * kPi) * k.bob;
  p.handBack = sh + Point{k.back.x, k.back.y + bob};
  p.handFront = sh + Point{k.front.x, k.front.y + bob};
  Point u = (p.handFront - p.handBack) * (1.0 / length(p.handFront - p.handBack));
  k.tool(c, pal, look, p, p.handBack - u * k.behind, p.handFront + u * k.ahead);
}

// Standing at rest with the tool on the shoulder, its head behind.
struct Rest {
  HumanLook (*look)(const Palette&);
  double spread;       // of the feet
  Point front, back;   // the hands from the shoulder
  Point butt, head;    // the tool's butt from the front hand, its head from the shoulder
  HeldTool tool;
};

void drawRest(Canvas& c, const Palette& pal, int frame, const Rest& k) {
  HumanLook look = k.look(pal);
  HumanPose p = standPose(look, frame / 3.0, k.spread);
  Point sh = shoulderOf(look, p);
  p.handFront = sh + k.front;
  p.handBack = sh + k.back;
  k.tool(c, pal, look, p, p.handFront + k.butt, sh + k.head);
}

void forkInHands(Canvas& c, const Palette& pal, const HumanLook& look, const HumanPose& p, Point butt, Point head) {
  HumanLook held = look;
  held.tool = [&pal, butt, head](Canvas& cc, const HumanLook&, const HumanPose&) {
    props::pitchfork(cc, pal, butt, head, pal["wood"]);
  };
  drawHuman(c, held, p);
}

void axeInHands(Canvas& c, const Palette& pal, const HumanLook& look, const HumanPose& p, Point butt, Point head) {
  lumberjackWithAxe(c, pal, look, p, butt, head, 1);
}

void pickInHands(Canvas& c, const Palette& pal, const HumanLook& look, const HumanPose& p, Point butt, Point head) {
  minerWithPick(c, pal, look, p, butt, head);
}

void blackForkInHands(Canvas& c, const Palette& pal, const HumanLook& look, const HumanPose& p, Point butt,
                      Point head) {
  coolforkerWithFork(c, pal, look, p, butt, head);
}

const Charge forkerCharge = {forkerLook, 8, 22, 7, 0.42, 1.6, 14, 1.0, {4, 11}, {15, 9}, 14, 16, forkInHands};
const Charge lumberjackCharge = {lumberjackLook, 8, 34, 10, 0.45, 2.5, 10, 1.5, {6, 14}, {16, 4}, 10, 26, axeInHands};
const Charge minerCharge = {minerLook, 7, 24, 8, 0.45, 2.0, 12, 1.2, {4, 12}, {13, 6}, 6, 20, pickInHands};
const Charge coolforkerCharge = {coolforkerLook, 10, 32, 10, 0.38, 2.2, 15, 1, {5, 13}, {18, 10}, 14, 16,
                                 blackForkInHands};
// The axe's blade rests behind the back; the pick hangs lower.
const Rest lumberjackRest = {lumberjackLook, 8, {12, 10}, {-6, 30}, {6, 6}, {-26, -22}, axeInHands};
const Rest minerRest = {minerLook, 8, {10, 12}, {-4, 22}, {6, 10}, {-12, -20}, pickInHands};

void forkerRunning(Canvas& c, const Palette& pal, int frame) { drawCharge(c, pal, frame, forkerCharge); }
void lumberjackRunning(Canvas& c, const Palette& pal, int frame) { drawCharge(c, pal, frame, lumberjackCharge); }
void minerRunning(Canvas& c, const Palette& pal, int frame) { drawCharge(c, pal, frame, minerCharge); }
void coolforkerRunning(Canvas& c, const Palette& pal, int frame) { drawCharge(c, pal, frame, coolforkerCharge); }
void lumberjackStanding(Canvas& c, const Palette& pal, int frame) { drawRest(c, pal, frame, lumberjackRest); }
void minerStanding(Canvas& c, const Palette& pal, int frame) { drawRest(c, pal, frame, minerRest); }

// ---------------------------------------------------------------------------------------------
// The table: every kind's files and sizes.

struct KindArt {
  const char* name;
  int cellWidth, cellHeight;  // basic strips: box height less 10
  int runFrames;
  double footX;               // feet from the cell's left edge
  std::function<HumanLook(const Palette&)> look;
  std::function<void(Canvas&, const Palette&, int)> standing, running;
  std::function<void(Canvas&, const Palette&, HumanLook&, HumanPose&)> thrownTool;
  Draw heldTool;
};

void addKind(std::vector<Picture>& pics, const KindArt& k) {
  std::string base = std::string("images/enemy_") + k.name + "_";
  pics.push_back(feetOnFloor(base + "standing.tif", Grid::strip(3, k.cellWidth, k.cellHeight), k.footX, k.standing));
  pics.push_back(feetOnFloor(base + "running.tif", Grid::strip(k.runFrames, k.cellWidth, k.cellHeight),
                             k.footX - 4, k.running));
  pics.push_back(Picture{base + "held.tif", Grid::single(kHeldWidth, kHeldHeight),
                         [k](Canvas& c, int, const Palette& pal) {
                           HumanLook look = k.look(pal);
                           drawHeldInSack(c, pal, look, k.heldTool);
                         }});
  int side = static_cast<int>(std::ceil(std::max(k.cellHeight, k.cellWidth) * 0.5)) * 2;
  pics.push_back(Picture{base + "thrown.tif", Grid::single(side, side), [k, side](Canvas& c, int, const Palette& pal) {
                           HumanLook look = k.look(pal);
                           c.translate(side / 2.0, side / 2.0);
                           c.scale(0.9, 0.9);
                           HumanPose p = tuckPose(look);
                           Point centre = lerp(p.hip, headCentreOf(look, p), 0.45);
                           c.translate(-centre.x, -centre.y);
                           k.thrownTool(c, pal, look, p);
                           drawHuman(c, look, p);
                         }});
}

enum class Tool { Fork, Nozzle, Axe, Pick, Plunger };

// A kind's tool between two points, for the tumbling and the carried pictures.
void drawTool(Canvas& c, const Palette& pal, Tool tool, Point a, Point b, const Color& shaft, double size) {
  switch (tool) {
    case Tool::Fork: props::pitchfork(c, pal, a, b, shaft); break;
    case Tool::Nozzle: props::nozzle(c, pal, a, b); break;
    case Tool::Axe: props::axe(c, pal, a, b, 1, size); break;
    case Tool::Pick: props::pick(c, pal, a, b, size); break;
    case Tool::Plunger: props::plungerGun(c, pal, a, b, true); break;
  }
}

Draw heldShaft(Point a, Point b, const char* color, Tool tool) {
  return [=](Canvas& c, const Palette& pal) { drawTool(c, pal, tool, a, b, pal[color], 11); };
}

// A sheet whose cell centre the game puts `offsetX` ahead of and `offsetY` below the box's
// centre: the feet stand on the cell's bottom with the body `offsetX` behind the cell's centre.
Picture attackSheet(const std::string& path, Grid grid, double offsetX,
                    std::function<void(Canvas&, const Palette&, int)> draw) {
  return feetOnFloor(path, grid, grid.cellWidth / 2.0 - offsetX, draw);
}

}  // namespace

void addEnemyPictures(std::vector<Picture>& pics) {
  auto toolInHands = [](Tool tool, double len, const char* color) {
    return [=](Canvas&, const Palette& pal, HumanLook& look, HumanPose& p) {
      Point a = p.handBack, b = p.handFront + Point{6, -8};
      Point u = (b - a) * (1.0 / std::max(1e-6, length(b - a)));
      Point from = a - u * (len * 0.3), to = a + u * (len * 0.7);
      look.tool = [=, &pal](Canvas& cc, const HumanLook&, const HumanPose&) {
        drawTool(cc, pal, tool, from, to, pal[color], 13);
      };
    };
  };
  std::vector<KindArt> kinds = {
      {"forker", 100, 76, 8, 50, forkerLook, forkerStanding, forkerRunning, toolInHands(Tool::Fork, 44, "wood"),
       heldShaft({-10, -60}, {-22, -92}, "wood", Tool::Fork)},
      {"flamer", 110, 115, 10, 55, flamerLook, flamerStanding, flamerRunning, toolInHands(Tool::Nozzle, 30, "wood"),
       heldShaft({-14, -64}, {-24, -84}, "wood", Tool::Nozzle)},
      {"lumberjack", 130, 130, 8, 62, lumberjackLook, lumberjackStanding, lumberjackRunning,
       toolInHands(Tool::Axe, 50, "wood"), heldShaft({-8, -60}, {-24, -100}, "wood", Tool::Axe)},
      {"miner", 110, 100, 7, 52, minerLook, minerStanding, minerRunning, toolInHands(Tool::Pick, 40, "wood"),
       heldShaft({-10, -60}, {-24, -94}, "wood", Tool::Pick)},
      {"plugger", 100, 90, 8, 48, pluggerLook, pluggerStanding, pluggerRunning, toolInHands(Tool::Plunger, 34, "wood"),
       heldShaft({-6, -62}, {-20, -90}, "wood", Tool::Plunger)},
      {"coolforker", 110, 110, 10, 52, coolforkerLook, coolforkerStanding, coolforkerRunning,
       toolInHands(Tool::Fork, 50, "hair-black"), heldShaft({-10, -60}, {-22, -96}, "hair-black", Tool::Fork)},
  };
  for (const KindArt& k : kinds) {
    addKind(pics, k);
    std::string name = k.name;
    if (name == "flamer") {
      pics.push_back(attackSheet("images/enemy_flamer_scared.tif", Grid::strip(3, 110, 125), 0, flamerScared));
      pics.push_back(attackSheet("images/enemy_flamer_attack.tif", Grid::strip(3, 330, 125), 0, flamerAttack));
    } else if (name == "lumberjack") {
      pics.push_back(attackSheet("images/enemy_lumberjack_special_prepare.tif", Grid{5, 2, 150, 190}, 0,
                                 lumberjackPrepare));
      pics.push_back(attackSheet("images/enemy_lumberjack_special_hitandstuck.tif", Grid{5, 2, 230, 178}, 62,
                                 lumberjackHit));
    } else if (name == "miner") {
      pics.push_back(attackSheet("images/enemy_miner_attack_prepareandhit.tif", Grid::strip(3, 180, 146), 40,
                                 minerStrike));
      pics.push_back(attackSheet("images/enemy_miner_attack_stuck.tif", Grid::strip(7, 180, 146), 40, minerStuck));
    } else if (name == "plugger") {
      pics.push_back(attackSheet("images/enemy_plugger_shoot.tif", Grid::strip(5, 120, 120), 10, pluggerShoot));
      pics.push_back(attackSheet("images/enemy_plugger_special_scared.tif", Grid::strip(2, 100, 100), -10,
                                 pluggerScared));
    } else if (name == "coolforker") {
      pics.push_back(attackSheet("images/enemy_coolforker_special_running.tif", Grid::strip(10, 130, 120), 0,
                                 coolforkerDash));
    }
  }
}
