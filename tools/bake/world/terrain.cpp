// terrain.cpp -- terrain tiles. The texture inside every tile repeats every 80 pixels across,
// and nothing crosses a row's top or bottom edge but horizontal bands, so any left end, middles
// and right end join in a row and rows stack. Ink runs only along a tile's outer edges.
#include "world/terrain.h"

#include <cmath>
#include <functional>
#include <vector>

#include "draw/rng.h"
#include "world/geometry.h"
#include "world/shading.h"

namespace {

constexpr double kTile = 80;

bool hasTop(Row r) { return r == Row::Top || r == Row::Single; }
bool hasBottom(Row r) { return r == Row::Bottom || r == Row::Single; }

// Edge profiles, each periodic over the tile so neighbours meet.
double topEdge(double x) { return 3.5 + 1.5 * std::sin(2 * kPi * x / kTile * 2) + 0.8 * std::sin(2 * kPi * x / kTile * 3 + 1); }
double bottomEdge(double x) { return 12 + 2.5 * std::sin(2 * kPi * x / kTile * 3 + 0.5) + 1.2 * std::sin(2 * kPi * x / kTile * 5); }
double sideEdge(double y) { return 5 + 2.2 * std::sin(2 * kPi * y / kTile) + 1.2 * std::sin(2 * kPi * y / kTile * 2 + 1); }

struct Shape {
  bool rough;  // irregular edges; the mine and the city are cut square
  Row row;
  Piece piece;

  double left(double y) const {
    if (piece != Piece::Left) return -2;
    double x = rough ? sideEdge(y) : 2;
    const double r = 14;
    double top = hasTop(row) ? (rough ? topEdge(0) : 2) : -1e9;
    double bottom = hasBottom(row) ? kTile - (rough ? bottomEdge(0) : 2) : 1e9;
    if (y - top < r) x += r - std::sqrt(std::max(0.0, r * r - (r - (y - top)) * (r - (y - top))));
    if (bottom - y < r) x += r - std::sqrt(std::max(0.0, r * r - (r - (bottom - y)) * (r - (bottom - y))));
    return x;
  }
  double right(double y) const {
    if (piece != Piece::Right) return kTile + 2;
    Shape mirror = *this;
    mirror.piece = Piece::Left;
    return kTile - mirror.left(y);
  }
  double top(double x) const { return hasTop(row) ? (rough ? topEdge(x) : 2) : -2; }
  double bottom(double x) const { return hasBottom(row) ? kTile - (rough ? bottomEdge(x) : 2) : kTile + 2; }
};

// The point moved inside the tile's outer edges.
Point inside(const Shape& s, Point p) {
  p.x = std::max(p.x, s.left(p.y));
  p.x = std::min(p.x, s.right(p.y));
  p.y = std::max(p.y, s.top(p.x));
  p.y = std::min(p.y, s.bottom(p.x));
  return p;
}

void silhouette(Canvas& c, const Shape& s) {
  std::vector<Point> pts;
  const int n = 40;
  for (int i = 0; i <= n; ++i) {
    double x = kTile * i / n;
    pts.push_back(Point{std::max(x, s.left(s.top(x))), s.top(x)});
  }
  for (int i = 0; i <= n; ++i) {
    double y = kTile * i / n;
    pts.push_back(Point{s.right(y), std::max(s.top(kTile), std::min(y, s.bottom(kTile)))});
  }
  for (int i = n; i >= 0; --i) {
    double x = kTile * i / n;
    pts.push_back(Point{x, s.bottom(x)});
  }
  for (int i = n; i >= 0; --i) {
    double y = kTile * i / n;
    pts.push_back(Point{s.left(y), std::max(s.top(0), std::min(y, s.bottom(0)))});
  }
  // Keep every point inside the outer edges, so corners close.
  for (Point& p : pts) p = inside(s, p);
  c.newPath();
  c.polygon(pts);
}

// The outer edges only, as open lines.
void inkOuterEdges(Canvas& c, const Shape& s, const Color& ink, double width) {
  const int n = 60;
  auto strokeLine = [&](std::function<Point(double)> f) {
    c.newPath();
    for (int i = 0; i <= n; ++i) {
      Point p = f(double(i) / n);
      if (i == 0) c.moveTo(p.x, p.y); else c.lineTo(p.x, p.y);
    }
    c.stroke(ink, width);
  };
  if (hasTop(s.row)) strokeLine([&](double t) { double x = -2 + (kTile + 4) * t; return inside(s, Point{x, s.top(x)}); });
  if (hasBottom(s.row)) strokeLine([&](double t) { double x = -2 + (kTile + 4) * t; return inside(s, Point{x, s.bottom(x)}); });
  if (s.piece == Piece::Left) strokeLine([&](double t) { double y = -2 + (kTile + 4) * t; return inside(s, Point{s.left(y), y}); });
  if (s.piece == Piece::Right) strokeLine([&](double t) { double y = -2 + (kTile + 4) * t; return inside(s, Point{s.right(y), y}); });
}

// Draws `feature` at x and at x +- 80, so whatever crosses a side edge comes back on the other.
void wrapped(Canvas& c, const std::function<void(Canvas&)>& feature) {
  for (int k = -1; k <= 1; ++k) {
    c.save();
    c.translate(k * kTile, 0);
    feature(c);
    c.restore();
  }
}

// The row's base colour: lighter toward the top of a stack, darker toward its bottom, the same
// colour wherever two rows meet.
Paint rowShade(Row row, const Color& base) {
  Color top = hasTop(row) ? base.lighter(0.12) : base;
  Color bottom = hasBottom(row) ? base.darker(0.18) : base;
  return shade::vertical(top, bottom, 0, kTile);
}

unsigned rowSeed(Row row) { return 17 + static_cast<unsigned>(row) * 101; }

// `count` marks at random places in the rows from y0 to y1, each wrapped across the sides.
void scatter(Canvas& c, unsigned seed, int count, double y0, double y1,
             const std::function<void(Canvas&, double x, double y, int i)>& mark) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    double x = rng.range(0, kTile), y = rng.range(y0, y1);
    wrapped(c, [&](Canvas& cc) { mark(cc, x, y, i); });
  }
}

