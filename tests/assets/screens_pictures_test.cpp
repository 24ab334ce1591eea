// screens_pictures_test.cpp -- the menus', tally's and cut-scenes' pictures fit where their screens draw them.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "draw/baby_names.h"
#include "draw/color.h"
#include "draw/palette.h"
#include "support/enginefixture.h"

namespace fs = std::filesystem;

namespace {

const std::string kData = FROSTMAW_TEST_DATA_DIR;

// 0xAARRGGBB, as the engine hands pixels back.
Color testColour(uint32_t argb) { return Color::rgb8((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24); }

// A baked picture as the game gets it: loaded by the engine, with its pixels read back.
class Loaded {
 public:
  explicit Loaded(const std::string& path) {
    ImageX image;
    bool tif = path.size() > 4 && path.compare(path.size() - 4, 4, ".tif") == 0;
    loaded_ = image.Load(path.c_str(), tif ? 1 : 0);
    width_ = image.GetWidth();
    height_ = image.GetHeight();
    pixels_ = testsupport::Pixels(&image).data;
  }
  bool loaded() const { return loaded_; }
  int width() const { return width_; }
  int height() const { return height_; }
  Color pixel(int x, int y) const {
    return testColour(pixels_[static_cast<size_t>(y) * width_ + x]);
  }

 private:
  bool loaded_ = false;
  int width_ = 0, height_ = 0;
  std::vector<uint32_t> pixels_;
};

Loaded load(const std::string& path) { return Loaded(path); }

// A rectangle on the 800 x 600 screen.
struct Box {
  double x0, y0, x1, y1;
  bool inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
const Box kScreen{0, 0, 800, 600};

// Each stage's label, drawn from its top-left corner, and the best time's text position.
struct StagePlace {
  float labelX, labelY, textX, textY;
};
const StagePlace kStagePlaces[6] = {{30, 100, 253, 178}, {415, 100, 638, 178}, {30, 243, 253, 321},
                                    {415, 243, 638, 321}, {30, 387, 253, 465}, {415, 387, 638, 465}};

std::ostream& operator<<(std::ostream& os, const Box& b) {
  return os << "(" << b.x0 << ", " << b.y0 << ") to (" << b.x1 << ", " << b.y1 << ")";
}

// Where a picture lands when a screen draws it at (x, y): its centre there or its top-left corner.
Box drawn(const Loaded& c, double x, double y, double scale, bool centred) {
  double w = c.width() * scale, h = c.height() * scale;
  if (centred) return {x - w / 2, y - h / 2, x + w / 2, y + h / 2};
  return {x, y, x + w, y + h};
}

// A menu arrow drawn from (x, y) at scale 0.5 and turned 270 degrees about its own centre.
Box turnedArrow(const Loaded& arrow, double x, double y) {
  double w = arrow.width() * 0.5, h = arrow.height() * 0.5;
  double cx = x + w / 2, cy = y + h / 2;
  return {cx - h / 2, cy - w / 2, cx + h / 2, cy + w / 2};
}

double luminance(const Color& c) { return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b; }

// The colour's hue in degrees, 0 to 360; mixing it with white or black keeps it.
double hue(const Color& c) {
  double hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
  if (hi - lo < 1e-6) return 0;
  double h = hi == c.r ? (c.g - c.b) / (hi - lo) : hi == c.g ? 2 + (c.b - c.r) / (hi - lo) : 4 + (c.r - c.g) / (hi - lo);
  return std::fmod(h * 60 + 360, 360);
}

double saturation(const Color& c) { return std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}); }

double hueDistance(double a, double b) {
  double d = std::fabs(a - b);
  return std::min(d, 360 - d);
}

// Opaque, near-white pixels of `c` inside the screen box `area`, for a picture drawn as `at`.
int whitePixelsUnder(const Loaded& c, const Box& at, const Box& area) {
  double sx = c.width() / (at.x1 - at.x0), sy = c.height() / (at.y1 - at.y0);
  int count = 0;
  for (double y = area.y0; y < area.y1; y += 1)
    for (double x = area.x0; x < area.x1; x += 1) {
      int px = static_cast<int>((x - at.x0) * sx), py = static_cast<int>((y - at.y0) * sy);
      if (px < 0 || py < 0 || px >= c.width() || py >= c.height()) continue;
      Color p = c.pixel(px, py);
      if (p.a > 0.9 && luminance(p) > 0.9) ++count;
    }
  return count;
}

// Width of the opaque run across row y.
int opaqueWidth(const Loaded& c, int y) {
  int first = -1, last = -1;
  for (int x = 0; x < c.width(); ++x)
    if (c.pixel(x, y).a > 0.5) {
      if (first < 0) first = x;
      last = x;
    }
  return first < 0 ? 0 : last - first + 1;
}

struct TiffLayout {
  uint16_t samples = 0, extra = 0;
  bool alpha = false;
};

TiffLayout tiffLayout(const std::string& path) {
  TiffLayout layout;
  TIFF* tif = TIFFOpen((kData + "/" + path).c_str(), "r");
  if (!tif) return layout;
  uint16_t* kinds = nullptr;
  TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &layout.samples);
  if (TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &layout.extra, &kinds) && layout.extra == 1)
    layout.alpha = kinds[0] == EXTRASAMPLE_UNASSALPHA || kinds[0] == EXTRASAMPLE_ASSOCALPHA;
  TIFFClose(tif);
  return layout;
}

