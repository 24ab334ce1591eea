// screen_scenes_intro.cpp -- the intro's twelve scenes: the peaks, the theft, the hungry babies, the plan.
#include <cmath>

#include "screens/screen_scenery.h"
#include "screens/screen_scenes.h"

namespace screens {
namespace {

// The caption covers the picture from y 450 down: what matters stands above it.
constexpr double kGround = 440;

// The great peak rising out of the clouds, a red glow in its cave.
void scene1(Draw& d, Rng& rng) {
  cairo_t* cr = d.cr;
  fillVertical(d, 0, 0, 800, 600, hex(0x3f7fd0), hex(0xd8ecff));
  glow(d, 660, 80, 170, hex(0xfff6d0, 0.7));
  disc(d, 660, 80, 34, hex(0xfffbe8));
  mountainRange(d, rng, 800, 380, 220, 600, 6, hex(0x8aa4cc), hex(0xeef4ff));
  cloudBank(d, rng, 330, 90, hex(0xf4f8ff));
  lonePeak(d, 400, 70, 120, 700, 600, hex(0x5a6f9c), d["snow"]);
  // The cave in the peak's flank, and the crystal inside it.
  cairo_save(cr);
  cairo_translate(cr, 405, 330);
  cairo_scale(cr, 70, 55);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_line_to(cr, 1, 0.6);
  cairo_line_to(cr, -1, 0.6);
  cairo_close_path(cr);
  cairo_restore(cr);
  setColour(d, hex(0x1a1020));
  cairo_fill(cr);
  drawCrystal(d, 405, 360, 80, 1.0);
  cloudBank(d, rng, 440, 60, hex(0xf8fbff));
  for (int i = 0; i < 4; ++i) {
    double x = 90 + i * 200 + rng.range(-30, 30), y = 250 + rng.range(-60, 40);
    cairo_move_to(cr, x - 12, y);
    cairo_curve_to(cr, x - 6, y - 6, x - 2, y - 6, x, y);
    cairo_curve_to(cr, x + 2, y - 6, x + 6, y - 6, x + 12, y);
    strokePath(d, withAlpha(d["ink"], 0.7), 2.5);
  }
}

// The frostmaw at home, the Sanguinite and its frost-moss behind her.
void scene2(Draw& d, Rng& rng) {
  cave(d, rng, hex(0x4a5a88), 200, 300, hex(0xff5060), kGround);
  drawCrystal(d, 200, kGround + 10, 210, 1.0);
  for (int i = 0; i < 7; ++i) drawMoss(d, 40 + i * 115 + rng.range(-20, 20), kGround + 18 + rng.range(0, 20), 55, false);
  drawFrostmaw(d, mom(540, kGround + 14, 1.55, -1, Arms::Down, Face::Smile));
}

// Babies munching frost-moss, the larder full, the grown-ups nodding off.
void scene3(Draw& d, Rng& rng) {
  cave(d, rng, hex(0x4a5480), 400, 200, hex(0xffc080), kGround);
  larder(d, rng, 30, 60, 290, 300, 1.0);
  sleeper(d, 620, kGround + 20, 0.85);
  sleeper(d, 745, kGround + 28, 0.75);
  const Mood moods[6] = {Mood::Full, Mood::Hungry, Mood::Happy, Mood::Full, Mood::Cheering, Mood::Happy};
  for (int i = 0; i < 6; ++i) {
    double x = 80 + i * 82, y = kGround + 8 + (i % 2) * 10;
    drawMoss(d, x - 30, y + 4, 34, false);
    drawBaby(d, baby(x, y, 1.0, i, moods[i]));
    // An armful held up to the mouth.
    drawMoss(d, x + 20, y - 14, 30, false);
  }
}

// Night: everyone asleep but one mother.
void scene4(Draw& d, Rng& rng) {
  peaks(d, rng, Sky::Night, kGround - 20);
  disc(d, 640, 100, 40, hex(0xf6f2dc));
  glow(d, 640, 100, 140, hex(0xf6f2dc, 0.3));
  sleeper(d, 110, kGround - 10, 0.6);
  sleeper(d, 700, kGround - 6, 0.62);
  glow(d, 400, kGround - 120, 230, hex(0xcfe6ff, 0.35));
  Frostmaw f = mom(400, kGround + 20, 1.35, 1, Arms::Down, Face::Smile);
  f.pouchFull = true;
  drawFrostmaw(d, f);
  const double xs[3] = {250, 560, 610};
  const int colours[3] = {1, 2, 4};
  for (int i = 0; i < 3; ++i) drawBaby(d, baby(xs[i], kGround + 30, 0.8, colours[i], Mood::Sleeping, i ? -1 : 1));
  snowfall(d, rng, 800, 600, 60, 2);
}

// The lowlanders climb, making a racket; their city's lamps glimmer far below.
void scene5(Draw& d, Rng& rng) {
  cairo_t* cr = d.cr;
  peaks(d, rng, Sky::Dusk, 300);
  // The path up the slope.
  cairo_move_to(cr, -20, 500);
  cairo_curve_to(cr, 200, 420, 420, 380, 820, 180);
  cairo_line_to(cr, 820, 230);
  cairo_curve_to(cr, 420, 430, 200, 470, -20, 560);
  cairo_close_path(cr);
  setColour(d, hex(0xe8e0ec));
  cairo_fill(cr);
  const Kind kinds[6] = {Kind::Plugger, Kind::Flamer, Kind::Forker, Kind::Lumberjack, Kind::Miner, Kind::Coolforker};
  for (int i = 0; i < 6; ++i) {
    double x = 60 + i * 100;
    drawThief(d, thief(kinds[i], x, 470 - i * 40, 0.72, 1, Carry::Tool, Look::Grin, i % 2 == 0));
  }
  centredText(d, "CLANK!", comic(d, 34, hex(0xffd23a)), 330, 170);
  centredText(d, "BANG!", comic(d, 30, hex(0xff8a3a)), 110, 250);
  centredText(d, "Hup! Hup!", comic(d, 24, hex(0xffffff)), 560, 90);
  // What they have in mind: the crystal, outshining their lamps.
  cairo_arc(cr, 740, 70, 46, 0, 2 * M_PI);
  fillAndStroke(d, {1, 1, 1, 0.95}, d["ink"], 3);
  for (int i = 0; i < 3; ++i) {
    cairo_arc(cr, 700 - i * 16, 130 + i * 14, 8 - i * 2, 0, 2 * M_PI);
    fillAndStroke(d, {1, 1, 1, 0.95}, d["ink"], 2);
  }
  drawCrystal(d, 740, 98, 50, 0.6);
}

// The crystal dug out and carried off; the frost-moss withers.
void scene6(Draw& d, Rng& rng) {
  cairo_t* cr = d.cr;
  peaks(d, rng, Sky::Grey, kGround - 20);
  cairo_save(cr);
  cairo_translate(cr, 150, kGround - 10);
  cairo_scale(cr, 120, 70);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
  setColour(d, hex(0x2a2228));
  cairo_fill(cr);
  for (int i = 0; i < 9; ++i) {
    double a = M_PI + rng.range(0.2, 2.9);
    double r = rng.range(20, 60);
    disc(d, 150 + std::cos(a) * 130, kGround - 30 + std::sin(a) * r, rng.range(5, 12), hex(0x6a6470));
  }
  drawThief(d, thief(Kind::Miner, 210, kGround + 10, 1.0, -1, Carry::Tool, Look::Grin, true));
  drawThief(d, thief(Kind::Lumberjack, 470, kGround + 20, 0.95, 1, Carry::Crystal, Look::Grin, true));
  drawThief(d, thief(Kind::Forker, 640, kGround + 14, 0.95, 1, Carry::Tool, Look::Grin, false));
  for (int i = 0; i < 6; ++i) drawMoss(d, 40 + i * 140 + rng.range(-20, 20), kGround + 40, 60, true);
}

// The larder raided: crumbs, licked jars, a sack on a shoulder.
void scene7(Draw& d, Rng& rng) {
  cave(d, rng, hex(0x4a5480), 400, 220, hex(0xffc080), kGround);
  larder(d, rng, 60, 60, 680, 280, 0.12);
  drawThief(d, thief(Kind::Forker, 170, kGround + 20, 0.95, 1, Carry::Jar, Look::Munching, false));
  drawThief(d, thief(Kind::Coolforker, 360, kGround + 20, 0.95, 1, Carry::Jar, Look::Munching, false));
  drawThief(d, thief(Kind::Lumberjack, 560, kGround + 24, 1.0, 1, Carry::Sack, Look::Grin, true));
  drawThief(d, thief(Kind::Flamer, 720, kGround + 24, 0.85, -1, Carry::Tool, Look::Munching, false));
  for (int i = 0; i < 5; ++i) drawJar(d, 80 + i * 160 + rng.range(-20, 20), kGround + 46, 30, true);
  centredText(d, "Slurp!", comic(d, 30, hex(0x7fe0c0)), 270, 130);
  centredText(d, "Mmmf!", comic(d, 26, hex(0xffffff)), 470, 100);
}

// Breakfast time, and no breakfast; footprints lead down the mountain.
void scene8(Draw& d, Rng& rng) {
  cairo_t* cr = d.cr;
  cave(d, rng, hex(0x4a5480), 700, 260, hex(0xe0f0ff), kGround);
  cairo_save(cr);
  cairo_translate(cr, 700, kGround);
  cairo_scale(cr, 90, 200);
  cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
  d.canvas.fill(Paint::linear(0, kGround - 200, 0, kGround, {{0, hex(0xb3d9ff)}, {1, hex(0xfafcff)}}));
  larder(d, rng, 40, 70, 300, 270, 0.0);
  footprints(d, 330, kGround + 40, 680, kGround - 6, 14);
  for (int i = 0; i < 6; ++i) {
    double x = 90 + i * 85 + (i % 2) * 10, y = kGround + 24 + (i % 3) * 12;
    drawBaby(d, baby(x, y, 0.95, i, Mood::Crying, i < 3 ? 1 : -1));
  }
  drawJar(d, 560, kGround + 60, 40, true);
  centredText(d, "Waaah!", comic(d, 34, hex(0xffffff)), 300, 380);
}

// Lost babies in three places: a cavern, a mine and the city.
void scene9(Draw& d, Rng& rng) {
  cairo_t* cr = d.cr;
  fillVertical(d, 0, 0, 800, 600, hex(0x1a2040), hex(0x3a4a78));
  snowfall(d, rng, 800, 600, 80, 2);
  const double px[3] = {20, 280, 540};
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    d.canvas.roundedRect(px[i], 30, 240, 400, 14);
    cairo_clip(cr);
    cairo_translate(cr, px[i] - 146, 30);
    cairo_scale(cr, 0.667, 0.667);
    Rng inner(190 + i);
    if (i == 0) cave(d, inner, hex(0x5a4a90), 400, 300, hex(0x80c0ff), 470);
    if (i == 1) mine(d, inner, 470);
    if (i == 2) city(d, inner, 470, true);
    cairo_restore(cr);
    panel(d, px[i], 30, 240, 400, i + 1);
  }
  drawThief(d, thief(Kind::Lumberjack, 140, 352, 0.62, -1, Carry::Sack, Look::Munching, false));
  drawBaby(d, baby(90, 360, 0.9, 0, Mood::Crying));
  drawBaby(d, baby(185, 370, 0.8, 3, Mood::Hungry, -1));
  drawThief(d, thief(Kind::Plugger, 400, 370, 0.7, 1, Carry::Tool, Look::Munching, false));
  drawBaby(d, baby(330, 370, 0.8, 1, Mood::Crying));
  drawBaby(d, baby(480, 372, 0.8, 4, Mood::Hungry, -1));
  drawThief(d, thief(Kind::Coolforker, 630, 370, 0.72, 1, Carry::Jar, Look::Munching, true));
  drawBaby(d, baby(720, 372, 0.85, 5, Mood::Crying, -1));
  centredText(d, "Caverns", comic(d, 26, hex(0xffffff)), 140, 66);
  centredText(d, "Mines", comic(d, 26, hex(0xffffff)), 400, 66);
  centredText(d, "The City", comic(d, 26, hex(0xffffff)), 660, 66);
}

// Strokes the current path as the dashed white line of a thrown thief's flight.
void dottedFlight(Draw& d, double dash, double gap, double width) {
  const double pattern[2] = {dash, gap};
  cairo_set_dash(d.cr, pattern, 2, 0);
  setColour(d, {1, 1, 1, 0.95});
  cairo_set_line_width(d.cr, width);
  cairo_stroke(d.cr);
  cairo_set_dash(d.cr, nullptr, 0, 0);
}

// The idea: thieves are full of dinner, and babies are not fussy.
void scene10(Draw& d, Rng& rng) {
  cairo_t* cr = d.cr;
  peaks(d, rng, Sky::Day, kGround - 10);
  drawFrostmaw(d, mom(250, kGround + 24, 1.35, 1, Arms::Up, Face::Happy));
  // The thief held high, kicking.
  cairo_save(cr);
  cairo_translate(cr, 250, kGround + 24 - 318);
  cairo_rotate(cr, -M_PI / 2);
  drawThief(d, thief(Kind::Forker, 0, 85, 1.0, 1, Carry::Tool, Look::Scared, true));
  cairo_restore(cr);
  // Where he is going: the dotted arc to the open mouth.
  cairo_move_to(cr, 330, 130);
  cairo_curve_to(cr, 480, 40, 590, 120, 610, 300);
  dottedFlight(d, 14, 10, 6);
  cairo_move_to(cr, 596, 290);
  cairo_line_to(cr, 626, 290);
  cairo_line_to(cr, 612, 318);
  cairo_close_path(cr);
  setColour(d, {1, 1, 1, 0.95});
  cairo_fill(cr);
  drawBaby(d, baby(620, kGround + 30, 1.9, 3, Mood::Hungry, -1));
  centredText(d, "Yum?", comic(d, 30, hex(0xffe14a)), 720, 300);
}

// How it is done: grab (and hop while carrying), roar, throw aimed down at a baby, feed; with the keys.
void scene11(Draw& d, Rng& rng) {
  cairo_t* cr = d.cr;
  fillVertical(d, 0, 0, 800, 600, hex(0x1f3466), hex(0x5a80c0));
  snowfall(d, rng, 800, 600, 70, 2);
  struct Box {
    double x, y;
  };
  const Box boxes[4] = {{30, 26}, {410, 26}, {30, 240}, {410, 240}};
  const double w = 360, h = 196;
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    d.canvas.roundedRect(boxes[i].x, boxes[i].y, w, h, 14);
    cairo_clip(cr);
    Rng inner(210 + i);
    cairo_translate(cr, boxes[i].x, boxes[i].y);
    fillVertical(d, 0, 0, w, h, hex(0x5a9ae0), hex(0xdcecff));
    snowGround(d, inner, w, h - 40, h, d["snow"], d["snow-shade"]);
    switch (i) {
      case 0:
        drawThief(d, thief(Kind::Forker, 180, h - 30, 0.42, 1, Carry::Tool, Look::Scared, false));
        drawFrostmaw(d, mom(180, 118, 0.36, 1, Arms::Up, Face::Open));
        motionLines(d, 130, 80, 34, M_PI / 2, 3);
        motionLines(d, 232, 80, 34, M_PI / 2, 3);
        keyCap(d, "CAPS LOCK", 14, h - 24, 28, true);
        centredText(d, "to walk", comic(d, 17, hex(0xffffff)), 175, h - 25);
        break;
      case 1:
        drawFrostmaw(d, mom(100, h - 26, 0.6, 1, Arms::Up, Face::Roar));
        drawThief(d, thief(Kind::Lumberjack, 270, h - 26, 0.55, -1, Carry::Tool, Look::Scared, false));
        stunStars(d, 268, h - 140, 26);
        keyCap(d, "RETURN", 236, 24, 28);
        for (int k = 0; k < 3; ++k) {
          cairo_arc(cr, 150, h - 110, 30 + k * 16, -0.5, 0.5);
          strokePath(d, {1, 1, 1, 0.9}, 4);
        }
        break;
      case 2: {
        // Up in the air, the thief thrown down and forward lands on the baby.
        drawFrostmaw(d, mom(70, 112, 0.34, 1, Arms::Up, Face::Open));
        cairo_move_to(cr, 104, 66);
        cairo_curve_to(cr, 170, 60, 230, 90, 266, h - 70);
        dottedFlight(d, 10, 8, 4);
        cairo_save(cr);
        cairo_translate(cr, 190, 86);
        cairo_rotate(cr, M_PI * 0.6);
        drawThief(d, thief(Kind::Flamer, 0, 40, 0.36, 1, Carry::Tool, Look::Scared, true));
        cairo_restore(cr);
        drawBaby(d, baby(290, h - 30, 0.8, 2, Mood::Hungry, -1));
        const double plus = keyCap(d, "\u2193", 14, h - 24, 28, true);
        centredText(d, "+", comic(d, 20, hex(0xffffff)), plus + 9, h - 25);
        keyCap(d, "\u2192", plus + 18, h - 24, 28, true);
        break;
      }
      case 3:
        drawBaby(d, baby(110, h - 26, 1.1, 4, Mood::Full));
        drawCrystal(d, 280, h - 30, 90, 1.0);
        cairo_move_to(cr, 160, h - 70);
        cairo_line_to(cr, 215, h - 70);
        strokePath(d, {1, 1, 1, 0.95}, 8);
        cairo_move_to(cr, 215, h - 86);
        cairo_line_to(cr, 238, h - 70);
        cairo_line_to(cr, 215, h - 54);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    }
    cairo_restore(cr);
    panel(d, boxes[i].x, boxes[i].y, w, h, i + 1);
  }
  const char* words[4] = {"Land on them!", "ROAR!", "Throw down!", "Full? To the crystal!"};
  for (int i = 0; i < 4; ++i) centredText(d, words[i], comic(d, 22, hex(0xffe14a)), boxes[i].x + w / 2 + 16, boxes[i].y + 24);
}