void stones(Canvas& c, const Palette& pal, Row row, const Color& base, int count, double minR, double maxR) {
  Rng rng(rowSeed(row));
  for (int i = 0; i < count; ++i) {
    double x = rng.range(0, kTile), y = rng.range(10 + maxR, kTile - 6 - maxR);
    double r = rng.range(minR, maxR);
    std::vector<Point> pts;
    for (int k = 0; k < 7; ++k) pts.push_back(Point{x, y} + polar(r * rng.range(0.75, 1.1), k * 360.0 / 7 + rng.range(-10, 10)));
    wrapped(c, [&](Canvas& cc) {
      cc.newPath();
      cc.smoothPath(pts, true);
      cc.fillAndOutline(shade::lit(base, x - r, y - r, 2 * r, 2 * r), base.darker(0.5), 1.1);
    });
  }
  (void)pal;
}

void strata(Canvas& c, const Color& color, Row row, int count) {
  Rng rng(rowSeed(row) + 5);
  for (int i = 0; i < count; ++i) {
    double y = 14 + i * (kTile - 20) / count + rng.range(-3, 3);
    double a = rng.range(1, 2.5), ph = rng.range(0, 6);
    c.newPath();
    for (int k = 0; k <= 40; ++k) {
      double x = kTile * k / 40;
      double yy = y + a * std::sin(2 * kPi * x / kTile * 2 + ph);
      if (k == 0) c.moveTo(x, yy); else c.lineTo(x, yy);
    }
    c.stroke(color, 1.3);
  }
}