std::vector<std::string> nameLabels() {
  return BabyNames::load(std::string(FROSTMAW_SOURCE_DIR) + "/assets").labels;
}

// Every picture file of the interface that this family bakes, as the game names them.
std::vector<std::string> interfacePictures() {
  std::vector<std::string> p = {
      "images/title.jpg", "images/new.tif", "images/load.tif", "images/options.tif", "images/pause.tif",
      "images/NewBabyDial.tif", "images/Interface/yourescued.tif", "images/Interface/speechtail.tif",
      "images/Interface/speechbubble.tif", "images/Interface/speechbubble6.tif", "images/Interface/load/yellowexit.tif",
      "images/Interface/deathscreen.tif", "images/Interface/highlight.tif", "images/Interface/newloadscreen.jpg",
      "images/Interface/starvescreen.tif", "images/Interface/youarenowentering.tif",
      "images/Interface/congratulations.tif", "images/Interface/babiessaved.tif"};
  for (const char* c : {"orange", "yellow", "red", "blue", "green", "pink"}) {
    p.push_back(std::string("images/") + c + "rectangle.tif");
    p.push_back(std::string("images/") + c + "circle.tif");
  }
  for (const char* c : {"blue", "red", "green", "yellow"}) p.push_back(std::string("images/NewArrows/newarrow-") + c + ".tif");
  for (const char* w : {"alive", "all winners", "for us", "so awesome", "so happy", "thanks mom", "the best", "we are",
                        "we doubted you", "we knew", "whoop whoop", "you always there", "you are", "you know what",
                        "you save us", "you simply", "we cant believe"})
    p.push_back(std::string("images/Interface/") + w + ".tif");
  for (const char* c : {"1-A", "1-B", "2-A", "2-B", "3-A", "3-B", "3-C", "4-A", "5-A", "5-B", "6-A",
                        "6-B", "7-A", "8-A", "8-B", "9-A", "9-B", "10-A", "10-B", "11-A", "11-B", "12-A"})
    p.push_back(std::string("images/Interface/intro/") + c + ".tif");
  for (const char* c : {"out1a", "out1b", "out2", "out3a", "out3b", "out4a", "out4b", "out5a", "out5b", "out5c",
                        "out6a", "out6b", "out7a", "out7b", "out7c"})
    p.push_back(std::string("images/Interface/outro/") + c + ".tif");
  for (int k = 1; k <= 12; ++k) p.push_back("images/Interface/intro/scene" + std::to_string(k) + ".jpg");
  for (int k = 1; k <= 9; ++k) p.push_back("images/Interface/outro/scene" + std::to_string(k) + "o.jpg");
  for (int k = 1; k <= 6; ++k) {
    p.push_back("images/Interface/load/stage" + std::to_string(k) + "white.tif");
    p.push_back("images/Interface/load/stage" + std::to_string(k) + "yellow.tif");
  }
  for (const char* t : {"thepristinepeaks1", "thepointypalisades2", "thecapriciouscaverns3", "themurkymines4",
                        "thegrittycity5", "thefinalfling6"})
    p.push_back(std::string("images/Interface/leveltitles/") + t + ".tif");
  for (int n : {3, 6, 10, 14, 17, 22, 28}) p.push_back("images/Interface/babynumbers/" + std::to_string(n) + ".tif");
  for (const std::string& name : nameLabels()) p.push_back("images/Interface/babynames/" + name + ".tif");
  return p;
}

}  // namespace

// The engine alone, headless: every picture is read as the game reads it.
class ScreenPictures : public EngineTest {};

