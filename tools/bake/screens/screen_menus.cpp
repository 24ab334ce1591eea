// screen_menus.cpp -- the title, its buttons, the pause, death and starvation panels, arrows and stage select.
#include <cmath>
#include <string>

#include "screens/screen_figures.h"
#include "screens/screen_paint.h"
#include "screens/screen_pictures.h"
#include "screens/screen_scenery.h"

namespace screens {
namespace {

// Sizes, from where the screens draw each picture:
// buttons at half scale centred at (266, 520) and (533, 520): 180 x 60 on screen, with the menu baby
// standing 65 pixels left of the chosen one's centre (its sheet cell centred at (201 | 468, 480));
// pause and death panels at scale 0.75 from (250, 150): 300 x 300 on screen, centred on the view, the
// pause picture wider by its key card, which reaches to 10 pixels from the screen's right edge;
// the starvation panel at scale 0.75 centred on (400, 300): 360 x 330 on screen;
// arrows at scale 0.5, turned 270 degrees: 40 x 32 on screen, drawn pointing up;
// stage labels from (30 | 415, 100 | 243 | 387), 385 and 143 pixels apart, clear of the exit at (638, 510).
constexpr int kButtonW = 360, kButtonH = 120;
// The menu baby on the button's picture: its round body, and a few pixels of room around it.
constexpr double kBabyX = 44, kBabyY = 51, kBabyRX = 90, kBabyRY = 99;
constexpr int kPanelW = 400, kPanelH = 400;
constexpr int kPauseW = 720;
constexpr int kStarveW = 480, kStarveH = 440;
constexpr int kArrowW = 64, kArrowH = 80;
constexpr int kLabelW = 360, kLabelH = 120;
constexpr int kExitW = 140, kExitH = 60;
constexpr int kLabelX[2] = {30, 415};
constexpr int kLabelY[3] = {100, 243, 387};
constexpr int kExitX = 638, kExitY = 510;
// Where the best time's text starts, inside a label (the screen writes it at label + this). The engine
// writes it at size 24, an 18-pixel em: "1666 :39", the widest time of a fresh save, inks from 2 to 93
// pixels right of that point and from 4 to 20 below it. Its dark box leaves a few pixels around that.
constexpr int kTimeX = 223, kTimeY = 78;
constexpr int kTimeBoxX = kTimeX - 4, kTimeBoxY = kTimeY - 1, kTimeBoxW = 104, kTimeBoxH = 27;

const Color kWhiteText = hex(0xffffff);
const Color kYellowText = hex(0xffe14a);


// The night sky of the peaks, shared by the title and the stage select.
void peaksBackdrop(Draw& d, Rng& rng, double groundY) {
  cairo_t* cr = d.cr;
  fillVertical(d, 0, 0, 800, 600, hex(0x0b1433), hex(0x5a7fb8));
  starField(d, rng, 800, 380, 140);
  // Aurora ribbons.
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, -20, 150 + i * 30);
    cairo_curve_to(cr, 200, 60 + i * 40, 500, 230 - i * 20, 820, 110 + i * 25);
    strokePath(d, i == 1 ? hex(0x7affc8, 0.12) : hex(0x60d0ff, 0.1), 36 - i * 8);
  }
  disc(d, 660, 90, 34, hex(0xf4f1e0));
  glow(d, 660, 90, 110, hex(0xf4f1e0, 0.25));
  mountainRange(d, rng, 800, groundY - 90, 200, 600, 5, hex(0x4a5d8a), hex(0xdfe8f8));
  mountainRange(d, rng, 800, groundY - 20, 150, 600, 4, hex(0x33446e), d["snow"]);
  snowGround(d, rng, 800, groundY, 600, d["snow"], d["snow-shade"]);
}

