// level_update_test.cpp -- the level step: clock, cameras, feed-all key, radar, culling, list updates.
#include <cmath>

#include "levelfixture.h"

namespace {

// One camera rule per row: the player's position and the starting camera go in, and the camera
// expected after a single update comes out. Adding the camera to the player's x gives its place on
// screen, which picks the rule. The easing rows fit a twentieth of the distance to 400 - px with
// the fraction then dropped: from -100 toward -81 gives -99.05, kept as -99, while toward -110
// gives -100.5, kept as -100.
struct CameraCase {
  const char* rule;
  float levelWidth, levelHeight, px, py, cameraX, cameraY;
  // For the left third, 1000 - 800 puts the player at 200 on screen, below 266, so the camera
  // becomes 266 - 1000 = -734. Near the right end the result stops at 800 - 3000 = -2200.
  float expectX, expectY;
};

// W 800, H 600: W/3 266, 2W/3 533, H/3 200, 3H/5 360, 2H/5 240.
const CameraCase cameraCases[] = {
    {"ease toward -110 is lost", 3000, 2000, 510, 300, -100, 0, -100, 0},
    {"ease toward -81", 3000, 2000, 481, 300, -100, 0, -99, 0},
    {"ease toward -140", 3000, 2000, 540, 300, -100, 0, -102, 0},
    {"ease step of 20 in single precision", 3000, 2000, 480, 300, -100, 0, -99, 0},
    {"ease target clamped to 0", 3000, 2000, 300, 300, -10, 0, -9, 0},
    {"ease target clamped to W - lw", 3000, 2000, 2700, 300, -2250, 0, -2247, 0},
    {"left third follows", 3000, 2000, 1000, 300, -800, 0, -734, 0},
    {"right third follows", 3000, 2000, 1000, 300, -400, 0, -467, 0},
    {"near the left end", 3000, 2000, 100, 300, -50, 0, 0, 0},
    {"near the right end", 3000, 2000, 2900, 300, -2300, 0, -2200, 0},
    {"top third follows", 3000, 2000, 400, 100, 0, 0, 0, 100},
    {"low part follows", 3000, 2000, 400, 500, 0, 0, 0, -140},
    {"near the bottom", 3000, 2000, 400, 1900, 0, -1600, 0, -1400},
    {"middle band keeps cameraY", 3000, 2000, 400, 300, 0, -20, 0, -20},
};

}  // namespace

TEST_F(LevelTest, PlayCameraFollowsItsRulesInOrder) {
  for (const CameraCase& c : cameraCases) {
    SCOPED_TRACE(c.rule);
    build({}, c.levelWidth, c.levelHeight, c.px, c.py);
    // Set after build, because a new level starts its camera at minus its width and would
    // overwrite the row's start.
    lvl->cameraX = c.cameraX;
    lvl->cameraY = c.cameraY;
    lvl->update();
    EXPECT_FLOAT_EQ(lvl->cameraX, c.expectX);
    EXPECT_FLOAT_EQ(lvl->cameraY, c.expectY);
  }
}

TEST_F(LevelTest, CameraStartsAtMinusLevelWidth) {
  build({}, 2500, 900);
  EXPECT_EQ(lvl->cameraX, -2500.0f);
  EXPECT_EQ(lvl->cameraY, 0.0f);
}

