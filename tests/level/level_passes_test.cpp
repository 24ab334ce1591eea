// level_passes_test.cpp -- which pairs the collision passes hand over, the spawner cycle, the sweep.
#include <cmath>
#include <limits>
#include <random>

#include "level/geometry.h"
#include "levelfixture.h"

namespace {

using Pairs = std::vector<std::pair<gameobject*, gameobject*>>;

}  // namespace

TEST_F(LevelTest, PassesHandOverPairsInTheirOrderAndByActivity) {
  // Everything overlaps, so no pair is left out for being out of reach.
  block* activeBlock = box(520, 300, 100, 100);
  block* idleBlock = box(520, 310, 100, 100);
  enemy* e1 = made<enemy>(500, 300, enemy::forker);
  enemy* e2 = made<enemy>(520, 300, enemy::miner);
  enemy* idleEnemy = made<enemy>(540, 300, enemy::flamer);
  star* baby = made<star>(510, 300);
  for (gameobject* o : std::initializer_list<gameobject*>{e1, e2, idleEnemy, baby}) {
    o->width = 40;
    o->height = 40;
  }
  build({{activeBlock, idleBlock}, {e1, e2, idleEnemy}, {baby}});
  bullet* activeShot = made<bullet>(510, 290);
  bullet* idleShot = made<bullet>(515, 290);
  lvl->addObject(activeShot);
  lvl->addObject(idleShot);
  skorvin* p = player();

  struct Case { const char* what; bool playerActive; Pairs expected; };
  // The passes come in this order: player and shots against active blocks, the shots even when
  // idle; active enemies with one another; the player against active enemies and shots; active
  // enemies against blocks, idle ones included; babies against enemies and blocks, active or not.
  // An inactive player drops out of the third pass but keeps its place in the first.
  const Case cases[] = {
      {"player active", true,
       {{p, activeBlock}, {activeShot, activeBlock}, {idleShot, activeBlock},
        {e1, e2},
        {p, e1}, {p, e2}, {p, activeShot},
        {e1, activeBlock}, {e1, idleBlock}, {e2, activeBlock}, {e2, idleBlock},
        {baby, e1}, {baby, e2}, {baby, idleEnemy}, {baby, activeBlock}, {baby, idleBlock}}},
      // A roaring player skips its update: the blocks still meet it, enemies and shots do not.
      {"player not updated last step", false,
       {{p, activeBlock}, {activeShot, activeBlock}, {idleShot, activeBlock},
        {e1, e2},
        {e1, activeBlock}, {e1, idleBlock}, {e2, activeBlock}, {e2, idleBlock},
        {baby, e1}, {baby, e2}, {baby, idleEnemy}, {baby, activeBlock}, {baby, idleBlock}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    lvl->tick = 20;
    activate({activeBlock, e1, e2, activeShot});
    // An object counts as active when its lastUpdateTick equals the level's tick, so 19 against 20
    // means the player missed the last step.
    p->lastUpdateTick = c.playerActive ? 20 : 19;
    PairLog::pairs().clear();
    // Recording replaces the real responses, so nothing moves or dies and the second case starts
    // from the same positions.
    lvl->collide = PairLog::record;
    lvl->collisionPasses();
    EXPECT_EQ(PairLog::pairs(), c.expected);
  }
}

TEST_F(LevelTest, EveryUnorderedPairOfActiveEnemiesMeetsOnceEarlierFirst) {
  std::vector<enemy*> list;
  for (int i = 0; i < 4; ++i) list.push_back(made<enemy>(500.0f + 10 * i, 300, enemy::forker));
  build({{}, list});
  lvl->tick = 5;
  activate({list[0], list[1], list[3]});
  PairLog::pairs().clear();
  lvl->collide = PairLog::record;
  lvl->collisionPasses();
  Pairs enemyPairs;
  for (const auto& pair : PairLog::pairs()) {
    if (pair.first->getType() == classEnemy && pair.second->getType() == classEnemy) {
      enemyPairs.push_back(pair);
    }
  }
  EXPECT_EQ(enemyPairs, (Pairs{{list[0], list[1]}, {list[0], list[3]}, {list[1], list[3]}}));
}

namespace {

// Stands in for the enemy-near response: every enemy counts as near.
void everyEnemyNear(gameobject* first, gameobject* second) {
  if (first->getType() == classEnemy && second->getType() == classSpawn) {
    static_cast<spawn*>(second)->enemyNear = true;
  }
}

// Leaves every pair without effect, so in the sweep tests the changes to an enemy come from the
// sweep itself.
void nothingNear(gameobject*, gameobject*) {}

}  // namespace

TEST_F(LevelTest, SpawnerRestartsItsCountOnlyWhenActiveAndNoEnemyIsNear) {
  struct Case {
    const char* what;
    bool active;
    bool enemyNearby;
    int32_t countdown;
    int32_t expected;
  };
  // The pass restarts a count of 0 at 80 but does not count down itself: 40 stays 40. The count
  // stays at 0 while an enemy is near, and also when the spawner was not updated in the last step.
  const Case cases[] = {
      {"idle, nothing near", true, false, 0, 80},
      {"idle, an enemy near", true, true, 0, 0},
      {"counting, nothing near", true, false, 40, 40},
      {"not updated last step", false, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spawn* s = made<spawn>(500, 300, enemy::lumberjack);
    // The enemy is 4500 pixels off, so whether it counts as near is decided by the hook and not by
    // the pass.
    build({{}, {made<enemy>(5000, 300, enemy::forker)}, {}, {s}});
    lvl->tick = 9;
    s->countdown = c.countdown;
    s->lastUpdateTick = c.active ? 9 : 8;
    lvl->collide = c.enemyNearby ? everyEnemyNear : nothingNear;
    lvl->spawnerPass();
    EXPECT_EQ(s->countdown, c.expected);
    if (c.active) {
      EXPECT_EQ(s->enemyNear, c.enemyNearby);
    }
  }
}

TEST_F(LevelTest, SpawnerAtTwoBringsOutOneEnemyBesideIt) {
  spawn* s = made<spawn>(500, 300, enemy::lumberjack);
  build({{}, {}, {}, {s}});
  lvl->tick = 4;
  s->lastUpdateTick = 4;
  // A count of 2 is the moment the enemy comes out, five pixels right of the spawner at 500.
  s->countdown = 2;
  lvl->collide = nothingNear;
  lvl->spawnerPass();
  ASSERT_EQ(lvl->enemies.size(), 1u);
  EXPECT_EQ(lvl->enemies[0]->kind, enemy::lumberjack);
  EXPECT_EQ(lvl->enemies[0]->x, 505.0f);
  EXPECT_EQ(lvl->enemies[0]->y, 300.0f);
  EXPECT_EQ(lvl->enemies[0]->game, &theGame);
}

TEST_F(LevelTest, SpawnerFrozenAtTwoOutsideTheWindowBringsOutOneEnemyPerCycle) {
  // Far right of the view: never updated, so its count stays at 2.
  spawn* s = made<spawn>(2500, 300, enemy::forker);
  build({{}, {}, {}, {s}});
  s->countdown = 2;
  s->lastUpdateTick = lvl->tick;  // it reached 2 in the step before it left the window
  // The count stands at 2 for all 30 updates, yet one enemy comes out: lastUpdateTick matches the
  // tick at the start and then falls behind as the tick moves on.
  for (int i = 0; i < 30; ++i) lvl->update();
  EXPECT_EQ(s->countdown, 2);
  EXPECT_EQ(lvl->enemies.size(), 1u);
}

namespace {

// Sets up a throw whose last move went from prevX, prevY to x, y, the segment the sweep tests
// against block edges. noBlocks and airborne are reset too, so an enemy that has already bounced
// can be thrown again.
void throwFrom(enemy* e, float prevX, float prevY, float x, float y, float vx, float vy,
               int32_t bounces) {
  e->state = enemy::thrown;
  e->prevX = prevX;
  e->prevY = prevY;
  e->x = x;
  e->y = y;
  e->vx = vx;
  e->vy = vy;
  e->bounces = bounces;
  e->noBlocks = false;
  e->airborne = true;
}

enemy* thrownEnemy(float prevX, float prevY, float x, float y, float vx, float vy,
                   int32_t bounces) {
  enemy* e = new enemy(enemy::forker);
  e->init(&theGame);
  throwFrom(e, prevX, prevY, x, y, vx, vy, bounces);
  return e;
}

// One throw and its outcome. In the first case the path from 90 to 110 meets the left edge at x
// 100; the crossing is given as 100.5, 100.5 and the enemy is put 5 outside, at 95.5. Speed across
// the edge turns round, both speeds are halved, 20 to -10 and 0.25 to 0.125, and a bounce is used
// up.
struct SweepCase {
  const char* what;
  float prevX, prevY, x, y, vx, vy;
  int32_t bounces;
  float endX, endY, endVx, endVy;
  int32_t endBounces;
  // noBlocks turns on when the last bounce is spent. An enemy that hits with none left loses its
  // vertical speed and is no longer airborne instead.
  bool noBlocks, airborne;
};

// One block: left 100, right 200, top 50, bottom 150.
const SweepCase sweepCases[] = {
    {"left edge, first bounce", 90, 100, 110, 100, 20, 0.25f, 2, 95.5f, 100.5f, -10, 0.125f, 1,
     false, true},
    {"left edge, last bounce", 90, 100, 110, 100, 20, 0.25f, 1, 95.5f, 100.5f, -10, 0.125f, 0,
     true, true},
    {"left edge, no bounce left", 90, 100, 110, 100, 20, 0.25f, 0, 95.5f, 100.5f, -10, 0, 0,
     false, false},
    {"top edge sends it up", 150, 40, 150, 60, 1, 8, 2, 150.5f, 45.5f, 0.5f, -4, 1, false, true},
    {"beside the block", 210, 100, 230, 100, 6, 0, 2, 230, 100, 6, 0, 2, false, true},
    {"right edge", 210, 100, 190, 100, -20, 1, 2, 205.5f, 100.5f, 10, 0.5f, 1, false, true},
    {"bottom edge", 150, 160, 150, 140, 0, -12, 2, 150.5f, 155.5f, 0, 6, 1, false, true},
    {"corner: the top edge wins the tie", 90, 40, 110, 60, 4, 4, 2, 100.5f, 45.5f, 2, -2, 1,
     false, true},
    {"sliding along the top edge's line", 120, 50, 140, 50, 20, 0, 2, 140, 50, 20, 0, 2, false,
     true},
    // The top edge's line runs into the left edge's end point, which counts as a crossing.
    {"sliding onto the corner", 90, 50, 110, 50, 20, 0, 2, 95.5f, 50.5f, -10, 0, 1, false, true},
    {"no motion", 100, 100, 100, 100, 0, 0, 2, 100, 100, 0, 0, 2, false, true},
};

}  // namespace

TEST_F(LevelTest, ThrownEnemySweepBouncesOffTheCrossedEdge) {
  for (const SweepCase& c : sweepCases) {
    SCOPED_TRACE(c.what);
    build({{box(150, 100, 100, 100)}});
    enemy* e = thrownEnemy(c.prevX, c.prevY, c.x, c.y, c.vx, c.vy, c.bounces);
    lvl->addObject(e);
    lvl->collide = nothingNear;
    lvl->collisionPasses();
    EXPECT_FLOAT_EQ(e->x, c.endX);
    EXPECT_FLOAT_EQ(e->y, c.endY);
    EXPECT_FLOAT_EQ(e->vx, c.endVx);
    EXPECT_FLOAT_EQ(e->vy, c.endVy);
    EXPECT_EQ(e->bounces, c.endBounces);
    EXPECT_EQ(e->noBlocks, c.noBlocks);
    EXPECT_EQ(e->airborne, c.airborne);
    EXPECT_EQ(e->prevX, c.prevX);
  }
}

TEST_F(LevelTest, ThrownEnemyStopsAtTheNearerCrossingWhateverTheListOrder) {
  struct Case { const char* what; float firstX, secondX; float endX; };
  // The path from 150 to 450 runs through both blocks, whose left edges are at 200 and 300. The
  // nearer gives 200.5 - 5 = 195.5; stopping at the first one found would give 295.5 when the
  // farther block is listed first.
  const Case cases[] = {
      {"nearer block second in the list", 350, 250, 195.5f},
      {"nearer block first in the list", 250, 350, 195.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build({{box(c.firstX, 100, 100, 100), box(c.secondX, 100, 100, 100)}});
    enemy* e = thrownEnemy(150, 100, 450, 100, 300, 0, 2);
    lvl->addObject(e);
    lvl->collide = nothingNear;
    lvl->collisionPasses();
    EXPECT_FLOAT_EQ(e->x, c.endX);
  }
}

TEST_F(LevelTest, EnemyOutOfBouncesPassesThroughBlocks) {
  enemy* e = thrownEnemy(90, 100, 110, 100, 20, 0, 0);
  // The same motion as in the sweep's left-edge cases, which would stop at 95.5 were this flag not
  // set.
  e->noBlocks = true;
  build({{box(150, 100, 100, 100)}, {e}});
  lvl->collide = nothingNear;
  lvl->collisionPasses();
  EXPECT_EQ(e->x, 110.0f);
  EXPECT_EQ(e->vx, 20.0f);
}

namespace {

struct Crossing {
  bool found;
  float x, y;  // where the enemy is put, 5 pixels outside the crossed edge
};

// Every block and every edge in their order, the nearest crossing winning and the earlier one
// a tie: what the sweep must find, whatever it skips to find it sooner.
Crossing nearestCrossing(const enemy* e, const std::vector<block*>& blocks) {
  Crossing best = {false, 0, 0};
  // A crossing must lie at a fraction below 1 of the path, so one reported at or past the end is
  // not taken. The half pixel that intersectSegments adds counts here: 100.5 on a path from 90 to
  // 110 gives 0.525.
  float nearest = 1.0f;
  for (const block* b : blocks) {
    const float l = b->x - 0.5f * b->width, r = b->x + 0.5f * b->width;
    const float t = b->y - 0.5f * b->height, u = b->y + 0.5f * b->height;
    // Each row is an edge's two end points and the push of 5 pixels outward, in the order top,
    // bottom, right, left. With ties going to the earlier edge, a hit on the top left corner
    // counts as the top.
    const float edges[4][6] = {
        {l, t, r, t, 0, -5}, {r, u, l, u, 0, 5}, {r, t, r, u, 5, 0}, {l, u, l, t, -5, 0}};
    for (const auto& edge : edges) {
      float ox = 0, oy = 0;
      if (intersectSegments(e->prevX, e->prevY, e->x, e->y, edge[0], edge[1], edge[2], edge[3],
                            ox, oy) != 1) {
        continue;
      }
      // A vertical path has no extent in x, so its fraction is taken along y to avoid dividing by
      // zero.
      const float f = e->x != e->prevX ? (ox - e->prevX) / (e->x - e->prevX)
                                       : (oy - e->prevY) / (e->y - e->prevY);
      if (f >= 0.0f && f < nearest) {
        nearest = f;
        best = {true, ox + edge[4], oy + edge[5]};
      }
    }
  }
  return best;
}

}  // namespace

// Far out in a large level the crossing test's rounding finds crossings a few pixels beside
// the motion, above all for a throw straight up or down; the sweep must meet them all the same.
TEST_F(LevelTest, ThrownEnemyMeetsEveryCrossingTheSegmentTestFinds) {
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int> column(0, 3999), row(0, 1999), gap(2, 60), side(0, 1);
  std::uniform_int_distribution<int> along(-40, 40), rise(-6, 6);
  std::vector<block*> blocks;
  for (int i = 0; i < 400; ++i) {
    blocks.push_back(box(static_cast<float>(50 * column(rng) + 25),
                         static_cast<float>(50 * row(rng) + 25), 50, 50));
  }
  build({blocks}, 200000, 100000);
  enemy* e = thrownEnemy(0, 0, 0, 0, 0, 0, 2);
  lvl->addObject(e);
  lvl->collide = nothingNear;
  int crossings = 0;
  for (int trial = 0; trial < 4000; ++trial) {
    // A throw beside one of the blocks, mostly straight up or down.
    const block* b = blocks[trial % blocks.size()];
    // The start lies 2 to 60 pixels outside the block's side, and three throws in four have no
    // sideways motion, so in exact arithmetic those could not cross this block.
    const float x = side(rng) ? b->x - 25 - gap(rng) : b->x + 25 + gap(rng);
    const float y = b->y + along(rng);
    const float dx = trial % 4 == 0 ? static_cast<float>(rise(rng)) : 0.0f;
    throwFrom(e, x, y, x + dx, y + rise(rng), 0, 1, 2);
    // Worked out first, because the sweep overwrites x and y, which are the end of the path.
    const Crossing expected = nearestCrossing(e, lvl->blocks);
    lvl->collisionPasses();
    if (expected.found) ++crossings;
    const float endX = expected.found ? expected.x : e->prevX + dx;
    ASSERT_EQ(e->x, endX) << "trial " << trial;
    ASSERT_EQ(e->bounces, expected.found ? 1 : 2) << "trial " << trial;
    if (expected.found) {
      ASSERT_EQ(e->y, expected.y) << "trial " << trial;
    }
  }
  // Guards against a test that passes because no throw crossed anything.
  EXPECT_GT(crossings, 10);
}

TEST(SegmentCrossing, GivesThePointHalfAPixelFartherFromZero) {
  struct Case {
    const char* what;
    float x1, y1, x2, y2, x3, y3, x4, y4;
    int32_t result;
    float ox, oy;
  };
  // Results are 1 for a crossing, 0 for none and -1 for segments on one line. The half pixel
  // follows the sign: a crossing at 0, -5 is given as 0.5, -5.5, so 0 moves to the positive side.
  const Case cases[] = {
      {"the sweep's left edge", 90, 100, 110, 100, 100, 150, 100, 50, 1, 100.5f, 100.5f},
      {"crossing at the origin side", -10, -5, 10, -5, 0, -20, 0, 20, 1, 0.5f, -5.5f},
      {"touching at an end point", 0, 0, 10, 0, 10, 0, 10, 10, 1, 10.5f, 0.5f},
      {"both ends on one side", 0, 0, 10, 0, 5, 1, 5, 10, 0, 0, 0},
      {"parallel, off the line", 0, 0, 10, 0, 0, 5, 10, 5, 0, 0, 0},
      {"on one line", 0, 0, 10, 0, 5, 0, 20, 0, -1, 0, 0},
      {"zero length on the line", 5, 0, 5, 0, 0, 0, 10, 0, -1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A value no case produces shows that the outputs stay untouched unless the result is 1.
    float ox = -777, oy = -777;
    EXPECT_EQ(intersectSegments(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4, ox, oy), c.result);
    if (c.result == 1) {
      EXPECT_FLOAT_EQ(ox, c.ox);
      EXPECT_FLOAT_EQ(oy, c.oy);
    } else {
      EXPECT_EQ(ox, -777.0f);
      EXPECT_EQ(oy, -777.0f);
    }
  }
}

TEST(SegmentCrossing, ALineClearOfABoxCrossesNoneOfItsEdges) {
  std::mt19937 rng(31337);
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_int_distribution<int> magnitude(0, 20);
  int cleared = 0;
  for (int n = 0; n < 200000; ++n) {
    // From a few pixels to far out, where the products round by whole pixels.
    const float scale = std::ldexp(1.0f, magnitude(rng));
    const float x1 = unit(rng) * scale, y1 = unit(rng) * scale;
    const float x2 = n % 3 == 0 ? x1 : x1 + unit(rng) * 40, y2 = y1 + unit(rng) * 40;
    const float cx = x1 + unit(rng) * 200, cy = y1 + unit(rng) * 200;
    const float hw = std::fabs(unit(rng)) * 60, hh = std::fabs(unit(rng)) * 60;
    const float l = cx - hw, r = cx + hw, t = cy - hh, u = cy + hh;
    // The promise runs one way: a reported miss must hold for all four edges, while a false answer
    // claims nothing and is passed over.
    if (!lineMissesBox(lineOf(x1, y1, x2, y2), l, t, r, u)) continue;
    ++cleared;
    const float edges[4][4] = {{l, t, r, t}, {r, u, l, u}, {r, t, r, u}, {l, u, l, t}};
    for (const auto& edge : edges) {
      float ox, oy;
      ASSERT_EQ(intersectSegments(x1, y1, x2, y2, edge[0], edge[1], edge[2], edge[3], ox, oy), 0)
          << "segment " << x1 << "," << y1 << " " << x2 << "," << y2 << " box " << l << "," << t
          << " " << r << "," << u;
    }
  }
  // A lineMissesBox() that always answered false would get through the loop, so more than half of
  // the 200,000 boxes must be cleared.
  EXPECT_GT(cleared, 100000);

  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case { const char* what; lineThrough line; float l, t, r, u; bool misses; };
  // Touching counts as not missed. With corners reversed the answer still depends on which side
  // the corners lie: for the line y = x, box 40, 30, 20, 10 has corners on both sides, while 40,
  // 10, 30, 0 lies wholly on one. Anything endless or not a number gives false, as no miss can be
  // proved.
  const Case cases[] = {
      {"box below a level line", lineOf(0, 0, 10, 0), 0, 5, 10, 15, true},
      {"box across it", lineOf(0, 0, 10, 0), 0, -5, 10, 15, false},
      {"corner on the line", lineOf(0, 0, 10, 0), 0, 0, 10, 15, false},
      {"box given the wrong way round", lineOf(0, 0, 10, 10), 40, 30, 20, 10, false},
      {"box beside it, corners reversed", lineOf(0, 0, 10, 10), 40, 10, 30, 0, true},
      {"not a number", lineOf(0, 0, 10, 0), 0, nan, 10, 15, false},
      {"endless box", lineOf(0, 0, 10, 0), 0, 5, inf, 15, false},
      {"endless line", lineThrough{0, inf, 0}, 0, 5, 10, 15, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(lineMissesBox(c.line, c.l, c.t, c.r, c.u), c.misses);
  }
}

TEST(SegmentCrossing, SignClassesPutNotANumberWithZero) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case { float a, b; bool same; };
  // There are three classes: negative, positive, and zero together with not a number. So 0 and 1
  // differ, while 0 and NaN, or -0.0 and 0, are the same.
  const Case cases[] = {
      {-1, -2, true}, {3, 0.5f, true}, {0, 0, true}, {0, nan, true}, {nan, nan, true},
      {-1, 1, false}, {0, 1, false},   {nan, -1, false}, {-0.0f, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
    EXPECT_EQ(sameSign(c.a, c.b), c.same);
  }
}

// The camera and the editor truncate floats, the level and progress writers doubles they scale.
TEST(Truncation, GoesTowardZeroAndSaturates) {
  struct Case { double value; int32_t want; };
  // Values beyond the int32_t range stop at its ends, and not a number gives 0. Two of the float
  // values are neighbours of the limits: 2147483520 is the greatest float below 2^31 and fits,
  // while -2147483904 is the first float below -2^31 and saturates.
  const Case cases[] = {
      {-12.7, -12}, {12.7, 12}, {-0.5, 0}, {1e10, INT32_MAX}, {-1e10, INT32_MIN},
      {2147483647.0, INT32_MAX}, {-2147483648.0, INT32_MIN}, {NAN, 0}, {INFINITY, INT32_MAX},
      {-INFINITY, INT32_MIN}, {2147483520.0f, 2147483520}, {-2147483904.0f, INT32_MIN},
      {1e30f, INT32_MAX},
      // A steam angle of 0.29 scaled by 100 in double; scaled in float it would round up to 29.
      {static_cast<double>(0.29f) * 100, 28},
  };
  for (const Case& c : cases) EXPECT_EQ(truncatedToInt(c.value), c.want) << c.value;
}
