// backgrounds.cpp -- the three level backgrounds: snowy peaks, a mine cavern and a wintry city at dusk.
// The game draws a background at 1.3 times the smallest scale that covers the view, and slides it
// (drawn width - 800) pixels across a whole level. At 2400 x 780 that scale is exactly 1 (crisp, and
// the dithering lands pixel for pixel) and the slide is 1600 pixels: a fifth to a quarter of the
// camera's travel in levels 6,000 to 8,000 wide, still under half in one of 3,500; up and down it
// slides 180 pixels, about a seventh of a 1,400-tall level's travel and a sixteenth of a 3,000-tall
// one's. The ranges and rows are hazed by distance, so the slide reads as depth.
#include <cmath>
#include <functional>
#include <vector>

#include "draw/rng.h"
#include "world/geometry.h"
#include "world/shading.h"
#include "world/world_pictures.h"

namespace {

constexpr int kOutW = 2400, kOutH = 780;
// Drawn in units of a 900-tall picture, scaled down to the file's height.
constexpr double kH = 900, kUnit = kOutH / kH, kW = kOutW / kUnit;
// Trees, stones and lamps are counted per 1200 units of width, so they keep their spacing.
int across(int count) { return static_cast<int>(count * kW / 1200); }

// `count` round specks scattered over the rows y0 to y1, each in the colour `colour` gives.
void specks(Canvas& c, Rng& rng, int count, double y0, double y1, double r0, double r1,
            const std::function<Color()>& colour) {
  for (int i = 0; i < count; ++i) {
    c.newPath();
    c.circle(rng.range(0, kW), rng.range(y0, y1), rng.range(r0, r1));
    c.fill(colour());
  }
}
constexpr int kRidgePoints = static_cast<int>(kW / 5);

// A ridge line: the sum of a few seeded waves, sharpened into peaks.
std::vector<Point> ridge(unsigned seed, double base, double height, double roughness) {
  Rng rng(seed);
  double f[4], ph[4], a[4];
  for (int k = 0; k < 4; ++k) {
    f[k] = (k + 1) * rng.range(1.6, 2.6) * kW / 1200;
    ph[k] = rng.range(0, 6.3);
    a[k] = height / (k + 1.3) * (k == 0 ? 1 : roughness);
  }
  std::vector<Point> pts;
  for (int i = 0; i <= kRidgePoints; ++i) {
    double x = kW * i / kRidgePoints;
    double y = 0;
    for (int k = 0; k < 4; ++k) y += a[k] * (1 - std::fabs(std::sin(x / kW * kPi * f[k] + ph[k])));
    pts.push_back(Point{x, base - y});
  }
  return pts;
}

// The ground under `line`, down past the picture's foot.
void pathBelow(Canvas& c, const std::vector<Point>& line) {
  c.newPath();
  c.moveTo(line.front().x, kH + 2);
  for (const Point& p : line) c.lineTo(p.x, p.y);
  c.lineTo(line.back().x, kH + 2);
  c.closePath();
}

void fillBelow(Canvas& c, const std::vector<Point>& line, const Paint& paint) {
  pathBelow(c, line);
  c.fill(paint);
}

// Mountains with snow down to `snowDepth` below their crests, the faces away from the light in
// shade.
void range(Canvas& c, const Palette& pal, unsigned seed, double base, double height, const Color& rock,
           const Color& snow, double snowDepth) {
  std::vector<Point> line = ridge(seed, base, height, 0.45);
  fillBelow(c, line, shade::vertical(rock.lighter(0.1), rock.darker(0.15), base - height * 1.6, base + 120));
  c.save();
  pathBelow(c, line);
  c.clipPath();
  // Snow caps: a band under the crest, deepest on the peaks.
  c.newPath();
  c.moveTo(line.front().x, line.front().y);
  for (const Point& p : line) c.lineTo(p.x, p.y - 2);
  for (auto it = line.rbegin(); it != line.rend(); ++it) {
    double depth = snowDepth * (0.4 + 0.6 * std::max(0.0, (base - it->y) / height)) *
                   (0.75 + 0.25 * std::sin(it->x * 0.07));
    c.lineTo(it->x, it->y + depth);
  }
  c.closePath();
  c.fill(snow);
  // Shade on the right of every peak.
  for (size_t i = 1; i + 1 < line.size(); ++i) {
    if (line[i].y < line[i - 1].y && line[i].y <= line[i + 1].y) {
      size_t j = i;
      while (j + 1 < line.size() && line[j + 1].y >= line[j].y) ++j;
      c.newPath();
      c.moveTo(line[i].x, line[i].y);
      for (size_t k = i; k <= j; ++k) c.lineTo(line[k].x, line[k].y);
      c.lineTo(line[i].x + (line[j].x - line[i].x) * 0.25, base + 60);
      c.closePath();
      c.fill(pal["shadow"].withAlpha(0.16));
    }
  }
  c.restore();
}

// Air between the viewer and what was just drawn: `colour` thickening from nothing at `top` to
// `strength` at `bottom`, and holding there below.
void haze(Canvas& c, const Color& colour, double top, double bottom, double strength) {
  c.newPath();
  c.rect(0, top, kW, kH - top);
  c.fill(Paint::linear(0, top, 0, bottom, {{0, colour.withAlpha(0)}, {1, colour.withAlpha(strength)}}));
}

void pine(Canvas& c, const Palette& pal, double x, double ground, double h, const Color& green) {
  double w = h * 0.42;
  c.newPath();
  c.rect(x - h * 0.04, ground - h * 0.12, h * 0.08, h * 0.14);
  c.fill(pal["wood-dark"].darker(0.3));
  for (int tier = 0; tier < 3; ++tier) {
    double top = ground - h + tier * h * 0.24, bottom = ground - h * 0.1 - (2 - tier) * h * 0.2;
    double half = w * (0.55 + tier * 0.22);
    c.newPath();
    c.polygon({{x, top}, {x + half, bottom}, {x - half, bottom}});
    c.fill(green.darker(tier * 0.05));
    c.newPath();
    c.polygon({{x, top}, {x + half * 0.5, top + (bottom - top) * 0.45}, {x, top + (bottom - top) * 0.35},
               {x - half * 0.6, top + (bottom - top) * 0.5}});
    c.fill(pal["snow"].withAlpha(0.9));
  }
}

void snowfall(Canvas& c, const Palette& pal, unsigned seed, int count, double maxR, double alpha) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    double x = rng.range(0, kW), y = rng.range(0, kH), r = rng.range(0.8, maxR);
    c.newPath();
    c.circle(x, y, r);
    c.fill(pal["snow"].withAlpha(alpha * rng.range(0.5, 1)));
  }
}