void titlePicture(Draw& d) {
  cairo_t* cr = d.cr;
  Rng rng(1);
  peaksBackdrop(d, rng, 470);
  pineTree(d, 40, 500, 150, hex(0x2f5a4a));
  pineTree(d, 765, 520, 170, hex(0x2f5a4a));
  drawCrystal(d, 110, 505, 150, 1.0);
  drawFrostmaw(d, mom(660, 578, 1.45, -1, Arms::Wave, Face::Smile));
  snowfall(d, rng, 800, 600, 120, 2.6);

  TextStyle t = textStyle(d, 118);
  frostyText(d, "Frostmaw", t, 400, 120, hex(0xffffff), hex(0x7fc4f2));
  // Snow on the letters and icicles hanging from them.
  Point size = d.canvas.measureText("Frostmaw", t);
  Rng ice(7);
  for (int i = 0; i < 16; ++i) {
    double x = 400 - size.x / 2 + 20 + i * (size.x - 40) / 15;
    double len = ice.range(10, 26);
    cairo_move_to(cr, x - 4, 166);
    cairo_line_to(cr, x + 4, 166);
    cairo_line_to(cr, x, 166 + len);
    cairo_close_path(cr);
    fillAndStroke(d, hex(0xdff3ff, 0.9), withAlpha(d["ink"], 0.6), 1.2);
  }
  centredText(d, "Feed the babies. Fear the roar.", textStyle(d, 22, hex(0xdff0ff)), 400, 205);
}

// The button's left end curves around the place where the menu baby stands when it is chosen, so the
// baby stands beside the board, not on it, and the other button shows the place waiting for it.
void button(Draw& d, const std::string& word) {
  cairo_t* cr = d.cr;
  const double x = 12, y = 22, w = kButtonW - 24, h = kButtonH - 34, radius = 26;
  icePanel(d, x, y, w, h, radius, hex(0x6fb6e8), hex(0x2d5f96));
  d.canvas.ellipse(kBabyX, kBabyY, kBabyRX, kBabyRY);
  d.canvas.erase();
  // The cut edge gets the board's own rim.
  cairo_save(cr);
  d.canvas.roundedRect(x, y, w, h, radius);
  d.canvas.clipPath();
  d.canvas.ellipse(kBabyX, kBabyY, kBabyRX, kBabyRY);
  iceRim(d);
  cairo_restore(cr);
  const double left = kBabyX + kBabyRX, right = x + w;
  centredText(d, word, fitText(d, word, textStyle(d, 50), right - left - 40, 60), (left + right) / 2, 64);
}

// A panel for a menu: heading, and its lines where the arrow points at them.
struct PanelLine {
  const char* text;
  double y;
};

void menuPanel(Draw& d, double w, double h, Color top, Color bottom, double textLeft, const PanelLine* lines,
               int count) {
  icePanel(d, 10, 16, w - 20, h - 30, 30, top, bottom);
  for (int i = 0; i < count; ++i) {
    TextStyle s = textStyle(d, 34);
    Point size = d.canvas.measureText(lines[i].text, s);
    centredText(d, lines[i].text, s, textLeft + size.x / 2, lines[i].y);
  }
}

