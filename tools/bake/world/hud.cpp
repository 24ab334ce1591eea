// hud.cpp -- the heads-up display: radar arrows, dial sections and the dial frame, hearts, the
// starving mark and the babies' portraits. The game draws a dial section, the frame and the
// portraits at 0.8 with their top-left corners at (20, 9), (20, 6) and (36, 30) of a baby's
// slot, so all three share one centre on screen: (60, 49).
#include <cmath>

#include "world/fur.h"
#include "world/geometry.h"
#include "world/shading.h"
#include "world/world_pictures.h"

namespace {

const char* const kColours[6] = {"red", "yellow", "green", "blue", "orange", "pink"};

// Dial geometry in the dial's own pixels (100 x 100, centre in the middle).
constexpr double kDialInner = 31, kDialOuter = 47;
// The frame is 100 x 108: its ring's centre sits 3.75 pixels lower than the dial's, because the
// game draws it 3 screen pixels higher (3 / 0.8).
constexpr int kFrameW = 100, kFrameH = 108;
constexpr double kFrameCentreY = 53.75;

// Arrow, pointing up at angle 0.
void arrow(Canvas& c, const Palette& pal, const Color& colour) {
  std::vector<Point> shape = {{24, 3}, {45, 30}, {33, 30}, {33, 61}, {15, 61}, {15, 30}, {3, 30}};
  c.newPath();
  c.polygon(shape);
  c.fillAndOutline(shade::lit(colour, 3, 3, 42, 58), pal["ink"], 5.5);
  c.newPath();
  c.polygon(shape);
  c.stroke(pal["snow"], 2);
  c.line(Point{19, 34}, Point{19, 56}, colour.lighter(0.5), 2.2);
}

// One wedge of 36 degrees of the ring, from 27 degrees before twelve o'clock to 9 after: the
// game turns copies by 333 - 34k degrees, so section 0 starts at twelve and the sections fill
// the ring clockwise, each 2 degrees over the next.
void dialSection(Canvas& c, const Palette& pal, const Color& colour) {
  const double a0 = -90 - 27, a1 = -90 + 9;
  c.newPath();
  c.arc(50, 50, kDialOuter, a0, a1);
  c.arc(50, 50, kDialInner, a1, a0);
  c.closePath();
  c.fill(Paint::radial(50, 50, kDialInner, 50, 50, kDialOuter,
                       {{0, colour.darker(0.15)}, {0.45, colour.lighter(0.2)}, {1, colour.darker(0.2)}}));
  // Only the arcs are inked: the radial edges overlap the neighbours and must not show.
  c.newPath();
  c.arc(50, 50, kDialOuter - 0.8, a0, a1);
  c.stroke(colour.darker(0.45), 1.6);
  c.newPath();
  c.arc(50, 50, kDialInner + 0.8, a0, a1);
  c.stroke(colour.darker(0.45), 1.6);
}

// The frame round a dial: rims outside and inside the ring, a glassy shine over it, a cap of
// snow on top. The ring itself and the middle stay clear for the sections and the portrait.
void dialFrame(Canvas& c, const Palette& pal) {
  const double cx = 50, cy = kFrameCentreY;
  Color ink = pal["ink"], rim = pal["dial-rim"];
  for (double r : {kDialOuter + 1.2, kDialInner - 1.2}) {
    c.newPath();
    c.circle(cx, cy, r);
    c.stroke(ink, 5);
    c.newPath();
    c.circle(cx, cy, r);
    c.stroke(rim, 2.4);
  }
  c.newPath();
  c.arc(cx, cy, (kDialInner + kDialOuter) / 2, 200, 290);
  c.stroke(Color(1, 1, 1, 0.28), 7);
  // Snow heaped on the top of the rim, icicles at its sides.
  c.newPath();
  c.moveTo(cx - 26, cy - 40);
  c.curveTo(cx - 18, cy - 54, cx + 14, cy - 56, cx + 26, cy - 41);
  c.curveTo(cx + 16, cy - 45, cx + 8, cy - 44, cx, cy - 47);
  c.curveTo(cx - 9, cy - 45, cx - 17, cy - 45, cx - 26, cy - 40);
  c.closePath();
  c.fillAndOutline(shade::vertical(pal["snow"], pal["snow-shade"], cy - 56, cy - 40), ink, 1.8);
  for (int side = -1; side <= 1; side += 2) {
    Point at = Point{cx, cy} + polar(kDialOuter + 2, 90 + side * 48);
    c.newPath();
    c.polygon({at + Point{-2.5, -1}, at + Point{2.5, -1}, at + Point{0, 7}});
    c.fillAndOutline(pal["ice-light"], ink, 1.2);
  }
}

// ---------------------------------------------------------------------------------------------
// Hearts. The full heart is drawn at 0.2 in 38-pixel places, the breaking strip at 0.45 three
// pixels higher: 180 x 160 and 80 x 84 frames put both at the same place on screen.

void heartPath(Canvas& c, double cx, double cy, double w, double h) {
  c.moveTo(cx, cy + h * 0.5);
  c.curveTo(cx - w * 0.18, cy + h * 0.3, cx - w * 0.5, cy + h * 0.05, cx - w * 0.5, cy - h * 0.2);
  c.curveTo(cx - w * 0.5, cy - h * 0.42, cx - w * 0.32, cy - h * 0.5, cx - w * 0.22, cy - h * 0.5);
  c.curveTo(cx - w * 0.1, cy - h * 0.5, cx - w * 0.02, cy - h * 0.42, cx, cy - h * 0.3);
  c.curveTo(cx + w * 0.02, cy - h * 0.42, cx + w * 0.1, cy - h * 0.5, cx + w * 0.22, cy - h * 0.5);
  c.curveTo(cx + w * 0.32, cy - h * 0.5, cx + w * 0.5, cy - h * 0.42, cx + w * 0.5, cy - h * 0.2);
  c.curveTo(cx + w * 0.5, cy + h * 0.05, cx + w * 0.18, cy + h * 0.3, cx, cy + h * 0.5);
  c.closePath();
}

void heart(Canvas& c, const Palette& pal, double cx, double cy, double w, double h, double ink, bool lost) {
  c.newPath();
  heartPath(c, cx, cy, w, h);
  if (lost) {
    c.fillAndOutline(Color(pal["heart-lost"].r, pal["heart-lost"].g, pal["heart-lost"].b, 0.55), pal["ink"], ink);
    c.newPath();
    heartPath(c, cx, cy, w * 0.7, h * 0.7);
    c.stroke(pal["heart-lost"].lighter(0.3), ink * 0.5);
    return;
  }
  c.fillAndOutline(shade::lit(pal["heart"], cx - w / 2, cy - h / 2, w, h), pal["ink"], ink);
  c.newPath();
  c.ellipse(cx - w * 0.24, cy - h * 0.22, w * 0.1, h * 0.12);
  c.fill(pal["heart-light"].lighter(0.4));
}

// Breaking: 0 and 1 a crack spreads, 2 the heart splits, 3 to 5 the halves fall apart and
// fade, 6 the lost heart shows through, 7 the lost heart.
void heartBreaking(Canvas& c, const Palette& pal, int f) {
  const double cx = 40, cy = 42, w = 80 - 4, h = 71 - 4;
  if (f == 7) {
    heart(c, pal, cx, cy, w, h, 3.5, true);
    return;
  }
  if (f >= 5) heart(c, pal, cx, cy, w, h, 3.5, true);
  double apart = f >= 3 ? (f - 2) * 6.0 : 0, drop = f >= 3 ? (f - 2) * (f - 2) * 3.0 : 0;
  double fade = f >= 5 ? (f == 5 ? 0.7 : 0.35) : 1;
  std::vector<Point> crack = {{cx, cy - h * 0.3}, {cx - 6, cy - h * 0.1}, {cx + 5, cy + h * 0.05}, {cx - 4, cy + h * 0.25}, {cx, cy + h * 0.5}};
  for (int side = -1; side <= 1; side += 2) {
    if (f < 2 && side == 1) break;
    c.save();
    if (f >= 2) {
      c.translate(side * apart, drop);
      c.rotate(side * apart * 1.5);
      // Clip to this half, along the crack.
      c.newPath();
      c.moveTo(cx + side * 60, -20);
      for (const Point& p : crack) c.lineTo(p.x, p.y);
      c.lineTo(cx, 110);
      c.lineTo(cx + side * 60, 110);
      c.closePath();
      c.clipPath();
    }
    c.newPath();
    heartPath(c, cx, cy, w, h);
    c.fillAndOutline(shade::lit(pal["heart"].withAlpha(fade), cx - w / 2, cy - h / 2, w, h), pal["ink"].withAlpha(fade), 3.5);
    if (f >= 2) {
      c.newPath();
      for (size_t i = 0; i < crack.size(); ++i) {
        if (i == 0) c.moveTo(crack[i].x, crack[i].y); else c.lineTo(crack[i].x, crack[i].y);
      }
      c.stroke(pal["ink"].withAlpha(fade), 3);
    }
    c.restore();
  }
  if (f < 2) {
    size_t upto = f == 0 ? 2 : 4;
    c.newPath();
    for (size_t i = 0; i < upto; ++i) {
      if (i == 0) c.moveTo(crack[i].x, crack[i].y); else c.lineTo(crack[i].x, crack[i].y);
    }
    c.stroke(pal["heart-dark"], 2.6);
  }
}

// Drawn at 0.47 with its top-left at (38, 30) of the slot, blinking: a red ring round the
// portrait (centred on the dial's centre, 47 and 40 pixels into the picture) and a warning.
void starving(Canvas& c, const Palette& pal) {
  Color ink = pal["ink"];
  c.newPath();
  c.circle(47, 40.5, 36);
  c.stroke(ink, 12);
  c.newPath();
  c.circle(47, 40.5, 36);
  c.stroke(pal["warning"], 7);
  c.newPath();
  c.circle(80, 20, 17);
  c.fillAndOutline(shade::lit(pal["warning"], 63, 3, 34, 34), ink, 3.5);
  c.newPath();
  c.roundedRect(77, 8, 6, 15, 3);
  c.fill(pal["snow"]);
  c.newPath();
  c.circle(80, 29, 3.2);
  c.fill(pal["snow"]);
}

// ---------------------------------------------------------------------------------------------
// Portraits, 60 x 48: the baby's face in its colour, crying, normal or happy.

enum class Mood { Crying, Normal, Happy };

void portrait(Canvas& c, const Palette& pal, const Color& fur, Mood mood) {
  Color ink = pal["ink"];
  const double cx = 30, cy = 25.5;
  for (int k = 0; k < 2; ++k) {  // horn nubs
    double x = k ? 40 : 20;
    c.newPath();
    c.polygon({{x - 3, 9}, {x + (k ? 2.5 : -2.5), 2}, {x + 3, 9}});
    c.fillAndOutline(pal["horn"], ink, 1.2);
  }
  std::vector<Point> head = {{30, 5}, {47, 9}, {55, 22}, {51, 37}, {38, 44}, {22, 44}, {9, 37}, {5, 22}, {13, 9}};
  std::vector<Point> tufts = fur::tufted(head, 5.5, 2.4, 0.6, 5);
  c.newPath();
  c.polygon(tufts);
  c.fillAndOutline(shade::lit(fur, 5, 4, 50, 40), ink, 1.8);
  c.newPath();
  c.ellipse(cx, cy + 4, 17, 13);
  c.fill(pal["baby-fur"]);
  Color face = pal["baby-face"];
  // Eyes.
  for (int k = 0; k < 2; ++k) {
    double x = cx + (k ? 8 : -8), y = cy - 0.5;
    if (mood == Mood::Happy) {
      c.curvePath({x - 4, y + 1}, {x - 2, y - 3.5}, {x + 2, y - 3.5}, {x + 4, y + 1}, false);
      c.stroke(ink, 2);
      continue;
    }
    c.newPath();
    c.ellipse(x, y, 3.6, 4.4);
    c.fillAndOutline(pal["eye"], ink, 1.1);
    c.newPath();
    c.circle(x + (mood == Mood::Crying ? 0 : 0.8), y + (mood == Mood::Crying ? 1.2 : 0.5), 2.1);
    c.fill(pal["pupil"]);
    c.newPath();
    c.circle(x - 0.4, y - 1, 0.8);
    c.fill(pal["highlight"]);
    if (mood == Mood::Crying) {
      c.line(Point{x - 4, y - 6 + (k ? 1.5 : 0)}, Point{x + 4, y - 6 + (k ? 0 : 1.5)}, ink, 1.4);
    }
  }
  // Cheeks.
  for (int k = 0; k < 2; ++k) {
    c.newPath();
    c.ellipse(cx + (k ? 14 : -14), cy + 6, 3.4, 2.2);
    c.fill(face.mix(pal["heart"], mood == Mood::Happy ? 0.3 : 0).withAlpha(0.9));
  }
  // Mouth.
  switch (mood) {
    case Mood::Normal:
      c.curvePath({cx - 4, cy + 7}, {cx - 1.5, cy + 9.5}, {cx + 1.5, cy + 9.5}, {cx + 4, cy + 7}, false);
      c.stroke(ink, 1.5);
      break;
    case Mood::Happy:
      c.curvePath({cx - 7, cy + 5.5}, {cx - 4, cy + 14}, {cx + 4, cy + 14}, {cx + 7, cy + 5.5}, true);
      c.fillAndOutline(pal["mouth"], ink, 1.4);
      c.newPath();
      c.ellipse(cx, cy + 10.5, 3.2, 1.6);
      c.fill(pal["tongue"]);
      break;
    case Mood::Crying:
      c.curvePath({cx - 6, cy + 12}, {cx - 4, cy + 5}, {cx + 4, cy + 5}, {cx + 6, cy + 12}, true);
      c.fillAndOutline(pal["mouth"], ink, 1.4);
      for (int k = 0; k < 2; ++k) {  // streams of tears
        double x = cx + (k ? 8 : -8);
        c.newPath();
        c.moveTo(x - 1.6, cy + 3);
        c.curveTo(x - 2.5, cy + 9, x - 1, cy + 14, x + (k ? 1.5 : -1.5), cy + 17);
        c.lineTo(x + (k ? 3.5 : 0.5), cy + 16);
        c.curveTo(x + 1, cy + 12, x + 1.5, cy + 8, x + 1.6, cy + 3);
        c.closePath();
        c.fillAndOutline(pal["ice"], pal["ice-dark"], 0.9);
      }
      break;
  }
}

Picture hudPicture(const std::string& path, int w, int h, std::function<void(Canvas&, const Palette&)> draw) {
  return Picture{path, Grid::single(w, h), [draw](Canvas& c, int, const Palette& pal) { draw(c, pal); }};
}

}  // namespace