// The body of a rough tile: its rock shaded by row, with `count` layers across it.
void rockBody(Canvas& c, Row row, const Color& rock, const Color& layers, int count) {
  c.fillAll(rowShade(row, rock));
  strata(c, layers, row, count);
}

// A band across the whole tile and a little past its sides.
void band(Canvas& c, double y, double h, const Paint& paint) {
  c.newPath();
  c.rect(-2, y, kTile + 4, h);
  c.fill(paint);
}

// Snow along a top edge: a band with drips, lit, a blue shade underneath.
void snowCap(Canvas& c, const Palette& pal, const Shape& s, double thickness) {
  auto lower = [&](double x) {
    double drip = std::max(0.0, std::sin(2 * kPi * x / kTile * 3 + 0.7)) * 6 + std::max(0.0, std::sin(2 * kPi * x / kTile * 5 + 2)) * 3;
    return s.top(x) + thickness + drip;
  };
  // The band from above the tile down to its lower edge, raised by `lift`.
  auto band = [&](double lift) {
    c.newPath();
    c.moveTo(-2, -4);
    c.lineTo(kTile + 2, -4);
    for (int i = 40; i >= 0; --i) {
      double x = -2 + (kTile + 4) * i / 40;
      c.lineTo(x, lower(x) - lift);
    }
    c.closePath();
  };
  band(0);
  c.fill(pal["snow-shade"]);
  band(2.5);
  c.fill(shade::vertical(pal["snow"], pal["snow"].mix(pal["snow-shade"], 0.3), 0, thickness + 6));
  // Sparkles.
  Rng rng(77);
  for (int i = 0; i < 4; ++i) {
    double x = rng.range(4, kTile - 4), y = s.top(x) + rng.range(2.5, thickness - 2);
    wrapped(c, [&](Canvas& cc) { cc.line(Point{x - 1.2, y}, Point{x + 1.2, y}, pal["highlight"], 1); });
  }
}

void icicles(Canvas& c, const Palette& pal, const Shape& s) {
  Rng rng(11);
  for (int i = 0; i < 5; ++i) {
    double x = 8 + i * 16 + rng.range(-3, 3);
    if (x < s.left(kTile - 8) + 4 || x > s.right(kTile - 8) - 4) continue;
    double top = s.bottom(x) - 2, len = std::min(rng.range(7, 13), 79 - top);
    c.newPath();
    c.polygon({{x - 3.5, top}, {x + 3.5, top}, {x + 0.5, top + len}});
    c.fillAndOutline(shade::vertical(pal["ice-light"], pal["ice"], top, top + len), pal["ice-dark"], 1.0);
  }
}

// ---------------------------------------------------------------------------------------------
// Families.

void mountainTile(Canvas& c, const Palette& pal, const Shape& s) {
  silhouette(c, s);
  c.save();
  c.clipPath();
  rockBody(c, s.row, pal["rock"], pal["rock-dark"].withAlpha(0.5), 3);
  // Broad faces of rock, lit on their upper left, under the loose stones.
  Rng slabs(rowSeed(s.row) + 40);
  for (int i = 0; i < 3; ++i) {
    double x = slabs.range(0, kTile), y = slabs.range(26, 58), r = slabs.range(13, 19);
    std::vector<Point> pts;
    for (int k = 0; k < 5; ++k) pts.push_back(Point{x, y} + polar(r * slabs.range(0.75, 1.1), k * 72.0 + slabs.range(-12, 12)));
    wrapped(c, [&](Canvas& cc) {
      cc.newPath();
      cc.polygon(pts);
      cc.fill(Paint::linear(x - r, y - r, x + r, y + r,
                            {{0, pal["rock-light"].withAlpha(0.4)}, {1, pal["rock-dark"].withAlpha(0.3)}}));
    });
  }
  stones(c, pal, s.row, pal["rock-light"], 4, 4, 8);
  scatter(c, rowSeed(s.row) + 9, 3, 20, 70, [&](Canvas& cc, double x, double y, int) {  // frost glints in the rock
    cc.newPath();
    cc.polygon({{x, y - 3}, {x + 2, y}, {x, y + 3}, {x - 2, y}});
    cc.fill(pal["ice-light"]);
  });
  if (s.piece != Piece::Middle) {  // the end's face catches less light
    double x0 = s.piece == Piece::Left ? 0 : kTile - 18;
    c.newPath();
    c.rect(x0, 0, 18, kTile);
    c.fill(Paint::linear(x0, 0, x0 + 18, 0,
                         s.piece == Piece::Left ? std::vector<ColorStop>{{0, pal["rock-light"].withAlpha(0.35)}, {1, pal["rock"].withAlpha(0)}}
                                                : std::vector<ColorStop>{{0, pal["rock"].withAlpha(0)}, {1, pal["rock-deep"].withAlpha(0.45)}}));
  }
  if (hasTop(s.row)) snowCap(c, pal, s, 15);
  c.restore();
  inkOuterEdges(c, s, pal["ink"], 2.4);
  if (hasBottom(s.row)) icicles(c, pal, s);
}

