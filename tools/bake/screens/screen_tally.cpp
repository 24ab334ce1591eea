// screen_tally.cpp -- the babies-saved tally: marquee, slots, speech bubble, phrases, headings, names and counts.
#include <cmath>
#include <string>

#include "screens/screen_paint.h"
#include "screens/screen_pictures.h"

namespace screens {
namespace {

// Sizes, from where the tally draws each picture:
// the marquee's rectangles stand every 133 pixels along the top and fill the screen's height, as wide as
// that so they meet: a gap between them would never be redrawn, and the walking creatures smear in it;
// circle, face and dial are drawn at scale 0.8 around (slot x, 190): six slots are 132 pixels apart;
// name labels at scale 0.8 centred at (slot x, 260); tails at scale 0.7 at (slot x, 346), reaching into
// the bubble centred at (400, 473), whose top edge is then at y 357; phrases over the bubble's middle.
// Tails stand at (2i + 1) * (800 / 2n): from x 80 to 720 for five babies, 66 to 726 for six. Each joins
// the bubble 19 pixels either side of its middle, so the bubble's top edge runs straight that far: the
// bubbles reach to 26 and 11 pixels from the screen's sides, with top corners of a 30-pixel radius.
constexpr int kRectW = 133, kRectH = 600;
constexpr int kCircle = 104;  // hidden under the dial's rim, which is drawn 3 pixels higher
constexpr int kDial = 125;
constexpr int kNameW = 160, kNameH = 44;
constexpr int kTailW = 60, kTailH = 80;
constexpr int kBubbleH = 240, kBubbleW = 760, kBubble6W = 790;
constexpr double kBubbleTopRadius = 30, kBubbleBottomRadius = 70;
constexpr int kPhraseW = 600, kPhraseH = 140;
constexpr int kNumberW = 160, kNumberH = 120;
// Clear pixels kept between a heading's soft shadow and its picture's edges.
constexpr double kTextMargin = 6;

// The tail's outline stops where it enters the bubble: screen y 357 is (357 - 318) / 0.7 rows down.
constexpr double kTailJoin = 56;

// The name label of each level's slots, as the tally shows them (-1: none), and the colour of the
// baby in each slot: red, orange, yellow, green, blue, pink.
constexpr int kSlotLabels[7][6] = {{1, 12, 11, -1, -1, -1},  {1, 12, 11, -1, -1, -1},   {16, 4, 5, 3, -1, -1},
                                   {13, 10, 6, 2, -1, -1},   {8, 18, 9, 14, -1, -1},    {25, 28, 26, 27, 29, -1},
                                   {22, 20, 21, 19, 24, 23}};
constexpr int kSlotColour[6] = {0, 4, 1, 2, 3, 5};

int labelColour(int label) {
  for (const auto& level : kSlotLabels)
    for (int k = 0; k < 6; ++k)
      if (level[k] == label) return kSlotColour[k];
  return label % 6;  // never shown
}

const char* const kLevelTitles[6] = {"The Pristine Peaks", "The Pointy Palisades", "The Capricious Caverns",
                                     "The Murky Mines",    "The Gritty City",      "The Final Fling"};
const char* const kLevelTitleFiles[6] = {"thepristinepeaks1",   "thepointypalisades2", "thecapriciouscaverns3",
                                         "themurkymines4",      "thegrittycity5",      "thefinalfling6"};


// The rectangles' colours live in a band along the top, above the heading; below it every rectangle
// is the same night sky with the faintest tint of its colour, so the marquee's moves shift the band
// and leave the rest of the screen calm.
constexpr double kBandH = 40, kBandFade = 10;

void marqueeRect(Draw& d, Color colour) {
  cairo_t* cr = d.cr;
  const Color night = hex(0x1c2550), deep = hex(0x0d1230);
  fillVertical(d, 0, 0, kRectW, kRectH, mix(night, colour, 0.06), mix(deep, colour, 0.04));
  // The same few snowflakes on every rectangle, so they stay put as the colours move.
  Rng rng(100);
  for (int i = 0; i < 7; ++i)
    snowflake(d, rng.range(15, kRectW - 15), 90 + i * 76 + rng.range(-12, 12), rng.range(6, 11),
              {1, 1, 1, 0.12}, 2);
  // The band: the baby's colour lit from above, softening into the sky below.
  d.canvas.rect(0, 0, kRectW, kBandH + kBandFade);
  d.canvas.fill(Paint::linear(0, 0, 0, kBandH + kBandFade,
                              {{0, mix(colour, {1, 1, 1, 1}, 0.35)},
                               {0.55, colour},
                               {kBandH / (kBandH + kBandFade), mix(colour, {0.1, 0.05, 0.2, 1}, 0.3)},
                               {1, withAlpha(colour, 0)}}));
  d.canvas.rect(0, 0, kRectW, kBandH);
  d.canvas.fill(Paint::linear(0, 0, kRectW, 0, {{0, Color(1, 1, 1, 0)}, {0.35, Color(1, 1, 1, 0.22)}, {1, Color(1, 1, 1, 0)}}));
  snowflake(d, kRectW / 2.0, kBandH / 2, 11, {1, 1, 1, 0.45}, 2.2);
  cairo_rectangle(cr, 1.5, 1.5, kRectW - 3, kBandH - 3);
  strokePath(d, {1, 1, 1, 0.55}, 3);
}

// A pale disc of the baby's colour, so its face of the full colour stands out on it.
void circle(Draw& d, Color colour) {
  const double c = kCircle / 2.0;
  d.canvas.circle(c, c, c - 2);
  d.canvas.fillAndOutline(Paint::radial(c - 18, c - 20, 6, c, c, c, {{0, colour.lighter(0.85)}, {1, colour.lighter(0.45)}}), d["ink"], 4);
}

// A frosted ring with ten notches, open in the middle for the face.
void dialFrame(Draw& d) {
  cairo_t* cr = d.cr;
  // The hole fits the 60 x 48 happy faces at the same scale, with a little of the circle around them.
  const double c = kDial / 2.0, outer = c - 6, inner = outer - 16;
  cairo_arc(cr, c, c, outer, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, c, c, inner, 2 * M_PI, 0);
  d.canvas.fillAndOutline(
      Paint::linear(0, 0, kDial, kDial, {{0, hex(0xf2faff)}, {0.5, hex(0xa8c7eb)}, {1, hex(0x6685b8)}}), d["ink"], 3);
  for (int i = 0; i < 10; ++i) {
    double a = -M_PI / 2 + i * M_PI / 5;
    cairo_move_to(cr, c + std::cos(a) * (inner + 2), c + std::sin(a) * (inner + 2));
    cairo_line_to(cr, c + std::cos(a) * (outer - 3), c + std::sin(a) * (outer - 3));
  }
  strokePath(d, withAlpha(d["ink"], 0.7), 2.5);
  sparkle(d, c - outer * 0.62, c - outer * 0.62, 7, {1, 1, 1, 0.95});
}

void heading(Draw& d, const std::string& text, double size, double w, double h) {
  frostyPicture(d, text, textStyle(d, size), w, h, kTextMargin, hex(0xffffff), hex(0x9ad6ff));
}

void bubble(Draw& d, double w) {
  cairo_t* cr = d.cr;
  d.canvas.roundedRect(8, 4, w - 16, kBubbleH - 12, kBubbleTopRadius, kBubbleBottomRadius);
  setColour(d, {0, 0, 0.1, 0.3});
  cairo_save(cr);
  cairo_translate(cr, 3, 5);
  cairo_fill(cr);
  cairo_restore(cr);
  d.canvas.roundedRect(6, 4, w - 16, kBubbleH - 14, kBubbleTopRadius, kBubbleBottomRadius);
  d.canvas.fillAndOutline(Color(1, 1, 1), d["ink"], 4);
}

// Points up at a baby; its lower end is bubble white over the bubble's edge, so it merges into the
// bubble. That white fades out just below the edge: a hard side over the bubble's white would show
// as a grey seam once the tail is scaled.
void tail(Draw& d) {
  cairo_t* cr = d.cr;
  const double w = kTailW, h = kTailH;
  const double opaqueTo = kTailJoin + 3, fadedAt = kTailJoin + 10;
  cairo_move_to(cr, w / 2, 3);
  cairo_curve_to(cr, w * 0.55, h * 0.4, w * 0.8, kTailJoin, w - 4, kTailJoin + 2);
  cairo_line_to(cr, w - 4, fadedAt);
  cairo_line_to(cr, 4, fadedAt);
  cairo_line_to(cr, 4, kTailJoin + 2);
  cairo_curve_to(cr, w * 0.2, kTailJoin, w * 0.45, h * 0.4, w / 2, 3);
  cairo_close_path(cr);
  d.canvas.fill(Paint::linear(0, opaqueTo, 0, fadedAt, {{0, Color(1, 1, 1, 1)}, {1, Color(1, 1, 1, 0)}}));
  cairo_move_to(cr, 3, kTailJoin + 2);
  cairo_curve_to(cr, w * 0.2, kTailJoin, w * 0.45, h * 0.4, w / 2, 3);
  cairo_curve_to(cr, w * 0.55, h * 0.4, w * 0.8, kTailJoin, w - 3, kTailJoin + 2);
  setColour(d, d["ink"]);
  cairo_set_line_width(cr, 5.5);  // 4 pixels on screen at 0.7, as thick as the bubble's edge
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// What the babies say: cheerful words over the white bubble.
void phrase(Draw& d, const std::string& words, int colour) {
  Color c = babyColour(d, colour % 6);
  frostyPicture(d, words, textStyle(d, 60), kPhraseW, kPhraseH, 15, mix(c, {1, 1, 1, 1}, 0.3),
                mix(c, {0, 0, 0.1, 1}, 0.25));
}

void number(Draw& d, int n) {
  frostyPicture(d, std::to_string(n), textStyle(d, 100), kNumberW, kNumberH, kTextMargin, hex(0xfff3a0),
                hex(0xffb020));
}

// The frame takes the colour of the one baby the label is ever shown under.
void nameLabel(Draw& d, const std::string& name, int colour) {
  // A ring of the baby's colour edged in ink, so it reads on whichever marquee colour passes behind.
  cairo_t* cr = d.cr;
  d.canvas.roundedRect(4.5, 4.5, kNameW - 9, kNameH - 9, (kNameH - 9) / 2.0);
  setColour(d, hex(0x14203f, 0.8));
  cairo_fill_preserve(cr);
  setColour(d, d["ink"]);
  cairo_set_line_width(cr, 7);
  cairo_stroke_preserve(cr);
  strokePath(d, babyColour(d, colour).lighter(0.15), 4);
  TextStyle s = fitText(d, name, textStyle(d, 26), kNameW - 26, kNameH - 10);
  centredText(d, name, s, kNameW / 2.0, kNameH / 2.0);
}

void highlight(Draw& d) {
  for (int i = 0; i < 8; ++i) {
    d.canvas.roundedRect(2 + i * 1.5, 2 + i * 1.5, 376 - i * 3, 136 - i * 3, 22);
    strokePath(d, hex(0xfff0a0, 0.1 + i * 0.02), 3);
  }
}

}  // namespace

const char* levelTitleText(int index) { return kLevelTitles[index]; }

void addTallyPictures(std::vector<Picture>& out, const std::vector<std::string>& labels) {
  const struct {
    const char* name;
    int colour;
  } colours[6] = {{"red", 0}, {"yellow", 1}, {"green", 2}, {"blue", 3}, {"orange", 4}, {"pink", 5}};
  for (const auto& c : colours) {
    const int colour = c.colour;
    out.push_back(screenPicture(std::string("images/") + c.name + "rectangle.tif", kRectW, kRectH,
                                [colour](Draw& d) { marqueeRect(d, babyColour(d, colour)); }));
    out.push_back(screenPicture(std::string("images/") + c.name + "circle.tif", kCircle, kCircle,
                                [colour](Draw& d) { circle(d, babyColour(d, colour)); }));
  }
  out.push_back(screenPicture("images/NewBabyDial.tif", kDial, kDial, dialFrame));
  out.push_back(screenPicture("images/Interface/yourescued.tif", 560, 90,
                 [](Draw& d) { heading(d, "You Rescued", 64, 560, 90); }));
  out.push_back(screenPicture("images/Interface/speechbubble.tif", kBubbleW, kBubbleH,
                 [](Draw& d) { bubble(d, kBubbleW); }));
  out.push_back(screenPicture("images/Interface/speechbubble6.tif", kBubble6W, kBubbleH,
                 [](Draw& d) { bubble(d, kBubble6W); }));
  out.push_back(screenPicture("images/Interface/speechtail.tif", kTailW, kTailH, tail));

  // File name, then the words as the babies say them.
  const char* const phrases[17][2] = {
      {"alive", "Alive!"},
      {"all winners", "All winners!"},
      {"for us", "For us!"},
      {"so awesome", "So awesome!"},
      {"so happy", "...so happy!"},
      {"thanks mom", "Thanks, Mom!"},
      {"the best", "...the best!"},
      {"we are", "We are..."},
      {"we doubted you", "...we doubted you!"},
      {"we knew", "We knew..."},
      {"whoop whoop", "Whoop whoop!"},
      {"you always there", "You're always there!"},
      {"you are", "You are..."},
      {"you know what", "You know what?"},
      {"you save us", "...you'd save us!"},
      {"you simply", "You simply..."},
      {"we cant believe", "We can't believe..."},
  };
  for (int i = 0; i < 17; ++i) {
    std::string words = phrases[i][1];
    out.push_back(screenPicture(std::string("images/Interface/") + phrases[i][0] + ".tif", kPhraseW, kPhraseH,
                   [words, i](Draw& d) { phrase(d, words, i); }));
  }
  out.push_back(screenPicture("images/Interface/youarenowentering.tif", 560, 60,
                 [](Draw& d) { heading(d, "You Are Now Entering", 40, 560, 60); }));
  out.push_back(screenPicture("images/Interface/congratulations.tif", 720, 130,
                 [](Draw& d) { heading(d, "Congratulations!", 84, 720, 130); }));
  out.push_back(screenPicture("images/Interface/babiessaved.tif", 460, 90,
                 [](Draw& d) { heading(d, "Babies Saved:", 56, 460, 90); }));
  for (int i = 0; i < 6; ++i) {
    std::string title = kLevelTitles[i];
    out.push_back(screenPicture(std::string("images/Interface/leveltitles/") + kLevelTitleFiles[i] + ".tif", 680, 70,
                   [title](Draw& d) {
                     frostyPicture(d, title, textStyle(d, 50), 680, 70, kTextMargin, hex(0xfff6c0), hex(0xffc53a));
                   }));
  }
  const int counts[7] = {3, 6, 10, 14, 17, 22, 28};
  for (int n : counts)
    out.push_back(screenPicture("images/Interface/babynumbers/" + std::to_string(n) + ".tif", kNumberW, kNumberH,
                   [n](Draw& d) { number(d, n); }));
  out.push_back(screenPicture("images/Interface/highlight.tif", 380, 140, highlight));
  for (size_t i = 0; i < labels.size(); ++i) {
    const std::string name = labels[i];
    const int colour = labelColour(static_cast<int>(i));
    out.push_back(screenPicture("images/Interface/babynames/" + name + ".tif", kNameW, kNameH,
                                [name, colour](Draw& d) { nameLabel(d, name, colour); }));
  }
}

}  // namespace screens