TEST_F(ScreenPictures, EveryInterfacePictureIsBakedAndEveryTifKeepsItsAlpha) {
  std::vector<std::string> pictures = interfacePictures();
  ASSERT_EQ(nameLabels().size(), 30u);
  for (const std::string& path : pictures) {
    ASSERT_TRUE(fs::exists(kData + "/" + path)) << path;
    EXPECT_TRUE(load(path).loaded()) << path << " does not load";
    if (path.substr(path.size() - 4) != ".tif") continue;
    TiffLayout layout = tiffLayout(path);
    EXPECT_EQ(layout.samples, 4) << path;
    EXPECT_TRUE(layout.alpha) << path;
  }
}

TEST_F(ScreenPictures, FullScreenPicturesCoverTheScreenAndCaptionsItsBottom) {
  struct Case {
    std::string path;
    int width, height;
  };
  std::vector<Case> cases = {{"images/title.jpg", 800, 600}, {"images/Interface/newloadscreen.jpg", 800, 600}};
  for (int k = 1; k <= 12; ++k) cases.push_back({"images/Interface/intro/scene" + std::to_string(k) + ".jpg", 800, 600});
  for (int k = 1; k <= 9; ++k) cases.push_back({"images/Interface/outro/scene" + std::to_string(k) + "o.jpg", 800, 600});
  // A caption is drawn from (0, 450): it spans the width and ends at the screen's bottom edge.
  for (const char* c : {"1-A", "3-C", "12-A"}) cases.push_back({std::string("images/Interface/intro/") + c + ".tif", 800, 150});
  for (const char* c : {"out1a", "out7c"}) cases.push_back({std::string("images/Interface/outro/") + c + ".tif", 800, 150});
  for (const Case& c : cases) {
    Loaded picture = load(c.path);
    EXPECT_EQ(picture.width(), c.width) << c.path;
    EXPECT_EQ(picture.height(), c.height) << c.path;
  }
}

TEST_F(ScreenPictures, CentredPicturesStayOnScreen) {
  struct Case {
    const char* path;
    double x, y, scale;
  };
  const Case cases[] = {
      {"images/new.tif", 266, 520, 0.5},
      {"images/load.tif", 533, 520, 0.5},
      {"images/Interface/starvescreen.tif", 400, 300, 0.75},
      {"images/Interface/yourescued.tif", 400, 75, 1},
      {"images/Interface/speechbubble.tif", 400, 473, 1},
      {"images/Interface/speechbubble6.tif", 400, 473, 1},
      {"images/Interface/thanks mom.tif", 400, 473, 1},
      {"images/Interface/youarenowentering.tif", 400, 75, 1},
      {"images/Interface/leveltitles/thecapriciouscaverns3.tif", 400, 135, 1},
      {"images/Interface/congratulations.tif", 400, 100, 1},
      {"images/Interface/babiessaved.tif", 350, 400, 1},
      {"images/Interface/babynumbers/28.tif", 700, 410, 1},
  };
  for (const Case& c : cases) {
    Box at = drawn(load(c.path), c.x, c.y, c.scale, true);
    EXPECT_TRUE(at.inside(kScreen)) << c.path << " lands at " << at;
  }
  Box newButton = drawn(load("images/new.tif"), 266, 520, 0.5, true);
  Box loadButton = drawn(load("images/load.tif"), 533, 520, 0.5, true);
  EXPECT_FALSE(newButton.overlaps(loadButton));
  // The babies' count stands right of its heading.
  EXPECT_FALSE(drawn(load("images/Interface/babiessaved.tif"), 350, 400, 1, true)
                   .overlaps(drawn(load("images/Interface/babynumbers/28.tif"), 700, 410, 1, true)));
}

