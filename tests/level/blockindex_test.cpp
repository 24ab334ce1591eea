// blockindex_test.cpp -- the passes' shortcuts never leave out a pair whose boxes touch.
#include <algorithm>
#include <cmath>
#include <random>

#include "level/blockindex.h"
#include "levelfixture.h"
#include "objects/overlap.h"

namespace {

// The boxes' overlap test, with the edges rounded as the game rounds them.
bool reaches(const block* b, float left, float top, float right, float bottom) {
  const float halfWidth = b->width / 2, halfHeight = b->height / 2;
  return rectsOverlap(b->x - halfWidth, b->y - halfHeight, b->x + halfWidth, b->y + halfHeight,
                      left, top, right, bottom);
}

// The level step's window test on a block's centre.
bool centredIn(const block* b, float left, float top, float right, float bottom) {
  return b->x > left && b->x < right && b->y > top && b->y < bottom;
}

void expectIn(const std::vector<uint32_t>& answer, uint32_t i, const block* b, const char* what) {
  EXPECT_TRUE(std::binary_search(answer.begin(), answer.end(), i))
      << what << ": block " << i << " at " << b->x << "," << b->y << " size " << b->width << "x"
      << b->height << " left out";
}

// Returns how many blocks the touching queries answered in all.
size_t expectNothingLeftOut(blockIndex& index, const std::vector<block*>& blocks,
                            std::mt19937& rng) {
  std::uniform_real_distribution<float> where(-2000.0f, 7000.0f), size(0.0f, 400.0f);
  size_t answered = 0;
  for (int q = 0; q < 400; ++q) {
    const boxReach box = reachOfBox(where(rng), where(rng), size(rng), size(rng));
    const float left = box.x - box.halfWidth, right = box.x + box.halfWidth;
    const float top = box.y - box.halfHeight, bottom = box.y + box.halfHeight;
    const std::vector<uint32_t>& answer = index.near(box);
    EXPECT_TRUE(std::is_sorted(answer.begin(), answer.end()));
    EXPECT_EQ(std::adjacent_find(answer.begin(), answer.end()), answer.end());
    answered += answer.size();
    for (uint32_t i = 0; i < blocks.size(); ++i) {
      if (reaches(blocks[i], left, top, right, bottom)) expectIn(answer, i, blocks[i], "touching");
    }
    const std::vector<uint32_t>& centred = index.centredNear(left, top, right, bottom);
    EXPECT_TRUE(std::is_sorted(centred.begin(), centred.end()));
    EXPECT_EQ(std::adjacent_find(centred.begin(), centred.end()), centred.end());
    for (uint32_t i = 0; i < blocks.size(); ++i) {
      if (centredIn(blocks[i], left, top, right, bottom) || blocks[i]->moving) {
        expectIn(centred, i, blocks[i], "centred or moving");
      }
    }
  }
  return answered;
}

// Three hundred blocks strewn over a level, some of them reversed (a negative size), one in ten
// a moving platform.
std::vector<block*> scatteredBlocks(std::mt19937& rng) {
  std::uniform_real_distribution<float> where(-1000.0f, 6000.0f), size(-50.0f, 300.0f);
  std::vector<block*> blocks;
  for (int i = 0; i < 300; ++i) {
    block* b = new block();
    b->x = where(rng);
    b->y = where(rng);
    b->width = size(rng);
    b->height = size(rng);
    b->moving = i % 10 == 0;
    blocks.push_back(b);
  }
  return blocks;
}

}  // namespace

TEST(BlockColumns, AnswerEveryBlockInReachAfterMovesAndReorders) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<float> where(-1000.0f, 6000.0f), width(-50.0f, 300.0f);
  std::vector<block*> blocks = scatteredBlocks(rng);
  blocks[7]->width = 1e9f;  // reaches across the whole level
  blocks[8]->x = NAN;        // fails every comparison, so it touches every box
  blocks[9]->x = 50000.0f;   // far beyond the others
  blocks[10]->width = 0.0f;
  blocks[11]->x = -3e38f;    // the two ends of the float range
  blocks[12]->x = 3e38f;

  blockIndex index;
  index.refresh(blocks, 0);
  expectNothingLeftOut(index, blocks, rng);

  struct Round { const char* what; int moves; };
  for (const Round& round : {Round{"a few moved", 5}, Round{"many moved", 200}}) {
    SCOPED_TRACE(round.what);
    for (int k = 0; k < round.moves; ++k) {
      block* b = blocks[rng() % blocks.size()];
      b->x += where(rng) / 10.0f;
      b->width = width(rng);
      if (k % 3 == 0) b->y += where(rng) / 10.0f;
    }
    std::swap(blocks[3], blocks[200]);
    blocks[31]->moving = !blocks[31]->moving;
    index.refresh(blocks, 0);
    expectNothingLeftOut(index, blocks, rng);
  }
  delete blocks.back();
  blocks.pop_back();
  index.refresh(blocks, 0);
  expectNothingLeftOut(index, blocks, rng);
  for (block* b : blocks) delete b;
}