void mountains(Canvas& c, const Palette& pal) {
  c.fillAll(shade::vertical(pal["sky-day-top"], pal["sky-day-low"], 0, 620));
  c.newPath();
  c.circle(230, 150, 160);
  c.fill(Paint::radial(230, 150, 10, 230, 150, 160, {{0, Color(1, 1, 0.92, 0.85)}, {0.25, Color(1, 1, 0.9, 0.35)}, {1, Color(1, 1, 1, 0)}}));
  Rng clouds(3);
  for (int i = 0; i < across(7); ++i) {
    double x = clouds.range(0, kW), y = clouds.range(60, 260), w = clouds.range(90, 200);
    for (int k = 0; k < 5; ++k) {
      c.newPath();
      c.ellipse(x + (k - 2) * w * 0.2, y + std::fabs(k - 2.0) * 6, w * 0.22, w * 0.12);
      c.fill(pal["snow"].withAlpha(0.55));
    }
  }
  // Far to near: each range darker and crisper than the one behind it, with air between them.
  const Color air = pal["sky-day-low"];
  range(c, pal, 7, 470, 250, pal["ice-deep"].mix(air, 0.7), pal["snow"].mix(air, 0.6), 60);
  haze(c, air, 300, 520, 0.45);
  range(c, pal, 11, 520, 300, pal["ice-deep"].mix(air, 0.45), pal["snow"].mix(air, 0.4), 70);
  haze(c, air, 380, 600, 0.35);
  range(c, pal, 23, 600, 260, pal["rock"].mix(pal["ice-deep"], 0.4), pal["snow"].mix(air, 0.15), 80);
  haze(c, air, 480, 700, 0.22);
  range(c, pal, 37, 700, 200, pal["rock-dark"].mix(pal["ice-dark"], 0.3), pal["snow"], 70);
  // A forest on the foothills, then snowfields in front.
  Rng trees(41);
  std::vector<Point> hill = ridge(51, 760, 60, 0.3);
  for (int i = 0; i < across(70); ++i) {
    double x = trees.range(-20, kW + 20);
    size_t idx = static_cast<size_t>(std::max(0.0, std::min<double>(kRidgePoints, x / kW * kRidgePoints)));
    pine(c, pal, x, hill[idx].y + 14, trees.range(50, 95), pal["green-dark"].mix(pal["ice-dark"], 0.45));
  }
  fillBelow(c, hill, shade::vertical(pal["snow"], pal["snow-shade"], 700, kH));
  std::vector<Point> front = ridge(63, 860, 50, 0.2);
  fillBelow(c, front, shade::vertical(pal["snow"], pal["snow-deep"].mix(pal["snow-shade"], 0.5), 800, kH));
  snowfall(c, pal, 71, across(260), 2.6, 0.8);
}

