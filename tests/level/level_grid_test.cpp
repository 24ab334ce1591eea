// level_grid_test.cpp -- a level stepped through its grid of blocks plays exactly as one that
// walks every block in every step.
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/enginecore.h"
#include "level/levelstate.h"
#include "objects/objectresources.h"
#include "levelfixture.h"

namespace {

constexpr int32_t typeSteam = 15, typeVerticalWall = 12, typeHorizontalWall = 13, typeShard = 14;

class GridWalkTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    GameX.screenWidth = 800;
    GameX.screenHeight = 600;
    GameX.clientWidth = 800;
    GameX.clientHeight = 600;
  }

  // Three floors wider and taller than the window, with what changes blocks in play on them:
  // platforms moving up and across, steam vents, walls broken by a blow, a shard the player
  // picks up, and enemies, one of them thrown at a wall.
  level& buildBusyLevel(bool walkEveryBlock) {
    Contents c;
    for (int row = 0; row < 3; ++row) {
      for (int i = 0; i < 120; ++i) {
        block* b = made<block>(25.0f + 50.0f * i, 400.0f + 500.0f * row);
        b->piece = i == 0 ? block::leftEnd : (i == 119 ? block::rightEnd : block::middlePiece);
        b->setType(row);
        b->width = 50;
        b->height = 50;
        c.blocks.push_back(b);
      }
    }
    const auto special = [&](float x, float y, int32_t type) {
      block* b = made<block>(x, y);
      b->setType(type);
      b->width = std::max(b->width, 20.0f);
      b->height = std::max(b->height, 20.0f);
      c.blocks.push_back(b);
      return b;
    };
    for (float x : {300.0f, 2500.0f, 5200.0f}) {  // up and down, in and out of the window
      block* lift = special(x, 250, 0);
      lift->moving = true;
      lift->minY = 150;
      lift->maxY = 330;
      lift->vy = 3;
    }
    block* ferry = special(1200, 340, 0);  // across, in and out of the window, into enemies
    ferry->moving = true;
    ferry->minX = 900;
    ferry->maxX = 2400;
    ferry->vx = 3;
    for (float x : {650.0f, 1000.0f, 4000.0f}) special(x, 360, typeSteam)->angle = 0;
    special(1400, 1350, typeSteam)->angle = 0.75f;
    for (float x : {800.0f, 1100.0f, 4500.0f}) special(x, 330, typeVerticalWall)->counter = 15;
    special(1700, 850, typeHorizontalWall)->counter = -15;
    special(900, 330, typeVerticalWall);  // in the thrown enemy's way
    special(520, 355, typeShard);
    for (int i = 0; i < 12; ++i) {
      c.enemies.push_back(made<enemy>(400.0f + 450.0f * i, 340.0f + 500.0f * (i % 3), i % 6));
    }
    enemy* thrown = made<enemy>(820, 300, enemy::forker);
    thrown->state = enemy::thrown;
    thrown->vx = 6;
    thrown->vy = 1;
    thrown->bounces = 2;
    c.enemies.push_back(thrown);
    for (int i = 0; i < 3; ++i) c.babies.push_back(made<star>(700.0f + 1800.0f * i, 340.0f));
    level& l = build(c, 6000, 1700, 420, 330);
    l.players.front()->health = 1000;
    l.walkEveryBlock = walkEveryBlock;
    return l;
  }

  // One step with the keys of a short play: walking right, jumping now and then, and a spell
  // in the editor placing a block and then erasing blocks, then walking back.
  void playStep(int step) {
    std::memset(GameX.keyHeld, 0, sizeof GameX.keyHeld);
    std::memset(GameX.keyPressed, 0, sizeof GameX.keyPressed);
    std::memset(GameX.mousePressed, 0, sizeof GameX.mousePressed);
    const bool editing = step >= 200 && step < 240;
    theGame.editorOverlay = editing;
    lvl->eraseMode = step >= 225;
    if (editing) {
      GameX.mouseX = 400;
      GameX.mouseY = step < 225 ? 200 : 430;
      if (step == 215 || step == 230) GameX.mousePressed[0] = 0x80;
    } else {
      const int key = step < 320 ? DIK_RIGHT : DIK_LEFT;
      GameX.keyHeld[key] = 0x80;
      if (step % 50 == 10) GameX.keyHeld[DIK_SPACE] = GameX.keyPressed[DIK_SPACE] = 0x80;
    }
    lvl->update();
  }

  // The level's state after each of the steps, and how many walked every block; with `frames`,
  // also the draws of the frame after each step.
  std::vector<nlohmann::json> play(bool walkEveryBlock, int steps, int& walks,
                                   std::vector<std::vector<std::string>>* frames = nullptr) {
    buildBusyLevel(walkEveryBlock);
    std::vector<nlohmann::json> states;
    walks = 0;
    for (int step = 0; step < steps; ++step) {
      playStep(step);
      walks += lvl->walkedEveryBlock();
      nlohmann::json state;
      levelState(*lvl, state);
      states.push_back(std::move(state));
      if (frames) frames->push_back(frame());
    }
    theGame.editorOverlay = false;
    dropLevel();
    return states;
  }

  // The same play through the grid and with a walk over every block, from the same random
  // numbers; with `frames`, the frames' draws too.
  struct Plays {
    std::vector<nlohmann::json> grid, reference;
    int gridWalks = 0, referenceWalks = 0;
    std::vector<std::vector<std::string>> gridFrames, referenceFrames;
  };
  Plays playBoth(int steps, bool frames) {
    Plays p;
    RandomGenerator& random = GameX.Core().runRandom;
    const RandomGenerator start = random;
    p.grid = play(false, steps, p.gridWalks, frames ? &p.gridFrames : nullptr);
    random = start;
    p.reference = play(true, steps, p.referenceWalks, frames ? &p.referenceFrames : nullptr);
    return p;
  }

  // Every draw of the level's frame, as text.
  std::vector<std::string> frame() {
    gamex::SetDrawTrace(true);
    gamex::HostSetDrawingPhase(true);
    lvl->draw();
    gamex::HostSetDrawingPhase(false);
    std::vector<std::string> draws;
    for (const DrawTraceEntry& e : gamex::DrawTrace()) {
      nlohmann::json d = {e.op, e.image, e.x, e.y, e.fx, e.fy, e.flags, e.angle, e.scaleX, e.scaleY,
                          e.hasSource, e.srcX1, e.srcY1, e.srcX2, e.srcY2, e.colors[0].a, e.refused};
      draws.push_back(d.dump());
    }
    gamex::SetDrawTrace(false);
    return draws;
  }
};

}  // namespace

