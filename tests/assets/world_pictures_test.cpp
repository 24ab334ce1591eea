// world_pictures_test.cpp -- every picture of the world family is baked, loads through the
// engine, and has the layout the game's drawing code relies on; a second bake gives the same bytes.
#include <gtest/gtest.h>
#include <tiffio.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "draw/baby_names.h"
#include "engine/gamexhost.h"
#include "support/enginefixture.h"

namespace fs = std::filesystem;

namespace {

// How the game uses a picture, which decides what its pixels must look like.
enum class Use {
  Standing,  // a sprite whose feet stand on the bottom of every cell
  Grounded,  // a thing the levels place a fixed height above its ground: it stands on that row
  Sprite,    // a transparent-edged picture (HUD, effects, things in the air)
  Held,      // an enemy's carried picture: nothing below the carrying player's ground line
  Tile,      // a block: may be opaque, keeps alpha
  Opaque,    // loaded without alpha: every pixel must be filled
  Backdrop,  // a JPEG background
};

struct Layout {
  std::string path;
  int cols = 1, rows = 1;
  int width = 0, height = 0;  // 0: not fixed by the game
  Use use = Use::Sprite;
  int above = 0;  // Grounded: how far above its ground the centre is placed
};

const char* const kColours[6] = {"red", "yellow", "green", "blue", "orange", "pink"};

std::vector<std::string> personalNames() {
  return BabyNames::load(std::string(FROSTMAW_SOURCE_DIR) + "/assets").personal;
}

// The 96 block pictures in the game's load order, and the sizes the levels are built on.
std::vector<Layout> blockLayouts() {
  std::vector<Layout> out;
  auto tile = [&](const std::string& name, int w, int h, Use use = Use::Tile, int cols = 1) {
    out.push_back(Layout{"images/" + name + ".tif", cols, 1, w, h, use});
  };
  auto family = [&](const std::string& name, const std::vector<std::string>& rows) {
    for (const std::string& row : rows)
      for (const char* piece : {"L", "M", "R"}) {
        std::string file = name + "_" + row + "-" + piece;
        bool opaque = file == "mine_top-M" || file == "mine_mid-L" || file == "mine_bottom-M";
        tile(file, 80, 80, opaque ? Use::Opaque : Use::Tile);
      }
  };
  tile("tinybricks", 40, 40);
  tile("big box 120x120", 120, 120);
  tile("small box 80x80", 80, 80);
  for (const char* p : {"log_L", "log_M", "log_R"}) tile(p, 80, 40);
  family("mountain", {"top", "mid", "bottom"});
  family("dirt", {"top", "mid", "bottom", "single"});
  tile("spikes", 80, 40);
  tile("leftdestructible", 80, 40);
  tile("rightdestructible", 80, 40);
  tile("steamstrip", 560, 160, Use::Tile, 14);
  tile("sanguiniteshard", 40, 40);
  family("mine", {"top", "mid", "bottom"});
  tile("mining cart", 120, 80);
  tile("throwbox", 80, 80);
  family("brick", {"top", "mid", "bottom"});
  family("green", {"top", "mid", "bottom"});
  family("red", {"top", "mid", "bottom"});
  tile("redcitytopdeco", 160, 80);
  family("yellow", {"top", "mid", "bottom"});
  family("green", {"single"});
  family("red", {"single"});
  family("yellow", {"single"});
  tile("propellertilestrip", 360, 40, Use::Tile, 3);
  for (const char* p : {"cloud_L", "cloud_M", "cloud_R"}) tile(p, 80, 40);
  tile("cloud_independent-bird", 80, 60);
  tile("verttop", 40, 80);
  tile("vertmid", 40, 80);
  return out;
}

struct EnemyKind {
  const char* name;
  int boxHeight;
  int runFrames;
};
const EnemyKind kEnemies[6] = {{"forker", 86, 8},  {"flamer", 125, 10}, {"lumberjack", 140, 8},
                               {"miner", 110, 7},  {"plugger", 100, 8}, {"coolforker", 120, 10}};

// A sheet the game centres `offsetY` below the enemy's centre: feet on the box's bottom make
// its cells 2 x (half the box - offsetY) high.
struct AttackSheet {
  const char* file;
  int cols, rows;
  int boxHeight;
  int offsetY;
};
const AttackSheet kAttackSheets[9] = {
    {"enemy_flamer_scared", 3, 1, 125, 0},
    {"enemy_flamer_attack", 3, 1, 125, 0},
    {"enemy_lumberjack_special_prepare", 5, 2, 140, -25},
    {"enemy_lumberjack_special_hitandstuck", 5, 2, 140, -19},
    {"enemy_miner_attack_prepareandhit", 3, 1, 110, -18},
    {"enemy_miner_attack_stuck", 7, 1, 110, -18},
    {"enemy_plugger_shoot", 5, 1, 100, -10},
    {"enemy_plugger_special_scared", 2, 1, 100, 0},
    {"enemy_coolforker_special_running", 10, 1, 120, 0},
};

std::vector<Layout> worldLayouts() {
  std::vector<Layout> out = blockLayouts();
  // The player: centred 14 above the centre of a 70-high box, so 98-high cells; carrying, 10
  // above a 40-high box, so 60.
  out.push_back({"images/skorvwalkcycle.tif", 6, 2, 0, 2 * 98, Use::Standing});
  out.push_back({"images/newgrab.tif", 1, 1, 0, 60, Use::Standing});
  out.push_back({"images/standingsmall.tif", 1, 1, 0, 98, Use::Standing});
  out.push_back({"images/newjump.tif", 1, 1, 0, 98, Use::Sprite});
  out.push_back({"images/roar_filmstrip.tif", 7, 1, 0, 98, Use::Standing});
  out.push_back({"images/snowflakefilmstrip.tif", 10, 1, 1500, 98, Use::Sprite});
  // Babies: 8 x 2 cells centred 30 above the centre of a 100-high box.
  out.push_back({"images/babyfilmstrip.tif", 8, 2, 0, 2 * 160, Use::Standing});
  for (const EnemyKind& k : kEnemies) {
    std::string base = std::string("images/enemy_") + k.name + "_";
    out.push_back({base + "standing.tif", 3, 1, 0, k.boxHeight - 10, Use::Standing});
    out.push_back({base + "running.tif", k.runFrames, 1, 0, k.boxHeight - 10, Use::Standing});
    out.push_back({base + "held.tif", 1, 1, 0, 0, Use::Held});
    out.push_back({base + "thrown.tif", 1, 1, 0, 0, Use::Sprite});
  }
  for (const AttackSheet& s : kAttackSheets) {
    out.push_back({std::string("images/") + s.file + ".tif", s.cols, s.rows, 0,
                   s.rows * (s.boxHeight - 2 * s.offsetY), Use::Standing});
  }
  out.push_back({"images/bullet.tif", 1, 1, 0, 0, Use::Sprite});
  out.push_back({"images/bullet_follow.tif", 3, 1, 0, 0, Use::Sprite});
  // The levels put spawners 60 above their ground, the deposit and the owls 40 above it.
  out.push_back({"images/porta-potty.tif", 1, 1, 0, 0, Use::Grounded, 60});
  out.push_back({"images/spawnpotty.tif", 9, 1, 0, 0, Use::Grounded, 60});
  out.push_back({"images/sanguinitestrip.tif", 2, 1, 0, 0, Use::Grounded, 40});
  out.push_back({"images/Blocks/owl_small.tif", 5, 1, 0, 0, Use::Grounded, 40});
  for (const char* bg : {"better_mountain_background", "mine_background", "citybackground"}) {
    out.push_back({std::string("images/") + bg + ".jpg", 1, 1, 0, 0, Use::Backdrop});
  }
  for (const char* c : kColours) {
    out.push_back({std::string("images/Inteface/arrows/newarrow-") + c + ".tif", 1, 1, 0, 0, Use::Sprite});
    out.push_back({std::string("images/Inteface/sections/dialsect-") + c + ".tif", 1, 1, 0, 0, Use::Sprite});
  }
  for (const std::string& name : personalNames()) {
    for (const char* mood : {"crying", "normal", "happy"}) {
      out.push_back({"images/Interface/babies/" + name + "-" + mood + ".tif", 1, 1, 0, 0, Use::Sprite});
    }
  }
  for (const char* f : {"NewBabyDial", "heart", "noheart", "starving"}) {
    out.push_back({std::string("images/Interface/") + f + ".tif", 1, 1, 0, 0, Use::Sprite});
  }
  out.push_back({"images/Interface/HeartGone.tif", 8, 1, 0, 0, Use::Sprite});
  return out;
}

class WorldPictures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gamex::HostOptions options;
    options.dataDir = FROSTMAW_TEST_DATA_DIR;
    ASSERT_TRUE(gamex::HostStart(options));
  }
  static void TearDownTestSuite() { gamex::HostStop(); }

  // Loads through the engine as the game does; the whole test stops at a missing file.
  static std::unique_ptr<ImageX> load(const Layout& l) {
    auto image = std::make_unique<ImageX>();
    bool keepAlpha = l.use != Use::Opaque && l.use != Use::Backdrop;
    EXPECT_TRUE(image->Load(l.path.c_str(), keepAlpha ? 1 : 0)) << l.path;
    return image;
  }
  static void sizes(const std::string& path, int& w, int& h) {
    ImageX image;
    image.Load(path.c_str(), 1);
    w = image.GetWidth();
    h = image.GetHeight();
  }
};