void dirtTile(Canvas& c, const Palette& pal, const Shape& s) {
  silhouette(c, s);
  c.save();
  c.clipPath();
  rockBody(c, s.row, pal["dirt"], pal["dirt-dark"].withAlpha(0.45), 2);
  stones(c, pal, s.row, pal["rock-light"], 5, 2.5, 5);
  scatter(c, rowSeed(s.row) + 3, 2, 22, 60, [&](Canvas& cc, double x, double y, int) {  // roots
    cc.curvePath({x, y}, {x + 6, y + 4}, {x + 8, y + 10}, {x + 14, y + 12}, false);
    cc.stroke(pal["dirt-dark"], 1.6);
  });
  if (hasTop(s.row)) {
    // Frozen grass under the snow.
    band(c, 0, 20, Paint::linear(0, 10, 0, 22, {{0, pal["green-dark"]}, {1, pal["green-dark"].withAlpha(0)}}));
    snowCap(c, pal, s, 11);
  }
  c.restore();
  inkOuterEdges(c, s, pal["ink"], 2.4);
  if (hasBottom(s.row)) {
    for (int i = 0; i < 4; ++i) {  // hanging roots
      double x = 12 + i * 19.0;
      if (x < s.left(kTile - 6) + 3 || x > s.right(kTile - 6) - 3) continue;
      double top = s.bottom(x) - 1;
      c.curvePath({x, top}, {x + 2, top + 3}, {x - 2, top + 5}, {x + 1, std::min(79.0, top + 8)}, false);
      c.stroke(pal["dirt-dark"], 1.6);
    }
  }
}