// What the keys do, beside the pause menu: above all what a player cannot find out alone, that a
// carried thief makes the mother hop unless Caps Lock is on, and that a throw must be aimed down to
// reach a baby.
void keyCard(Draw& d, double x, double y, double w, double h) {
  cairo_t* cr = d.cr;
  d.canvas.roundedRect(x + 3, y + 6, w, h, 22);
  setColour(d, {0, 0, 0.05, 0.35});
  cairo_fill(cr);
  d.canvas.roundedRect(x, y, w, h, 22);
  d.canvas.fillAndOutline(Paint::linear(0, y, 0, y + h, {{0, hex(0x2d5f96)}, {1, hex(0x142a50)}}), d["ink"], 3);
  d.canvas.roundedRect(x + 4, y + 4, w - 8, h - 8, 19);
  strokePath(d, hex(0xbfe0ff, 0.6), 2);
  frostyText(d, "Keys", textStyle(d, 30), x + w / 2, y + 30, hex(0xffffff), hex(0xa8dcff));
  const double cap = 30, left = x + 18;
  const TextStyle words = textStyle(d, 19, hex(0xf2f8ff));
  auto say = [&](const char* text, double at, double rowY, const TextStyle& s) {
    const Point size = d.canvas.measureText(text, s);
    centredText(d, text, s, at + 8 + size.x / 2, rowY);
  };
  double row = y + 78;
  say("walk", keyCap(d, "\u2192", keyCap(d, "\u2190", left, row, cap) + 4, row, cap), row, words);
  row += 40;
  say("jump", keyCap(d, "SPACE", left, row, cap), row, words);
  row += 40;
  say("roar", keyCap(d, "RETURN", left, row, cap), row, words);
  row += 34;
  cairo_move_to(cr, x + 16, row);
  cairo_line_to(cr, x + w - 16, row);
  strokePath(d, hex(0xbfe0ff, 0.5), 2);
  row += 22;
  const TextStyle lead = textStyle(d, 19, hex(0xffe14a));
  say("With a thief you hop;", left - 8, row, lead);
  row += 36;
  say("walks", keyCap(d, "CAPS LOCK", left, row, cap, true), row, words);
  row += 40;
  say("in the air: throw", keyCap(d, "SPACE", left, row, cap), row, words);
  row += 40;
  const double plus = keyCap(d, "\u2193", left, row, cap, true);
  say("+", plus - 4, row, words);
  say("aims at a baby", keyCap(d, "\u2192", plus + 20, row, cap, true), row, words);
}

void pausePanel(Draw& d) {
  // Arrow at (275, 230 + 65k) on screen, panel at (250, 150) scaled 0.75: lines at 133, 220 and 307.
  const PanelLine lines[] = {{"Resume", 133.3}, {"Restart", 220}, {"Quit to Title", 306.7}};
  menuPanel(d, kPanelW, kPanelH, hex(0x7cc0ee), hex(0x27508a), 100, lines, 3);
  frostyText(d, "Paused", textStyle(d, 52), 200, 62, hex(0xffffff), hex(0xa8dcff));
  for (int i = 0; i < 3; ++i) snowflake(d, 70 + i * 130, 372, 9, hex(0xffffff, 0.5), 2);
  keyCard(d, kPanelW + 4, 16, kPauseW - kPanelW - 14, kPanelH - 30);
}

void deathPanel(Draw& d) {
  cairo_t* cr = d.cr;
  // Arrow at (275, 250 + 75k) on screen: lines at 160 and 260.
  const PanelLine lines[] = {{"Retry", 160}, {"Quit to Title", 260}};
  menuPanel(d, kPanelW, kPanelH, hex(0xb07aa0), hex(0x4a2040), 100, lines, 2);
  frostyText(d, "Knocked Out!", textStyle(d, 44), 200, 66, hex(0xffe0e0), hex(0xff7070));
  // Three broken hearts along the bottom.
  for (int i = 0; i < 3; ++i) {
    double x = 140 + i * 60, y = 335;
    cairo_move_to(cr, x, y + 14);
    cairo_curve_to(cr, x - 26, y - 4, x - 12, y - 22, x, y - 8);
    cairo_curve_to(cr, x + 12, y - 22, x + 26, y - 4, x, y + 14);
    fillAndStroke(d, hex(0xd8344a), d["ink"], 2.5);
    cairo_move_to(cr, x - 1, y - 8);
    cairo_line_to(cr, x + 4, y);
    cairo_line_to(cr, x - 3, y + 5);
    cairo_line_to(cr, x + 1, y + 13);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
  }
}

void starvePanel(Draw& d) {
  // Centred on (400, 300) at 0.75, so the panel's top-left is (220, 135); arrow at (250, 285 + 75k): lines at 227, 327.
  const PanelLine lines[] = {{"Retry", 226.7}, {"Quit to Title", 326.7}};
  menuPanel(d, kStarveW, kStarveH, hex(0x8fd0a0), hex(0x1f5a4a), 106, lines, 2);
  frostyText(d, "Oh no!", textStyle(d, 50), 240, 64, hex(0xffffff), hex(0xb0f0c0));
  centredText(d, "A baby went hungry.", textStyle(d, 28), 240, 130);
  drawBaby(d, baby(408, 404, 0.8, 2, Mood::Crying));
}

