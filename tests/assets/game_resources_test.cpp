// game_resources_test.cpp -- the real start-up loads every picture, sound and music it names from the
// baked data, and each picture has the layout that the game's drawing cuts it into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/gamexhost.h"
#include "level/level.h"
#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/enemy.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"
#include "shell/gamecallbacks.h"
#include "shell/gameclass.h"
#include "shell/gameresources.h"
#include "draw/baby_names.h"

namespace {

class GameResources : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gamex::HostOptions options;
    options.dataDir = FROSTMAW_TEST_DATA_DIR;
    options.game = &frostmawGame;
    testing::internal::CaptureStderr();
    started = gamex::HostStart(options);
    startupMessages = new std::string(testing::internal::GetCapturedStderr());
  }
  static void TearDownTestSuite() {
    gamex::HostStop();
    delete startupMessages;
  }
  static bool started;
  static std::string* startupMessages;
};

bool GameResources::started = false;
std::string* GameResources::startupMessages = nullptr;

// Every line the engine wrote while the game loaded its resources names a file it could not load.
TEST_F(GameResources, StartUpLoadsEveryFileItNames) {
  ASSERT_TRUE(started);
  EXPECT_EQ(*startupMessages, "");
}

struct Layout {
  const char* what;
  ImageX* image;
  int columns;  // the width is a multiple of this
  int rows;     // the height is a multiple of this
};

void ExpectLayouts(const std::vector<Layout>& layouts) {
  for (const Layout& l : layouts) {
    ASSERT_NE(l.image, nullptr) << l.what;
    const int w = l.image->GetWidth(), h = l.image->GetHeight();
    EXPECT_GT(w, 0) << l.what;
    EXPECT_GT(h, 0) << l.what;
    EXPECT_EQ(w % l.columns, 0) << l.what << " is " << w << " wide, cut into " << l.columns;
    EXPECT_EQ(h % l.rows, 0) << l.what << " is " << h << " high, cut into " << l.rows;
  }
}

// The game names the portraits and labels it loads; the baker names the files it draws from the
// assets' list. A name changed or reordered on one side only would load another baby's picture
// without any file going missing.
TEST(BabyNameTables, TheGameNamesThePicturesInTheOrderTheBakerDrawsThem) {
  const BabyNames baked = BabyNames::load(std::string(FROSTMAW_SOURCE_DIR) + "/assets");
  ASSERT_EQ(baked.personal.size(), 6u);
  ASSERT_EQ(baked.labels.size(), 30u);
  for (size_t i = 0; i < baked.personal.size(); ++i) EXPECT_EQ(baked.personal[i], babyPersonalNames[i]) << i;
  for (size_t i = 0; i < baked.labels.size(); ++i) EXPECT_EQ(baked.labels[i], babyLabelNames[i]) << i;
}

TEST_F(GameResources, WorldStripsAndSheetsCutIntoWholeFrames) {
  ASSERT_TRUE(started);
  ExpectLayouts({
      {"player walk cycle", skorvin::walkCycleImage, 6, 2},
      {"player roar strip", skorvin::roarStrip, 7, 1},
      {"player breath strip", skorvin::breathStrip, 150, 1},
      {"baby sheet", star::babySheet, 8, 2},
      {"bullet trail", bullet::trailStrip, 3, 1},
      {"spawner door", spawn::spawnDoorSheet, 9, 1},
      {"flamer scared", enemy::flamerScaredSheet, 3, 1},
      {"flamer attack", enemy::flamerAttackSheet, 3, 1},
      {"lumberjack prepare", enemy::lumberjackPrepareSheet, 5, 2},
      {"lumberjack hit", enemy::lumberjackHitSheet, 5, 2},
      {"miner prepare and hit", enemy::minerHitSheet, 3, 1},
      {"miner stuck", enemy::minerStuckSheet, 7, 1},
      {"plugger shoot", enemy::pluggerShootSheet, 5, 1},
      {"plugger scared", enemy::pluggerScaredSheet, 2, 1},
      {"coolforker dash", enemy::coolforkerDashSheet, 10, 1},
      {"deposit strip", level::sanguiniteStrip, 2, 1},
      {"owl strip", level::owlStrip, 5, 1},
      {"breaking heart", level::heartGoneStrip, 8, 1},
  });
  // Breath frames are as tall as the roar's.
  EXPECT_EQ(skorvin::breathStrip->GetHeight(), skorvin::roarStrip->GetHeight());
  // The dying drawing cuts the top 100 rows off a baby's cell.
  EXPECT_GT(star::babySheet->GetHeight() / 2, 100);
}