// The scroll zones are strict: 9 scrolls and 10 does not, 795 scrolls and 790 does not. The camera
// begins at -3000, already past the play limit of -2200, and the 795 case still moves it on to
// -3015.
TEST_F(LevelTest, EditorCameraScrollsAtTheViewEdgesWithoutBounds) {
  struct Case { int mouseX, mouseY; float dx, dy; };
  const Case cases[] = {
      {5, 300, 5, 0}, {9, 300, 5, 0}, {10, 300, 0, 0}, {795, 300, -5, 0}, {790, 300, 0, 0},
      {400, 2, 0, 5}, {400, 595, 0, -5}, {0, 0, 5, 5}, {400, 300, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mouse " << c.mouseX << "," << c.mouseY);
    build({});
    theGame.editorOverlay = true;
    GameX.mouseX = c.mouseX;
    GameX.mouseY = c.mouseY;
    const float x0 = lvl->cameraX, y0 = lvl->cameraY;
    for (int i = 0; i < 3; ++i) lvl->update();
    EXPECT_EQ(lvl->cameraX, x0 + 3 * c.dx);
    EXPECT_EQ(lvl->cameraY, y0 + 3 * c.dy);
  }
  // The mouse is read in view pixels: a window twice as wide halves the client position.
  build({});
  theGame.editorOverlay = true;
  // Client x 1595 becomes 1595 * 800 / 1600 = 797.5 in the view, inside the right-hand zone.
  GameX.clientWidth = 1600;
  GameX.mouseX = 1595;
  GameX.mouseY = 300;
  const float x0 = lvl->cameraX;
  lvl->update();
  // GameX outlives the test and SetUp does not reset the client width, so it is put back here for
  // the tests that follow.
  GameX.clientWidth = 800;
  EXPECT_EQ(lvl->cameraX, x0 - 5);
}

TEST_F(LevelTest, ClockAndTickAdvanceOncePerUpdate) {
  build({});
  float expected = 0.0f;
  for (int i = 1; i <= 100; ++i) {
    lvl->update();
    // The sum is formed in double and rounded to float at each step, so expected gathers the same
    // rounding as the level's clock. The exact comparison below depends on this; 100 * 0.018
    // computed at once could differ in the last bits.
    expected = expected + 0.018;
    ASSERT_EQ(lvl->tick, i);
  }
  EXPECT_EQ(lvl->time, expected);
}

TEST_F(LevelTest, FeedAllKeyFillsEveryBabyWhereverItIs) {
  build({{}, {}, {made<star>(500, 300), made<star>(2900, 1900), made<star>(100, 1500)}});
  GameX.keyPressed[DIK_F] = 0x80;
  lvl->update();
  for (star* baby : lvl->babies) EXPECT_EQ(baby->fullness, 1.0f);
}

// With Tab held throughout, the radar moves on updates 5, 15, 25 and 35. The samples at 4 and 14
// show that it does not move a step early, and with three babies the move at 25 wraps from 2 back
// to 0.
TEST_F(LevelTest, TabAdvancesTheRadarOnceEveryTenUpdates) {
  build({{}, {}, {made<star>(500, 300), made<star>(600, 300), made<star>(700, 300)}});
  GameX.keyHeld[DIK_TAB] = 0x80;
  std::vector<int> seen;
  for (int i = 1; i <= 35; ++i) {
    lvl->update();
    if (i == 4 || i == 5 || i == 14 || i == 15 || i == 25 || i == 35) seen.push_back(lvl->radarTarget);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 1, 2, 0, 1}));
}

TEST_F(LevelTest, TabWithoutBabiesDoesNothing) {
  build({});
  GameX.keyHeld[DIK_TAB] = 0x80;
  // Twenty updates cover steps 5 and 15, where a held Tab would move the radar if there were
  // babies to choose from.
  for (int i = 0; i < 20; ++i) lvl->update();
  EXPECT_EQ(lvl->radarTarget, 0);
}

