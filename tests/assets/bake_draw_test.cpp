// bake_draw_test.cpp -- the baker's drawing library: palette, cells, and the files it writes.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "draw/baby_names.h"
#include "draw/canvas.h"
#include "draw/grid.h"
#include "draw/image_files.h"
#include "draw/palette.h"

namespace fs = std::filesystem;

namespace {

// Exercises the baker's drawing library through its visible results: text is parsed, pictures are
// drawn on a canvas, and image files are written and read back. The parser tests run on text built
// in memory and then on the real assets under FROSTMAW_SOURCE_DIR, with expectRejected handling
// the malformed input. The file tests each write into their own TempDir, which makes a fresh
// directory and deletes it with its contents when the test's scope ends. Written files are checked
// through libtiff directly, byte against byte, or through imagefile::read.
class TempDir {
 public:
  TempDir() {
    char tmpl[] = "/tmp/bake_draw_test.XXXXXX";
    // mkdtemp overwrites the six X's in place, so the template must be a writable array.
    path_ = mkdtemp(tmpl);
  }
  ~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the whole test run.
    fs::remove_all(path_, ec);
  }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::vector<char> bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // The empty braces make the end-of-stream iterator. A file that cannot be opened gives an empty
  // vector.
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// Three pixels in a row: opaque red, half-transparent white, nothing.
Canvas threePixels() {
  Canvas c(3, 1);
  c.rect(0, 0, 1, 1);
  c.fill(Color(1, 0, 0));
  c.rect(1, 0, 1, 1);
  c.fill(Color(1, 1, 1, 0.5));
  return c;
}

// A reader given `text` must throw, saying `message`.
template <typename Read>
void expectRejected(Read read, const std::string& text, const std::string& message) {
  // Only runtime_error counts as a rejection; another exception type escapes and fails the test.
  // ADD_FAILURE does not stop the test, so the remaining cases still run.
  try {
    read();
    ADD_FAILURE() << "accepted: " << text;
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
  }
}

}  // namespace

TEST(Palette, ReadsNamedColoursAndRejectsMistakesWithTheirLine) {
  Palette p = Palette::parse("# comment\nink #102030\n\nglow #ff000080\n", "test");
  // Channels are fractions of 255: 0x20 is 32, so about 0.125. The last pair of an eight-digit
  // colour is its alpha, here 128 / 255.
  EXPECT_NEAR(p["ink"].g, 0x20 / 255.0, 1e-9);
  EXPECT_NEAR(p["glow"].a, 0x80 / 255.0, 1e-9);
  EXPECT_THROW(p["missing"], std::out_of_range);

  // "test:2" is the source name given to parse, then the number of the line at fault.
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"ink #12345\n", "test:1"},
      {"ink\n", "test:1"},
      {"ok #000000\nink #00000g\n", "test:2"},
      {"ink #000000\nink #ffffff\n", "twice"},
      {"ink #000000 extra\n", "test:1"},
  };
  for (const Case& c : cases) expectRejected([&] { Palette::parse(c.text, "test"); }, c.text, c.message);
}

TEST(Palette, TheAssetsPaletteLoads) {
  Palette p = Palette::load(std::string(FROSTMAW_SOURCE_DIR) + "/assets");
  EXPECT_TRUE(p.has("ink"));
  EXPECT_TRUE(p.has("sang"));
}

namespace {

// A names file with `personal` and `labels` names in their sections, each named after its index.
std::string namesFile(int personal, int labels, const std::string& lineEnd = "\n") {
  std::string text = "# names" + lineEnd + "[personal]" + lineEnd;
  for (int i = 0; i < personal; ++i) text += "P" + std::to_string(i) + lineEnd;
  text += lineEnd + "[labels]" + lineEnd;
  // The spaces around each label are deliberate input: the reader must trim them to give "L0".
  for (int i = 0; i < labels; ++i) text += "  L" + std::to_string(i) + " " + lineEnd;
  return text;
}

}  // namespace

