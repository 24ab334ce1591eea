// props.cpp -- drawing the tools.
#include "world/props.h"

#include <cmath>

#include "world/geometry.h"
#include "world/shading.h"

namespace props {

namespace {

// The length is floored at 1e-9, so two coinciding points give a zero vector instead of a division
// by zero; a tool whose ends meet then collapses instead of filling with NaNs. (3, 4) becomes
// (0.6, 0.8).
Point unit(Point v) {
  double l = std::max(1e-9, length(v));
  return v * (1.0 / l);
}
// A quarter turn of the unit direction. With y running down the canvas, a tool pointing right, (1,
// 0), gets (0, 1), so positive offsets along it lie below the tool.
Point across(Point u) { return Point{-u.y, u.x}; }

// The gradient runs down the canvas around `a` and does not turn with the shaft, so a level handle
// is light on top and dark underneath whichever end is the butt.
void shaftLine(Canvas& c, const Palette& pal, Point a, Point b, double width, const Color& color) {
  c.limb(a, b, width, Paint::linear(a.x, a.y - width, a.x + 1, a.y + width,
                                    {{0, color.lighter(0.3)}, {1, color.darker(0.2)}}),
         pal["ink"], shade::kInk * 0.7);
}

}  // namespace

void pitchfork(Canvas& c, const Palette& pal, Point butt, Point head, const Color& shaft) {
  Point u = unit(head - butt), n = across(u);
  shaftLine(c, pal, butt, head, 3.2, shaft);
  // Cross-piece and three tines, inked first and then in steel over the ink.
  Point a = head + n * 6.5, b = head - n * 6.5;
  // Called twice with the same geometry and different widths: 4.6 under 2.4 leaves 1.1 of ink on
  // each side of the cross-piece, and 3.8 under 1.8 leaves 1 beside each tine. All the ink must go
  // down before any steel, or a tine's ink would cut across the cross-piece.
  auto metal = [&](const Color& color, double crossWidth, double tineWidth) {
    c.line(a, b, color, crossWidth);
    for (int k = -1; k <= 1; ++k) {
      Point root = head + n * (6.0 * k);
      // The outer tines splay slightly, from 6 off the axis at the root to 6.8 at the tip.
      Point tip = root + u * 15 + n * (0.8 * k);
      c.curvePath({root.x, root.y}, {root.x + u.x * 6, root.y + u.y * 6},
                  {tip.x - u.x * 4 + n.x * 0.5 * k, tip.y - u.y * 4}, {tip.x, tip.y}, false);
      c.stroke(color, tineWidth);
    }
  };
  metal(pal["ink"], 4.6, 3.8);
  metal(pal["steel"], 2.4, 1.8);
  // Repeats the tip formula used in `metal`; change both together or the glints come off the
  // tines.
  for (int k = -1; k <= 1; ++k) {
    Point tip = head + n * (6.0 * k) + u * 15 + n * (0.8 * k);
    c.line(tip - u * 3, tip, pal["steel-light"], 1.0);
  }
}

void axe(Canvas& c, const Palette& pal, Point butt, Point head, double edgeSide, double size) {
  // The sign of `edgeSide` flips the whole blade, since each sideways offset below uses this `n`.
  // Its size also scales those offsets, so it has to stay at +1 or -1.
  Point u = unit(head - butt), n = across(u) * edgeSide;
  shaftLine(c, pal, butt, head + u * 3, 4.2, pal["wood"]);
  // The head: a heavy wedge, its edge curved.
  Point back = head - n * (size * 0.35);
  // With size 20 the blade is 8.8 high at the neck, and its edge stands 20 out from the handle and
  // 24.8 high.
  Point neck1 = head + u * (size * 0.22), neck2 = head - u * (size * 0.22);
  Point edgeTop = head + n * size + u * (size * 0.62), edgeBot = head + n * size - u * (size * 0.62);
  c.newPath();
  c.moveTo(back.x + u.x * size * 0.25, back.y + u.y * size * 0.25);
  c.lineTo(neck1.x, neck1.y);
  c.curveTo(neck1.x + n.x * size * 0.5, neck1.y + n.y * size * 0.5, edgeTop.x - n.x * size * 0.3,
            edgeTop.y - n.y * size * 0.3, edgeTop.x, edgeTop.y);
  // `mid` is only the centre of the two control points, so the curve stops short of it: the edge
  // bulges to about 1.09 times size, or 21.8 for size 20.
  Point mid = head + n * (size * 1.12);
  c.curveTo(mid.x + u.x * size * 0.4, mid.y + u.y * size * 0.4, mid.x - u.x * size * 0.4,
            mid.y - u.y * size * 0.4, edgeBot.x, edgeBot.y);
  c.curveTo(edgeBot.x - n.x * size * 0.3, edgeBot.y - n.y * size * 0.3, neck2.x + n.x * size * 0.5,
            neck2.y + n.y * size * 0.5, neck2.x, neck2.y);
  c.lineTo(back.x - u.x * size * 0.25, back.y - u.y * size * 0.25);
  c.closePath();
  Color steel = pal["steel"];
  c.fillAndOutline(Paint::linear(back.x, back.y, mid.x, mid.y,
                                 {{0, steel.darker(0.35)}, {0.6, steel}, {1, pal["steel-light"]}}),
                   pal["ink"], shade::kInk);
  // Bright bevel along the edge.
  Point e1 = head + n * (size * 0.92) + u * (size * 0.5), e2 = head + n * (size * 0.92) - u * (size * 0.5);
  // Kept at 0.92 of the reach and shorter than the edge, so the highlight stays within the ink
  // outline.
  c.line(e1, e2, pal["steel-light"], 1.6);
}

void pick(Canvas& c, const Palette& pal, Point butt, Point head, double size) {
  Point u = unit(head - butt), n = across(u);
  shaftLine(c, pal, butt, head + u * 2, 3.8, pal["wood"]);
  // A curved double point across the handle's end.
  Point p1 = head + n * size + u * (-size * 0.35), p2 = head - n * size + u * (-size * 0.35);
  c.newPath();
  c.moveTo(p1.x, p1.y);
  // The outer curve crosses the handle's axis about 0.1 of size past the head. The return curve,
  // pulled back a further fixed 2, crosses behind the head, which keeps some thickness at small
  // sizes. Both share p1 and p2, so the ends come to points.
  Point c1 = head + n * (size * 0.5) + u * (size * 0.25), c2 = head - n * (size * 0.5) + u * (size * 0.25);
  c.curveTo(c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
  Point c3 = head - n * (size * 0.4) + u * (size * 0.02), c4 = head + n * (size * 0.4) + u * (size * 0.02);
  c.curveTo(c3.x - u.x * 2, c3.y - u.y * 2, c4.x - u.x * 2, c4.y - u.y * 2, p1.x, p1.y);
  c.closePath();
  Color steel = pal["steel"];
  c.fillAndOutline(shade::lit(steel, head.x - size, head.y - size, 2 * size, 2 * size), pal["ink"],
                   shade::kInk * 0.9);
  c.newPath();
  c.circle(head.x, head.y, 2.2);
  c.fill(pal["steel-dark"]);
}

void nozzle(Canvas& c, const Palette& pal, Point grip, Point muzzle) {
  Point u = unit(muzzle - grip), n = across(u);
  Color ink = pal["ink"];
  // Unlike the wooden shafts, the gradient here runs across the barrel and turns with it.
  c.limb(grip, muzzle, 5.5, Paint::linear(grip.x - n.x * 3, grip.y - n.y * 3, grip.x + n.x * 3,
                                          grip.y + n.y * 3,
                                          {{0, pal["steel-light"]}, {1, pal["steel-dark"]}}),
         ink, shade::kInk * 0.8);
  // Flared tip and a pilot light.
  Point t0 = muzzle - u * 3;
  c.newPath();
  c.polygon({t0 + n * 3.5, muzzle + u * 3 + n * 5, muzzle + u * 3 - n * 5, t0 - n * 3.5});
  c.fillAndOutline(pal["steel-dark"], ink, shade::kInk * 0.8);
  // Centred 5 past the muzzle with radius 2, the light just touches the flare's front, which ends
  // at 3.
  Point pilot = muzzle + u * 5;
  c.newPath();
  c.circle(pilot.x, pilot.y, 2);
  c.fill(pal["flame"]);
  // Trigger guard under the grip.
  Point g = grip + u * 4 - n * 4;
  c.newPath();
  c.circle(g.x, g.y, 2.4);
  c.stroke(ink, 1.4);
}

void plungerGun(Canvas& c, const Palette& pal, Point stock, Point muzzle, bool loaded) {
  Point u = unit(muzzle - stock), n = across(u);
  Color ink = pal["ink"];
  // Wooden stock, a brass tube of a barrel, a fat red cup at the mouth.
  Point mid = lerp(stock, muzzle, 0.35);
  c.newPath();
  c.polygon({stock + n * 4.5, mid + n * 3, mid - n * 3.5, stock - n * 6});
  c.fillAndOutline(pal["wood"], ink, shade::kInk * 0.8);
  // Drawn after the stock, so the barrel's near end covers the joint at 35% of the way.
  c.limb(mid, muzzle, 6.5,
         Paint::linear(mid.x - n.x * 3, mid.y - n.y * 3, mid.x + n.x * 3, mid.y + n.y * 3,
                       {{0, pal["yellow-light"]}, {1, pal["yellow-dark"]}}),
         ink, shade::kInk * 0.8);
  Point bell = muzzle + u * 2;
  c.newPath();
  c.polygon({bell - n * 4, bell + u * 5 - n * 6.5, bell + u * 5 + n * 6.5, bell + n * 4});
  c.fillAndOutline(pal["steel-dark"], ink, shade::kInk * 0.8);
  if (loaded) {
    // The cup overlaps the bell's front by 1.5 on a level gun. The ellipse is not rotated, so it
    // reads as a cup seen from the side only while the barrel is near level.
    Point cup = bell + u * 7;
    c.newPath();
    c.ellipse(cup.x, cup.y, 3.5, 6.5);
    c.fillAndOutline(shade::lit(pal["rubber-red"], cup.x - 4, cup.y - 7, 8, 14), ink, shade::kInk * 0.8);
  }
  Point g = lerp(stock, muzzle, 0.3) - n * 5;
  c.newPath();
  c.circle(g.x, g.y, 2.3);
  c.stroke(ink, 1.4);
}

void flames(Canvas& c, const Palette& pal, Point from, Point to, double spread, int flicker) {
  Point u = unit(to - from), n = across(u);
  double len = length(to - from);
  // Three nested tongues, outer to inner; each lick sways with the flicker.
  const char* colors[] = {"flame-outer", "flame", "flame-core"};
  double widths[] = {1.0, 0.68, 0.36};
  double reach[] = {1.0, 0.86, 0.62};
  // Outer layer first, because each narrower, shorter tongue is painted over the one before.
  for (int layer = 0; layer < 3; ++layer) {
    double w = spread * widths[layer], L = len * reach[layer];
    std::vector<Point> top, bottom;
    const int steps = 9;
    for (int i = 0; i <= steps; ++i) {
      double t = double(i) / steps;
      // The two sines add up to at most 0.32, so the width factor stays between 0.68 and 1.32 and
      // the sides cannot cross. No randomness: the same `flicker` gives the same flame.
      double wobble = std::sin(t * 7.0 + flicker * 2.1 + layer) * 0.22 + std::sin(t * 13.0 - flicker * 1.3) * 0.1;
      // Half-width grows from 1.5 at the root to its full value at t = 0.8; with spread 20 the
      // outer layer reaches 11.5 before wobble.
      double half = (1.5 + w * 0.5 * std::sin(std::min(1.0, t * 1.25) * kPi * 0.5)) * (1 + wobble);
      // The last fifth tapers to 15% of that width, 11.5 falling to about 1.7, ready for the tip.
      if (t > 0.8) half *= (1 - (t - 0.8) / 0.2 * 0.85);
      Point p = from + u * (L * t);
      top.push_back(p + n * half);
      bottom.push_back(p - n * half);
    }
    std::vector<Point> outline = top;
    // The tip goes 4% beyond the layer's reach, so the outer flame ends slightly past `to`.
    outline.push_back(from + u * (L * 1.04) + n * (std::sin(flicker * 1.7) * w * 0.15));
    // The lower side is added backwards so the outline runs once round the flame instead of
    // crossing itself.
    for (auto it = bottom.rbegin(); it != bottom.rend(); ++it) outline.push_back(*it);
    c.newPath();
    c.smoothPath(outline, true);
    if (layer == 0) {
      c.fillAndOutline(pal[colors[layer]], pal["flame-outer"].darker(0.45), 1.4);
    } else {
      c.fill(pal[colors[layer]]);
    }
  }
}

void speedLines(Canvas& c, const Color& color, double x, double y, double len, int count, double gap) {
  for (int i = 0; i < count; ++i) {
    // Strokes trail to the left of x, every second one at three quarters length: 20, 15, 20 for
    // length 20.
    double l = len * (1 - 0.25 * (i % 2));
    c.line(Point{x, y + i * gap}, Point{x - l, y + i * gap}, color, 1.6);
  }
}

void drop(Canvas& c, const Palette& pal, Point at, double s, const Color& color) {
  c.newPath();
  // `at` is the middle of the round part, not the tip: with s = 5 the point is 8 above it and the
  // bottom about 4.2 below.
  c.moveTo(at.x, at.y - s * 1.6);
  c.curveTo(at.x + s * 0.4, at.y - s * 0.6, at.x + s, at.y - s * 0.1, at.x + s, at.y + s * 0.35);
  c.curveTo(at.x + s, at.y + s * 1.0, at.x - s, at.y + s * 1.0, at.x - s, at.y + s * 0.35);
  c.curveTo(at.x - s, at.y - s * 0.1, at.x - s * 0.4, at.y - s * 0.6, at.x, at.y - s * 1.6);
  c.closePath();
  c.fillAndOutline(color, pal["ink"], 1.0);
  c.newPath();
  c.circle(at.x - s * 0.35, at.y + s * 0.2, s * 0.25);
  c.fill(Color(1, 1, 1, 0.8));
}

}  // namespace props
