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

// Hair showing behind the head: an ellipse given in head radii.
HumanLayer hairBehind(const Palette& pal, const char* colour, double x, double y, double rx, double ry) {
  return [&pal, colour, x, y, rx, ry](Canvas& c, const HumanLook& look, const HumanPose&) {
    double r = look.headRadius;
    c.newPath();
    c.ellipse(r * x, r * y, r * rx, r * ry);
    c.fillAndOutline(pal[colour], look.ink, shade::kFineInk);
  };
}

// A hat's crown: one curve over the head closed by its chord, in head radii; the caller fills it.
void crownPath(Canvas& c, double r, Point from, Point c1, Point c2, Point to) {
  c.curvePath({r * from.x, r * from.y}, {r * c1.x, r * c1.y}, {r * c2.x, r * c2.y}, {r * to.x, r * to.y}, true);
}

// The figure with `tool` in its hands, drawn under the front arm.
void drawHolding(Canvas& c, HumanLook look, const HumanPose& p, HumanLayer tool) {
  look.tool = std::move(tool);
  drawHuman(c, look, p);
}

// Standing braced for a blow: the feet `spread` apart, the back one stepped `back` further.
HumanPose braced(const HumanLook& look, double phase, double spread, double back) {
  HumanPose p = standPose(look, phase, spread);
  p.footBack = p.footBack + Point{-back, 0};
  return p;
}

// Both hands on a haft pointing `a` degrees: the back hand `reach` from the shoulder, `turn`
// degrees round from the haft, the front hand `span` up it. Returns the haft's direction.
Point gripHaft(HumanPose& p, Point sh, double a, double reach, double turn, double span) {
  Point u = polar(1, a);
  p.handBack = sh + polar(reach, a + turn);
  p.handFront = p.handBack + u * span;
  return u;
}

// Both hands on a haft from `butt` toward `target`, `back` and `front` along it. Returns its
// direction.
Point gripToward(HumanPose& p, Point butt, Point target, double back, double front) {
  Point u = (target - butt) * (1.0 / length(target - butt));
  p.handFront = butt + u * front;
  p.handBack = butt + u * back;
  return u;
}

// The blur of a swing: `sweep` degrees of arc, `width` deep, behind the head of the tool.
void swingBlur(Canvas& c, Point butt, Point head, double reach, double sweep, double width, double alpha) {
  double r = length(head - butt) + reach, a = angleOf(head - butt);
  c.newPath();
  c.arc(butt.x, butt.y, r, a - sweep, a);
  c.arc(butt.x, butt.y, r - width, a, a - sweep);
  c.closePath();
  c.fill(Paint::radial(butt.x, butt.y, r - (width + 2), butt.x, butt.y, r,
                       {{0, Color(1, 1, 1, 0)}, {0.5, Color(1, 1, 1, alpha)}, {1, Color(1, 1, 1, 0)}}));
}

enum class Tool { Fork, Nozzle, Axe, Pick, Plunger };

// A kind's tool between two points.
void drawTool(Canvas& c, const Palette& pal, Tool tool, Point a, Point b, const Color& shaft, double size) {
  switch (tool) {
    case Tool::Fork: props::pitchfork(c, pal, a, b, shaft); break;
    case Tool::Nozzle: props::nozzle(c, pal, a, b); break;
    case Tool::Axe: props::axe(c, pal, a, b, 1, size); break;
    case Tool::Pick: props::pick(c, pal, a, b, size); break;
    case Tool::Plunger: props::plungerGun(c, pal, a, b, true); break;
  }
}

// Who a kind is and what it carries: the tumbling and the carried pictures draw the shaft plain
// and the tool at one size; in the kind's own poses the shaft takes `shine` and the tool `size`.
struct Armed {
  HumanLook (*look)(const Palette&);
  Tool tool;
  const char* shaft;  // palette name
  double shine;
  double size;
};