// The mine is cut square and filled edge to edge: some of its tiles are drawn opaque.
void mineTile(Canvas& c, const Palette& pal, const Shape& s) {
  rockBody(c, s.row, pal["mine-rock"], pal["mine-dark"].withAlpha(0.7), 3);
  stones(c, pal, s.row, pal["mine-light"], 4, 4, 7);
  scatter(c, rowSeed(s.row) + 21, 4, 18, 66, [&](Canvas& cc, double x, double y, int i) {  // coal seams, ore specks
    cc.newPath();
    if (i % 2 == 1) {
      cc.polygon({{x, y - 2.5}, {x + 2.5, y}, {x, y + 2.5}, {x - 2.5, y}});
      cc.fillAndOutline(pal[i == 3 ? "sang" : "ore"], pal["coal"], 0.8);
    } else {
      cc.ellipse(x, y, 7, 3);
      cc.fill(pal["coal"]);
    }
  });
  Color wood = pal["wood"], ink = pal["ink"];
  if (hasTop(s.row)) {
    // A plank walkway along the top, nailed down.
    c.newPath();
    c.rect(0, 0, kTile, 12);
    c.fill(shade::vertical(pal["wood-light"], wood, 0, 12));
    c.line(Point{0, 12}, Point{kTile, 12}, pal["wood-dark"], 2);
    for (double x : {0.0, 40.0}) {
      c.line(Point{x + 0.5, 0}, Point{x + 0.5, 12}, pal["wood-dark"], 1.2);
      c.newPath();
      c.circle(x + 5, 6, 1.2);
      c.circle(x + 35, 6, 1.2);
      c.fill(pal["steel-dark"]);
    }
    c.line(Point{0, 1}, Point{kTile, 1}, ink, 2);
  }
  if (hasBottom(s.row)) {
    c.newPath();
    c.rect(0, kTile - 10, kTile, 10);
    c.fill(shade::vertical(wood, pal["wood-dark"], kTile - 10, kTile));
    c.line(Point{0, kTile - 10}, Point{kTile, kTile - 10}, pal["wood-dark"].darker(0.3), 1.5);
    c.line(Point{0, kTile - 1}, Point{kTile, kTile - 1}, ink, 2);
  }
  if (s.piece != Piece::Middle) {
    // A timber prop at the open end, bolted.
    double x0 = s.piece == Piece::Left ? 0 : kTile - 13;
    c.newPath();
    c.rect(x0, 0, 13, kTile);
    c.fill(Paint::linear(x0, 0, x0 + 13, 0, {{0, pal["wood-light"]}, {1, pal["wood-dark"]}}));
    for (double y : {14.0, 40.0, 66.0}) {
      c.newPath();
      c.circle(x0 + 6.5, y, 2);
      c.fillAndOutline(pal["steel"], ink, 0.8);
    }
    c.line(Point{x0 + 3, 0}, Point{x0 + 3, kTile}, pal["wood-dark"], 0.8);
    double edge = s.piece == Piece::Left ? 1 : kTile - 1;
    c.line(Point{edge, 0}, Point{edge, kTile}, ink, 2);
    c.line(Point{s.piece == Piece::Left ? 13.0 : kTile - 13, 0}, Point{s.piece == Piece::Left ? 13.0 : kTile - 13, kTile},
           pal["wood-dark"].darker(0.3), 1.4);
  }
}

// Stone along the tile's foot, `h` deep, its joints at `joints` and its top edge inked with `top`.
void footing(Canvas& c, const Palette& pal, double h, const Color& low, std::initializer_list<double> joints,
             const Color& joint, const Color& top) {
  band(c, kTile - h, h + 2, shade::vertical(pal["rock-light"], low, kTile - h, kTile));
  for (double x : joints) c.line(Point{x, kTile - h}, Point{x, kTile}, joint, 1.2);
  c.line(Point{-2, kTile - h}, Point{kTile + 2, kTile - h}, top, 1.5);
}

void brickTile(Canvas& c, const Palette& pal, const Shape& s) {
  silhouette(c, s);
  c.save();
  c.clipPath();
  c.fillAll(pal["mortar"]);
  Rng rng(rowSeed(s.row));
  for (int r = 0; r < 8; ++r) {
    double y = r * 10;
    double shift = (r % 2) * 10;
    for (int k = -1; k < 5; ++k) {
      double x = k * 20 + shift;
      Color b = pal["brick"].mix(pal[r % 3 ? "brick-light" : "brick-dark"], rng.range(0, 0.35));
      c.newPath();
      c.rect(x + 1, y + 1, 18, 8);
      c.fill(shade::vertical(b.lighter(0.1), b.darker(0.1), y, y + 10));
    }
  }
  if (hasBottom(s.row)) footing(c, pal, 18, pal["rock"], {0.0, 26.0, 53.0}, pal["rock-dark"], pal["rock-dark"]);
  if (hasTop(s.row)) {
    band(c, 0, 12, shade::vertical(pal["rock-light"], pal["rock"], 0, 12));
    c.line(Point{-2, 12}, Point{kTile + 2, 12}, pal["rock-dark"], 1.5);
    snowCap(c, pal, s, 7);
  }
  c.restore();
  inkOuterEdges(c, s, pal["ink"], 2.4);
}

