// levelreader_test.cpp -- reading level files: groups, items, attribute rules and broken files.
#include <gtest/gtest.h>
#include <unistd.h>

#include "files/xmlfile.h"
#include "files_fixture.h"
#include "objects/block.h"
#include "objects/enemy.h"
#include "objects/scale.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"

namespace {

using LevelReader = FilesTest;

// Level text goes through readText and the objects of the level it returns are checked one by one.
// Here the two top-level Blocks groups stand on either side of the Skorvin and still fill one
// vector in document order: positions 1 and 2 from the first group, 3 from the last. The Blocks
// group inside Other is not at the top level, so its block at 99 must not appear, which the size
// of 3 proves.
TEST_F(LevelReader, GroupsOfOneKindJoinInDocumentOrderWhereverTheyStand) {
  ::level* l = readText(std::string("<?xml version=\"1.0\" ?>\n") +
                        "<Blocks><Block positionX=\"1\" /><Block positionX=\"2\" /></Blocks>\n"
                        "<Babies><Baby positionX=\"10\" /></Babies>\n<!-- a comment -->\n"
                        "<Other><Blocks><Block positionX=\"99\" /></Blocks></Other>\n" +
                        skorvinLine + "<Blocks><Block positionX=\"3\" /></Blocks>\n");
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->blocks.size(), 3u);
  EXPECT_EQ(l->blocks[0]->x, 1.0f);
  EXPECT_EQ(l->blocks[1]->x, 2.0f);
  EXPECT_EQ(l->blocks[2]->x, 3.0f);
  ASSERT_EQ(l->babies.size(), 1u);
  EXPECT_EQ(l->babies[0]->x, 10.0f);
}

// Each group takes its own kind of child and looks no deeper. The Block among the enemies is
// skipped, as are the Enemy of type 4 inside another Enemy and the Baby inside a Baby, so each of
// these groups ends with a single item.
TEST_F(LevelReader, OnlyDirectChildrenOfTheItemNameAreRead) {
  ::level* l = readText(std::string(skorvinLine) +
                        "<Enemies><Block positionX=\"5\" /><Enemy type=\"3\"><Enemy type=\"4\" />"
                        "</Enemy></Enemies>\n"
                        "<Babies><Baby positionX=\"1\"><Baby positionX=\"2\" /></Baby></Babies>\n"
                        "<Decorations><Enemy /><Block image=\"30\" /></Decorations>\n"
                        "<Scales><Scale positionX=\"7\" positionY=\"8\" /><Baby /></Scales>\n");
  ASSERT_NE(l, nullptr);
  // The stray Block under Enemies must not slip into the level's blocks either; what counts is the
  // group, not the item's name alone.
  EXPECT_TRUE(l->blocks.empty());
  ASSERT_EQ(l->enemies.size(), 1u);
  EXPECT_EQ(l->enemies[0]->kind, 3);
  ASSERT_EQ(l->babies.size(), 1u);
  EXPECT_EQ(l->babies[0]->x, 1.0f);
  // Decorations are written as Block elements, so the Enemy in this group is the foreign item and
  // the Block with image 30 is the one kept.
  ASSERT_EQ(l->decorations.size(), 1u);
  EXPECT_EQ(l->decorations[0]->type, 30);
  ASSERT_EQ(l->scales.size(), 1u);
  EXPECT_EQ(l->scales[0]->x, 7.0f);
  EXPECT_EQ(l->scales[0]->y, 8.0f);
  EXPECT_EQ(l->scales[0]->tilt, 0.0f);
}

// The second Skorvin carries 9 in its attributes, so any value taken from it would show up in the
// checks below.
TEST_F(LevelReader, TheFirstSkorvinGivesTheLevelWideValues) {
  ::level* l = readText(std::string(skorvinLine) +
                        "<Skorvin positionX=\"9\" levelWidth=\"9\" levelHeight=\"9\" />\n");
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->levelWidth, 3000.0f);
  EXPECT_EQ(l->levelHeight, 2000.0f);
  EXPECT_EQ(l->sangPositionX, 150.0f);
  EXPECT_EQ(l->sangPositionY, 250.0f);
  EXPECT_EQ(l->background, 1);
  EXPECT_EQ(l->music, 2);
  // The later Skorvin adds no second player and does not move the first.
  ASSERT_EQ(l->players.size(), 1u);
  EXPECT_EQ(l->players[0]->x, 100.0f);
  EXPECT_EQ(l->players[0]->y, 200.0f);
  // Nothing but the player.
  EXPECT_TRUE(l->blocks.empty() && l->decorations.empty() && l->enemies.empty() &&
              l->babies.empty() && l->spawns.empty() && l->scales.empty());
}