TEST_F(GridWalkTest, SameStateInEveryStepAsAWalkOverEveryBlock) {
  const int steps = 420;
  const Plays plays = playBoth(steps, false);
  const std::vector<nlohmann::json>& grid = plays.grid;
  const std::vector<nlohmann::json>& reference = plays.reference;
  const int gridWalks = plays.gridWalks, referenceWalks = plays.referenceWalks;

  for (int step = 0; step < steps; ++step) {
    ASSERT_EQ(grid[step], reference[step]) << "first difference after step " << step;
  }
  // The reference walked every time; the grid only where blocks died or the editor was on.
  EXPECT_EQ(referenceWalks, steps);
  EXPECT_GT(gridWalks, 40);
  EXPECT_LT(gridWalks, steps / 4);

  // The play did what it is here for.
  const nlohmann::json& first = reference.front()["blocks"];
  const nlohmann::json& last = reference.back()["blocks"];
  const size_t built = 3 * 120 + 4 + 4 + 4 + 1 + 1;
  EXPECT_EQ(first.size(), built);
  EXPECT_LT(last.size(), built) << "no block was broken, picked up or erased";
  bool placed = false;
  for (int step = 200; step < 240; ++step) {
    placed = placed || reference[step]["blocks"].size() > reference[step - 1]["blocks"].size();
  }
  EXPECT_TRUE(placed) << "the editor placed no block";
  EXPECT_NE(first[built - 14]["y"], reference[100]["blocks"][built - 14]["y"]) << "the lift stood";
  float farthest = 0;
  for (const nlohmann::json& state : reference) {
    farthest = std::max(farthest, state["players"][0]["x"].get<float>());
  }
  EXPECT_GT(farthest, 1200.0f) << "the window stayed where it began";
}

// The frame draws only the blocks the grid found for the step, yet exactly the draws, in the same
// order, of a frame that looks at every block.
TEST_F(GridWalkTest, SameFrameAfterEveryStepAsAWalkOverEveryBlock) {
  // With their pictures, blocks draw (and steam vents size their jets by them).
  blockResources().load();
  const int steps = 420;
  const Plays plays = playBoth(steps, true);
  const auto& grid = plays.gridFrames;
  const auto& reference = plays.referenceFrames;
  std::set<std::string> blockPictures;
  for (ImageX* image : block::images) {
    if (image) blockPictures.insert(nlohmann::json(image->Name()).dump());
  }
  blockResources().free();
  ASSERT_EQ(grid.size(), reference.size());
  size_t blockDraws = 0;
  for (int step = 0; step < steps; ++step) {
    ASSERT_EQ(grid[step], reference[step]) << "first difference in the frame after step " << step;
    for (const std::string& draw : grid[step]) {
      // The picture's name is the second item.
      const size_t from = draw.find(',') + 1;
      blockDraws += blockPictures.count(draw.substr(from, draw.find(',', from) - from));
    }
  }
  EXPECT_LT(plays.gridWalks, steps / 4) << "the frames were drawn by walks over every block";
  EXPECT_GT(blockDraws, static_cast<size_t>(steps) * 10) << "the frames drew next to no block";
}