TEST_F(GameResources, EveryEnemyStripHoldsItsFrameCount) {
  ASSERT_TRUE(started);
  for (int kind = 0; kind < 6; ++kind) {
    for (int state = 0; state < 4; ++state) {
      ImageX* strip = enemy::enemyImages[kind][state];
      ASSERT_NE(strip, nullptr) << kind << "," << state;
      const int frames = enemy::enemyFrameCounts[kind][state];
      ASSERT_GT(frames, 0);
      EXPECT_EQ(strip->GetWidth() % frames, 0) << strip->Name() << " in " << frames << " frames";
    }
  }
}

TEST_F(GameResources, EveryBlockPictureIsLoadedAndTheAnimatedOnesCutEvenly) {
  ASSERT_TRUE(started);
  for (int i = 0; i < block::imageCount; ++i) {
    ASSERT_NE(block::images[i], nullptr) << block::imageNames[i];
    EXPECT_GT(block::images[i]->GetWidth(), 0) << block::imageNames[i];
  }
  // The animated strips must be found by name, or the frame checks below would pass unseen.
  const struct { const char* name; int frames; } strips[] = {{"steamstrip", 14}, {"propellertilestrip", 3}};
  for (const auto& strip : strips) {
    int found = -1;
    for (int i = 0; i < block::imageCount; ++i) {
      if (std::string(block::imageNames[i]) == strip.name) found = i;
    }
    ASSERT_GE(found, 0) << strip.name;
    EXPECT_EQ(block::images[found]->GetWidth() % strip.frames, 0) << strip.name;
  }
}

TEST_F(GameResources, TheScreensHaveEveryPictureTheyDraw) {
  ASSERT_TRUE(started);
  const gameclass& g = theGame;
  std::vector<ImageX*> pictures = {g.titleImage, g.newImage, g.loadImage, g.optionsImage, g.pauseImage,
                                   g.babyDialImage, g.youRescuedImage, g.speechTail, g.speechBubble,
                                   g.speechBubble6, g.exitYellow, g.deathScreen, g.highlightImage,
                                   g.stageSelectBackground, g.starveScreen, g.nowEnteringImage,
                                   g.congratulationsImage, g.babiesSavedImage};
  auto add = [&pictures](ImageX* const* array, int n) { pictures.insert(pictures.end(), array, array + n); };
  add(g.tallyRects, 6);
  add(g.menuArrows, 4);
  add(g.tallyCircles, 6);
  add(g.happyFaces, 6);
  add(g.phraseImages, 17);
  add(g.introCaptions, 22);
  add(g.outroCaptions, 15);
  add(g.babyNameImages, 30);
  add(g.introScenes, 12);
  add(g.outroScenes, 9);
  add(g.stageWhite, 6);
  add(g.stageYellow, 6);
  add(g.levelTitles, 6);
  add(g.babyNumbers, 7);
  for (ImageX* picture : pictures) {
    ASSERT_NE(picture, nullptr);
    EXPECT_GT(picture->GetWidth(), 0) << picture->Name();
  }
  // The scenes and the title fill the screen; a caption spans its width.
  for (ImageX* scene : {g.titleImage, g.introScenes[0], g.outroScenes[8]}) {
    EXPECT_EQ(scene->GetWidth(), 800) << scene->Name();
    EXPECT_EQ(scene->GetHeight(), 600) << scene->Name();
  }
  EXPECT_EQ(g.introCaptions[0]->GetWidth(), 800);
}

std::vector<OwnedTable> EveryTable() { return everyResourceTable(theGame); }

std::string Folded(std::string path) {
  for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return path;
}

// What the baker makes, as its --list prints it, case folded as the game's lookup folds it.
std::set<std::string> BakedFiles() {
  std::set<std::string> files;
  FILE* list = popen((std::string("\"") + FROSTMAW_BAKE_EXE + "\" --list").c_str(), "r");
  if (!list) return files;
  char line[1024];
  while (std::fgets(line, sizeof line, list)) {
    std::string path(line);
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
    if (!path.empty()) files.insert(Folded(path));
  }
  pclose(list);
  return files;
}

// A file named by a table but never baked would be a placeholder on screen; one baked but named by
// no table is art the game forgot. The icon is the window's, not the game's.
TEST(ResourceTables, NameEveryBakedFileAndNothingElse) {
  const std::set<std::string> baked = BakedFiles();
  ASSERT_GT(baked.size(), 300u);
  std::set<std::string> named;
  for (const OwnedTable& owned : EveryTable()) {
    for (const Resource& r : owned.table.entries()) {
      if (r.file.empty()) continue;
      named.insert(Folded(r.file));
      EXPECT_TRUE(baked.count(Folded(r.file))) << owned.owner << " names " << r.file << ", which is not baked";
    }
  }
  for (const std::string& file : baked) {
    if (file.rfind("icons/", 0) == 0) continue;
    EXPECT_TRUE(named.count(file)) << file << " is baked but no table loads it";
  }
}