// Every row is appended to the same Block element, read as a level of its own and compared field
// by field. The rows cover when bounds count, when they fall back to their defaults, and when
// steamDir becomes an angle.
TEST_F(LevelReader, BlockAttributes) {
  struct Case {
    const char* attributes;
    bool moving;
    // The members stand in the order of topBound, bottomBound, leftBound, rightBound; without
    // usable bounds each pair is -200 to 30000.
    float minY, maxY, minX, maxX;
    // The names cross over: the attribute type fills piece, while the attribute image fills type.
    int32_t piece, type;
    float angle;
  };
  // Bounds count when moving, cut to a whole number, is 1: "1.9" passes, "2" and "0" do not. An
  // equal pair such as 500 and 500 falls back to -200 and 30000 without touching the other axis,
  // where 10 and 700 stay. A reversed pair, 400 and 100, is kept as given. steamDir is in
  // hundredths, 25 giving 0.25, and is ignored for image 3.
  const Case cases[] = {
      {"image=\"3\"", false, -200, 30000, -200, 30000, 0, 3, 0},
      {"type=\"2\" image=\"16\"", false, -200, 30000, -200, 30000, 2, 16, 0},
      {"moving=\"2\" topBound=\"5\" bottomBound=\"9\"", false, -200, 30000, -200, 30000, 0, 0, 0},
      {"moving=\"0\" leftBound=\"5\" rightBound=\"9\"", false, -200, 30000, -200, 30000, 0, 0, 0},
      {"moving=\"1\" topBound=\"500\" bottomBound=\"500\" leftBound=\"10\" rightBound=\"700\"",
       true, -200, 30000, 10, 700, 0, 0, 0},
      {"moving=\"1\" topBound=\"100\" bottomBound=\"400\"", true, 100, 400, -200, 30000, 0, 0, 0},
      {"moving=\"1.9\" topBound=\"400\" bottomBound=\"100\"", true, 400, 100, -200, 30000, 0, 0, 0},
      {"image=\"15\" steamDir=\"25\"", false, -200, 30000, -200, 30000, 0, 15, 0.25f},
      {"image=\"15\" steamDir=\"29\"", false, -200, 30000, -200, 30000, 0, 15, 0.29f},
      {"image=\"3\" steamDir=\"25\"", false, -200, 30000, -200, 30000, 0, 3, 0},
      {"type=\"3\" image=\"99\"", false, -200, 30000, -200, 30000, 3, 99, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    ::level* l = readText(std::string(skorvinLine) + "<Blocks><Block positionX=\"100.9\" "
                          "positionY=\"-40\" " + c.attributes + " /></Blocks>");
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->blocks.size(), 1u);
    const block* b = l->blocks[0];
    // Positions are cut to whole numbers, so 100.9 becomes 100.
    EXPECT_EQ(b->x, 100.0f);
    EXPECT_EQ(b->y, -40.0f);
    EXPECT_EQ(b->moving, c.moving);
    EXPECT_EQ(b->minY, c.minY);
    EXPECT_EQ(b->maxY, c.maxY);
    EXPECT_EQ(b->minX, c.minX);
    EXPECT_EQ(b->maxX, c.maxX);
    EXPECT_EQ(b->piece, c.piece);
    EXPECT_EQ(b->type, c.type);
    EXPECT_EQ(b->angle, c.angle);
    EXPECT_EQ(b->game, &game);
  }
}

// Each group holds one filled item and one without attributes, which must still build an object
// with zeros in the fields checked. Text that does not start with a number, such as "x1", also
// reads as 0.
TEST_F(LevelReader, EnemiesBabiesAndSpawnPoints) {
  ::level* l = readText(
      std::string(skorvinLine) +
      "<Enemies><Enemy type=\"4\" positionX=\"x1\" positionY=\"12.7\" /><Enemy /></Enemies>\n"
      "<Babies><Baby type=\"5\" positionX=\"30\" positionY=\"40\" startFullness=\"80\" "
      "depleteSpeed=\"10\" /><Baby /></Babies>\n"
      "<SpawnPoints><SpawnPoint type=\"2\" positionX=\"50\" positionY=\"60\" radius=\"612.5\" />"
      "<SpawnPoint /></SpawnPoints>\n");
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->enemies.size(), 2u);
  EXPECT_EQ(l->enemies[0]->kind, 4);
  EXPECT_EQ(l->enemies[0]->x, 0.0f);
  EXPECT_EQ(l->enemies[0]->y, 12.0f);
  EXPECT_EQ(l->enemies[1]->kind, 0);

  ASSERT_EQ(l->babies.size(), 2u);
  EXPECT_EQ(l->babies[0]->x, 30.0f);
  EXPECT_EQ(l->babies[0]->y, 40.0f);
  // The file holds percent for fullness and hundred-thousandths for hunger: 80 becomes 0.8 and 10
  // becomes 0.0001. The expected values are divided as doubles and then narrowed, because an exact
  // comparison fails if the last bit is rounded another way.
  EXPECT_EQ(l->babies[0]->fullness, static_cast<float>(80 / 100.0));
  EXPECT_EQ(l->babies[0]->hunger, static_cast<float>(10 / 100000.0));
  // The level colours babies by their order, whatever the file said.
  EXPECT_EQ(l->babies[0]->babyColour, babyColourOrder[0]);
  EXPECT_EQ(l->babies[1]->babyColour, babyColourOrder[1]);
  EXPECT_EQ(l->babies[1]->fullness, 0.0f);
  EXPECT_EQ(l->babies[1]->hunger, 0.0f);

  ASSERT_EQ(l->spawns.size(), 2u);
  EXPECT_EQ(l->spawns[0]->kind, 2);
  EXPECT_EQ(l->spawns[0]->x, 50.0f);
  EXPECT_EQ(l->spawns[0]->y, 60.0f);
  // Unlike the positions, the radius keeps its fraction.
  EXPECT_EQ(l->spawns[0]->range, 612.5f);
  EXPECT_EQ(l->spawns[1]->range, 0.0f);
}

