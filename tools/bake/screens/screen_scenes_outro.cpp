// screen_scenes_outro.cpp -- the outro's nine scenes: full bellies, the crystal home, spring, the feast.
#include <cmath>

#include "screens/screen_scenery.h"
#include "screens/screen_scenes.h"

namespace screens {
namespace {

constexpr double kGround = 440;

// Green slime dripping from a thief the babies spat out.
void slime(Draw& d, Rng& rng, double x, double y, double w, double h) {
  cairo_t* cr = d.cr;
  for (int i = 0; i < 5; ++i) {
    double sx = x + rng.range(-w / 2, w / 2), sy = y - rng.range(0, h);
    double r = rng.range(4, 9);
    cairo_arc(cr, sx, sy, r, 0, 2 * M_PI);
    cairo_move_to(cr, sx - r * 0.6, sy);
    cairo_line_to(cr, sx, sy + r * 2.6);
    cairo_line_to(cr, sx + r * 0.6, sy);
    setColour(d, hex(0x8ce05a, 0.85));
    cairo_fill(cr);
  }
}

// The last baby burps, the thieves pop out sorry.
void scene1(Draw& d, Rng& rng) {
  city(d, rng, kGround - 10, true);
  drawFrostmaw(d, mom(400, kGround + 20, 1.3, 1, Arms::Hug, Face::Happy));
  const double xs[6] = {90, 190, 290, 520, 620, 720};
  for (int i = 0; i < 6; ++i) drawBaby(d, baby(xs[i], kGround + 36 + (i % 2) * 6, 0.95, i, Mood::Full, i < 3 ? 1 : -1));
  centredText(d, "BURP!", comic(d, 36, hex(0xffe14a)), 610, 330);
  drawThief(d, thief(Kind::Plugger, 60, kGround - 8, 0.62, 1, Carry::Tool, Look::Sorry, false));
  slime(d, rng, 60, kGround - 100, 30, 40);
  drawThief(d, thief(Kind::Coolforker, 745, kGround - 8, 0.62, -1, Carry::Tool, Look::Sorry, false));
  slime(d, rng, 745, kGround - 104, 30, 40);
  centredText(d, "Sorry...", comic(d, 20, hex(0xffffff)), 90, 290);
}

// The crystal hauled back uphill on a sledge.
void scene2(Draw& d, Rng& rng) {
  cairo_t* cr = d.cr;
  peaks(d, rng, Sky::Day, 320);
  // A steep snowy slope rising to the right.
  cairo_move_to(cr, -10, 600);
  cairo_line_to(cr, -10, 520);
  cairo_line_to(cr, 810, 300);
  cairo_line_to(cr, 810, 600);
  cairo_close_path(cr);
  fillAndStroke(d, d["snow"], withAlpha(d["ink"], 0.4), 2);
  const double slope = -220.0 / 820.0;
  auto groundAt = [&](double x) { return 520 + (x + 10) * slope; };
  cairo_save(cr);
  cairo_translate(cr, 200, groundAt(200));
  cairo_rotate(cr, std::atan(slope));
  d.canvas.roundedRect(-90, -20, 180, 18, 8);
  fillAndStroke(d, hex(0x8a5a2a), d["ink"], 3);
  drawCrystal(d, 0, -18, 170, 1.0);
  cairo_restore(cr);
  cairo_move_to(cr, 280, groundAt(280) - 14);
  cairo_line_to(cr, 640, groundAt(640) - 90);
  strokePath(d, hex(0x6a4a2a), 4);
  const Kind pullers[4] = {Kind::Miner, Kind::Lumberjack, Kind::Flamer, Kind::Forker};
  for (int i = 0; i < 4; ++i) {
    double x = 360 + i * 100;
    drawThief(d, thief(pullers[i], x, groundAt(x) + 6, 0.7, 1, Carry::Tool, Look::Sorry, true));
    cairo_move_to(cr, x - 22, groundAt(x) - 150);
    cairo_curve_to(cr, x - 28, groundAt(x) - 140, x - 24, groundAt(x) - 132, x - 20, groundAt(x) - 140);
    setColour(d, hex(0x9fd8ff));
    cairo_fill(cr);
  }
  centredText(d, "Heave!", comic(d, 28, hex(0xffffff)), 520, 160);
  centredText(d, "Ho!", comic(d, 28, hex(0xffffff)), 660, 120);
  snowfall(d, rng, 800, 600, 90, 2.4);
}

// Home again: the crystal blazes and the frost-moss springs up.
void scene3(Draw& d, Rng& rng) {
  cave(d, rng, hex(0x4a5a88), 400, 280, hex(0xff4050), kGround);
  drawCrystal(d, 400, kGround + 6, 260, 1.0);
  for (int i = 0; i < 12; ++i) {
    double x = 30 + i * 68 + rng.range(-14, 14);
    if (std::fabs(x - 400) < 110) continue;
    drawMoss(d, x, kGround + 30 + rng.range(0, 20), rng.range(50, 80), false);
  }
  for (int i = 0; i < 18; ++i) sparkle(d, rng.range(40, 760), rng.range(40, 400), rng.range(6, 14), {1, 1, 1, 0.9});
  drawBaby(d, baby(150, kGround + 40, 0.95, 1, Mood::Cheering));
  drawBaby(d, baby(650, kGround + 40, 0.95, 3, Mood::Cheering, -1));
}

// The larder full to the roof, a new cellar, new shelves, and a flamer kept outside.
void scene4(Draw& d, Rng& rng) {
  cairo_t* cr = d.cr;
  cave(d, rng, hex(0x4a5480), 400, 200, hex(0xffc080), kGround);
  larder(d, rng, 30, 30, 470, 330, 1.0);
  // The cellar hole, and the miner digging it.
  ellipsePath(d, 600, kGround + 40, 80, 22);
  setColour(d, hex(0x140c10));
  cairo_fill(cr);
  drawThief(d, thief(Kind::Miner, 640, kGround + 36, 0.85, -1, Carry::Tool, Look::Grin, false));
  drawThief(d, thief(Kind::Lumberjack, 530, kGround + 30, 0.85, -1, Carry::Tool, Look::Grin, false));
  // Far off in the cave's mouth, a flamer with a sign.
  ellipsePath(d, 745, 150, 50, 90);
  setColour(d, hex(0xcfe4ff));
  cairo_fill(cr);
  drawThief(d, thief(Kind::Flamer, 745, 232, 0.4, -1, Carry::Tool, Look::Sorry, false));
  cairo_rectangle(cr, 600, 190, 4, 50);
  setColour(d, hex(0x6a4a2a));
  cairo_fill(cr);
  d.canvas.roundedRect(560, 160, 84, 36, 6);
  fillAndStroke(d, hex(0xfff4d8), d["ink"], 2.5);
  TextStyle sign = textStyle(d, 14, hex(0xc0202a));
  sign.outlineWidth = 0;
  sign.wrapWidth = 80;
  centredText(d, "NO FLAMES", sign, 602, 178);
}

// Spring: the grown-ups wake and the babies all talk at once.
void scene5(Draw& d, Rng& rng) {
  peaks(d, rng, Sky::Spring, kGround - 20);
  for (int i = 0; i < 14; ++i) {
    double x = rng.range(20, 780), y = kGround + rng.range(0, 40);
    disc(d, x, y, 5, i % 2 ? hex(0xffd0e8) : hex(0xfff6a0));
  }
  drawFrostmaw(d, mom(110, kGround + 10, 1.0, 1, Arms::Up, Face::Open));
  drawFrostmaw(d, mom(690, kGround + 10, 1.0, -1, Arms::Up, Face::Open));
  centredText(d, "Yaaawn!", comic(d, 26, hex(0xffffff)), 110, 170);
  centredText(d, "Anything happen?", comic(d, 20, hex(0xffffff)), 660, 170);
  const char* words[6] = {"She ROARED!", "...a plunger!", "...the mines!", "...and then!", "SO hungry!", "...slime!"};
  for (int i = 0; i < 6; ++i) {
    double x = 240 + i * 64, y = kGround + 26 + (i % 2) * 10;
    drawBaby(d, baby(x, y, 0.85, i, Mood::Cheering, i < 3 ? 1 : -1));
    double bx = i < 3 ? 170 + i * 40 : 300 + i * 40;
    talk(d, bx, 190 + (i % 3) * 62, 150, 44, x, y - 70, words[i], 16);
  }
}

// A feast for Mom, who falls asleep over her pie.
void scene6(Draw& d, Rng& rng) {
  cairo_t* cr = d.cr;
  cave(d, rng, hex(0x5a5080), 400, 160, hex(0xffc070), kGround);
  for (int i = 0; i < 5; ++i) {
    cairo_move_to(cr, 60 + i * 170, 20);
    cairo_curve_to(cr, 100 + i * 170, 60, 140 + i * 170, 60, 180 + i * 170, 20);
    strokePath(d, i % 2 ? hex(0xff5a6a) : hex(0xffd23a), 5);
  }
  drawFrostmaw(d, mom(650, kGround - 10, 1.2, -1, Arms::Hug, Face::Sleep));
  zzz(d, 560, 150, 30);
  // Babies sitting behind the table, then the table and its pies.
  for (int i = 0; i < 6; ++i) drawBaby(d, baby(82 + i * 88, kGround - 58, 0.9, i, i % 2 ? Mood::Full : Mood::Cheering));
  d.canvas.roundedRect(40, kGround - 60, 520, 30, 8);
  fillAndStroke(d, hex(0x9a6a3a), d["ink"], 3);
  for (int i = 0; i < 4; ++i) {
    double x = 100 + i * 130, y = kGround - 62;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 44, 16);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    fillAndStroke(d, hex(0xe0a050), d["ink"], 2.5);
    glow(d, x, y - 8, 26, hex(0x80ffd8, 0.5));
  }
  // The farmer who owes them a dinner stands back at the edge, out of the babies' way.
  drawThief(d, thief(Kind::Forker, 772, kGround + 10, 0.7, -1, Carry::Tool, Look::Sorry, false));
}

// The story told again, a little bigger each year.
void scene7(Draw& d, Rng& rng) {
  cairo_t* cr = d.cr;
  cave(d, rng, hex(0x3a4470), 400, 300, hex(0xff6050), kGround);
  // A wall painting: Mom huge, a thief tiny.
  cairo_save(cr);
  cairo_translate(cr, 150, 60);
  d.canvas.roundedRect(0, 0, 220, 170, 12);
  setColour(d, hex(0xe8d8c0, 0.25));
  cairo_fill(cr);
  drawFrostmaw(d, mom(80, 160, 0.7, 1, Arms::Up, Face::Roar));
  drawThief(d, thief(Kind::Forker, 180, 160, 0.3, -1, Carry::Tool, Look::Scared, false));
  cairo_restore(cr);
  drawCrystal(d, 420, kGround + 30, 80, 0.9);
  drawFrostmaw(d, mom(640, kGround + 20, 1.2, -1, Arms::Hug, Face::Happy));
  drawBaby(d, baby(300, kGround + 40, 1.0, 4, Mood::Cheering));
  const double xs[4] = {140, 210, 520, 580};
  for (int i = 0; i < 4; ++i) drawBaby(d, baby(xs[i], kGround + 46, 0.8, i < 2 ? i : i + 1, Mood::Happy, xs[i] < 300 ? 1 : -1));
  talk(d, 220, 300, 170, 44, 300, kGround - 40, "THIS big!", 20);
}

// The peaks at peace under the aurora, the crystal shining on the summit.
void scene8(Draw& d, Rng& rng) {
  peaks(d, rng, Sky::Night, 470);
  lonePeak(d, 400, 300, 200, 600, 600, hex(0x34406c), hex(0xd8e4f8));
  drawCrystal(d, 400, 312, 90, 1.0);
  drawFrostmaw(d, mom(560, 520, 0.45, -1, Arms::Down, Face::Smile));
  for (int i = 0; i < 6; ++i) drawBaby(d, baby(600 + i * 26, 524, 0.35, i, Mood::Happy, -1));
}

// The end: Mom and the babies wave goodbye.
void scene9(Draw& d, Rng& rng) {
  peaks(d, rng, Sky::Day, 440);
  drawCrystal(d, 110, 470, 130, 1.0);
  Frostmaw f = mom(400, 540, 1.35, 1, Arms::Wave, Face::Happy);
  f.pouchFull = true;
  drawFrostmaw(d, f);
  const double xs[6] = {210, 280, 520, 590, 660, 730};
  for (int i = 0; i < 6; ++i) drawBaby(d, baby(xs[i], 560, 1.0, i, Mood::Cheering, i < 2 ? 1 : -1));
  TextStyle t = comic(d, 96, hex(0xffffff));
  frostyText(d, "The End", t, 400, 110, hex(0xffffff), hex(0x8fd0ff));
  centredText(d, "Thanks for playing!", comic(d, 30, hex(0xffe14a)), 400, 190);
  snowfall(d, rng, 800, 600, 90, 2.6);
}

}  // namespace

void drawOutroScene(Draw& d, int k) {
  using Scene = void (*)(Draw&, Rng&);
  const Scene scenes[] = {scene1, scene2, scene3, scene4, scene5, scene6, scene7, scene8, scene9};
  Rng rng(30 + k);  // each scene's own scatter, seeded by its number
  scenes[k - 1](d, rng);
  vignette(d, 0.35);
}

}  // namespace screens