// The menu baby stands centred at (201, 480) under the new-game choice and at (468, 480) under the
// load choice, in the baby sheet's cells of 100 x 160 that the title shows (standing and eating); the
// buttons are drawn at half scale centred at (266, 520) and (533, 520). The baby stands beside its
// button's left end, touching none of it, and near enough on every row it shares to belong to it.
TEST_F(ScreenPictures, TheMenuBabyStandsBesideItsButton) {
  Loaded sheet = load("images/babyfilmstrip.tif");
  const struct {
    const char* button;
    double buttonX, babyX;
  } choices[] = {{"images/new.tif", 266, 201}, {"images/load.tif", 533, 468}};
  for (const auto& c : choices) {
    Loaded button = load(c.button);
    const Box at = drawn(button, c.buttonX, 520, 0.5, true);
    auto buttonOpaque = [&](int x, int y) {
      int px = static_cast<int>((x + 0.5 - at.x0) * 2), py = static_cast<int>((y + 0.5 - at.y0) * 2);
      return px >= 0 && py >= 0 && px < button.width() && py < button.height() && button.pixel(px, py).a > 0.5;
    };
    for (int cell = 4; cell <= 12; ++cell) {
      const int cellX = (cell % 8) * 100, cellY = (cell / 8) * 160;
      const int left = static_cast<int>(c.babyX) - 50, top = 480 - 80;
      int overlaps = 0, widestGap = 0, rowsBeside = 0;
      for (int y = 0; y < 160; ++y) {
        int babyRight = -1;
        for (int x = 0; x < 100; ++x)
          if (sheet.pixel(cellX + x, cellY + y).a > 0.5) {
            babyRight = left + x;
            overlaps += buttonOpaque(left + x, top + y);
          }
        if (babyRight < 0 || top + y < at.y0 + 12 || top + y > at.y1 - 12) continue;  // rows of the board's middle
        int gap = 0;
        while (gap < 40 && !buttonOpaque(babyRight + 1 + gap, top + y)) ++gap;
        widestGap = std::max(widestGap, gap);
        ++rowsBeside;
      }
      EXPECT_EQ(overlaps, 0) << c.button << ", baby cell " << cell << ": the baby stands on the button";
      EXPECT_GT(rowsBeside, 10) << c.button << ", baby cell " << cell;
      EXPECT_LE(widestGap, 12) << c.button << ", baby cell " << cell << ": the baby stands apart from its button";
    }
  }
}

// Each menu line must be where the arrow points: right of the arrow, at its height.
TEST_F(ScreenPictures, MenuPanelsPutTheirLinesWhereTheArrowPoints) {
  struct Case {
    const char* panel;
    double x, y;
    bool centred;
    const char* arrow;
    double arrowX, arrowY, step;
    int lines;
  };
  const Case cases[] = {
      {"images/pause.tif", 250, 150, false, "images/NewArrows/newarrow-blue.tif", 275, 230, 65, 3},
      {"images/Interface/deathscreen.tif", 250, 150, false, "images/NewArrows/newarrow-red.tif", 275, 250, 75, 2},
      {"images/Interface/starvescreen.tif", 400, 300, true, "images/NewArrows/newarrow-green.tif", 250, 285, 75, 2},
  };
  for (const Case& c : cases) {
    Loaded panel = load(c.panel), arrow = load(c.arrow);
    Box at = drawn(panel, c.x, c.y, 0.75, c.centred);
    EXPECT_TRUE(at.inside(kScreen)) << c.panel << " lands at " << at;
    for (int k = 0; k < c.lines; ++k) {
      Box a = turnedArrow(arrow, c.arrowX, c.arrowY + c.step * k);
      EXPECT_TRUE(a.inside(at)) << c.panel << " line " << k << ": arrow at " << a;
      Box line{a.x1 + 8, a.y0 + 4, std::min(at.x1, a.x1 + 160), a.y1 - 4};
      EXPECT_GT(whitePixelsUnder(panel, at, line), 60) << c.panel << ": no text beside arrow " << k;
      // Between two arrow places there is no line of its own.
      Box gap{line.x0, a.y1 + 2, line.x1, a.y0 + c.step - 2};
      if (k + 1 < c.lines) {
        EXPECT_LT(whitePixelsUnder(panel, at, gap), 40) << c.panel << " between lines " << k;
      }
    }
  }
}

TEST_F(ScreenPictures, ArrowsAreDrawnPointingUpSoTheTurnPointsThemRight) {
  for (const char* colour : {"blue", "red", "green", "yellow"}) {
    Loaded arrow = load(std::string("images/NewArrows/newarrow-") + colour + ".tif");
    int h = arrow.height();
    EXPECT_LT(opaqueWidth(arrow, h * 12 / 100), opaqueWidth(arrow, h * 45 / 100) / 2) << colour;
    EXPECT_LT(opaqueWidth(arrow, h * 85 / 100), opaqueWidth(arrow, h * 45 / 100)) << colour;
    EXPECT_GT(opaqueWidth(arrow, h * 45 / 100), arrow.width() / 2) << colour;
  }
}

TEST_F(ScreenPictures, StageLabelsCoverTheirPlacesApartFromEachOtherAndTheExit) {
  const StagePlace* places = kStagePlaces;
  Box exit = drawn(load("images/Interface/load/yellowexit.tif"), 638, 510, 1, false);
  EXPECT_TRUE(exit.inside(kScreen));
  std::vector<Box> labels;
  for (int k = 1; k <= 6; ++k) {
    const StagePlace& p = places[k - 1];
    for (const char* look : {"white", "yellow"}) {
      Loaded label = load("images/Interface/load/stage" + std::to_string(k) + look + ".tif");
      Box at = drawn(label, p.labelX, p.labelY, 1, false);
      EXPECT_TRUE(at.inside(kScreen)) << k << look;
      EXPECT_FALSE(at.overlaps(exit)) << k << look;
      if (look[0] == 'w') labels.push_back(at);
    }
  }
  for (size_t i = 0; i < labels.size(); ++i)
    for (size_t j = i + 1; j < labels.size(); ++j) EXPECT_FALSE(labels[i].overlaps(labels[j])) << i << " and " << j;
}