// One end of a held tool: `off` from a point of the figure, or `off.x` along the line of the
// hands, behind the back one or past the front one.
enum class From { Floor, UnderFrontHand, FrontHand, BackHand, Shoulder, BehindBackHand, PastFrontHand };
struct End {
  From from;
  Point off;
};
struct Hold {
  End butt, head;
};

// The tool ahead in both hands, `behind` past the back one and `ahead` past the front one.
constexpr Hold alongHands(double behind, double ahead) {
  return {{From::BehindBackHand, {behind, 0}}, {From::PastFrontHand, {ahead, 0}}};
}

Point endOf(const End& e, const HumanPose& p, Point sh) {
  Point u = (p.handFront - p.handBack) * (1.0 / length(p.handFront - p.handBack));
  switch (e.from) {
    case From::Floor: return e.off;
    case From::UnderFrontHand: return Point{p.handFront.x, 0} + e.off;
    case From::FrontHand: return p.handFront + e.off;
    case From::BackHand: return p.handBack + e.off;
    case From::Shoulder: return sh + e.off;
    case From::BehindBackHand: return p.handBack - u * e.off.x;
    case From::PastFrontHand: return p.handFront + u * e.off.x;
  }
  return e.off;
}

void flamerHose(Canvas& c, const Palette& pal, const HumanLook& look, const HumanPose& pose, Point grip);

// The kind's tool held as `hold` says; the flamer's hose runs from its tank to the back hand.
void drawArmed(Canvas& c, const Palette& pal, const Armed& a, const HumanLook& look, const HumanPose& p,
               const Hold& hold) {
  Point sh = shoulderOf(look, p);
  Point butt = endOf(hold.butt, p, sh), head = endOf(hold.head, p, sh);
  drawHolding(c, look, p, [&pal, &a, butt, head](Canvas& cc, const HumanLook& lk, const HumanPose& pose) {
    if (a.tool == Tool::Nozzle) flamerHose(cc, pal, lk, pose, pose.handBack);
    drawTool(cc, pal, a.tool, butt, head, pal[a.shaft].lighter(a.shine), a.size);
  });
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
  l.headBack = hairBehind(pal, "hair-ginger", -0.35, 0.05, 0.75, 0.8);
  l.headFront = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double r = look.headRadius;
    Color straw = pal["straw"];
    // Brim, then the crown with its band.
    c.newPath();
    c.ellipse(0, -r * 0.55, r * 1.45, r * 0.28);
    c.fillAndOutline(shade::lit(straw, -r * 1.4, -r, r * 2.8, r * 0.6), look.ink, shade::kFineInk);
    crownPath(c, r, {-0.75, -0.6}, {-0.8, -1.5}, {0.8, -1.55}, {0.75, -0.6});
    c.fillAndOutline(shade::lit(straw, -r, -r * 1.5, r * 2, r), look.ink, shade::kFineInk);
    c.newPath();
    c.rect(-r * 0.76, -r * 0.85, r * 1.52, r * 0.22);
    c.fill(pal["plaid-red"]);
  };
  return l;
}

const Armed kForker{forkerLook, Tool::Fork, "wood", 0, 13};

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

const Armed kFlamer{flamerLook, Tool::Nozzle, "wood", 0, 13};
// The nozzle aimed ahead in both hands, from the back hand's grip.
const Hold kNozzleAimed = alongHands(2, 16);

