// screen_tally.cpp -- the babies-saved tally: marquee, slots, speech bubble, phrases, headings, names and counts.
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

#include "screens/screen_paint.h"
#include "screens/screen_pictures.h"

namespace screens {
namespace {

// Sizes, from where the tally draws each picture:
// the marquee's rectangles stand every 133 pixels along the top and fill the screen's height;
// circle, face and dial are drawn at scale 0.8 around (slot x, 190): six slots are 132 pixels apart;
// name labels at scale 0.8 centred at (slot x, 260); tails at scale 0.7 at (slot x, 346), reaching into
// the bubble centred at (400, 473), whose top edge is then at y 357; phrases over the bubble's middle.
constexpr int kRectW = 131, kRectH = 600;
constexpr int kCircle = 136;
constexpr int kDial = 125;
constexpr int kNameW = 160, kNameH = 44;
constexpr int kTailW = 60, kTailH = 80;
constexpr int kBubbleH = 240, kBubbleW = 720, kBubble6W = 790;
constexpr int kPhraseW = 600, kPhraseH = 140;
constexpr int kNumberW = 160, kNumberH = 120;

// The tail's outline stops where it enters the bubble: screen y 357 is (357 - 318) / 0.7 rows down.
constexpr double kTailJoin = 56;

const char* const kLevelTitles[6] = {"The Pristine Peaks", "The Pointy Palisades", "The Capricious Caverns",
                                     "The Murky Mines",    "The Gritty City",      "The Final Fling"};
const char* const kLevelTitleFiles[6] = {"thepristinepeaks1",   "thepointypalisades2", "thecapriciouscaverns3",
                                         "themurkymines4",      "thegrittycity5",      "thefinalfling6"};

TextStyle style(double size, Rgba fill = hex(0xffffff)) {
  TextStyle s;
  s.size = size;
  s.fill = fill;
  s.outline = palette::ink;
  s.outlineWidth = size * 0.16;
  return s;
}

void marqueeRect(cairo_t* cr, Rgba colour, int seed) {
  Rgba light = mix(colour, {1, 1, 1, 1}, 0.35);
  Rgba dark = mix(colour, {0.1, 0.05, 0.2, 1}, 0.3);
  fillVertical(cr, 0, 0, kRectW, kRectH, light, dark);
  // Soft stripes of light, and a few snowflakes drifting down the column.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kRectW, 0);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(p, 0.35, 1, 1, 1, 0.22);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.0);
  cairo_rectangle(cr, 0, 0, kRectW, kRectH);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  Rng rng(100 + seed);
  for (int i = 0; i < 9; ++i)
    snowflake(cr, rng.uniform(15, kRectW - 15), 40 + i * 64 + rng.uniform(-12, 12), rng.uniform(7, 14),
              {1, 1, 1, 0.35}, 2.2);
  cairo_rectangle(cr, 1.5, 1.5, kRectW - 3, kRectH - 3);
  setColour(cr, {1, 1, 1, 0.55});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void circle(cairo_t* cr, Rgba colour) {
  const double c = kCircle / 2.0;
  cairo_arc(cr, c, c, c - 4, 0, 2 * M_PI);
  cairo_pattern_t* p = cairo_pattern_create_radial(c - 18, c - 20, 6, c, c, c);
  Rgba light = mix(colour, {1, 1, 1, 1}, 0.55);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 1, colour.r, colour.g, colour.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setColour(cr, palette::ink);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// A frosted ring with ten notches, open in the middle for the face.
void dialFrame(cairo_t* cr, const BakeContext&) {
  const double c = kDial / 2.0, outer = c - 3, inner = c - 16;
  cairo_arc(cr, c, c, outer, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, c, c, inner, 2 * M_PI, 0);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, kDial, kDial);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.95, 0.98, 1.0);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.66, 0.78, 0.92);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.40, 0.52, 0.72);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  setColour(cr, palette::ink);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  for (int i = 0; i < 10; ++i) {
    double a = -M_PI / 2 + i * M_PI / 5;
    cairo_move_to(cr, c + std::cos(a) * (inner + 2), c + std::sin(a) * (inner + 2));
    cairo_line_to(cr, c + std::cos(a) * (outer - 3), c + std::sin(a) * (outer - 3));
  }
  setColour(cr, withAlpha(palette::ink, 0.7));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  sparkle(cr, c - outer * 0.62, c - outer * 0.62, 7, {1, 1, 1, 0.95});
}