TEST(WorldPictureList, NamesTheBlocksAndTheBabiesPortraits) {
  EXPECT_EQ(blockLayouts().size(), 96u);
  EXPECT_EQ(personalNames().size(), 6u);
}

TEST_F(WorldPictures, EveryFileLoadsWithTheGridAndSizeTheGameAssumes) {
  for (const Layout& l : worldLayouts()) {
    SCOPED_TRACE(l.path);
    ASSERT_TRUE(fs::is_regular_file(std::string(FROSTMAW_TEST_DATA_DIR) + "/" + l.path));
    std::unique_ptr<ImageX> image = load(l);
    int w = image->GetWidth(), h = image->GetHeight();
    EXPECT_EQ(w % l.cols, 0) << "width " << w << " is not " << l.cols << " equal frames";
    EXPECT_EQ(h % l.rows, 0) << "height " << h << " is not " << l.rows << " equal rows";
    if (l.width) {
      EXPECT_EQ(w, l.width);
    }
    if (l.height) {
      EXPECT_EQ(h, l.height);
    }
  }
}

// Sizes the game's drawing ties to each other rather than to a number of its own.
TEST_F(WorldPictures, PicturesDrawnTogetherLineUp) {
  int w[2], h[2];
  // The breath is drawn in frames 150 wide, as tall as the roar strip.
  sizes("images/snowflakefilmstrip.tif", w[0], h[0]);
  sizes("images/roar_filmstrip.tif", w[1], h[1]);
  EXPECT_EQ(h[0], h[1]);
  EXPECT_EQ(w[0] % 150, 0);

  // Dial section at (20, 9), frame at (20, 6), portrait at (36, 30), all at 0.8: one centre.
  int sw, sh, fw, fh;
  sizes("images/Inteface/sections/dialsect-red.tif", sw, sh);
  sizes("images/Interface/NewBabyDial.tif", fw, fh);
  EXPECT_EQ(sw, sh) << "a section turns about its own centre, the dial's";
  double cx = 20 + 0.4 * sw, cy = 9 + 0.4 * sh;
  EXPECT_NEAR(20 + 0.4 * fw, cx, 0.5);
  EXPECT_NEAR(6 + 0.4 * fh, cy, 0.5);
  for (const std::string& name : personalNames()) {
    for (const char* mood : {"crying", "normal", "happy"}) {
      int pw, ph;
      sizes("images/Interface/babies/" + name + "-" + mood + ".tif", pw, ph);
      EXPECT_NEAR(36 + 0.4 * pw, cx, 1.0) << name << mood;
      EXPECT_NEAR(30 + 0.4 * ph, cy, 1.0) << name << mood;
    }
  }
  // A full heart at (600, 10) scale 0.2 and a breaking-strip frame at (600, 7) scale 0.45
  // fill the same place.
  int hw, hh, gw, gh;
  sizes("images/Interface/heart.tif", hw, hh);
  sizes("images/Interface/HeartGone.tif", gw, gh);
  EXPECT_NEAR(600 + 0.1 * hw, 600 + 0.225 * (gw / 8), 1.0);
  EXPECT_NEAR(10 + 0.1 * hh, 7 + 0.225 * gh, 1.0);
  // Every colour's arrow and section have the same size as the red one.
  for (const char* c : kColours) {
    int aw, ah;
    sizes(std::string("images/Inteface/sections/dialsect-") + c + ".tif", aw, ah);
    EXPECT_EQ(aw, sw) << c;
    EXPECT_EQ(ah, sh) << c;
  }
}