// The path of a mine's timber frame: two legs `span` apart under a beam at `top` that overhangs them
// by two thirds of a leg, reaching down `height` from the beam's top.
void timberFrame(Canvas& c, double x, double top, double beam, double leg, double span, double height) {
  const double over = leg * 2 / 3;
  c.newPath();
  c.rect(x, top + beam - 10, leg, height - beam + 10);
  c.rect(x + span, top + beam - 10, leg, height - beam + 10);
  c.rect(x - over, top, span + leg + 2 * over, beam);
}

void mineCavern(Canvas& c, const Palette& pal) {
  c.fillAll(shade::vertical(pal["cave-top"], pal["cave-low"], 0, kH));
  // Rock strata across the far wall.
  Rng rng(5);
  for (int band = 0; band < 9; ++band) {
    std::vector<Point> line = ridge(100 + band, 120 + band * 95, 30, 0.6);
    fillBelow(c, line, pal["mine-rock"].mix(pal["cave-top"], 0.55 - band * 0.03).withAlpha(0.55));
    c.newPath();
    for (size_t i = 0; i < line.size(); ++i) {
      if (i == 0) c.moveTo(line[i].x, line[i].y); else c.lineTo(line[i].x, line[i].y);
    }
    c.stroke(pal["mine-light"].withAlpha(0.35), 2);
  }
  // The tunnel running on into the dark, far behind the near frames.
  for (int i = 0; i < across(9); ++i) {
    timberFrame(c, 130 + i * 300, 250, 16, 12, 90, 430);
    c.fill(pal["wood-dark"].mix(pal["cave-top"], 0.7));
  }
  haze(c, pal["cave-top"], 0, 300, 0.3);
  // Boulders bulging from the walls, lit from the top left.
  for (int i = 0; i < across(26); ++i) {
    double x = rng.range(0, kW), y = rng.range(90, 760), r = rng.range(12, 30);
    std::vector<Point> pts;
    for (int k = 0; k < 7; ++k) pts.push_back(Point{x, y} + polar(r * rng.range(0.7, 1.1), k * 360.0 / 7));
    c.newPath();
    c.smoothPath(pts, true);
    c.fillAndOutline(shade::lit(pal["mine-rock"].mix(pal["cave-top"], 0.62), x - r, y - r, 2 * r, 2 * r, 0.6),
                     pal["cave-top"].withAlpha(0.8), 2);
  }
  // Glowing red veins in the walls.
  for (int i = 0; i < across(14); ++i) {
    double x = rng.range(40, kW - 40), y = rng.range(120, 700);
    c.newPath();
    c.circle(x, y, 26);
    c.fill(Paint::radial(x, y, 1, x, y, 26, {{0, pal["sang-glow"].withAlpha(0.45)}, {1, pal["sang-glow"].withAlpha(0)}}));
    for (int k = 0; k < 3; ++k) {
      double a = rng.range(-60, 60) - 90, h = rng.range(8, 16);
      Point b{x + k * 5 - 5, y + 4};
      Point tip = b + polar(h, a);
      c.newPath();
      c.polygon({b + Point{-3, 0}, tip, b + Point{3, 0}});
      c.fill(pal["sang"].lighter(0.1));
    }
  }
  // Timber frames receding along the tunnel, with lanterns.
  for (int i = 0; i < across(5); ++i) {
    double x = 60 + i * 270;
    Color wood = pal["wood-dark"].mix(pal["cave-top"], 0.35);
    timberFrame(c, x, 130, 30, 24, 150, 660);
    c.fill(shade::vertical(wood.lighter(0.15), wood.darker(0.2), 130, 790));
    double lx = x + 87, ly = 210;
    c.newPath();
    c.circle(lx, ly, 110);
    c.fill(Paint::radial(lx, ly, 4, lx, ly, 110, {{0, pal["lamp"].withAlpha(0.55)}, {0.3, pal["flame"].withAlpha(0.18)}, {1, pal["flame"].withAlpha(0)}}));
    c.line(Point{lx, 160}, Point{lx, ly - 12}, pal["ink"], 2);
    c.newPath();
    c.roundedRect(lx - 8, ly - 12, 16, 22, 3);
    c.fill(pal["lamp"]);
  }
  // Stalactites from the roof, the rails on the floor.
  for (int i = 0; i < across(40); ++i) {
    double x = rng.range(0, kW), h = rng.range(20, 90), w = rng.range(10, 26);
    c.newPath();
    c.polygon({{x - w / 2, -2}, {x + w / 2, -2}, {x + rng.range(-3, 3), h}});
    c.fill(pal["mine-dark"].mix(pal["cave-top"], 0.3));
  }
  std::vector<Point> floor = ridge(140, 820, 25, 0.5);
  fillBelow(c, floor, shade::vertical(pal["mine-rock"].darker(0.25), pal["cave-top"], 780, kH));
  for (int k = 0; k < 2; ++k) c.line(Point{0, 840.0 + k * 28}, Point{kW, 840.0 + k * 28}, pal["steel-dark"], 5);
  for (int i = 0; i * 42 < kW; ++i) {
    c.newPath();
    c.rect(i * 42, 834, 14, 44);
    c.fill(pal["wood-dark"].darker(0.3));
  }
  for (int k = 0; k < 2; ++k) c.line(Point{0, 838.0 + k * 28}, Point{kW, 838.0 + k * 28}, pal["steel"], 2);
  // Dust in the lamplight.
  Rng dust(9);
  specks(c, dust, across(120), 100, 800, 0.6, 1.6, [&pal] { return pal["lamp"].withAlpha(0.25); });
}