TEST_F(LevelTest, BulletsOutsideTheLevelAreCulledButNotOnItsBorder) {
  struct Case { float x, y; bool kept; };
  const Case cases[] = {
      {0, 1500, true}, {3000, 1500, true}, {1500, 0, true}, {1500, 2000, true},
      {-0.5f, 1500, false}, {3000.5f, 1500, false}, {1500, -0.5f, false}, {1500, 2000.5f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    build({});
    // Bullets have no list in Contents, so the shot joins the level after it is built.
    lvl->addObject(made<bullet>(c.x, c.y));
    lvl->update();
    EXPECT_EQ(lvl->bullets.size(), c.kept ? 1u : 0u);
  }
}

TEST_F(LevelTest, EnemiesOutsideTheLevelAreCulled) {
  build({{}, {made<enemy>(-1, 1000, enemy::forker), made<enemy>(1500, 1000, enemy::forker),
              made<enemy>(1500, -3, enemy::miner)}});
  lvl->update();
  // Stops the test here on a wrong count, since the next line indexes the list.
  ASSERT_EQ(lvl->enemies.size(), 1u);
  EXPECT_EQ(lvl->enemies[0]->kind, enemy::forker);
}

TEST_F(LevelTest, UpdateWindowIsStrictAndKeepsSomeClassesGoing) {
  build({});
  // With camera (0, 0) the window is |x - 400| < 600 and |y - 300| < 450.
  struct Case { const char* what; gameobject* object; bool updated; };
  // 999.5 - 400 is 599.5, just under the limit of 600; the next three blocks sit exactly on a
  // limit and so count as outside.
  block* inside = box(999.5f, 300, 10, 10);
  block* onEdge = box(1000, 300, 10, 10);
  block* below = box(400, 750, 10, 10);
  block* left = box(-200, 300, 10, 10);
  block* movingFar = box(5000, 300, 10, 10);
  movingFar->moving = true;
  spawn* spawnFar = made<spawn>(1000, 300, enemy::forker);
  std::vector<block*> blocks = {inside, onEdge, below, left, movingFar};
  std::vector<spawn*> spawns = {spawnFar};
  // The tick serves as a stamp: an object whose lastUpdateTick equals it was updated by the calls
  // below.
  lvl->tick = 7;
  lvl->updateList(blocks, 0.0f, 0.0f);
  lvl->updateList(spawns, 0.0f, 0.0f);
  const Case cases[] = {
      {"inside by half a pixel", inside, true},     {"exactly 600 right", onEdge, false},
      {"exactly 450 below", below, false},          {"exactly 600 left", left, false},
      {"moving block far away", movingFar, true},   {"spawner on the edge", spawnFar, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.object->lastUpdateTick == 7, c.updated);
  }
  // These lists were passed straight to updateList and never belonged to the level, so the test
  // deletes their objects itself.
  for (block* b : blocks) delete b;
  delete spawnFar;
}

// At x 9000 all three objects lie far outside the window. The baby is updated for its class and
// the thrown enemy for its state, while the standing enemy shows that being an enemy is not
// enough.
TEST_F(LevelTest, BabiesAndThrownEnemiesAreUpdatedAnywhere) {
  build({});
  std::vector<star*> babies = {made<star>(9000, 9000)};
  enemy* thrown = made<enemy>(9000, 300, enemy::forker);
  thrown->state = enemy::thrown;
  enemy* standing = made<enemy>(9000, 300, enemy::forker);
  std::vector<enemy*> enemies = {thrown, standing};
  lvl->tick = 3;
  lvl->updateList(babies, 0.0f, 0.0f);
  lvl->updateList(enemies, 0.0f, 0.0f);
  EXPECT_EQ(babies[0]->lastUpdateTick, 3);
  EXPECT_EQ(thrown->lastUpdateTick, 3);
  EXPECT_NE(standing->lastUpdateTick, 3);
  delete babies[0];
  delete thrown;
  delete standing;
}

// The order left behind shows the method. With 0 and 3 dead, slot 0 receives 3, which is dead too,
// so the same slot is examined again and receives 2, leaving {2, 1}. Moving on without that second
// look would keep a dead object in the list.
TEST_F(LevelTest, ListUpdateFillsADeadSlotWithTheLastElementAndExaminesItNext) {
  build({});
  struct Case { std::vector<int> dead; std::vector<int> left; };
  // Objects are named by their index at the start.
  const Case cases[] = {
      {{1}, {0, 3, 2}},
      {{3}, {0, 1, 2}},
      {{0}, {3, 1, 2}},
      {{0, 3}, {2, 1}},
      {{1, 2, 3}, {0}},
  };
  for (const Case& c : cases) {
    std::vector<block*> list;
    std::vector<block*> named;
    for (int i = 0; i < 4; ++i) named.push_back(box(400.0f + i, 300, 10, 10));
    // The list shrinks and is reordered, while this copy keeps the starting order that gives the
    // objects their numbers.
    list = named;
    for (int i : c.dead) named[i]->kill();
    lvl->tick = 11;
    lvl->updateList(list, 0.0f, 0.0f);
    std::vector<int> left;
    for (block* b : list) {
      for (int i = 0; i < 4; ++i) {
        // Compares addresses without following them, because entries of named that were killed
        // must not be used after the update.
        if (named[i] == b) left.push_back(i);
      }
      // An element moved into a freed slot must still get its own update in the same pass.
      EXPECT_EQ(b->lastUpdateTick, 11);
    }
    EXPECT_EQ(left, c.left);
    for (block* b : list) delete b;
  }
}

TEST_F(LevelTest, CarriedEnemyCulledAboveTheLevelIsLetGoFirst) {
  struct Case { const char* what; float y; bool culled; };
  const Case cases[] = {{"above the top", -10, true}, {"inside", 300, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enemy* carried = made<enemy>(400, c.y, enemy::forker);
    build({{}, {carried}});
    skorvin* p = player();
    // A carry is recorded on both sides, in the player's flag and pointer and in the enemy's
    // state, so the test sets all three.
    p->holding = true;
    p->heldEnemy = carried;
    carried->state = enemy::held;
    p->carryJumps = 3;  // so the player keeps it on landing
    lvl->update();
    EXPECT_EQ(lvl->enemies.size(), c.culled ? 0u : 1u);
    EXPECT_EQ(p->holding, !c.culled);
    // The pointer has to be cleared along with the flag, or the player would go on referring to an
    // enemy that has left the level.
    EXPECT_EQ(p->heldEnemy, c.culled ? nullptr : carried);
    lvl->update();  // nothing may touch the deleted enemy now
  }
}
