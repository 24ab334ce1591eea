// levelwriter_test.cpp -- the editor's export: exact text, attribute order, lossy fields, round trips.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "files/xmlfile.h"
#include "files_fixture.h"
#include "objects/block.h"
#include "objects/enemy.h"
#include "objects/scale.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"

namespace {

// Checks what the editor's export writes to "newlevel.xml". A test reads level text into
// game.level, may change its objects directly to give them values the reader would not produce,
// and exports them. The result is then compared as exact text or read back into a second level.
// What the reader and writer cut off or leave out is part of the expected result.
class LevelWriter : public FilesTest {
 protected:
  // A file left by an earlier export could pass for the new one, and the test that puts a
  // directory in its place needs the name free.
  void SetUp() override { forget("newlevel.xml"); }

  // Exports the fixture's level as the editor does and returns the file's text.
  std::string exportLevel() {
    ::level* l = game.level;
    skorvin* p = l->players[0];
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_TRUE(game.writeLevelFile(l->blocks, l->enemies, l->babies, l->spawns, l->decorations,
                                    l->levelWidth, l->levelHeight, p->x, p->y, l->sangPositionX,
                                    l->sangPositionY));
    return readUserFile("newlevel.xml");
  }
};

// A group without items is still written, as an empty element. The Scale that was read has no
// place in the export and vanishes.
TEST_F(LevelWriter, AnEmptyLevelIsTheTemplateWithEmptyGroups) {
  readText(std::string(skorvinLine) + "<Scales><Scale positionX=\"3\" /></Scales>");
  // Set on the object because the reader would already have cut the fraction. The writer cuts
  // towards zero, so -12.7 becomes -12 and not -13.
  game.level->players[0]->x = -12.7f;
  EXPECT_EQ(exportLevel(),
            "<?xml version=\"1.0\" standalone=\"no\" ?>\n<Blocks />\n<Decorations />\n"
            "<Enemies />\n<Babies />\n<SpawnPoints />\n"
            "<Skorvin positionX=\"-12\" positionY=\"200\" sangPositionX=\"150\" "
            "sangPositionY=\"250\" levelWidth=\"3000\" levelHeight=\"2000\" background=\"1\" "
            "music=\"2\" />\n");
}

// The output order is fixed, whatever order the input used. Bounds are written for moving blocks
// and steamDir for image 15, while a decoration keeps just its position, type and image even if
// its input had moving and steamDir.
TEST_F(LevelWriter, BlocksKeepThePatternsAttributeOrder) {
  readText(std::string(skorvinLine) +
           "<Blocks><Block positionX=\"10\" positionY=\"20\" type=\"1\" image=\"15\" "
           "steamDir=\"29\" />"
           "<Block moving=\"1\" positionX=\"-12\" positionY=\"5\" type=\"2\" image=\"3\" />"
           "<Block moving=\"1\" topBound=\"100\" bottomBound=\"400\" positionX=\"7\" image=\"16\" />"
           "<Block positionX=\"1\" image=\"15\" steamDir=\"25\" /></Blocks>\n"
           "<Decorations><Block moving=\"1\" positionX=\"4\" type=\"3\" image=\"15\" "
           "steamDir=\"50\" /></Decorations>");
  game.level->blocks[1]->x = -12.7f;
  std::string text = exportLevel();
  // The steamDir of 29 comes back as 28: 0.29 as a float lies just below 0.29, so a hundred times
  // that is cut to 28, while 0.25 is exact and stays 25. The second block gave no bounds, so the
  // defaults are written out for it.
  EXPECT_NE(text.find("<Blocks>\n"
                      "    <Block moving=\"0\" positionX=\"10\" positionY=\"20\" type=\"1\" "
                      "image=\"15\" steamDir=\"28\" />\n"
                      "    <Block moving=\"1\" positionX=\"-12\" positionY=\"5\" type=\"2\" "
                      "image=\"3\" topBound=\"-200\" bottomBound=\"30000\" leftBound=\"-200\" "
                      "rightBound=\"30000\" />\n"
                      "    <Block moving=\"1\" positionX=\"7\" positionY=\"0\" type=\"0\" "
                      "image=\"16\" topBound=\"100\" bottomBound=\"400\" leftBound=\"-200\" "
                      "rightBound=\"30000\" />\n"
                      "    <Block moving=\"0\" positionX=\"1\" positionY=\"0\" type=\"0\" "
                      "image=\"15\" steamDir=\"25\" />\n"
                      "</Blocks>\n"
                      "<Decorations>\n"
                      "    <Block positionX=\"4\" positionY=\"0\" type=\"3\" image=\"15\" />\n"
                      "</Decorations>\n"),
            std::string::npos)
      << text;
}

TEST_F(LevelWriter, EnemiesBabiesAndSpawnersWithTheirLossyFields) {
  readText(std::string(skorvinLine) +
           "<Enemies><Enemy type=\"5\" positionX=\"3\" positionY=\"4\" /></Enemies>"
           "<Babies><Baby positionX=\"1\" positionY=\"2\" startFullness=\"80\" depleteSpeed=\"10\" />"
           "<Baby startFullness=\"20\" depleteSpeed=\"15\" /></Babies>"
           "<SpawnPoints><SpawnPoint type=\"1\" positionX=\"8\" positionY=\"9\" radius=\"612.9\" />"
           "</SpawnPoints>");
  // Even a full baby is exported with 50, as is the one read with 80: the export does not follow
  // the object's fullness.
  game.level->babies[1]->fullness = 1.0f;
  std::string text = exportLevel();
  EXPECT_NE(text.find("<Enemies>\n    <Enemy positionX=\"3\" positionY=\"4\" type=\"5\" />\n"
                      "</Enemies>\n<Babies>\n"
                      "    <Baby positionX=\"1\" positionY=\"2\" type=\"0\" startFullness=\"50\" "
                      "depleteSpeed=\"9\" />\n"
                      "    <Baby positionX=\"0\" positionY=\"0\" type=\"4\" startFullness=\"50\" "
                      "depleteSpeed=\"15\" />\n</Babies>\n<SpawnPoints>\n"
                      "    <SpawnPoint positionX=\"8\" positionY=\"9\" type=\"1\" radius=\"612\" />\n"
                      "</SpawnPoints>\n"),
            std::string::npos)
      << text;
}

// The second text is shorter than the first, so anything left over from the old file would show.
TEST_F(LevelWriter, ExportingTwiceOverwritesTheFirstFile) {
  readText(std::string(skorvinLine) + "<Enemies><Enemy /></Enemies>");
  std::string first = exportLevel();
  EXPECT_NE(first.find("<Enemy "), std::string::npos);
  game.level->enemies[0]->dead = true;
  delete game.level->enemies[0];
  // The vector would otherwise still hold the deleted enemy when the level is exported again.
  game.level->enemies.clear();
  std::string second = exportLevel();
  EXPECT_EQ(second.find("<Enemy "), std::string::npos);
  EXPECT_NE(second.find("<Enemies />"), std::string::npos);
}

TEST_F(LevelWriter, AnUnwritableFileIsReportedInOneLineWithItsReason) {
  readText(skorvinLine);
  // A directory where the file should be cannot be replaced by it.
  std::string path = GameX.UserPath("newlevel.xml");
  ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
  ::level* l = game.level;
  testing::internal::CaptureStderr();
  bool wrote = game.writeLevelFile(l->blocks, l->enemies, l->babies, l->spawns, l->decorations,
                                   1, 1, 0, 0, 0, 0);
  std::string err = testing::internal::GetCapturedStderr();
  // Removed before the checks, so that the directory does not stay behind in the place of later
  // exports.
  rmdir(path.c_str());
  EXPECT_FALSE(wrote);
  EXPECT_NE(err.find("newlevel.xml"), std::string::npos) << err;
  EXPECT_NE(err.find("Is a directory"), std::string::npos) << err;
  // A single newline shows that the fault was neither repeated nor spread over several lines.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

// The largest level the editor can write within the reader's size limit reads back whole: the
// reader is bounded by what protects memory, not by a count of blocks.
TEST_F(LevelWriter, ALevelAsLargeAsTheSizeLimitAllowsReadsBack) {
  readText(skorvinLine);
  // A block of zeros is the writer's tightest: 72 bytes a line.
  const size_t count = xmlfile::maxFileSize / 73;
  // Counting 73 bytes for a line of 72 leaves one spare byte per block, which makes room for the
  // declaration, the other groups and the Skorvin line.
  std::vector<block*> blocks;
  for (size_t i = 0; i < count; ++i) {
    block* b = new block();
    b->init(&game);
    // Every value has to be a single digit, or the lines would outgrow the 72 bytes the count
    // rests on.
    b->x = b->y = 0;
    b->piece = 0;
    b->setType(0);
    blocks.push_back(b);
  }
  ::level* l = game.level;
  const bool wrote = game.writeLevelFile(blocks, l->enemies, l->babies, l->spawns, l->decorations,
                                         1, 1, 0, 0, 0, 0);
  // These blocks belong to the test and not to the level. They are freed before the first ASSERT,
  // which could leave the function early.
  for (block* b : blocks) delete b;
  ASSERT_TRUE(wrote);
  struct stat info;
  ASSERT_EQ(stat(GameX.UserPath("newlevel.xml").c_str(), &info), 0);
  EXPECT_LE(static_cast<size_t>(info.st_size), xmlfile::maxFileSize);
  // Blocks alone fill about 72/73 of the limit, some 98.6 percent. Falling below nine tenths would
  // mean that the lines had become shorter and the test no longer came near the limit.
  EXPECT_GT(static_cast<size_t>(info.st_size), xmlfile::maxFileSize / 10 * 9);
  testing::internal::CaptureStderr();
  const bool read = game.readLevelFile("newlevel.xml");
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(read) << err;
  EXPECT_EQ(game.loadedLevel->blocks.size(), count);
}

// Every shipped level, exported and read back, holds the same objects but for the lossy fields.
TEST_F(LevelWriter, ShippedLevelsSurviveARoundTrip) {
  for (const char* name : levelFileNames) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(game.readLevelFile(name));
    // Makes the level just read the current one, since exportLevel writes game.level. The second
    // read then fills loadedLevel alone, so both levels are alive for the comparison.
    adopt();
    ::level* a = game.level;
    exportLevel();
    ASSERT_TRUE(game.readLevelFile("newlevel.xml"));
    ::level* b = game.loadedLevel;

    EXPECT_EQ(a->levelWidth, b->levelWidth);
    EXPECT_EQ(a->levelHeight, b->levelHeight);
    EXPECT_EQ(a->sangPositionX, b->sangPositionX);
    EXPECT_EQ(a->sangPositionY, b->sangPositionY);
    EXPECT_EQ(a->background, b->background);
    EXPECT_EQ(a->music, b->music);
    EXPECT_EQ(a->players[0]->x, b->players[0]->x);
    EXPECT_EQ(a->players[0]->y, b->players[0]->y);
    // Blocks and decorations share this check; solid is true for blocks, whose movement, bounds
    // and angle are exported too.
    auto sameBlocks = [](const std::vector<block*>& p, const std::vector<block*>& q, bool solid) {
      // A fatal failure here leaves only the lambda, which protects the indexing below while the
      // rest of the test still runs.
      ASSERT_EQ(p.size(), q.size());
      for (size_t i = 0; i < p.size(); ++i) {
        EXPECT_EQ(p[i]->x, q[i]->x);
        EXPECT_EQ(p[i]->y, q[i]->y);
        EXPECT_EQ(p[i]->piece, q[i]->piece);
        EXPECT_EQ(p[i]->type, q[i]->type);
        // For decorations the right side is false: the export writes no moving for them, so the
        // original must not have been moving either.
        EXPECT_EQ(p[i]->moving, solid && q[i]->moving);
        if (solid) {
          EXPECT_EQ(p[i]->minX, q[i]->minX);
          EXPECT_EQ(p[i]->maxX, q[i]->maxX);
          EXPECT_EQ(p[i]->minY, q[i]->minY);
          EXPECT_EQ(p[i]->maxY, q[i]->maxY);
          // Hundredths of a turn survive within one, the float truncation's loss.
          EXPECT_NEAR(p[i]->angle, q[i]->angle, 0.0101);
        }
      }
    };
    sameBlocks(a->blocks, b->blocks, true);
    sameBlocks(a->decorations, b->decorations, false);
    ASSERT_EQ(a->enemies.size(), b->enemies.size());
    for (size_t i = 0; i < a->enemies.size(); ++i) {
      EXPECT_EQ(a->enemies[i]->kind, b->enemies[i]->kind);
      EXPECT_EQ(a->enemies[i]->x, b->enemies[i]->x);
      EXPECT_EQ(a->enemies[i]->y, b->enemies[i]->y);
    }
    ASSERT_EQ(a->babies.size(), b->babies.size());
    for (size_t i = 0; i < a->babies.size(); ++i) {
      EXPECT_EQ(a->babies[i]->x, b->babies[i]->x);
      EXPECT_EQ(a->babies[i]->y, b->babies[i]->y);
      // The writer puts 50 for every baby, so the original fullness is not compared.
      EXPECT_EQ(b->babies[i]->fullness, 0.5f);
      // depleteSpeed loses at most one in its last digit.
      EXPECT_NEAR(a->babies[i]->hunger, b->babies[i]->hunger, 1.01 / 100000);
    }
    ASSERT_EQ(a->spawns.size(), b->spawns.size());
    for (size_t i = 0; i < a->spawns.size(); ++i) {
      EXPECT_EQ(a->spawns[i]->kind, b->spawns[i]->kind);
      EXPECT_EQ(a->spawns[i]->x, b->spawns[i]->x);
      EXPECT_EQ(a->spawns[i]->y, b->spawns[i]->y);
      // The original is cut here the way the writer cuts it, since the reader would keep a
      // fraction if there were one.
      EXPECT_EQ(std::trunc(a->spawns[i]->range), b->spawns[i]->range);
    }
    // Scales are not exported, so none come back, whether the original level had any or not.
    EXPECT_TRUE(b->scales.empty());
    delete b;
    // loadedLevel still points at the level just deleted, so it is set back to the current one
    // before the next file is read.
    game.loadedLevel = game.level;
  }
}

}  // namespace