// The best time as the engine writes it (size 24, outlined), on its dark box: the box holds the widest
// time the starting save shows and the narrowest, with a small margin and no more.
TEST_F(ScreenPictures, BestTimesSitOnADarkBoxThatFitsThem) {
  const ColorX ground{90, 90, 90, 255};
  for (int k = 1; k <= 6; ++k) {
    const StagePlace& p = kStagePlaces[k - 1];
    for (const char* look : {"white", "yellow"}) {
      ImageX label;
      ASSERT_TRUE(label.Load(("images/Interface/load/stage" + std::to_string(k) + look + ".tif").c_str(), 1));
      auto screen = [&](const char* text) {
        InDrawingPhase([&] {
          GameX.SetDrawColor(ground);
          GameX.FillRect(0, 0, 800, 600);
          GameX.DrawImage(&label, p.labelX, p.labelY);
          if (text) GameX.DrawOutlinedText(text, p.textX, p.textY, 24);
        });
        return testsupport::Pixels(VIEWPORT);
      };
      const testsupport::Pixels plain = screen(nullptr);
      // Darker than the label's plain gradient on the same row, right of where any box stands.
      const int plainX = static_cast<int>(p.labelX) + label.GetWidth() - 12;
      auto dark = [&](int x, int y) {
        return luminance(testColour(plain.At(x, y))) < luminance(testColour(plain.At(plainX, y))) - 0.04;
      };
      for (const char* text : {"1666 :39", "0 :00"}) {
        const testsupport::Pixels written = screen(text);
        int x0 = 800, y0 = 600, x1 = -1, y1 = -1, bare = 0;
        for (int y = static_cast<int>(p.textY) - 10; y < p.textY + 40; ++y)
          for (int x = static_cast<int>(p.textX) - 10; x < plainX; ++x) {
            if (written.At(x, y) == plain.At(x, y)) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
            bare += !dark(x, y);
          }
        ASSERT_GE(x1, x0) << k << look << ": no text written";
        EXPECT_EQ(bare, 0) << k << look << ": \"" << text << "\" runs off its box";
        if (text[1] != '6') continue;
        const int cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        int left = x0, right = x1, top = y0, bottom = y1;
        while (left > p.labelX && dark(left - 1, cy)) --left;
        while (right < plainX && dark(right + 1, cy)) ++right;
        while (top > p.labelY && dark(cx, top - 1)) --top;
        while (bottom < p.labelY + label.GetHeight() && dark(cx, bottom + 1)) ++bottom;
        for (int margin : {x0 - left, right - x1, y0 - top, bottom - y1}) {
          EXPECT_GE(margin, 2) << k << look << ": box from (" << left << ", " << top << ") to (" << right << ", "
                               << bottom << "), text from (" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")";
          EXPECT_LE(margin, 9) << k << look << ": box from (" << left << ", " << top << ") to (" << right << ", "
                               << bottom << "), text from (" << x0 << ", " << y0 << ") to (" << x1 << ", " << y1 << ")";
        }
      }
    }
  }
}