void addHudPictures(std::vector<Picture>& pics, const std::vector<std::string>& names) {
  for (const char* colour : kColours) {
    std::string name = std::string("baby-") + colour;
    pics.push_back(hudPicture(std::string("images/Inteface/arrows/newarrow-") + colour + ".tif", 48, 64,
                              [name](Canvas& c, const Palette& p) { arrow(c, p, p[name]); }));
  }
  for (const char* colour : kColours) {
    std::string name = std::string("baby-") + colour;
    pics.push_back(hudPicture(std::string("images/Inteface/sections/dialsect-") + colour + ".tif", 100, 100,
                              [name](Canvas& c, const Palette& p) { dialSection(c, p, p[name]); }));
  }
  static const char* const kMoods[3] = {"crying", "normal", "happy"};
  for (int colour = 0; colour < 6; ++colour) {
    std::string fur = std::string("baby-") + kColours[colour];
    for (int m = 0; m < 3; ++m) {
      Mood mood = static_cast<Mood>(m);
      pics.push_back(hudPicture("images/Interface/babies/" + names[colour] + "-" + kMoods[m] + ".tif", 60, 48,
                                [fur, mood](Canvas& c, const Palette& p) { portrait(c, p, p[fur], mood); }));
    }
  }
  pics.push_back(hudPicture("images/Interface/NewBabyDial.tif", kFrameW, kFrameH, dialFrame));
  pics.push_back(hudPicture("images/Interface/heart.tif", 180, 160,
                            [](Canvas& c, const Palette& p) { heart(c, p, 90, 80, 172, 152, 8, false); }));
  pics.push_back(hudPicture("images/Interface/noheart.tif", 180, 160,
                            [](Canvas& c, const Palette& p) { heart(c, p, 90, 80, 172, 152, 8, true); }));
  pics.push_back(Picture{"images/Interface/HeartGone.tif", Grid::strip(8, 80, 84),
                         [](Canvas& c, int cell, const Palette& p) { heartBreaking(c, p, cell); }});
  pics.push_back(hudPicture("images/Interface/starving.tif", 100, 100, starving));
}