TEST(BlockColumns, ReFileOnlyTheUpdatedBlocksAndNoteTheActiveAndTheDead) {
  std::mt19937 rng(4242);
  std::uniform_real_distribution<float> where(-1000.0f, 6000.0f), size(-50.0f, 300.0f);
  std::vector<block*> blocks = scatteredBlocks(rng);
  blockIndex index;
  index.refresh(blocks, 0);
  // Both axes narrow the answer: a column of the level at every height would hold far more.
  EXPECT_LT(expectNothingLeftOut(index, blocks, rng), 400 * blocks.size() / 20);

  for (int32_t tick = 1; tick <= 4; ++tick) {
    SCOPED_TRACE(tick);
    std::vector<uint32_t> updated;
    for (uint32_t i = tick; i < blocks.size(); i += 7) updated.push_back(i);
    std::vector<uint32_t> active;
    for (uint32_t i : updated) {
      block* b = blocks[i];
      b->x += where(rng) / (tick % 2 ? 2.0f : 50.0f);  // far away, or within the same cells
      b->y += where(rng) / 20.0f;
      b->height = size(rng);
      if (i % 3) {
        b->lastUpdateTick = tick;
        active.push_back(i);
      }
    }
    blocks[updated[2]]->dead = tick == 3;
    index.refreshUpdated(blocks, updated, tick);
    EXPECT_EQ(index.active(), active);
    EXPECT_EQ(index.anyDead(), tick == 3);
    expectNothingLeftOut(index, blocks, rng);
  }
  for (block* b : blocks) delete b;
}

namespace {

// Every block the line does not clear at every corner is in the answer, in order, once.
void expectNoCrossableLeftOut(blockIndex& index, const std::vector<block*>& blocks,
                              std::mt19937& rng) {
  std::uniform_real_distribution<float> where(-2000.0f, 7000.0f), step(-30.0f, 30.0f);
  for (int q = 0; q < 300; ++q) {
    const float x = where(rng), y = where(rng);
    // Some lines level or upright, as a throw along the floor or straight up makes them.
    const float dx = q % 5 == 0 ? 0.0f : step(rng), dy = q % 7 == 0 ? 0.0f : step(rng);
    const lineThrough line = lineOf(x, y, x + dx, y + dy);
    const std::vector<uint32_t>& answer = index.notClearedBy(line);
    ASSERT_TRUE(std::is_sorted(answer.begin(), answer.end()));
    ASSERT_EQ(std::adjacent_find(answer.begin(), answer.end()), answer.end());
    for (uint32_t i = 0; i < blocks.size(); ++i) {
      const blockEdges e = edgesOf(blocks[i]);
      if (lineMissesBox(line, e.left, e.top, e.right, e.bottom)) continue;
      ASSERT_TRUE(std::binary_search(answer.begin(), answer.end(), i))
          << "block " << i << " at " << blocks[i]->x << "," << blocks[i]->y << " left out";
    }
    // A motion of no length is no line at all: every block is answered then.
    if (dx != 0.0f || dy != 0.0f) {
      ASSERT_LT(answer.size(), blocks.size() / 2);
    }
  }
}

}  // namespace

TEST(BlockColumns, AnswerEveryBlockALineMayCrossAfterRisesAndResizes) {
  std::mt19937 rng(99);
  std::uniform_real_distribution<float> where(-1000.0f, 6000.0f), size(-50.0f, 300.0f);
  std::vector<block*> blocks = scatteredBlocks(rng);
  blocks[5]->y = NAN;
  blocks[6]->height = INFINITY;
  blockIndex index;
  index.refresh(blocks, 0);
  expectNoCrossableLeftOut(index, blocks, rng);
  // Moving platforms and steam vents change only their height or place up and down.
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    for (int k = 0; k < 40; ++k) {
      block* b = blocks[rng() % blocks.size()];
      if (k % 2) {
        b->y += where(rng) / 4.0f;
      } else {
        b->height = size(rng) * 3.0f;
      }
    }
    blocks[17]->x += 500.0f;
    index.refresh(blocks, 0);
    expectNoCrossableLeftOut(index, blocks, rng);
  }
  for (block* b : blocks) delete b;
}