// Drawn pointing up: the screen turns it 270 degrees, which makes it point right at the text.
void arrow(Draw& d, Color colour) {
  cairo_t* cr = d.cr;
  const double w = kArrowW, h = kArrowH;
  auto shape = [&] {
    cairo_move_to(cr, w / 2, 4);
    cairo_line_to(cr, w - 4, h * 0.48);
    cairo_line_to(cr, w * 0.68, h * 0.48);
    cairo_line_to(cr, w * 0.68, h - 5);
    cairo_line_to(cr, w * 0.32, h - 5);
    cairo_line_to(cr, w * 0.32, h * 0.48);
    cairo_line_to(cr, 4, h * 0.48);
    cairo_close_path(cr);
  };
  shape();
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  d.canvas.fillAndOutline(Paint::linear(0, 0, w, 0,
                                        {{0, colour.lighter(0.5)}, {0.5, colour}, {1, mix(colour, Color(0, 0, 0.1), 0.35)}}),
                          d["ink"], 4);
  cairo_move_to(cr, w / 2 - 4, 16);
  cairo_line_to(cr, w * 0.2, h * 0.42);
  setColour(d, {1, 1, 1, 0.6});
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// A stage's place on the stage select: what shows while the stage is locked.
void lockedSlot(Draw& d, double x, double y) {
  cairo_t* cr = d.cr;
  d.canvas.roundedRect(x + 8, y + 8, kLabelW - 16, kLabelH - 16, 14);  // inside the label that covers it
  setColour(d, hex(0x1a2a4a, 0.55));
  cairo_fill_preserve(cr);
  setColour(d, hex(0xc8e0ff, 0.5));
  cairo_set_line_width(cr, 3);
  cairo_set_dash(cr, (const double[]){10, 8}, 2, 0);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  padlock(d, x + 70, y + kLabelH / 2 - 14, 56, hex(0xa8bcd8, 0.9));
  centredText(d, "Locked", textStyle(d, 30, hex(0xa8bcd8)), x + 210, y + kLabelH / 2);
}

void exitButton(Draw& d, double x, double y, bool lit) {
  Color top = lit ? hex(0xffe070) : hex(0x6c86b0);
  Color bottom = lit ? hex(0xd08a10) : hex(0x2f4670);
  d.canvas.roundedRect(x + 6, y + 8, kExitW - 12, kExitH - 14, 18);
  d.canvas.fillAndOutline(Paint::linear(0, y + 8, 0, y + kExitH - 6, {{0, top}, {1, bottom}}),
                          lit ? hex(0xffffff) : d["ink"], 3);
  centredText(d, "Exit", textStyle(d, 30, lit ? hex(0xffffff) : hex(0xc8d4e8)), x + kExitW / 2, y + kExitH / 2 + 1);
}

void stageSelectBackground(Draw& d) {
  Rng rng(2);
  fillVertical(d, 0, 0, 800, 600, hex(0x18244e), hex(0x7a9ccc));
  starField(d, rng, 800, 300, 90);
  mountainRange(d, rng, 800, 520, 260, 600, 6, hex(0x3d5282), hex(0xdce8fa));
  snowGround(d, rng, 800, 540, 600, d["snow"], d["snow-shade"]);
  snowfall(d, rng, 800, 600, 70, 2.2);
  frostyText(d, "Choose a Stage", textStyle(d, 50), 400, 50, hex(0xffffff), hex(0x8fd0ff));
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) lockedSlot(d, kLabelX[col], kLabelY[row]);
  exitButton(d, kExitX, kExitY, false);
}