TEST(BabyNames, ReadsBothSectionsInOrderWhateverTheLineEnds) {
  // The second text starts with a UTF-8 byte order mark and ends its lines with CR LF; neither may
  // end up in a name.
  for (const std::string& text : {namesFile(6, 30), "\xEF\xBB\xBF" + namesFile(6, 30, "\r\n")}) {
    BabyNames names = BabyNames::parse(text, "test");
    ASSERT_EQ(names.personal.size(), 6u);
    ASSERT_EQ(names.labels.size(), 30u);
    EXPECT_EQ(names.personal[0], "P0");
    EXPECT_EQ(names.personal[5], "P5");
    EXPECT_EQ(names.labels[0], "L0");
    EXPECT_EQ(names.labels[29], "L29");
  }
  BabyNames assets = BabyNames::load(std::string(FROSTMAW_SOURCE_DIR) + "/assets");
  EXPECT_EQ(assets.personal.size(), 6u);
  EXPECT_EQ(assets.labels.size(), 30u);
  EXPECT_THROW(BabyNames::load("/nonexistent"), std::runtime_error);
}

// Every name becomes a file name: a mistake must fail the bake, naming its line.
TEST(BabyNames, RejectsMistakesWithTheirLine) {
  // The appended names also make 31 labels, so a bad or repeated name must be reported before the
  // count is.
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {namesFile(5, 30), "[personal] needs 6 names, not 5"},
      {namesFile(6, 31), "[labels] needs 30 names, not 31"},
      {"Stray\n" + namesFile(6, 30), "test:1: \"Stray\" stands before any section"},
      {namesFile(6, 30) + "[hud]\n", "test:41: unknown section"},
      {namesFile(6, 30) + "L3\n", "test:41: \"L3\" given twice"},
      {namesFile(6, 30) + "a/b\n", "test:41: \"a/b\" cannot name a file"},
      {namesFile(6, 30) + "..\n", "test:41"},
      {namesFile(6, 30) + "back\\slash\n", "test:41"},
  };
  for (const Case& c : cases) expectRejected([&] { BabyNames::parse(c.text, "test"); }, c.text, c.message);
}

TEST(Grid, EachCellIsDrawnInItsOwnCoordinatesAndCannotLeak) {
  Grid g{3, 2, 10, 8};
  ASSERT_EQ(g.width(), 30);
  ASSERT_EQ(g.height(), 16);
  Canvas c(g.width(), g.height());
  drawCells(c, g, [](Canvas& cell, int i) {
    // Far larger than the cell: only the clip keeps it inside.
    cell.rect(-100, -100, 300, 300);
    // Reds run from 10 to 60 in steps of 10, so paint from a neighbouring cell misses the 0.5
    // tolerance.
    cell.fill(Color::rgb8(10 * (i + 1), 0, 0));
  });
  for (int i = 0; i < g.cells(); ++i) {
    // The corner's low bit picks right, its high bit bottom: corner 3 of cell 4 is (10 + 9, 8 +
    // 7).
    for (int corner = 0; corner < 4; ++corner) {
      int x = g.cellX(i) + (corner % 2 ? g.cellWidth - 1 : 0);
      int y = g.cellY(i) + (corner / 2 ? g.cellHeight - 1 : 0);
      EXPECT_NEAR(c.pixel(x, y).r * 255, 10 * (i + 1), 0.5) << "cell " << i << " corner " << corner;
    }
  }
  EXPECT_EQ(g.cellX(4), 10);
  EXPECT_EQ(g.cellY(4), 8);
}

TEST(Canvas, StartsFullyTransparent) {
  Canvas c(7, 5);
  for (uint8_t v : c.straightRGBA()) ASSERT_EQ(v, 0);
}