TEST_F(ScreenPictures, TallyFitsSixBabiesAndTheirTalk) {
  // Six babies stand 132 pixels apart (800 / 12 = 66, slot k at (2k - 1) 66).
  const double pitch = 132;
  for (const char* c : {"red", "orange", "yellow", "green", "blue", "pink"}) {
    Box circle = drawn(load(std::string("images/") + c + "circle.tif"), 66, 190, 0.8, true);
    EXPECT_LE(circle.x1 - circle.x0, pitch) << c;
    // The marquee's columns stand every 133 pixels: each fills its column and the screen's height,
    // edge to edge, so nothing of the screen between them is left undrawn.
    Loaded rect = load(std::string("images/") + c + "rectangle.tif");
    EXPECT_EQ(rect.width(), 133) << c;
    EXPECT_GE(rect.height(), 600) << c;
    for (int y : {0, 300, 599})
      for (int x : {0, rect.width() / 2, rect.width() - 1}) EXPECT_GT(rect.pixel(x, y).a, 0.99) << c << " at " << x << ", " << y;
  }
  Box dial = drawn(load("images/NewBabyDial.tif"), 66, 187, 0.8, true);
  EXPECT_LE(dial.x1 - dial.x0, pitch);
  double lowestName = 0;
  for (const std::string& name : nameLabels()) {
    Box label = drawn(load("images/Interface/babynames/" + name + ".tif"), 66, 260, 0.8, true);
    EXPECT_LE(label.x1 - label.x0, pitch) << name;
    EXPECT_GE(label.y0, dial.y1 - 12) << name;  // below the face, touching the dial's rim at most
    lowestName = std::max(lowestName, label.y1);
  }
  // The tails hang from under the names into the bubble's top edge.
  Loaded bubble = load("images/Interface/speechbubble.tif"), bubble6 = load("images/Interface/speechbubble6.tif");
  Box small = drawn(bubble, 400, 473, 1, true), six = drawn(bubble6, 400, 473, 1, true);
  Box tail = drawn(load("images/Interface/speechtail.tif"), 66, 346, 0.7, true);
  EXPECT_GE(tail.y0, lowestName);
  EXPECT_GT(tail.y1, six.y0 + 4);
  EXPECT_GT(tail.y1, small.y0 + 4);
  double half = (tail.x1 - tail.x0) / 2;
  EXPECT_LT(six.x0, 66 - half);  // six tails: 66 to 726
  EXPECT_GT(six.x1, 726 + half);
  EXPECT_LT(small.x0, 80 - half);  // five tails or fewer: 80 to 720
  EXPECT_GT(small.x1, 720 + half);
  for (const char* words : {"thanks mom", "we cant believe", "you always there", "you save us", "whoop whoop"}) {
    Box phrase = drawn(load(std::string("images/Interface/") + words + ".tif"), 400, 473, 1, true);
    EXPECT_TRUE(phrase.inside(small)) << words;
  }
}

// Where a tail meets the bubble, the bubble's edge opens under it and nothing else changes: no white
// beyond the bubble's outline, no seam inside it. Drawn by the engine as the tally draws them, for the
// tail places of one to six babies.
TEST_F(ScreenPictures, SpeechTailsJoinTheBubbleWithoutPatchesOrSeams) {
  ImageX bubble, bubble6, tail;
  ASSERT_TRUE(bubble.Load("images/Interface/speechbubble.tif", 1));
  ASSERT_TRUE(bubble6.Load("images/Interface/speechbubble6.tif", 1));
  ASSERT_TRUE(tail.Load("images/Interface/speechtail.tif", 1));
  const ColorX ground{40, 140, 60, 255};
  for (int n = 1; n <= 6; ++n) {
    const int w = 800 / (2 * n);
    auto screen = [&](bool withTails) {
      InDrawingPhase([&] {
        GameX.SetDrawColor(ground);
        GameX.FillRect(0, 0, 800, 600);
        GameX.SetDrawFlags(DrawCentered);
        GameX.DrawImage(n == 6 ? &bubble6 : &bubble, 400, 473);
        for (int i = 0; withTails && i < n; ++i) {
          GameX.SetDrawScale(0.7f);
          GameX.SetDrawFlags(DrawCentered);
          GameX.DrawImage(&tail, static_cast<float>((2 * i + 1) * w), 346);
        }
      });
      return testsupport::Pixels(VIEWPORT);
    };
    const testsupport::Pixels plain = screen(false), talking = screen(true);
    const uint32_t groundPixel = plain.At(400, 0);
    int edge = 0;
    while (edge < 600 && plain.At(400, edge) == groundPixel) ++edge;
    ASSERT_LT(edge, 600) << n;
    for (int i = 0; i < n; ++i) {
      const int x0 = (2 * i + 1) * w;
      int patches = 0, seams = 0;
      for (int y = edge; y < 600; ++y)
        for (int x = x0 - 30; x <= x0 + 30; ++x) {
          const Color before = testColour(plain.At(x, y)), after = testColour(talking.At(x, y));
          const bool same = std::fabs(before.r - after.r) + std::fabs(before.g - after.g) + std::fabs(before.b - after.b) < 0.06;
          if (plain.At(x, y) == groundPixel) patches += !same;   // beside the bubble, below its top edge
          // The outline's smoothed end reaches one row further than a 16-bit screen could show.
          else if (y >= edge + 8) seams += !same;               // inside, below the edge's own rows
        }
      EXPECT_EQ(patches, 0) << n << " babies, tail " << i << " at x " << x0 << ": white beyond the bubble";
      EXPECT_EQ(seams, 0) << n << " babies, tail " << i << " at x " << x0 << ": a seam inside the bubble";
    }
  }
}