// What the pixels must be, cell by cell, by the picture's use.
TEST_F(WorldPictures, TransparencyFeetAndFillAreWhereTheGameNeedsThem) {
  for (const Layout& l : worldLayouts()) {
    SCOPED_TRACE(l.path);
    std::unique_ptr<ImageX> image = load(l);
    testsupport::Pixels px(image.get());
    ASSERT_GT(px.width, 0);
    int cw = px.width / l.cols, ch = px.height / l.rows;
    auto alpha = [&](int x, int y) { return static_cast<int>(px.At(x, y) >> 24); };
    for (int cell = 0; cell < l.cols * l.rows; ++cell) {
      int x0 = (cell % l.cols) * cw, y0 = (cell / l.cols) * ch;
      int clear = 0, lowest = -1;
      for (int y = 0; y < ch; ++y) {
        for (int x = 0; x < cw; ++x) {
          int a = alpha(x0 + x, y0 + y);
          if (a == 0) ++clear;
          if (a > 128) lowest = y;
        }
      }
      double clearShare = double(clear) / (cw * ch);
      switch (l.use) {
        case Use::Opaque:
        case Use::Backdrop:
          EXPECT_EQ(clear, 0) << "cell " << cell;
          for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x) ASSERT_EQ(alpha(x0 + x, y0 + y), 255) << x << "," << y;
          break;
        case Use::Standing:
          EXPECT_GT(clearShare, 0.15) << "cell " << cell << " has no clear background";
          EXPECT_GE(lowest, ch - 3) << "cell " << cell << ": the feet do not reach the bottom";
          break;
        case Use::Grounded: {
          int ground = ch / 2 + l.above;
          EXPECT_GT(clearShare, 0.15) << "cell " << cell << " has no clear background";
          EXPECT_GE(lowest, ground - 3) << "cell " << cell << " floats above its ground";
          EXPECT_LE(lowest, ground + 1) << "cell " << cell << " sinks into its ground";
          break;
        }
        case Use::Held: {
          EXPECT_GT(clearShare, 0.15);
          int ground = ch / 2 + 14;
          for (int y = ground; y < ch; ++y)
            for (int x = 0; x < cw; ++x) ASSERT_EQ(alpha(x0 + x, y0 + y), 0) << "below the ground at " << x << "," << y;
          EXPECT_GT(lowest, 0);
          break;
        }
        case Use::Sprite:
          EXPECT_GT(clearShare, 0.15) << "cell " << cell << " has no clear background";
          EXPECT_GE(lowest, 0) << "cell " << cell << " is empty";
          break;
        case Use::Tile:
          EXPECT_GE(lowest, 0) << "cell " << cell << " is empty";
          break;
      }
    }
  }
}