void heading(cairo_t* cr, const std::string& text, double size, double w, double h) {
  TextStyle s = fitText(cr, text, style(size), w - 24, h - 12);
  frostyText(cr, text, s, w / 2, h / 2, hex(0xffffff), hex(0x9ad6ff), s.size * 0.14);
}

void bubble(cairo_t* cr, double w) {
  roundedRect(cr, 8, 4, w - 16, kBubbleH - 12, 70);
  setColour(cr, {0, 0, 0.1, 0.3});
  cairo_save(cr);
  cairo_translate(cr, 3, 5);
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, 6, 4, w - 16, kBubbleH - 14, 70);
  setColour(cr, {1, 1, 1, 1});
  cairo_fill_preserve(cr);
  setColour(cr, palette::ink);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
}

// Points up at a baby; its lower end is plain bubble white, so it merges into the bubble it overlaps.
void tail(cairo_t* cr, const BakeContext&) {
  const double w = kTailW, h = kTailH;
  cairo_move_to(cr, w / 2, 3);
  cairo_curve_to(cr, w * 0.55, h * 0.4, w * 0.8, kTailJoin, w - 4, kTailJoin + 2);
  cairo_line_to(cr, w - 4, h);
  cairo_line_to(cr, 4, h);
  cairo_line_to(cr, 4, kTailJoin + 2);
  cairo_curve_to(cr, w * 0.2, kTailJoin, w * 0.45, h * 0.4, w / 2, 3);
  cairo_close_path(cr);
  setColour(cr, {1, 1, 1, 1});
  cairo_fill(cr);
  cairo_move_to(cr, 3, kTailJoin + 2);
  cairo_curve_to(cr, w * 0.2, kTailJoin, w * 0.45, h * 0.4, w / 2, 3);
  cairo_curve_to(cr, w * 0.55, h * 0.4, w * 0.8, kTailJoin, w - 3, kTailJoin + 2);
  setColour(cr, palette::ink);
  cairo_set_line_width(cr, 5.5);  // 4 pixels on screen at 0.7, as thick as the bubble's edge
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// What the babies say: cheerful words over the white bubble.
void phrase(cairo_t* cr, const std::string& words, int colour) {
  TextStyle s = fitText(cr, words, style(60), kPhraseW - 30, kPhraseH - 30);
  Rgba c = palette::babyColours[colour % 6];
  frostyText(cr, words, s, kPhraseW / 2.0, kPhraseH / 2.0, mix(c, {1, 1, 1, 1}, 0.3), mix(c, {0, 0, 0.1, 1}, 0.25),
             8);
}

void number(cairo_t* cr, int n) {
  TextStyle s = style(100);
  frostyText(cr, std::to_string(n), s, kNumberW / 2.0, kNumberH / 2.0, hex(0xfff3a0), hex(0xffb020), 12);
}

void highlight(cairo_t* cr, const BakeContext&) {
  for (int i = 0; i < 8; ++i) {
    roundedRect(cr, 2 + i * 1.5, 2 + i * 1.5, 376 - i * 3, 136 - i * 3, 22);
    setColour(cr, hex(0xfff0a0, 0.1 + i * 0.02));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
}

}  // namespace

const char* levelTitleText(int index) { return kLevelTitles[index]; }

std::vector<std::string> readNameLabels(const std::string& assetsDir) {
  std::ifstream in(assetsDir + "/babies.txt");
  if (!in) throw std::runtime_error("cannot read " + assetsDir + "/babies.txt");
  std::vector<std::string> names;
  std::string line;
  bool inLabels = false;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      inLabels = line == "[labels]";
      continue;
    }
    if (inLabels) names.push_back(line);
  }
  if (names.size() != 30) throw std::runtime_error("babies.txt: expected 30 name labels, found " + std::to_string(names.size()));
  return names;
}