// Each label is shown under one slot only, and its frame wears the colour of that slot's baby.
TEST_F(ScreenPictures, NameLabelsWearTheColourOfTheBabyAboveThem) {
  const struct {
    const char* colour;
    std::vector<int> labels;
  } slots[] = {{"baby-red", {1, 16, 13, 8, 25, 22}},  {"baby-orange", {12, 4, 10, 18, 28, 20}},
               {"baby-yellow", {11, 5, 6, 9, 26, 21}}, {"baby-green", {3, 2, 14, 27, 19}},
               {"baby-blue", {29, 24}},                {"baby-pink", {23}}};
  const Palette palette = Palette::load(std::string(FROSTMAW_SOURCE_DIR) + "/assets");
  const std::vector<std::string> names = nameLabels();
  for (const auto& slot : slots) {
    const double wanted = hue(palette[slot.colour]);
    for (int index : slot.labels) {
      Loaded label = load("images/Interface/babynames/" + names[index] + ".tif");
      // The frame: the most colourful of the first opaque pixels across the label's middle row.
      const int y = label.height() / 2;
      int x = 0;
      while (x < label.width() / 2 && label.pixel(x, y).a < 0.9) ++x;
      Color frame = label.pixel(x, y);
      for (int i = x; i < x + 8; ++i)
        if (saturation(label.pixel(i, y)) > saturation(frame)) frame = label.pixel(i, y);
      EXPECT_GT(saturation(frame), 0.3) << names[index] << ": a grey frame";
      for (const char* other : {"baby-red", "baby-orange", "baby-yellow", "baby-green", "baby-blue", "baby-pink"}) {
        if (std::string(other) == slot.colour) continue;
        EXPECT_LT(hueDistance(hue(frame), wanted), hueDistance(hue(frame), hue(palette[other])))
            << "label " << index << " (" << names[index] << ") should be framed in " << slot.colour << ", not "
            << other;
      }
    }
  }
}

TEST_F(ScreenPictures, CaptionsAreBrightTextOnABandThatFadesInFromTheTop) {
  std::vector<std::string> captions;
  for (const std::string& path : interfacePictures())
    if (path.find("/intro/") != std::string::npos || path.find("/outro/") != std::string::npos)
      if (path.substr(path.size() - 4) == ".tif") captions.push_back(path);
  ASSERT_EQ(captions.size(), 37u);
  for (const std::string& path : captions) {
    Loaded c = load(path);
    double topAlpha = 0, bottomAlpha = 1;
    int textTop = -1, textBottom = -1;
    for (int x = 0; x < c.width(); ++x) {
      topAlpha = std::max(topAlpha, c.pixel(x, 0).a);
      bottomAlpha = std::min(bottomAlpha, c.pixel(x, c.height() - 1).a);
    }
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); x += 2) {
        Color p = c.pixel(x, y);
        if (p.a > 0.95 && luminance(p) > 0.9) {
          if (textTop < 0) textTop = y;
          textBottom = y;
        }
      }
    EXPECT_LT(topAlpha, 0.05) << path;
    EXPECT_GT(bottomAlpha, 0.5) << path;
    ASSERT_GE(textTop, 0) << path << " shows no text";
    EXPECT_GE(textTop, 35) << path << ": text on the band's faint top";
    EXPECT_LE(textBottom, c.height() - 3) << path;
    EXPECT_GE(textBottom - textTop, 14) << path << ": text too small to read";
  }
}

TEST_F(ScreenPictures, ABakeWritesTheSameBytesAgain) {
  char tmpl[] = "/tmp/screens_rebake.XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string out = tmpl;
  const std::string command = std::string("'") + FROSTMAW_BAKE_EXE + "' --assets '" + FROSTMAW_SOURCE_DIR +
                              "/assets' --out '" + out + "' > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  auto bytes = [](const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (const std::string& path : interfacePictures()) {
    std::string again = bytes(out + "/" + path);
    EXPECT_FALSE(again.empty()) << path;
    EXPECT_TRUE(again == bytes(kData + "/" + path)) << path << " differs between two bakes";
  }
  fs::remove_all(out);
}