// The hose runs from the tank's foot to the nozzle's grip.
void flamerHose(Canvas& c, const Palette& pal, const HumanLook& look, const HumanPose& pose, Point grip) {
  Point tank = pose.hip + rotated(Point{-look.hipWidth / 2 - 6, -4}, pose.lean);
  Point low = lerp(tank, grip, 0.5) + Point{-2, 12};
  c.curvePath(tank, {low.x - 6, low.y + 4}, {low.x + 8, low.y + 2}, grip, false);
  c.strokePreserve(look.ink, 4.4);
  c.stroke(pal["tank-dark"], 2.4);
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
  HumanPose p = braced(look, 0.3, 9, 4);
  p.lean = 6;
  p.face = Face::Shout;
  Point sh = shoulderOf(look, p);
  p.handBack = sh + Point{8, 16};
  p.handFront = sh + Point{20, 12};
  Point muzzle = endOf({From::PastFrontHand, {24, 0}}, p, sh);
  double reach = 150 + cell * 6;
  props::flames(c, pal, muzzle, Point{reach, muzzle.y - 2 + cell * 2.0}, 34 + cell * 6, cell);
  drawArmed(c, pal, kFlamer, look, p, kNozzleAimed);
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
  l.headBack = hairBehind(pal, "hair-brown", -0.3, 0.05, 0.8, 0.85);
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
    crownPath(c, r, {-0.95, -0.3}, {-1.0, -1.45}, {0.95, -1.5}, {0.9, -0.35});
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

const Armed kLumberjack{lumberjackLook, Tool::Axe, "wood", 0, 15};

void lumberjackWithAxe(Canvas& c, const Palette& pal, const HumanLook& look, const HumanPose& p, Point butt,
                       Point head, double edge, bool motionArc = false) {
  drawHolding(c, look, p, [&pal, butt, head, edge, motionArc](Canvas& cc, const HumanLook&, const HumanPose&) {
    if (motionArc) swingBlur(cc, butt, head, 10, 80, 22, 0.55);
    props::axe(cc, pal, butt, head, edge, kLumberjack.size);
  });
}

// Wind-up: 0 to 4 raise the axe overhead and back, 5 holds it, 6 to 9 bring it forward.
void lumberjackPrepare(Canvas& c, const Palette& pal, int cell) {
  HumanLook look = lumberjackLook(pal);
  static const double kHaft[10] = {-50, -80, -105, -125, -145, -155, -135, -100, -70, -45};
  static const double kLean[10] = {4, 2, 0, -4, -8, -10, -4, 4, 10, 14};
  HumanPose p = braced(look, 0.2, 11, 4);
  p.lean = kLean[cell];
  p.face = cell >= 4 && cell <= 6 ? Face::Strain : Face::Angry;
  double a = kHaft[cell];  // haft direction, degrees on the picture
  Point u = gripHaft(p, shoulderOf(look, p), a, 15, 60, 9);
  lumberjackWithAxe(c, pal, look, p, p.handBack - u * 8, p.handBack + u * 40, a < -90 ? -1 : 1, cell >= 7);
}

// Hit and stuck: 0 the swing coming down, 1 to 4 the blade biting the ground ahead, 5 and 6
// settling, 7 and 8 tugging at it by turns, 9 a last heave.
void lumberjackHit(Canvas& c, const Palette& pal, int cell) {
  HumanLook look = lumberjackLook(pal);
  HumanPose p = braced(look, 0.1, 12, 6);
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
  Point u = gripToward(p, butt, blade, 2, 10);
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
  l.headFront = [&pal](Canvas& c, const HumanLook& look, const HumanPose& pose) {
    double r = look.headRadius;
    // Stubble and a soot smear, then the hard hat with its lamp.
    c.newPath();
    c.ellipse(r * 0.45, r * 0.55, r * 0.5, r * 0.3);
    c.fill(pal["coal"].withAlpha(0.22));
    crownPath(c, r, {-1.05, -0.28}, {-1.05, -1.45}, {1.05, -1.45}, {1.05, -0.28});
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
    c.polygon({{r * 1.1, -r * 0.9}, {r * 4.2, -r * 1.5}, {r * 4.2, r * 0.1}});
    c.fill(Paint::linear(r * 1.1, 0, r * 4.2, 0, {{0, pal["lamp"].withAlpha(0.75)}, {1, pal["lamp"].withAlpha(0.0)}}));
    c.restore();
  };
  return l;
}

const Armed kMiner{minerLook, Tool::Pick, "wood", 0, 13};

void minerWithPick(Canvas& c, const Palette& pal, const HumanLook& look, const HumanPose& p, Point butt,
                   Point head, bool motion = false) {
  drawHolding(c, look, p, [&pal, butt, head, motion](Canvas& cc, const HumanLook&, const HumanPose&) {
    if (motion) swingBlur(cc, butt, head, 8, 70, 16, 0.5);
    props::pick(cc, pal, butt, head, kMiner.size);
  });
}

// Prepare and hit: 0 raised behind, 1 coming over, 2 striking the ground ahead.
void minerStrike(Canvas& c, const Palette& pal, int cell) {
  HumanLook look = minerLook(pal);
  HumanPose p = braced(look, 0.2, 10, 4);
  static const double kHaft[3] = {-140, -60, 40};
  static const double kLean[3] = {-8, 8, 24};
  p.lean = kLean[cell];
  p.face = cell == 0 ? Face::Strain : Face::Shout;
  Point u = gripHaft(p, shoulderOf(look, p), kHaft[cell], 13, 70, 8);
  minerWithPick(c, pal, look, p, p.handBack - u * 6, p.handBack + u * 34, cell == 1);
}

// Stuck: 0 the bite with sparks, 1 and 2 settling, 3 and 4 tugging by turns, 5 pulled free,
// 6 a stumble back.
void minerStuck(Canvas& c, const Palette& pal, int cell) {
  HumanLook look = minerLook(pal);
  HumanPose p = braced(look, 0.2, 10, 5);
  Point tip{78, -2};
  if (cell >= 5) {
    p.lean = cell == 5 ? -6 : -12;
    p.hip = p.hip + Point{cell == 5 ? -3.0 : -6.0, 1};
    p.face = Face::Scared;
    Point sh = shoulderOf(look, p);
    p.handBack = sh + Point{12, 14};
    p.handFront = sh + Point{20, 10};
    minerWithPick(c, pal, look, p, endOf({From::BehindBackHand, {6, 0}}, p, sh),
                  endOf({From::PastFrontHand, {22, 0}}, p, sh));
    return;
  }
  double pull = cell == 3 ? 5 : cell == 4 ? 9 : 0;
  p.lean = 24 - pull * 1.5;
  p.hip = p.hip + Point{-pull * 0.5, 4};
  p.face = cell >= 3 ? Face::Strain : Face::Angry;
  Point butt{44 - pull * 0.7, -34 + pull * 0.3};
  Point u = gripToward(p, butt, tip, 1, 8);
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
  l.headFront = [&pal](Canvas& c, const HumanLook& look, const HumanPose&) {
    double r = look.headRadius;
    // Bushy moustache, then the cap with its peak forward.
    c.newPath();
    c.ellipse(r * 0.72, r * 0.4, r * 0.38, r * 0.17);
    c.fillAndOutline(pal["hair-black"], look.ink, 1);
    crownPath(c, r, {-0.95, -0.2}, {-1.0, -1.35}, {0.9, -1.35}, {0.9, -0.3});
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

const Armed kPlugger{pluggerLook, Tool::Plunger, "wood", 0, 13};
// The gun aimed ahead in both hands.
const Hold kGunAimed = alongHands(8, 16);

// Shooting: 0 the shot with its flash, 1 recoil, 2 back level, 3 a new plunger in, 4 aimed.
void pluggerShoot(Canvas& c, const Palette& pal, int cell) {
  HumanLook look = pluggerLook(pal);
  HumanPose p = braced(look, 0.25, 8, 3);
  static const double kRecoil[5] = {5, 3, 1, 0, 0};
  p.lean = cell == 0 ? -6 : 0;
  p.face = Face::Angry;
  double recoil = kRecoil[cell];
  Point sh = shoulderOf(look, p);
  p.handBack = sh + Point{2 - recoil, 14};
  p.handFront = sh + Point{16 - recoil, 11 - recoil * 0.3};
  Point u = (p.handFront - p.handBack) * (1.0 / length(p.handFront - p.handBack));
  Point stock = p.handBack - u * 8, muzzle = p.handFront + u * 16;
  bool loaded = cell >= 3;
  drawHolding(c, look, p, [&pal, stock, muzzle, loaded](Canvas& cc, const HumanLook&, const HumanPose&) {
    props::plungerGun(cc, pal, stock, muzzle, loaded);
  });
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
  l.headBack = hairBehind(pal, "hair-black", -0.35, -0.05, 0.8, 0.85);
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
    c.polygon({{r * 0.15, -r * 0.42}, {r * 1.02, -r * 0.42}, {r * 0.92, r * 0.02}, {r * 0.25, r * 0.05}});
    c.fillAndOutline(Paint::linear(0, -r * 0.42, 0, r * 0.05, {{0, pal["coat-purple"]}, {1, pal["shades"]}}),
                     look.ink, 1.2);
    c.line(Point{r * 0.35, -r * 0.32}, Point{r * 0.55, -r * 0.12}, Color(1, 1, 1, 0.85), 1.1);
  };
  return l;
}

const Armed kCoolforker{coolforkerLook, Tool::Fork, "hair-black", 0.15, 13};

// ---------------------------------------------------------------------------------------------
// The poses every kind shares, each kind's own numbers in a table.

// Standing with the tool: planted, on the shoulder or aimed.
struct Stand {
  double spread, lean;  // of the feet; of the body
  Point stepFront;      // the front foot moved from where it stands
  Point front, back;    // the hands from the shoulder
  Hold hold;
};

void drawStand(Canvas& c, const Palette& pal, int frame, const Armed& a, const Stand& k) {
  HumanLook look = a.look(pal);
  HumanPose p = standPose(look, frame / 3.0, k.spread);
  p.lean = k.lean;
  p.footFront = p.footFront + k.stepFront;
  Point sh = shoulderOf(look, p);
  p.handFront = sh + k.front;
  p.handBack = sh + k.back;
  drawArmed(c, pal, a, look, p, k.hold);
}

// Running: charging with the tool ahead, or fleeing with it clutched. The hands swing with the
// strides, `beats` times a stride.
struct Run {
  double cycle;                         // frames per stride
  double stride, lift, stance, bounce;  // of the gait
  double lean;
  Point hipShift;
  Face face;
  double headTilt;
  int beats;
  Point back, backSwing, front, frontSwing;  // the hands from the shoulder
  Hold hold;
  bool sweat;  // a drop flies off the head
};

HumanPose drawRun(Canvas& c, const Palette& pal, int frame, const Armed& a, const Run& k) {
  HumanLook look = a.look(pal);
  double phase = frame / k.cycle;
  HumanPose p = gaitPose(look, phase, k.stride, k.lift, k.stance, k.bounce);
  p.lean = k.lean;
  p.hip = p.hip + k.hipShift;
  p.headTilt = k.headTilt;
  p.face = k.face;
  Point sh = shoulderOf(look, p);
  double swing = std::sin(phase * 2 * k.beats * kPi);
  p.handBack = sh + (k.back + k.backSwing * swing);
  p.handFront = sh + (k.front + k.frontSwing * swing);
  drawArmed(c, pal, a, look, p, k.hold);
  if (k.sweat) props::drop(c, pal, headCentreOf(look, p) + Point{-14, -6}, 2.2, pal["ice-light"]);
  return p;
}

// The dash: low and long-legged, fork trailing, speed lines behind.
const Run kCoolforkerDash{10, 40, 8, 0.32, 3.0, 26, {2, 3}, Face::Calm, 0, 1, {-16, 10}, {-4, 0}, {10, 14}, {6, 0},
                          {{From::BackHand, {14, 4}}, {From::BackHand, {-26, -8}}}, false};

void coolforkerDash(Canvas& c, const Palette& pal, int frame) {
  props::speedLines(c, pal["snow-shade"], -22, -70 + (frame % 2) * 3, 22 + (frame % 3) * 5, 5, 9);
  HumanPose p = drawRun(c, pal, frame, kCoolforker, kCoolforkerDash);
  // Snow kicked up at the back foot.
  c.newPath();
  c.circle(p.footBack.x - 8, -3, 3 + (frame % 3));
  c.circle(p.footBack.x - 15, -5, 2 + (frame % 2));
  c.fill(pal["snow"].withAlpha(0.85));
}

// ---------------------------------------------------------------------------------------------
// The table: every kind's files, sizes and poses.

// A sheet whose cell centre the game puts `offsetX` ahead of and `offsetY` below the box's
// centre: the feet stand on the cell's bottom with the body `offsetX` behind the cell's centre.
struct Sheet {
  const char* name;
  Grid grid;
  double offsetX;
  void (*draw)(Canvas&, const Palette&, int);
};

struct KindArt {
  const char* name;
  int cellWidth, cellHeight;  // basic strips: box height less 10
  int runFrames;
  double footX;               // feet from the cell's left edge
  const Armed* armed;
  Stand stand;
  Run run;
  double thrownLength;        // of the tool in the tumbling picture
  Point heldButt, heldHead;   // the tool beside the boots in the sack
  std::vector<Sheet> sheets;
};

// Tumbling, the tool still in hand along the arms.
void drawThrown(Canvas& c, const Palette& pal, const Armed& armed, double toolLength, int side) {
  HumanLook look = armed.look(pal);
  c.translate(side / 2.0, side / 2.0);
  c.scale(0.9, 0.9);
  HumanPose p = tuckPose(look);
  Point centre = lerp(p.hip, headCentreOf(look, p), 0.45);
  c.translate(-centre.x, -centre.y);
  Point a = p.handBack, b = p.handFront + Point{6, -8};
  Point u = (b - a) * (1.0 / std::max(1e-6, length(b - a)));
  Point from = a - u * (toolLength * 0.3), to = a + u * (toolLength * 0.7);
  drawHolding(c, look, p, [&pal, &armed, from, to](Canvas& cc, const HumanLook&, const HumanPose&) {
    drawTool(cc, pal, armed.tool, from, to, pal[armed.shaft], 13);
  });
}

void addKind(std::vector<Picture>& pics, const KindArt& k) {
  std::string base = std::string("images/enemy_") + k.name + "_";
  pics.push_back(feetOnFloor(base + "standing.tif", Grid::strip(3, k.cellWidth, k.cellHeight), k.footX,
                             [k](Canvas& c, const Palette& pal, int frame) {
                               drawStand(c, pal, frame, *k.armed, k.stand);
                             }));
  pics.push_back(feetOnFloor(base + "running.tif", Grid::strip(k.runFrames, k.cellWidth, k.cellHeight),
                             k.footX - 4, [k](Canvas& c, const Palette& pal, int frame) {
                               drawRun(c, pal, frame, *k.armed, k.run);
                             }));
  pics.push_back(Picture{base + "held.tif", Grid::single(kHeldWidth, kHeldHeight),
                         [k](Canvas& c, int, const Palette& pal) {
                           HumanLook look = k.armed->look(pal);
                           drawHeldInSack(c, pal, look, [&k](Canvas& cc, const Palette& pl) {
                             drawTool(cc, pl, k.armed->tool, k.heldButt, k.heldHead, pl[k.armed->shaft], 11);
                           });
                         }});
  int side = static_cast<int>(std::ceil(std::max(k.cellHeight, k.cellWidth) * 0.5)) * 2;
  pics.push_back(Picture{base + "thrown.tif", Grid::single(side, side),
                         [k, side](Canvas& c, int, const Palette& pal) {
                           drawThrown(c, pal, *k.armed, k.thrownLength, side);
                         }});
  for (const Sheet& sheet : k.sheets)
    pics.push_back(feetOnFloor(base + sheet.name + ".tif", sheet.grid, sheet.grid.cellWidth / 2.0 - sheet.offsetX,
                               sheet.draw));
}

}  // namespace

void addEnemyPictures(std::vector<Picture>& pics) {
  const Point kSlant{0.94, -0.34};  // the plugger's gun, clutched across the chest
  const std::vector<KindArt> kinds = {
      {"forker", 100, 76, 8, 50, &kForker,
       {5, 0, {0, 0}, {14, 7}, {-4, 18}, {{From::UnderFrontHand, {2, -2}}, {From::UnderFrontHand, {-1, -56}}}},
       {8, 22, 7, 0.42, 1.6, 14, {0, 0}, Face::Angry, 0, 2, {4, 11}, {0, 1.0}, {15, 9}, {0, 1.0}, alongHands(14, 16),
        false},
       44, {-10, -60}, {-22, -92}, {}},
      {"flamer", 110, 115, 10, 55, &kFlamer, {4, 0, {0, 0}, {17, 22}, {6, 22}, kNozzleAimed},
       {10, 30, 9, 0.42, 2.0, 10, {0, 0}, Face::Angry, 0, 2, {8, 16}, {0, -1.2}, {20, 12}, {0, -1.2}, kNozzleAimed,
        false},
       30, {-14, -64}, {-24, -84},
       {{"scared", Grid::strip(3, 110, 125), 0, flamerScared}, {"attack", Grid::strip(3, 330, 125), 0, flamerAttack}}},
      {"lumberjack", 130, 130, 8, 62, &kLumberjack,
       {8, 0, {0, 0}, {12, 10}, {-6, 30}, {{From::FrontHand, {6, 6}}, {From::Shoulder, {-26, -22}}}},
       {8, 34, 10, 0.45, 2.5, 10, {0, 0}, Face::Angry, 0, 2, {6, 14}, {0, 1.5}, {16, 4}, {0, 1.5}, alongHands(10, 26),
        false},
       50, {-8, -60}, {-24, -100},
       {{"special_prepare", Grid{5, 2, 150, 190}, 0, lumberjackPrepare},
        {"special_hitandstuck", Grid{5, 2, 230, 178}, 62, lumberjackHit}}},
      {"miner", 110, 100, 7, 52, &kMiner,
       {8, 0, {0, 0}, {10, 12}, {-4, 22}, {{From::FrontHand, {6, 10}}, {From::Shoulder, {-12, -20}}}},
       {7, 24, 8, 0.45, 2.0, 12, {0, 0}, Face::Angry, 0, 2, {4, 12}, {0, 1.2}, {13, 6}, {0, 1.2}, alongHands(6, 20),
        false},
       40, {-10, -60}, {-24, -94},
       {{"attack_prepareandhit", Grid::strip(3, 180, 146), 40, minerStrike},
        {"attack_stuck", Grid::strip(7, 180, 146), 40, minerStuck}}},
      {"plugger", 100, 90, 8, 48, &kPlugger, {6, 0, {0, 0}, {12, 17}, {0, 18}, kGunAimed},
       {8, 26, 9, 0.4, 2.0, 16, {0, 0}, Face::Scared, -12, 1, {0, 18}, {-10, 0}, {8, 15}, {0, 0},
        {{From::FrontHand, kSlant * -12}, {From::FrontHand, kSlant * 12}}, true},
       34, {-6, -62}, {-20, -90},
       {{"shoot", Grid::strip(5, 120, 120), 10, pluggerShoot},
        {"special_scared", Grid::strip(2, 100, 100), -10, pluggerScared}}},
      {"coolforker", 110, 110, 10, 52, &kCoolforker,
       {9, -3, {3, 0}, {17, 6}, {-9, 21}, {{From::Floor, {30, -2}}, {From::FrontHand, {1, -16}}}},
       {10, 32, 10, 0.38, 2.2, 15, {0, 0}, Face::Angry, 0, 2, {5, 13}, {0, 1}, {18, 10}, {0, 1}, alongHands(14, 16),
        false},
       50, {-10, -60}, {-22, -96}, {{"special_running", Grid::strip(10, 130, 120), 0, coolforkerDash}}},
  };
  for (const KindArt& k : kinds) addKind(pics, k);
}