TEST(ResourceTables, PhotographsAndFullTilesAreOpaqueEverythingElseKeepsItsAlpha) {
  const std::set<std::string> opaqueTiles = {"images/mine_top-m.tif", "images/mine_mid-l.tif",
                                             "images/mine_bottom-m.tif"};
  int jpegs = 0;
  for (const OwnedTable& owned : EveryTable()) {
    for (const Resource& r : owned.table.entries()) {
      if (!r.picture || r.file.empty()) continue;
      const std::string file = Folded(r.file);
      const bool jpeg = file.size() > 4 && file.compare(file.size() - 4, 4, ".jpg") == 0;
      jpegs += jpeg;
      const int want = jpeg || opaqueTiles.count(file) ? 0 : 1;
      EXPECT_EQ(r.keepAlpha, want) << owned.owner << ": " << r.file;
    }
  }
  EXPECT_EQ(jpegs, 1 + 12 + 9 + 1 + 3);  // title, intro and outro scenes, stage select, backgrounds
}

// Two entries on one handle would leak the first load and free the second twice.
TEST(ResourceTables, EveryHandleHasOneEntry) {
  std::map<const void*, std::string> seen;
  for (const OwnedTable& owned : EveryTable()) {
    for (const Resource& r : owned.table.entries()) {
      const void* handle = r.picture ? static_cast<const void*>(r.picture)
                           : r.sound ? static_cast<const void*>(r.sound)
                                     : static_cast<const void*>(r.music);
      ASSERT_NE(handle, nullptr) << owned.owner << ": " << r.file;
      const std::string what = std::string(owned.owner) + ": " + (r.file.empty() ? "blank picture" : r.file);
      const auto [at, fresh] = seen.emplace(handle, what);
      EXPECT_TRUE(fresh) << what << " shares its handle with " << at->second;
    }
  }
}

TEST_F(GameResources, StartUpFillsEveryHandleFromItsTable) {
  ASSERT_TRUE(started);
  for (const OwnedTable& owned : EveryTable()) {
    for (const Resource& r : owned.table.entries()) {
      if (r.picture) {
        ASSERT_NE(*r.picture, nullptr) << owned.owner << ": " << r.file;
        EXPECT_EQ((*r.picture)->Name(), r.file) << owned.owner;
        EXPECT_GT((*r.picture)->GetWidth(), 0) << owned.owner << ": " << r.file;
      } else {
        EXPECT_TRUE(r.sound ? *r.sound != nullptr : *r.music != nullptr) << owned.owner << ": " << r.file;
      }
    }
  }
  EXPECT_EQ(theGame.screenBuffer->GetWidth(), 800);
  EXPECT_EQ(theGame.screenBuffer->GetHeight(), 600);
}

// A table of its own on handles of its own, so freeing leaves the game's resources alone.
TEST_F(GameResources, FreeingClearsWhatItWasAskedToAndASecondFreeDoesNothing) {
  ASSERT_TRUE(started);
  ImageX* picture = nullptr;
  ImageX* blank = nullptr;
  SoundX* sound = nullptr;
  MusicX* music = nullptr;
  int played = 0;
  ResourceTable table;
  table.picture(picture, "images/bullet.tif").blank(blank).sound(sound, "sounds/eat.wav");
  table.music(music, "music/intro.mp3", [&played] { ++played; });
  table.load(ResourceTable::Which::Sounds);
  EXPECT_EQ(picture, nullptr);
  EXPECT_NE(sound, nullptr);
  EXPECT_EQ(played, 0);
  table.free(ResourceTable::Which::Sounds);
  EXPECT_EQ(sound, nullptr);
  table.load();
  EXPECT_EQ(played, 1);
  ASSERT_NE(picture, nullptr);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(picture->Name(), "images/bullet.tif");
  EXPECT_EQ(blank->GetWidth(), GameX.screenWidth);
  table.free(ResourceTable::Which::Pictures);
  EXPECT_EQ(picture, nullptr);
  EXPECT_EQ(blank, nullptr);
  EXPECT_NE(music, nullptr);
  table.free();
  EXPECT_EQ(music, nullptr);
  EXPECT_EQ(sound, nullptr);
  table.free();  // nothing left: must not touch a freed handle
  EXPECT_EQ(music, nullptr);
}

}  // namespace