void stageLabel(Draw& d, int stage, bool chosen) {
  cairo_t* cr = d.cr;
  Color text = chosen ? kYellowText : kWhiteText;
  if (chosen) {
    d.canvas.roundedRect(1, 1, kLabelW - 2, kLabelH - 2, 20);
    setColour(d, hex(0xffe14a));
    cairo_fill(cr);
  }
  d.canvas.roundedRect(4, 4, kLabelW - 8, kLabelH - 8, 17);
  d.canvas.fillAndOutline(Paint::linear(0, 0, 0, kLabelH, {{0, hex(0x5c9edb)}, {1, hex(0x1f4080)}}), d["ink"], 3);
  // The stage number on a round badge, a crystal red when chosen.
  cairo_arc(cr, 52, 48, 32, 0, 2 * M_PI);
  fillAndStroke(d, chosen ? hex(0xd8203a) : hex(0x2d4f86), chosen ? kYellowText : hex(0xdfefff), 4);
  centredText(d, std::to_string(stage), textStyle(d, 40, text), 52, 48);
  // The best time is written over the inset at (kTimeX, kTimeY) by the screen.
  d.canvas.roundedRect(kTimeBoxX, kTimeBoxY, kTimeBoxW, kTimeBoxH, 8);
  setColour(d, hex(0x0a1630, 0.55));
  cairo_fill(cr);
  TextStyle best = textStyle(d, 20, text);
  Point size = d.canvas.measureText("Best Time", best);
  const double bestY = kTimeBoxY + kTimeBoxH / 2.0;
  centredText(d, "Best Time", best, kTimeBoxX - 12 - size.x / 2, bestY);
  // The title between the label's top edge and "Best Time", with room above and below: long ones
  // take two lines at a size that still fits.
  const double titleTop = 8, titleBottom = bestY - size.y / 2 - 16;
  TextStyle title = textStyle(d, 24, text);
  title.wrapWidth = 250;
  title = fitText(d, levelTitleText(stage - 1), title, kLabelW, titleBottom - titleTop);
  centredText(d, levelTitleText(stage - 1), title, 222, (titleTop + titleBottom) / 2);
}

}  // namespace

void addMenuPictures(std::vector<Picture>& out) {
  out.push_back(screenPicture("images/title.jpg", 800, 600, titlePicture));
  out.push_back(screenPicture("images/new.tif", kButtonW, kButtonH, [](Draw& d) { button(d, "New"); }));
  out.push_back(screenPicture("images/load.tif", kButtonW, kButtonH, [](Draw& d) { button(d, "Load"); }));
  out.push_back(screenPicture("images/options.tif", kButtonW, kButtonH, [](Draw& d) { button(d, "Options"); }));
  out.push_back(screenPicture("images/pause.tif", kPauseW, kPanelH, pausePanel));
  out.push_back(screenPicture("images/Interface/deathscreen.tif", kPanelW, kPanelH, deathPanel));
  out.push_back(screenPicture("images/Interface/starvescreen.tif", kStarveW, kStarveH, starvePanel));
  const struct {
    const char* name;
    uint32_t rgb;
  } arrows[4] = {{"blue", 0x3f8fff}, {"red", 0xe8303a}, {"green", 0x3fc45a}, {"yellow", 0xffd23a}};
  for (const auto& a : arrows) {
    Color colour = hex(a.rgb);
    out.push_back(screenPicture(std::string("images/NewArrows/newarrow-") + a.name + ".tif", kArrowW, kArrowH,
                   [colour](Draw& d) { arrow(d, colour); }));
  }
  out.push_back(screenPicture("images/Interface/newloadscreen.jpg", 800, 600, stageSelectBackground));
  for (int k = 1; k <= 6; ++k) {
    std::string base = "images/Interface/load/stage" + std::to_string(k);
    out.push_back(screenPicture(base + "white.tif", kLabelW, kLabelH, [k](Draw& d) { stageLabel(d, k, false); }));
    out.push_back(screenPicture(base + "yellow.tif", kLabelW, kLabelH, [k](Draw& d) { stageLabel(d, k, true); }));
  }
  out.push_back(screenPicture("images/Interface/load/yellowexit.tif", kExitW, kExitH,
                 [](Draw& d) { exitButton(d, 0, 0, true); }));
}

}  // namespace screens