// Headings, titles, phrases and counts are bare text with a soft shadow: the screens draw them over
// anything, so a halo cut at the picture's edge shows as a straight line. The outer rows and columns
// stay clear.
TEST_F(ScreenPictures, PicturesOfTextKeepTheirGlyphsAndHaloClearOfTheEdges) {
  constexpr int kMargin = 3;
  int checked = 0;
  for (const std::string& path : interfacePictures()) {
    const bool text = path.find("/leveltitles/") != std::string::npos ||
                      path.find("/babynumbers/") != std::string::npos ||
                      (path.find("images/Interface/") == 0 && path.find('/', 17) == std::string::npos &&
                       path.find("speech") == std::string::npos && path.find("highlight") == std::string::npos &&
                       path.find("screen") == std::string::npos && path.find("yellowexit") == std::string::npos);
    if (!text) continue;
    ++checked;
    Loaded c = load(path);
    ASSERT_TRUE(c.loaded()) << path;
    int inked = 0, edge = 0, edgeX = -1, edgeY = -1;
    for (int y = 0; y < c.height(); ++y)
      for (int x = 0; x < c.width(); ++x) {
        if (c.pixel(x, y).a == 0) continue;
        ++inked;
        const bool outer = x < kMargin || y < kMargin || x >= c.width() - kMargin || y >= c.height() - kMargin;
        if (outer && edge++ == 0) edgeX = x, edgeY = y;
      }
    EXPECT_GT(inked, c.width() * c.height() / 20) << path << " holds almost no text";
    EXPECT_EQ(edge, 0) << path << ": " << edge << " inked pixels on its outer " << kMargin
                       << " rows and columns, the first at (" << edgeX << ", " << edgeY << ")";
  }
  // 4 headings, 17 phrases, 6 titles and 7 counts.
  EXPECT_EQ(checked, 34);
}

// A stage's title, on one line or two, ends well above "Best time" under it: two lines at the size of
// one would come down to it.
TEST_F(ScreenPictures, StageTitlesLeaveRoomAboveTheBestTime) {
  for (int k = 1; k <= 6; ++k) {
    for (const char* look : {"white", "yellow"}) {
      const std::string path = "images/Interface/load/stage" + std::to_string(k) + look + ".tif";
      Loaded c = load(path);
      ASSERT_TRUE(c.loaded()) << path;
      // Rows holding the bright text fill, left of the time's box where title and "Best time" both stand.
      std::vector<int> rows;
      for (int y = 6; y < c.height() - 6; ++y)
        for (int x = 100; x < 205; ++x) {
          const Color p = c.pixel(x, y);
          if (p.a > 0.9 && luminance(p) > 0.75 && (look[0] == 'w' || saturation(p) > 0.5)) {
            rows.push_back(y);
            break;
          }
        }
      ASSERT_FALSE(rows.empty()) << path;
      // The last run of rows is "Best time"; the one before it the title's last line.
      size_t bestTop = rows.size() - 1;
      while (bestTop > 0 && rows[bestTop - 1] == rows[bestTop] - 1) --bestTop;
      ASSERT_GT(bestTop, 0u) << path << ": no title above \"Best time\"";
      // Between the two fills: both outlines (4 and 3 pixels) and at least 15 pixels of board.
      EXPECT_GE(rows[bestTop] - rows[bestTop - 1], 22)
          << path << ": the title ends at row " << rows[bestTop - 1] << ", \"Best time\" starts at " << rows[bestTop];
      EXPECT_GE(rows.front(), 8) << path << ": the title touches the label's top";
    }
  }
}

// Nothing clears the screen under the tally's marquee, and it moves every 10 steps: below their
// coloured top band the six rectangles are one calm backdrop, so a move shifts the band and not the
// whole screen.
TEST_F(ScreenPictures, MarqueeRectanglesDifferOnlyInTheirTopBand) {
  const char* const colours[6] = {"red", "yellow", "green", "blue", "orange", "pink"};
  std::vector<Loaded> rects;
  for (const char* c : colours) rects.push_back(load(std::string("images/") + c + "rectangle.tif"));
  constexpr int kBandBottom = 56;
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(rects[i].height(), 600) << colours[i];
    for (int j = i + 1; j < 6; ++j) {
      double below = 0, band = 0;
      int belowCount = 0, bandCount = 0;
      for (int y = 0; y < 600; ++y)
        for (int x = 0; x < rects[i].width(); ++x) {
          const Color a = rects[i].pixel(x, y), b = rects[j].pixel(x, y);
          ASSERT_GT(a.a, 0.99) << colours[i] << " at (" << x << ", " << y << "): the backdrop must cover";
          const double d = (std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b)) / 3;
          if (y < 36) band += d, ++bandCount;
          if (y >= kBandBottom) below += d, ++belowCount;
        }
      EXPECT_GT(band / bandCount, 0.04) << colours[i] << " and " << colours[j] << " bands look alike";
      EXPECT_LT(below / belowCount, 0.03) << colours[i] << " and " << colours[j] << " differ below their band";
    }
  }
}