void writeNameLabels(const BakeContext& ctx) {
  std::vector<std::string> names = readNameLabels(ctx.assetsDir);
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string name = names[i];
    Rgba colour = palette::babyColours[i % 6];
    ScreenPicture label{"images/Interface/babynames/" + name + ".tif", kNameW, kNameH,
                        [name, colour](cairo_t* cr, const BakeContext&) {
                          roundedRect(cr, 3, 3, kNameW - 6, kNameH - 6, (kNameH - 6) / 2.0);
                          setColour(cr, hex(0x14203f, 0.78));
                          cairo_fill_preserve(cr);
                          setColour(cr, mix(colour, {1, 1, 1, 1}, 0.3));
                          cairo_set_line_width(cr, 3);
                          cairo_stroke(cr);
                          TextStyle s = style(26);
                          s.outlineWidth = 3;
                          s = fitText(cr, name, s, kNameW - 26, kNameH - 10);
                          drawText(cr, name, s, kNameW / 2.0, kNameH / 2.0);
                        }};
    writePicture(label, ctx);
  }
}

void addTallyPictures(std::vector<ScreenPicture>& out) {
  const struct {
    const char* name;
    int colour;
  } colours[6] = {{"red", 0}, {"yellow", 1}, {"green", 2}, {"blue", 3}, {"orange", 4}, {"pink", 5}};
  for (const auto& c : colours) {
    Rgba rgb = palette::babyColours[c.colour];
    int seed = c.colour;
    out.push_back({std::string("images/") + c.name + "rectangle.tif", kRectW, kRectH,
                   [rgb, seed](cairo_t* cr, const BakeContext&) { marqueeRect(cr, rgb, seed); }});
    out.push_back({std::string("images/") + c.name + "circle.tif", kCircle, kCircle,
                   [rgb](cairo_t* cr, const BakeContext&) { circle(cr, rgb); }});
  }
  out.push_back({"images/NewBabyDial.tif", kDial, kDial, dialFrame});
  out.push_back({"images/Interface/yourescued.tif", 560, 90,
                 [](cairo_t* cr, const BakeContext&) { heading(cr, "You Rescued", 64, 560, 90); }});
  out.push_back({"images/Interface/speechbubble.tif", kBubbleW, kBubbleH,
                 [](cairo_t* cr, const BakeContext&) { bubble(cr, kBubbleW); }});
  out.push_back({"images/Interface/speechbubble6.tif", kBubble6W, kBubbleH,
                 [](cairo_t* cr, const BakeContext&) { bubble(cr, kBubble6W); }});
  out.push_back({"images/Interface/speechtail.tif", kTailW, kTailH, tail});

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
    out.push_back({std::string("images/Interface/") + phrases[i][0] + ".tif", kPhraseW, kPhraseH,
                   [words, i](cairo_t* cr, const BakeContext&) { phrase(cr, words, i); }});
  }
  out.push_back({"images/Interface/youarenowentering.tif", 560, 60,
                 [](cairo_t* cr, const BakeContext&) { heading(cr, "You are now entering", 40, 560, 60); }});
  out.push_back({"images/Interface/congratulations.tif", 720, 130,
                 [](cairo_t* cr, const BakeContext&) { heading(cr, "Congratulations!", 84, 720, 130); }});
  out.push_back({"images/Interface/babiessaved.tif", 460, 90,
                 [](cairo_t* cr, const BakeContext&) { heading(cr, "Babies saved:", 56, 460, 90); }});
  for (int i = 0; i < 6; ++i) {
    std::string title = kLevelTitles[i];
    out.push_back({std::string("images/Interface/leveltitles/") + kLevelTitleFiles[i] + ".tif", 680, 70,
                   [title](cairo_t* cr, const BakeContext&) {
                     TextStyle s = fitText(cr, title, style(50), 680 - 24, 60);
                     frostyText(cr, title, s, 340, 35, hex(0xfff6c0), hex(0xffc53a), 7);
                   }});
  }
  const int counts[7] = {3, 6, 10, 14, 17, 22, 28};
  for (int n : counts)
    out.push_back({"images/Interface/babynumbers/" + std::to_string(n) + ".tif", kNumberW, kNumberH,
                   [n](cairo_t* cr, const BakeContext&) { number(cr, n); }});
  out.push_back({"images/Interface/highlight.tif", 380, 140, highlight});
}

}  // namespace screens