// Off she goes, down toward the caverns, the mines and the city.
void scene12(Draw& d, Rng& rng) {
  cairo_t* cr = d.cr;
  peaks(d, rng, Sky::Dusk, 330);
  skyline(d, rng, 470, 800, 420, 0.35, false, true);
  skyline(d, rng, 450, 800, 432, 0.3, false, false);
  cairo_rectangle(cr, 440, 430, 360, 12);
  setColour(d, hex(0x8a8494));
  cairo_fill(cr);
  // The ridge she stands on.
  cairo_move_to(cr, -10, 600);
  cairo_line_to(cr, -10, 420);
  cairo_curve_to(cr, 150, 400, 300, 410, 420, 470);
  cairo_line_to(cr, 520, 600);
  cairo_close_path(cr);
  fillAndStroke(d, d["snow"], withAlpha(d["ink"], 0.5), 2);
  drawFrostmaw(d, mom(210, 428, 1.4, 1, Arms::Down, Face::Determined));
  // A signpost pointing the way.
  cairo_rectangle(cr, 380, 330, 10, 120);
  setColour(d, hex(0x6a4a2a));
  cairo_fill(cr);
  cairo_move_to(cr, 330, 330);
  cairo_line_to(cr, 470, 330);
  cairo_line_to(cr, 492, 352);
  cairo_line_to(cr, 470, 374);
  cairo_line_to(cr, 330, 374);
  cairo_close_path(cr);
  fillAndStroke(d, hex(0x9a6a3a), d["ink"], 3);
  centredText(d, "Babies", comic(d, 22, hex(0xffffff)), 405, 352);
}

}  // namespace

void drawIntroScene(Draw& d, int k) {
  using Scene = void (*)(Draw&, Rng&);
  const Scene scenes[] = {scene1, scene2, scene3, scene4, scene5, scene6, scene7, scene8, scene9, scene10, scene11, scene12};
  Rng rng(10 + k);  // each scene's own scatter, seeded by its number
  scenes[k - 1](d, rng);
  vignette(d, 0.35);
}

}  // namespace screens
