// level_editor_test.cpp -- the editor step: brush keys, pieces and families, clicks, erase, export.
#include <fstream>

#include "levelfixture.h"

namespace {

// Tests write input straight into GameX, run lvl->update() through step(), then read the brush or
// the level's lists. Held keys stay down from step to step until hold(key, false), so a test that
// tries several keys must release each one itself.
class EditorTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    build({});
    theGame.editorOverlay = true;
    mouse(400, 300);
  }
  void TearDown() override {
    // theGame is shared by the tests, so the overlay must not stay on for a test that expects an
    // ordinary level update.
    theGame.editorOverlay = false;
    LevelTest::TearDown();
  }

  static void mouse(int x, int y) {
    GameX.mouseX = x;
    GameX.mouseY = y;
  }
  // One level update with keys held as given; clicks and presses last that one step.
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      lvl->update();
      std::memset(GameX.keyPressed, 0, sizeof GameX.keyPressed);
      std::memset(GameX.mousePressed, 0, sizeof GameX.mousePressed);
    }
  }
  void hold(int scanCode, bool down = true) { GameX.keyHeld[scanCode] = down ? 0x80 : 0; }
  void click(int button) { GameX.mousePressed[button] = 0x80; }

  // Fetch the brush again after a step: the piece keys put a new block in its place, and a pointer
  // kept from before would dangle.
  block* blockBrush() {
    EXPECT_EQ(lvl->brush->getType(), classBlock);
    return static_cast<block*>(lvl->brush);
  }
  // Takes ownership: replacement must come from new, because the next useBrush() deletes it.
  void useBrush(gameobject* replacement) {
    replacement->init(&theGame);
    delete lvl->brush;
    lvl->brush = replacement;
  }
  void useBlockBrush(int32_t piece, int32_t type) {
    block* b = new block();
    useBrush(b);
    b->piece = piece;
    b->setType(type);
  }
};

}  // namespace

TEST_F(EditorTest, TypeKeysSetTheBlockTypeEveryStepTheFirstHeldWinning) {
  struct Case { std::vector<int> keys; int32_t type; };
  // Where two keys are held, the result shows which one wins: 5 with 3 gives 6, the same as 3
  // alone, and 9 with the left bracket gives 31, not the bracket's 12.
  const Case cases[] = {
      {{DIK_3}, 6}, {{DIK_5, DIK_3}, 6}, {{DIK_0}, 35}, {{DIK_9, DIK_LBRACKET}, 31},
      {{DIK_LBRACKET}, 12}, {{DIK_RBRACKET}, 14}, {{DIK_BACKSLASH}, 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    useBlockBrush(block::freeStanding, 0);
    for (int key : c.keys) hold(key);
    for (int i = 0; i < 3; ++i) {
      // Wiping the type before each step shows that a held key sets it again every step, without
      // the ten-step wait of the cycling keys.
      blockBrush()->type = 0;
      step();
      EXPECT_EQ(blockBrush()->type, c.type);
    }
    for (int key : c.keys) hold(key, false);
  }
}

TEST_F(EditorTest, EqualsAndMinusStepTheTypeCycleOnceEveryTenSteps) {
  useBlockBrush(block::freeStanding, 0);
  hold(DIK_EQUALS);
  std::vector<int32_t> seen;
  // Eighty steps make eight changes, one full round of the cycle, which is why the expected list
  // ends at 0 again.
  for (int i = 1; i <= 80; ++i) {
    step();
    if (i % 10 == 9) {
      EXPECT_EQ(blockBrush()->type, seen.empty() ? 0 : seen.back());
    }
    if (i % 10 == 0) seen.push_back(blockBrush()->type);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{1, 10, 11, 19, 20, 30, 34, 0}));
  hold(DIK_EQUALS, false);

  struct Case { int key; int32_t from, to; };
  // Type 2 is not in the cycle: equals takes it to 0 and minus to 1. The other rows cover the wrap
  // at both ends, 0 back to 34 and 34 on to 0, and 19 back to 11.
  const Case cases[] = {{DIK_EQUALS, 2, 0}, {DIK_MINUS, 2, 1}, {DIK_MINUS, 0, 34},
                        {DIK_MINUS, 19, 11}, {DIK_EQUALS, 34, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.from << " to " << c.to);
    useBlockBrush(block::freeStanding, c.from);
    // With 1 left on the delay the very next step acts, and the delay must then be back at 10.
    lvl->keyDelay = 1;
    hold(c.key);
    step();
    hold(c.key, false);
    EXPECT_EQ(blockBrush()->type, c.to);
    EXPECT_EQ(lvl->keyDelay, 10);
  }
}