namespace {

// Logs the enemy-block pairs whose boxes touch and, like a side push, moves the enemy far away
// when it touches the block of type 77.
std::vector<std::pair<gameobject*, gameobject*>> touching;
void pushingRecorder(gameobject* first, gameobject* second) {
  if (first->getType() != classEnemy || second->getType() != classBlock) return;
  if (!objectsOverlap(first, second)) return;
  touching.emplace_back(first, second);
  if (static_cast<block*>(second)->type == 77) first->x = 3000.0f;
}

}  // namespace

TEST_F(LevelTest, BlocksAfterASidePushAreMetAtTheObjectsNewPlace) {
  block* farBefore = box(3000, 300, 50, 50);
  block* pusher = box(500, 300, 50, 50);
  pusher->type = 77;
  block* nearAfter = box(505, 300, 50, 50);
  block* farAfter = box(3010, 300, 50, 50);
  enemy* e = made<enemy>(500, 300, enemy::forker);
  e->width = 20;
  e->height = 20;
  build({{farBefore, pusher, nearAfter, farAfter}, {e}});
  activate({e});
  touching.clear();
  lvl->collide = pushingRecorder;
  lvl->collisionPasses();
  // The block before the pusher is not met again, the one beside its old place not at all.
  EXPECT_EQ(touching, (std::vector<std::pair<gameobject*, gameobject*>>{{e, pusher}, {e, farAfter}}));
}

namespace {

// The pairs of two class codes whose boxes touch, as the passes hand them over.
template <int32_t FirstType, int32_t SecondType>
struct TouchLog {
  static std::vector<std::pair<gameobject*, gameobject*>>& pairs() {
    static std::vector<std::pair<gameobject*, gameobject*>> log;
    return log;
  }
  static void record(gameobject* first, gameobject* second) {
    if (first->getType() == FirstType && second->getType() == SecondType &&
        objectsOverlap(first, second)) {
      pairs().emplace_back(first, second);
    }
  }
};

}  // namespace

TEST_F(LevelTest, BabiesMeetEveryEnemyTheirBoxesTouch) {
  std::mt19937 rng(777);
  std::uniform_real_distribution<float> where(0.0f, 600.0f), size(0.0f, 120.0f);
  std::vector<enemy*> enemies;
  std::vector<star*> babies;
  for (int i = 0; i < 200; ++i) {
    enemy* e = made<enemy>(where(rng), where(rng), enemy::forker);
    e->width = size(rng);
    e->height = size(rng);
    enemies.push_back(e);
  }
  for (int i = 0; i < 8; ++i) {
    star* baby = made<star>(where(rng), where(rng));
    baby->width = size(rng);
    baby->height = size(rng);
    babies.push_back(baby);
  }
  enemies[0]->width = 0;  // a point on a baby's edge still touches it
  enemies[0]->height = 0;
  enemies[0]->x = babies[0]->x + babies[0]->width / 2;
  enemies[0]->y = babies[0]->y;
  build({{}, enemies, babies});
  std::vector<std::pair<gameobject*, gameobject*>> expected;
  for (star* baby : babies) {
    for (enemy* e : enemies) {
      if (objectsOverlap(baby, e)) expected.emplace_back(baby, e);
    }
  }
  ASSERT_GT(expected.size(), 20u);
  using Log = TouchLog<classStar, classEnemy>;
  Log::pairs().clear();
  lvl->collide = Log::record;
  lvl->collisionPasses();
  EXPECT_EQ(Log::pairs(), expected);
}

TEST_F(LevelTest, ShotsMeetEveryActiveBlockTheirBoxesTouch) {
  std::mt19937 rng(4242);
  std::uniform_real_distribution<float> where(0.0f, 600.0f), size(0.0f, 120.0f);
  std::vector<block*> blocks;
  for (int i = 0; i < 150; ++i) blocks.push_back(box(where(rng), where(rng), size(rng), size(rng)));
  build({blocks});
  for (int i = 0; i < 40; ++i) {
    bullet* shot = made<bullet>(where(rng), where(rng));
    shot->width = size(rng) / 4;
    shot->height = size(rng) / 4;
    lvl->addObject(shot);
  }
  for (size_t i = 0; i < blocks.size(); i += 2) blocks[i]->lastUpdateTick = lvl->tick;
  std::vector<std::pair<gameobject*, gameobject*>> expected;
  for (size_t i = 0; i < blocks.size(); i += 2) {
    for (bullet* shot : lvl->bullets) {
      if (objectsOverlap(shot, blocks[i])) expected.emplace_back(shot, blocks[i]);
    }
  }
  ASSERT_GT(expected.size(), 20u);
  using Log = TouchLog<classBullet, classBlock>;
  Log::pairs().clear();
  lvl->collide = Log::record;
  lvl->collisionPasses();
  EXPECT_EQ(Log::pairs(), expected);
}