TEST(ImageFiles, TiffKeepsStraightAlphaAndCarriesNoVaryingTags) {
  TempDir dir;
  // Neither sub nor folder exists yet, so the writer has to create them.
  std::string path = dir.file("sub/folder/three.tif");
  imagefile::writeTiff(threePixels(), path);

  TIFF* tif = TIFFOpen(path.c_str(), "r");
  ASSERT_NE(tif, nullptr);
  uint16_t spp = 0, extraCount = 0, *extra = nullptr;
  TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &spp);
  TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extra);
  char* text = nullptr;
  EXPECT_EQ(spp, 4);
  ASSERT_EQ(extraCount, 1);
  EXPECT_EQ(extra[0], EXTRASAMPLE_UNASSALPHA);
  // TIFFGetField returns 0 for an absent tag. A stored time would make two bakes of one picture
  // differ.
  EXPECT_FALSE(TIFFGetField(tif, TIFFTAG_DATETIME, &text));
  EXPECT_FALSE(TIFFGetField(tif, TIFFTAG_SOFTWARE, &text));
  std::vector<uint8_t> row(static_cast<size_t>(TIFFScanlineSize(tif)));
  ASSERT_EQ(TIFFReadScanline(tif, row.data(), 0, 0), 1);
  TIFFClose(tif);
  // Straight alpha leaves the half-transparent white at 255, with 0.5 * 255 rounded to 128;
  // premultiplied colour would read 128 throughout.
  std::vector<uint8_t> expected = {255, 0, 0, 255, 255, 255, 255, 128, 0, 0, 0, 0};
  EXPECT_EQ(row, expected);

  // The same picture gives the same bytes, and no temporary file is left behind.
  std::string again = dir.file("again.tif");
  imagefile::writeTiff(threePixels(), again);
  EXPECT_EQ(bytesOf(path), bytesOf(again));
  for (const auto& entry : fs::recursive_directory_iterator(dir.file("")))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST(ImageFiles, JpegAndTiffReadBackAtTheirSize) {
  TempDir dir;
  Canvas c(40, 24);
  c.fillAll(Paint::linear(0, 0, 40, 0, {{0, Color(0, 0, 1)}, {1, Color(1, 1, 0)}}));
  imagefile::writeJpeg(c, dir.file("g.jpg"));
  imagefile::writeTiff(c, dir.file("g.tif"));
  for (const char* name : {"g.jpg", "g.tif"}) {
    Canvas back = imagefile::read(dir.file(name));
    EXPECT_EQ(back.width(), 40) << name;
    EXPECT_EQ(back.height(), 24) << name;
    // Pixel 1's centre lies at 1.5 / 40 of the gradient, so its blue is about 0.96; the tolerance
    // leaves room for JPEG loss.
    EXPECT_NEAR(back.pixel(1, 12).b, 1.0, 0.08) << name;
    EXPECT_NEAR(back.pixel(38, 12).b, 0.0, 0.08) << name;
    EXPECT_NEAR(back.pixel(20, 12).a, 1.0, 1e-9) << name;
  }
  EXPECT_THROW(imagefile::read(dir.file("missing.tif")), std::runtime_error);
  EXPECT_THROW(imagefile::read(dir.file("g.bmp")), std::runtime_error);
}

TEST(Canvas, OutlinedTextInksBothColoursInsideItsMeasuredBox) {
  TextStyle style;
  style.sizePx = 20;
  style.fill = Color(1, 1, 0);
  style.outline = Color(0, 0, 1);
  style.outlineWidth = 2;
  Canvas c(200, 60);
  Point size = c.measureText("Frost", style);
  ASSERT_GT(size.x, 20);
  ASSERT_GT(size.y, 10);
  EXPECT_GT(c.measureText("Frostmaw", style).x, size.x);
  c.text("Frost", style, 10, 10);
  bool yellow = false, blue = false, outside = false;
  for (int y = 0; y < c.height(); ++y) {
    for (int x = 0; x < c.width(); ++x) {
      Color p = c.pixel(x, y);
      if (p.a < 0.99) {
        // The text starts at 10, so the measured box widened by 2 pixels runs from 8 to 12 plus
        // its size.
        if (p.a > 0 && (x < 8 || x > 12 + size.x || y < 8 || y > 12 + size.y)) outside = true;
        continue;
      }
      yellow |= p.r > 0.9 && p.g > 0.9 && p.b < 0.1;
      blue |= p.b > 0.9 && p.r < 0.1;
    }
  }
  EXPECT_TRUE(yellow);
  EXPECT_TRUE(blue);
  EXPECT_FALSE(outside);
}