// Numbers out of range must end at the nearest limit of their type instead of wrapping round or
// becoming infinite.
TEST_F(LevelReader, HugeNumbersSaturate) {
  ::level* l = readText(
      "<Skorvin positionX=\"99999999999999\" positionY=\"-99999999999999\" levelWidth=\"4e9\" "
      "music=\"2147483648\" />\n<SpawnPoints><SpawnPoint radius=\"1e999\" /></SpawnPoints>\n"
      "<Babies><Baby startFullness=\"-9999999999\" /></Babies>");
  ASSERT_NE(l, nullptr);
  // As a float this limit is 2147483648, since 2147483647 has no exact float of its own.
  EXPECT_EQ(l->players[0]->x, 2147483647.0f);
  EXPECT_EQ(l->players[0]->y, -2147483648.0f);
  // The width is read as a whole number, so reading stops at the "e" of "4e9" and leaves 4.
  EXPECT_EQ(l->levelWidth, 4.0f);
  EXPECT_EQ(l->music, INT32_MAX);
  // The radius is read as a floating-point number, so here the exponent does count and 1e999 is
  // held at the largest float.
  EXPECT_EQ(l->spawns[0]->range, FLT_MAX);
  // The whole number is limited first and divided by 100 afterwards.
  EXPECT_EQ(l->babies[0]->fullness, static_cast<float>(INT32_MIN / 100.0));
}

// The groups are opened and never closed, so the text is both too deep and not well-formed. The
// test below expects the depth to be the reason given.
std::string deepBabies(int depth) {
  std::string text = skorvinLine;
  for (int i = 0; i < depth; ++i) text += "<Babies>";
  return text;
}

TEST_F(LevelReader, BrokenFilesBuildNoLevelAndSaySo) {
  struct Case { const char* name; std::string text; const char* reason; };
  const Case cases[] = {
      {"empty.xml", "", "empty"},
      {"junk.xml", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10), "not a text file"},
      {"truncated.xml", std::string(skorvinLine) + "<Blocks><Block positionX=\"1\" />",
       "not well-formed"},
      {"noskorvin.xml", "<Blocks><Block positionX=\"1\" /></Blocks>", "no Skorvin"},
      {"nested.xml", deepBabies(50000), "nested"},
      // TinyXML stops at top-level text without an error: the blocks after it would be lost.
      {"strayword.xml",
       std::string(skorvinLine) + "word\n<Blocks><Block positionX=\"1\" /></Blocks>",
       "text outside any element at line 2, column 1"},
      {"midmark.xml",
       std::string(skorvinLine) + "<Blocks />\n\xEF\xBB\xBF<Blocks><Block /></Blocks>",
       "at line 3"},
  };
  ::level* before = new ::level({}, {}, {}, {}, {}, {}, 1, 1, 0, 0, &game, 0, 0, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeUserFile(c.name, c.text);
    // A known level stands in loadedLevel before each read, so a failed read that replaced or
    // cleared it would be noticed.
    game.loadedLevel = before;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(game.readLevelFile(c.name));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.loadedLevel, before);
    EXPECT_NE(err.find(c.name), std::string::npos) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
  }
  // A file far larger than any level, sparse so that it costs no disk.
  writeUserFile("huge.xml", skorvinLine);
  // One byte over the limit is the smallest size that must be refused. The file has to exist
  // already, since truncate only changes its length.
  ASSERT_EQ(truncate(GameX.UserPath("huge.xml").c_str(), xmlfile::maxFileSize + 1), 0);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(game.readLevelFile("huge.xml"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("larger than"), std::string::npos);

  testing::internal::CaptureStderr();
  EXPECT_FALSE(game.readLevelFile("nosuchlevel.xml"));
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("cannot read level file \"nosuchlevel.xml\""), std::string::npos) << err;
  EXPECT_EQ(game.loadedLevel, before);
  // The game must not keep a pointer to the level that is deleted next.
  game.loadedLevel = nullptr;
  delete before;
}

}  // namespace
