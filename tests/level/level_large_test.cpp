// level_large_test.cpp -- levels of 32,000 blocks, wide and tall, read from the level file format,
// played and exported.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/gamex.h"
#include "engine/gamexhost.h"
#include "level/level.h"
#include "objects/block.h"
#include "objects/skorvin.h"
#include "objects/vocabulary.h"
#include "shell/gamecallbacks.h"
#include "shell/gameclass.h"

namespace {

// The game started as a player finds it, pictures and all, so that blocks have their sizes.
class LargeLevelTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gamex::HostOptions options;
    options.dataDir = FROSTMAW_TEST_DATA_DIR;
    options.game = &frostmawGame;
    ASSERT_TRUE(gamex::HostStart(options));
  }
  static void TearDownTestSuite() { gamex::HostStop(); }

  void TearDown() override {
    // The test deletes its levels itself; this catches one left behind when an assertion ends it
    // early.
    if (theGame.level) theGame.deleteLevel();
    std::memset(GameX.keyHeld, 0, sizeof GameX.keyHeld);
    std::memset(GameX.keyPressed, 0, sizeof GameX.keyPressed);
  }
};

// Floors of blocks 80 apart, one under the other, a steam vent now and then along them, enemies
// and babies on the floors, the player at the top left.
std::string floorsLevelFile(int floors, int blocksPerFloor) {
  std::ostringstream f;
  f << "<?xml version=\"1.0\" standalone=\"no\" ?>\n<Blocks>\n";
  for (int row = 0; row < floors; ++row) {
    const int y = 400 + 400 * row;
    for (int i = 0; i < blocksPerFloor; ++i) {
      const int piece = i == 0 ? block::leftEnd : (i == blocksPerFloor - 1 ? block::rightEnd : 0);
      // Columns 50, 147, 244 and so on get a vent 60 above the floor line instead of a floor
      // block, so each leaves a gap in the floor and the number of blocks stays floors times
      // blocksPerFloor.
      if (i % 97 == 50) {
        f << "  <Block positionX=\"" << 40 + 80 * i << "\" positionY=\"" << y - 60
          << "\" type=\"3\" image=\"" << tileSteam << "\" steamDir=\"0\" />\n";
        continue;
      }
      // The file's type attribute carries the piece and its image attribute the tile.
      f << "  <Block positionX=\"" << 40 + 80 * i << "\" positionY=\"" << y << "\" type=\""
        << piece << "\" image=\"" << 27 + row % 3 << "\" />\n";
    }
  }
  f << "</Blocks>\n<Decorations>\n</Decorations>\n<Enemies>\n";
  for (int i = 0; i < 100; ++i) {
    // Spread evenly from 600 to short of the far end: with 8000 blocks a floor, one every 6388
    // pixels. Row i % floors puts each enemy 60 above its floor.
    f << "  <Enemy positionX=\"" << 600 + (80 * blocksPerFloor - 1200) * i / 100
      << "\" positionY=\"" << 340 + 400 * (i % floors) << "\" type=\"" << i % 6 << "\" />\n";
  }
  f << "</Enemies>\n<Babies>\n";
  for (int i = 0; i < 10; ++i) {
    f << "  <Baby positionX=\"" << 1000 + (80 * blocksPerFloor - 2000) * i / 10
      << "\" positionY=\"340\" type=\"" << i % 6
      << "\" startFullness=\"100\" depleteSpeed=\"1\" />\n";
  }
  f << "</Babies>\n<SpawnPoints>\n</SpawnPoints>\n<Skorvin positionX=\"200\" positionY=\"340\" "
       "sangPositionX=\"120\" sangPositionY=\"340\" levelWidth=\""
    << 80 * blocksPerFloor << "\" levelHeight=\"" << 400 * floors + 400
    << "\" background=\"1\" music=\"2\" />\n";
  return f.str();
}

// Exact float comparison works because the file's coordinates are whole numbers, at most 639,960
// across, which a float holds exactly.
struct blockFields {
  float x, y;
  int32_t type, piece;
  bool operator==(const blockFields& o) const {
    return x == o.x && y == o.y && type == o.type && piece == o.piece;
  }
};

std::vector<blockFields> fieldsOf(const level& l) {
  std::vector<blockFields> out;
  for (const block* b : l.blocks) out.push_back({b->x, b->y, b->type, b->piece});
  return out;
}

}  // namespace

TEST_F(LargeLevelTest, ReadPlayedAndExported) {
  if (!GameX.WriteUserFile("probe.txt", "x")) GTEST_SKIP() << "this engine writes no user files";
  struct Shape {
    const char* name;
    int floors, blocksPerFloor;
  };
  // Both shapes come to 32,000 blocks: 4 times 8000 and 64 times 500.
  for (const Shape& shape : {Shape{"wide", 4, 8000}, Shape{"tall", 64, 500}}) {
    SCOPED_TRACE(shape.name);
    const std::string name = std::string(shape.name) + ".xml";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream(GameX.UserPath(name), std::ios::binary)
        << floorsLevelFile(shape.floors, shape.blocksPerFloor);
    ASSERT_TRUE(theGame.readLevelFile(name.c_str()));
    level* l = theGame.loadedLevel;
    ASSERT_EQ(l->blocks.size(), 32000u);
    // From here deleteLevel() frees the level through theGame.level, which leaves loadedLevel free
    // for the exported one.
    theGame.level = l;
    theGame.levelWidth = l->levelWidth;
    theGame.levelHeight = l->levelHeight;
    theGame.state = statePlay;
    skorvin* player = l->players.front();
    player->health = 1000;  // among a hundred enemies

    // Walking right, jumping now and then.
    float farthest = player->x;
    for (int step = 0; step < 3000; ++step) {
      std::memset(GameX.keyPressed, 0, sizeof GameX.keyPressed);
      GameX.keyHeld[DIK_RIGHT] = 0x80;
      // Space is held for the first 10 of every 40 steps, with the press itself in the first.
      GameX.keyHeld[DIK_SPACE] = step % 40 < 10 ? 0x80 : 0;
      if (step % 40 == 0) GameX.keyPressed[DIK_SPACE] = 0x80;
      l->update();
      farthest = std::max(farthest, player->x);
    }
    EXPECT_EQ(l->tick, 3000);
    EXPECT_GT(farthest, 3000.0f) << "the player did not get far";
    // y grows downward and the top floor's blocks are centred at 400; the player starts at 340.
    EXPECT_LT(player->y, 400.0f) << "the player fell through the top floor";
    const std::vector<blockFields> played = fieldsOf(*l);
    EXPECT_EQ(played.size(), 32000u);

    ASSERT_TRUE(l->save());
    ASSERT_TRUE(theGame.readLevelFile("newlevel.xml"));
    level* exported = theGame.loadedLevel;
    EXPECT_TRUE(fieldsOf(*exported) == played);
    // Compared with the played level, not with the 100 written, as enemies may have died on the
    // way.
    EXPECT_EQ(exported->enemies.size(), l->enemies.size());
    EXPECT_EQ(exported->levelWidth, l->levelWidth);
    // This level never became theGame.level, so it is deleted by hand, and the pointer is cleared
    // so that nothing follows it afterwards.
    delete exported;
    theGame.loadedLevel = nullptr;
    theGame.deleteLevel();
  }
}