void cityDusk(Canvas& c, const Palette& pal) {
  c.fillAll(Paint::linear(0, 0, 0, 700, {{0, pal["sky-dusk-top"]}, {0.55, pal["sky-dusk-mid"]}, {1, pal["sky-dusk-low"]}}));
  Rng stars(2);
  specks(c, stars, across(90), 0, 300, 0.6, 1.5, [&] { return pal["snow"].withAlpha(stars.range(0.4, 0.9)); });
  c.newPath();
  c.circle(930, 150, 60);
  c.fill(Paint::radial(930, 150, 40, 930, 150, 120, {{0, pal["snow"].withAlpha(0.35)}, {1, pal["snow"].withAlpha(0)}}));
  c.newPath();
  c.circle(930, 150, 42);
  c.fill(pal["glint"]);
  c.newPath();
  c.circle(948, 140, 38);
  c.fill(Paint::linear(0, 100, 0, 190, {{0, pal["sky-dusk-top"]}, {1, pal["sky-dusk-mid"].mix(pal["sky-dusk-top"], 0.6)}}));
  range(c, pal, 301, 560, 180, pal["sky-dusk-top"].mix(pal["sky-dusk-mid"], 0.3), pal["sky-dusk-mid"].lighter(0.35), 40);
  // The far side of the city: towers and roofs in one hazy silhouette, lit here and there.
  {
    Rng far(390);
    const Color wall = pal["sky-dusk-mid"].mix(pal["sky-dusk-top"], 0.55);
    for (double x = -20; x < kW + 20;) {
      double w = far.range(40, 110), top = 700 - far.range(60, 230);
      c.newPath();
      c.rect(x, top, w + 1, kH - top);
      if (far.unit() < 0.25) c.polygon({{x + w * 0.3, top + 1}, {x + w * 0.5, top - far.range(30, 70)}, {x + w * 0.7, top + 1}});
      c.fill(wall);
      for (int k = 0; k < 3; ++k) {
        c.newPath();
        c.rect(x + far.range(4, w - 10), top + far.range(10, 120), 5, 7);
        c.fill(pal["window"].withAlpha(0.35));
      }
      x += w + far.range(0, 12);
    }
    haze(c, pal["sky-dusk-mid"], 420, 720, 0.4);
  }
  // Two rows of houses: far ones flat and dim, near ones with snowy roofs and lit windows.
  for (int row = 0; row < 2; ++row) {
    Rng rng(400 + row);
    if (row) haze(c, pal["sky-dusk-mid"], 450, 760, 0.3);
    double base = row ? 900 : 720;
    Color wall = row ? pal["sky-dusk-top"].mix(pal["coat-purple"], 0.4) : pal["sky-dusk-top"].mix(pal["sky-dusk-mid"], 0.45);
    double x = -30;
    while (x < kW + 30) {
      double w = rng.range(80, 150), h = rng.range(row ? 220 : 160, row ? 380 : 300);
      double top = base - h - (row ? 120 : 0);
      c.newPath();
      c.rect(x, top, w, kH - top);
      c.fill(wall.darker(rng.range(0, 0.15)));
      // Gabled or flat roof, then snow on it.
      bool gable = rng.unit() < 0.5;
      c.newPath();
      if (gable) {
        c.polygon({{x - 6, top + 2}, {x + w / 2, top - w * 0.35}, {x + w + 6, top + 2}});
      } else {
        c.rect(x - 4, top - 8, w + 8, 10);
      }
      c.fill(wall.darker(0.25));
      c.newPath();
      if (gable) {
        c.polygon({{x - 6, top + 2}, {x + w / 2, top - w * 0.35}, {x + w + 6, top + 2}, {x + w / 2, top - w * 0.35 + 8}});
      } else {
        c.rect(x - 4, top - 12, w + 8, 6);
      }
      c.fill(pal["snow"].mix(pal["sky-dusk-mid"], row ? 0.15 : 0.4));
      if (rng.unit() < 0.5) {  // a chimney with smoke
        double cx = x + w * 0.7;
        c.newPath();
        c.rect(cx, top - 40, 14, 40);
        c.fill(wall.darker(0.3));
        for (int k = 0; k < 4; ++k) {
          c.newPath();
          c.circle(cx + 7 + k * 8, top - 52 - k * 18, 7 + k * 3);
          c.fill(pal["snow-shade"].withAlpha(0.25 - k * 0.05));
        }
      }
      for (double wy = top + 20; wy < kH - 40; wy += row ? 48 : 34) {
        for (double wx = x + 12; wx < x + w - 18; wx += row ? 34 : 24) {
          if (rng.unit() < 0.4) continue;
          c.newPath();
          c.rect(wx, wy, row ? 16 : 10, row ? 22 : 14);
          c.fill(pal["window"].withAlpha(row ? 0.95 : 0.7));
        }
      }
      x += w + rng.range(6, 30);
    }
  }
  // Street lamps along the front with their pools of light.
  for (int i = 0; i < across(5); ++i) {
    double x = 120 + i * 250;
    c.newPath();
    c.circle(x, 640, 70);
    c.fill(Paint::radial(x, 640, 3, x, 640, 70, {{0, pal["lamp"].withAlpha(0.6)}, {1, pal["lamp"].withAlpha(0)}}));
    c.line(Point{x, 645}, Point{x, kH}, pal["ink"], 5);
    c.newPath();
    c.roundedRect(x - 8, 628, 16, 18, 3);
    c.fill(pal["lamp"]);
  }
  c.newPath();
  c.rect(0, 860, kW, 40);
  c.fill(shade::vertical(pal["snow"].mix(pal["sky-dusk-mid"], 0.2), pal["snow-shade"].mix(pal["sky-dusk-top"], 0.3), 860, kH));
  snowfall(c, pal, 99, across(300), 2.4, 0.85);
}

Picture background(const char* path, void (*draw)(Canvas&, const Palette&)) {
  return Picture{path, Grid::single(kOutW, kOutH), [draw](Canvas& c, int, const Palette& pal) {
                   c.scale(kUnit, kUnit);
                   draw(c, pal);
                 }};
}

}  // namespace

void addBackgroundPictures(std::vector<Picture>& pics) {
  pics.push_back(background("images/better_mountain_background.jpg", mountains));
  pics.push_back(background("images/mine_background.jpg", mineCavern));
  pics.push_back(background("images/citybackground.jpg", cityDusk));
}