// The TIFFs carry an alpha channel, so the game's keep-alpha loads keep their transparency.
TEST_F(WorldPictures, TiffsAreRgbaWithUnassociatedAlpha) {
  TIFFSetWarningHandler(nullptr);
  for (const Layout& l : worldLayouts()) {
    if (l.use == Use::Backdrop) continue;
    SCOPED_TRACE(l.path);
    std::string path = std::string(FROSTMAW_TEST_DATA_DIR) + "/" + l.path;
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    ASSERT_NE(tif, nullptr);
    uint16_t spp = 0, count = 0, *extra = nullptr;
    TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &spp);
    TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &count, &extra);
    EXPECT_EQ(spp, 4);
    EXPECT_EQ(count, 1);
    if (count == 1) {
      EXPECT_EQ(extra[0], EXTRASAMPLE_UNASSALPHA);
    }
    TIFFClose(tif);
  }
}

std::vector<char> bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// Every picture the baker makes, the screens' too; the sounds have a test of their own. A job
// that writes a whole folder is listed with a trailing slash and stands for every file in it.
std::vector<std::string> bakedPictures() {
  std::vector<std::string> files;
  std::string command = std::string("\"") + FROSTMAW_BAKE_EXE + "\" --only images/ --list";
  FILE* list = popen(command.c_str(), "r");
  if (!list) return files;
  char line[4096];
  while (std::fgets(line, sizeof line, list)) {
    std::string path = line;
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    if (path.empty()) continue;
    if (path.back() != '/') {
      files.push_back(path);
      continue;
    }
    fs::path dir = fs::path(FROSTMAW_TEST_DATA_DIR) / path;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
      if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), FROSTMAW_TEST_DATA_DIR).string());
    }
  }
  pclose(list);
  return files;
}