TEST_F(EditorTest, QTurnsTheSteamOnceEveryTenSteps) {
  useBlockBrush(block::freeStanding, 0);
  hold(DIK_Q);
  std::vector<float> angles;
  for (int i = 1; i <= 40; ++i) {
    step();
    EXPECT_EQ(blockBrush()->type, 15);
    if (i % 10 == 0) angles.push_back(blockBrush()->angle);
  }
  EXPECT_EQ(angles, (std::vector<float>{0.25f, 0.5f, 0.75f, 0.0f}));
}

TEST_F(EditorTest, InsertStepsAFamilyOnALeftEnd) {
  struct Case { int32_t type; std::vector<int32_t> expected; };
  // Insert moves within a family: 3, 4, 5 and back to 3, or 31, 32, 33 and back to 31. Type 2
  // stays as it is, yet the delay restarts for it too.
  const Case cases[] = {{3, {4, 5, 3}}, {31, {32, 33, 31}}, {2, {2, 2, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    useBlockBrush(block::leftEnd, c.type);
    lvl->keyDelay = 10;
    hold(DIK_INSERT);
    std::vector<int32_t> seen;
    for (int i = 1; i <= 30; ++i) {
      step();
      if (i % 10 == 0) {
        seen.push_back(blockBrush()->type);
        EXPECT_EQ(lvl->keyDelay, 10);
      }
    }
    hold(DIK_INSERT, false);
    EXPECT_EQ(seen, c.expected);
    EXPECT_EQ(blockBrush()->piece, block::leftEnd);
  }
}

TEST_F(EditorTest, PieceKeysReplaceTheBrushKeepingItsType) {
  struct Case { int key; int32_t fromPiece, toPiece; };
  // Insert on a free-standing block changes the piece at once, unlike on a left end, where it
  // steps the family. End on a free-standing block still replaces it, although the piece stays the
  // same.
  const Case cases[] = {
      {DIK_HOME, block::leftEnd, block::middlePiece},
      {DIK_PRIOR, block::middlePiece, block::rightEnd},
      {DIK_INSERT, block::freeStanding, block::leftEnd},
      {DIK_END, block::leftEnd, block::freeStanding},
      {DIK_END, block::freeStanding, block::freeStanding},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fromPiece << " to " << c.toPiece);
    useBlockBrush(c.fromPiece, 7);
    // An angle of 0 afterwards proves that the block was replaced, even where piece and type are
    // unchanged.
    blockBrush()->angle = 0.5f;
    hold(c.key);
    step();
    hold(c.key, false);
    EXPECT_EQ(blockBrush()->piece, c.toPiece);
    EXPECT_EQ(blockBrush()->type, 7);
    EXPECT_EQ(blockBrush()->angle, 0.0f);  // a new block: nothing else carried over
    EXPECT_EQ(blockBrush()->x, 400.0f);    // still under the mouse
  }
}

TEST_F(EditorTest, NumberKeysChooseTheEnemyKind) {
  useBrush(new enemy(enemy::forker));
  hold(DIK_4);
  hold(DIK_6);
  step();
  ASSERT_EQ(lvl->brush->getType(), classEnemy);
  EXPECT_EQ(static_cast<enemy*>(lvl->brush)->kind, enemy::miner);
}

TEST_F(EditorTest, RightButtonCyclesTheBrush) {
  useBrush(new star());
  struct Stage { int32_t type; int32_t piece; bool erase; };
  // The cycle has eight stages and closes where it began, at the star. Erasing is a stage of its
  // own that carries an enemy brush, so eraseMode is what tells it from the enemy stage after it.
  const Stage stages[] = {
      {classBlock, block::leftEnd, false},   {classBlock, block::middlePiece, false},
      {classBlock, block::rightEnd, false},  {classBlock, block::freeStanding, false},
      {classEnemy, -1, true},                {classEnemy, -1, false},
      {classSpawn, -1, false},               {classStar, -1, false},
  };
  for (const Stage& s : stages) {
    // Switched on before each click so that the check below proves the click turns it off.
    lvl->decorationMode = true;
    click(1);
    step();
    ASSERT_EQ(lvl->brush->getType(), s.type);
    if (s.piece >= 0) {
      EXPECT_EQ(static_cast<block*>(lvl->brush)->piece, s.piece);
    }
    EXPECT_EQ(lvl->eraseMode, s.erase);
    EXPECT_FALSE(lvl->decorationMode);
  }
}

TEST_F(EditorTest, ShiftSnapsTheBrushToATenPixelWorldGridTowardZero) {
  struct Case { float cameraX; int mouseX; float brushX; };
  // The brush's world position is mouse minus camera, cut to a multiple of ten and moved back to
  // the screen. Mouse 100 with camera -37 is world 137, cut to 130, so screen 93. Mouse 20 with
  // camera 35 is world -15, cut to -10, so screen 25; rounding down would give -20 and screen 15.
  const Case cases[] = {{-37, 100, 93}, {35, 20, 25}, {0, 204, 200}, {-0.5f, 400, 399.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cameraX " << c.cameraX << " mouse " << c.mouseX);
    lvl->cameraX = c.cameraX;
    lvl->cameraY = 0;
    mouse(c.mouseX, 457);
    hold(DIK_LSHIFT);
    step();
    EXPECT_FLOAT_EQ(lvl->brush->x, c.brushX);
    EXPECT_FLOAT_EQ(lvl->brush->y, 450.0f);
    hold(DIK_LSHIFT, false);
    step();
    EXPECT_EQ(lvl->brush->x, static_cast<float>(c.mouseX));
  }
}

TEST_F(EditorTest, ClicksTenStepsApartPlaceOnce) {
  step(10);
  ASSERT_EQ(lvl->clickDelay, 0);
  const size_t before = lvl->blocks.size();
  click(0);
  step();
  EXPECT_EQ(lvl->blocks.size(), before + 1);
  EXPECT_EQ(lvl->clickDelay, 20);
  // After nine steps the delay is down from 20 to 11, so the second click meets a running delay
  // and places nothing; its own step takes the count to 10.
  step(9);
  click(0);
  step();
  EXPECT_EQ(lvl->clickDelay, 10);
  EXPECT_EQ(lvl->blocks.size(), before + 1);
}

TEST_F(EditorTest, PlacingABlockPutsItInTheWorldAndMovesTheMouseAlongAMiddleOrLeftPiece) {
  struct Case { int32_t piece; int mouseAfter; };
  const Case cases[] = {{block::middlePiece, 380}, {block::leftEnd, 380},
                        {block::rightEnd, 300}, {block::freeStanding, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.piece);
    useBlockBrush(c.piece, 3);
    // A set width makes the mouse's move predictable: 300 plus 80 is 380, where the next piece of
    // the row fits against this one.
    blockBrush()->width = 80;
    lvl->cameraX = -1000;
    lvl->cameraY = -50;
    lvl->clickDelay = 0;
    mouse(300, 200);
    click(0);
    const size_t before = lvl->blocks.size();
    step();
    ASSERT_EQ(lvl->blocks.size(), before + 1);
    const block* placed = lvl->blocks.back();
    EXPECT_FLOAT_EQ(placed->x, 300 - lvl->cameraX);
    EXPECT_FLOAT_EQ(placed->y, 200 + 50.0f);
    EXPECT_EQ(GameX.mouseX, c.mouseAfter);
    // The placed block now belongs to the level's list and the brush is deleted on its own, so the
    // two must be different objects.
    EXPECT_NE(lvl->brush, placed);
    EXPECT_EQ(blockBrush()->piece, c.piece);
    EXPECT_EQ(blockBrush()->type, 3);
  }
}

TEST_F(EditorTest, PlacedBabiesTakeTheColourOrderWithoutCountingAsTheLevelsOwn) {
  useBrush(new star());
  std::vector<int32_t> colours;
  for (int i = 0; i < 3; ++i) {
    lvl->clickDelay = 0;
    click(0);
    step();
    colours.push_back(lvl->babies.back()->babyColour);
  }
  EXPECT_EQ(colours, (std::vector<int32_t>{colourRed, colourOrange, colourYellow}));
  EXPECT_EQ(lvl->babyCount, 0);
  EXPECT_EQ(lvl->brush->getType(), classStar);
}

TEST_F(EditorTest, EnemyAndSpawnerBrushesPlaceAndComeBackAsKindZero) {
  for (gameobject* brush : {static_cast<gameobject*>(new enemy(enemy::plugger)),
                            static_cast<gameobject*>(new spawn(enemy::miner))}) {
    const int32_t type = brush->getType();
    useBrush(brush);
    lvl->cameraX = 0;  // placed inside the level, where enemies are not culled
    lvl->clickDelay = 0;
    click(0);
    step();
    ASSERT_EQ(lvl->brush->getType(), type);
    if (type == classEnemy) {
      ASSERT_EQ(lvl->enemies.size(), 1u);
      EXPECT_EQ(lvl->enemies.back()->kind, enemy::plugger);
      // Unlike a block brush, which keeps its piece and type, this one falls back to forker after
      // placing a plugger.
      EXPECT_EQ(static_cast<enemy*>(lvl->brush)->kind, enemy::forker);
    } else {
      ASSERT_EQ(lvl->spawns.size(), 1u);
      EXPECT_EQ(lvl->spawns.back()->kind, enemy::miner);
      EXPECT_EQ(static_cast<spawn*>(lvl->brush)->kind, enemy::forker);
    }
  }
}

TEST_F(EditorTest, DeleteFlipsDecorationModeAndBlocksThenGoToDecorations) {
  hold(DIK_DELETE);
  step(10);
  EXPECT_TRUE(lvl->decorationMode);
  step(10);
  EXPECT_FALSE(lvl->decorationMode);
  step(10);
  hold(DIK_DELETE, false);
  ASSERT_TRUE(lvl->decorationMode);
  lvl->clickDelay = 0;
  click(0);
  step();
  EXPECT_EQ(lvl->decorations.size(), 1u);
}

TEST_F(EditorTest, EraseKillsBlocksAndDeletesDecorationsUnderTheMouseOnly) {
  lvl->cameraX = -100;
  lvl->cameraY = 0;
  lvl->addObject(box(500, 300, 40, 40));   // screen 400: under the mouse
  lvl->addObject(box(700, 300, 40, 40));   // elsewhere
  lvl->addObject(box(519, 300, 40, 40));   // its edge at 499: the mouse is inside
  lvl->addObject(box(520, 300, 40, 40));   // its edge exactly at the mouse: not inside
  lvl->decorations.push_back(box(500, 300, 10, 10));
  lvl->decorations.push_back(box(900, 300, 10, 10));
  lvl->decorations.push_back(box(501, 301, 10, 10));
  lvl->addObject(made<enemy>(500, 300, enemy::forker));
  lvl->addObject(made<star>(500, 300));
  lvl->addObject(made<spawn>(500, 300, enemy::forker));
  // The player, an enemy, a baby and a spawner all stand under the mouse as well, to show that
  // erasing passes them by.
  player()->x = 500;
  player()->y = 300;
  useBrush(new enemy(enemy::forker));
  lvl->eraseMode = true;
  lvl->clickDelay = 0;
  block* far = lvl->blocks[1];
  block* edge = lvl->blocks[3];
  block* farDecoration = lvl->decorations[1];
  click(0);
  step();
  // The killed blocks leave at the list update, the last one filling each slot.
  EXPECT_EQ(lvl->blocks, (std::vector<block*>{edge, far}));
  EXPECT_EQ(lvl->decorations, (std::vector<block*>{farDecoration}));
  // Still one enemy also means that the click in erase mode placed none, although the brush is an
  // enemy.
  EXPECT_EQ(lvl->enemies.size(), 1u);
  EXPECT_EQ(lvl->babies.size(), 1u);
  EXPECT_EQ(lvl->spawns.size(), 1u);
  EXPECT_EQ(lvl->players.size(), 1u);
  EXPECT_EQ(lvl->brush->getType(), classEnemy);
}

TEST_F(EditorTest, ExportWritesALevelThatLoadsBackWithThePlayerWhereItStood) {
  if (!GameX.WriteUserFile("probe.txt", "x")) GTEST_SKIP() << "this engine writes no user files";
  build({{box(500, 700, 100, 40)}, {made<enemy>(600, 650, enemy::miner)}, {made<star>(800, 650)},
         {made<spawn>(900, 650, enemy::flamer)}, {box(100, 100, 30, 30)}},
        3000, 2000, 400, 300, 1200, 640, 1, 3);
  theGame.editorOverlay = true;
  // Moved away from the built start of 400, 300, so the file must hold the current position.
  player()->x = 777;
  player()->y = 555;
  GameX.keyPressed[DIK_X] = 0x80;
  step();
  ASSERT_TRUE(theGame.readLevelFile("newlevel.xml"));
  level* loaded = theGame.loadedLevel;
  ASSERT_NE(loaded, nullptr);
  ASSERT_NE(loaded, lvl);
  EXPECT_FLOAT_EQ(loaded->players.front()->x, 777);
  EXPECT_FLOAT_EQ(loaded->players.front()->y, 555);
  EXPECT_EQ(loaded->blocks.size(), lvl->blocks.size());
  EXPECT_EQ(loaded->decorations.size(), 1u);
  EXPECT_EQ(loaded->enemies.size(), 1u);
  EXPECT_EQ(loaded->babies.size(), 1u);
  EXPECT_EQ(loaded->spawns.size(), 1u);
  EXPECT_FLOAT_EQ(loaded->sangPositionX, 1200);
  // It plays: a few steps of its own as the current level.
  theGame.editorOverlay = false;
  dropLevel();
  // The fixture now holds the loaded level, and theGame.level must point to it as well, because
  // the old level has been dropped.
  lvl = loaded;
  theGame.level = lvl;
  for (int i = 0; i < 30; ++i) lvl->update();
  EXPECT_EQ(lvl->tick, 30);
}