// Painted city walls: clapboards in the family's colour, a lit window in each middle row, a
// snowy eave on top and a stone footing below.
void cityTile(Canvas& c, const Palette& pal, const Shape& s, const std::string& colour) {
  Color wall = pal[colour + "-wall"], light = pal[colour + "-light"], dark = pal[colour + "-dark"];
  Color ink = pal["ink"];
  silhouette(c, s);
  c.save();
  c.clipPath();
  c.fillAll(rowShade(s.row, wall));
  for (int k = 1; k < 8; ++k) {
    c.line(Point{-2, k * 10.0}, Point{kTile + 2, k * 10.0}, dark.withAlpha(0.55), 1.2);
    c.line(Point{-2, k * 10.0 + 1.5}, Point{kTile + 2, k * 10.0 + 1.5}, light.withAlpha(0.35), 1);
  }
  if (s.row == Row::Mid) {
    // The window, warm light in the dusk.
    c.newPath();
    c.rect(24, 18, 32, 38);
    c.fillAndOutline(Paint::linear(0, 18, 0, 56, {{0, pal["window"]}, {1, pal["window"].darker(0.25)}}), ink, 2);
    c.line(Point{40, 18}, Point{40, 56}, pal["wood-dark"], 2.5);
    c.line(Point{24, 37}, Point{56, 37}, pal["wood-dark"], 2.5);
    c.newPath();
    c.rect(20, 56, 40, 5);
    c.fillAndOutline(pal["snow"], ink, 1.4);  // snow on the sill
    c.newPath();
    c.rect(20, 14, 40, 4);
    c.fillAndOutline(dark, ink, 1.2);
  }
  if (hasBottom(s.row)) footing(c, pal, 16, pal["rock-dark"], {10.0, 37.0, 63.0}, pal["rock-deep"], ink);
  if (hasTop(s.row)) {
    // Eave boards, then the snow on them.
    band(c, 0, 16, shade::vertical(dark.lighter(0.1), dark.darker(0.2), 0, 16));
    for (int k = 0; k < 8; ++k) {
      double x = k * 10 + 5;
      c.newPath();
      c.moveTo(x - 4, 15);
      c.lineTo(x, 19);
      c.lineTo(x + 4, 15);
      c.fill(dark.darker(0.2));
    }
    c.line(Point{-2, 16}, Point{kTile + 2, 16}, ink, 1.4);
    snowCap(c, pal, s, 9);
  }
  if (s.piece != Piece::Middle) {
    double x0 = s.piece == Piece::Left ? s.left(40) : s.right(40) - 8;
    c.newPath();
    c.rect(x0, -2, 8, kTile + 4);
    c.fill(Paint::linear(x0, 0, x0 + 8, 0, {{0, pal["snow"]}, {1, pal["snow-shade"]}}));
    c.line(Point{s.piece == Piece::Left ? x0 + 8 : x0, -2}, Point{s.piece == Piece::Left ? x0 + 8 : x0, kTile + 2},
           dark.darker(0.3), 1.2);
  }
  c.restore();
  inkOuterEdges(c, s, ink, 2.4);
}

}  // namespace

void drawTerrainTile(Canvas& c, const Palette& pal, const std::string& family, Row row, Piece piece) {
  bool rough = family == "mountain" || family == "dirt";
  Shape s{rough, row, piece};
  if (family == "mountain") {
    mountainTile(c, pal, s);
  } else if (family == "dirt") {
    dirtTile(c, pal, s);
  } else if (family == "mine") {
    mineTile(c, pal, s);
  } else if (family == "brick") {
    brickTile(c, pal, s);
  } else {
    cityTile(c, pal, s, family);
  }
}