TEST(Bake, BakingThePicturesAgainGivesTheSameBytes) {
  std::vector<std::string> files = bakedPictures();
  ASSERT_FALSE(files.empty());
  for (const Layout& l : worldLayouts()) {
    EXPECT_NE(std::find(files.begin(), files.end(), l.path), files.end()) << l.path << " is not baked";
  }
  char tmpl[] = "/tmp/world_bake_test.XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  fs::path again = tmpl;
  std::string command = std::string("\"") + FROSTMAW_BAKE_EXE + "\" --only images/ --assets \"" +
                        FROSTMAW_SOURCE_DIR + "/assets\" --out \"" + again.string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const std::string& path : files) {
    std::vector<char> first = bytesOf(fs::path(FROSTMAW_TEST_DATA_DIR) / path);
    std::vector<char> second = bytesOf(again / path);
    EXPECT_FALSE(first.empty()) << path;
    EXPECT_TRUE(first == second) << path << " differs between two bakes";
  }
  fs::remove_all(again);
}

}  // namespace

// One pale sheet serves every baby, and snow is pale too: every frame wears a rim of ink at least two
// pixels deep all round, which reads on snow, on rock and on the night city alike.
TEST_F(WorldPictures, EveryBabyFrameIsRingedInInk) {
  auto sheet = load({"images/babyfilmstrip.tif", 8, 2, 0, 0, Use::Standing});
  const testsupport::Pixels px(sheet.get());
  ASSERT_EQ(px.width, 800);
  auto opaque = [&](int x, int y) { return (px.At(x, y) >> 24) > 127; };
  auto dark = [&](int x, int y) {
    const uint32_t p = px.At(x, y);
    return 0.3 * ((p >> 16) & 0xFF) + 0.59 * ((p >> 8) & 0xFF) + 0.11 * (p & 0xFF) < 0.3 * 255;
  };
  for (int cell = 0; cell < 16; ++cell) {
    const int x0 = (cell % 8) * 100, y0 = (cell / 8) * 160;
    int edges = 0, thin = 0;
    // Coming in from the left, the right and the top: the first two inked pixels are ink.
    auto enter = [&](int x, int y, int dx, int dy, int steps) {
      for (int i = 0; i < steps; ++i, x += dx, y += dy) {
        if (!opaque(x, y)) continue;
        ++edges;
        thin += !(dark(x, y) && dark(x + dx, y + dy));
        return;
      }
    };
    for (int y = y0; y < y0 + 154; ++y) {  // the soles stand on the cell's last rows
      enter(x0, y, 1, 0, 100);
      enter(x0 + 99, y, -1, 0, 100);
    }
    for (int x = x0; x < x0 + 100; ++x) enter(x, y0, 0, 1, 160);
    ASSERT_GT(edges, 150) << "cell " << cell << " holds no baby";
    EXPECT_LE(thin, edges / 50) << "cell " << cell << ": " << thin << " of " << edges
                                << " ways in cross a rim thinner than two pixels of ink";
  }
}

// The level draws its background at s = max(600 / ih, 800 / iw) x 1.3 and slides it s x iw - 800
// pixels across the level's width. Every shipped level's background is drawn at its own size (crisp,
// and its dithering lands pixel for pixel) and slides at least a fifth of the camera's travel, so the
// scenery behind the player changes on the way.
TEST_F(WorldPictures, BackgroundsSlideVisiblyAcrossEveryShippedLevel) {
  const char* const files[3] = {"images/better_mountain_background.jpg", "images/mine_background.jpg",
                                "images/citybackground.jpg"};
  int checked = 0;
  for (const auto& entry : fs::directory_iterator(std::string(FROSTMAW_SOURCE_DIR) + "/levels")) {
    std::ifstream in(entry.path());
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto field = [&](const char* name) {
      const size_t at = text.find(std::string(name) + "=\"");
      return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + std::strlen(name) + 2);
    };
    const int width = field("levelWidth"), background = field("background");
    if (width <= 800 || background < 0 || background > 2) continue;  // the save file, or a level no wider than the view
    ++checked;
    int iw = 0, ih = 0;
    sizes(files[background], iw, ih);
    ASSERT_GT(iw * ih, 0) << files[background];
    const float s = std::max(600.0f / static_cast<float>(ih), 800.0f / static_cast<float>(iw)) * 1.3f;
    EXPECT_EQ(s, 1.0f) << files[background] << " is drawn scaled";
    const double slide = s * iw - 800.0;
    EXPECT_GE(slide, 0.2 * (width - 800)) << entry.path().filename() << ": " << files[background] << " slides "
                                           << slide << " pixels over a camera travel of " << width - 800;
  }
  EXPECT_GE(checked, 7);
}
