// levelpasses.cpp -- the collision passes, the spawner cycle and the thrown-enemy sweep.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "level/geometry.h"
#include "level/level.h"
#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/collisions.h"
#include "objects/enemy.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"
#include "shell/gameclass.h"

bool level::isActive(const gameobject* o) const { return o->lastUpdateTick == tick; }

boxReach level::reachOf(const gameobject* o) { return reachOfBox(o->x, o->y, o->width, o->height); }

void level::collisionPasses() {
  // No block moves or changes size before the list updates. When the last step updated only the
  // blocks it visited, only those are filed anew; otherwise one walk over the blocks files them
  // for the passes below and finds the active ones.
  if (onlyUpdatedChanged && nearBlocks.files(blocks) && !game->editorOverlay) {
    nearBlocks.refreshUpdated(blocks, updatedBlocks, tick);
  } else {
    nearBlocks.refresh(blocks, tick);
  }
  onlyUpdatedChanged = false;
  // A shot stops only at a block its box touches, and no shot moves in this pass.
  bulletBoxes.clear();
  for (const bullet* shot : bullets) bulletBoxes.push_back(reachOf(shot));
  for (uint32_t i : nearBlocks.active()) {
    block* b = blocks[i];
    for (skorvin* p : players) collide(p, b);
    const boxReach blockBox = reachOf(b);
    for (size_t k = 0; k < bulletBoxes.size(); ++k) {
      if (boxesMayTouch(bulletBoxes[k], blockBox)) collide(bullets[k], b);
    }
  }

  // Only an enemy's own step throws it, so an enemy not thrown now is not thrown anywhere in
  // the passes, and the responses to a thrown enemy are the only ones that need one: those are
  // passed over for the others. A recorder in place of the response hears of everything.
  const bool everyEnemy = collide != collideObjects;
  activeEnemies.clear();
  thrownEnemies.clear();
  for (uint32_t k = 0; k < enemies.size(); ++k) {
    if (everyEnemy || enemies[k]->state == enemy::thrown) thrownEnemies.push_back(k);
    if (isActive(enemies[k])) activeEnemies.push_back(k);
  }
  // Two enemies respond to each other only while one of them is thrown.
  for (uint32_t i : activeEnemies) {
    if (enemies[i]->state == enemy::thrown) {
      for (auto j = std::upper_bound(activeEnemies.begin(), activeEnemies.end(), i);
           j != activeEnemies.end(); ++j) {
        collide(enemies[i], enemies[*j]);
      }
      continue;
    }
    for (auto j = std::upper_bound(thrownEnemies.begin(), thrownEnemies.end(), i);
         j != thrownEnemies.end(); ++j) {
      if (isActive(enemies[*j])) collide(enemies[i], enemies[*j]);
    }
  }

  for (skorvin* p : players) {
    if (!isActive(p)) continue;
    for (uint32_t k : activeEnemies) collide(p, enemies[k]);
    // A plugger's shot fired above lands here too, but is not active yet.
    for (size_t k = 0; k < bullets.size(); ++k) {
      if (isActive(bullets[k])) collide(p, bullets[k]);
    }
  }

  spawnerPass();

  // The enemies the spawners brought out are neither thrown nor active.
  enemyTurns.clear();
  std::set_union(activeEnemies.begin(), activeEnemies.end(), thrownEnemies.begin(),
                 thrownEnemies.end(), std::back_inserter(enemyTurns));
  for (uint32_t i : enemyTurns) {
    enemy* e = enemies[i];
    if (e->state == enemy::thrown) {
      if (!e->noBlocks) sweepThrownEnemy(e);
    } else if (isActive(e)) {
      e->airborne = true;
      collideWithBlocks(e);
    }
  }

  // A baby only ever eats a thrown enemy that its box touches, and nothing in this pass moves
  // an enemy: their boxes are read once for every baby. A recorder in place of the response
  // hears of every pair that touches.
  enemyBoxes.clear();
  babyPrey.clear();
  for (uint32_t k : thrownEnemies) {
    if (!everyEnemy && enemies[k]->state != enemy::thrown) continue;
    babyPrey.push_back(k);
    enemyBoxes.push_back(reachOf(enemies[k]));
  }
  for (star* baby : babies) {
    const boxReach mine = reachOf(baby);
    for (size_t k = 0; k < babyPrey.size(); ++k) {
      if (boxesMayTouch(mine, enemyBoxes[k])) collide(baby, enemies[babyPrey[k]]);
    }
    collideWithBlocks(baby);
  }

  // Only the player's response deletes a block in the passes, and it meets only active ones.
  blocksMayHaveDied = nearBlocks.anyDead() || collide != collideObjects;
  for (uint32_t i : nearBlocks.active()) blocksMayHaveDied = blocksMayHaveDied || blocks[i]->dead;
}

// The enemy and baby responses to a block act only on boxes that share a point, so the blocks
// out of reach are left out; a response that moves the object or resizes it searches anew for
// the blocks after the one that moved it.
template <class Object>
void level::collideWithBlocks(Object* o) {
  uint32_t next = 0;
  for (;;) {
    const float x = o->x, width = o->width, y = o->y, height = o->height;
    bool moved = false;
    for (uint32_t i : nearBlocks.near(reachOf(o))) {
      if (i < next) continue;
      collide(o, blocks[i]);
      next = i + 1;
      if (o->x != x || o->width != width || o->y != y || o->height != height) {
        moved = true;
        break;
      }
    }
    if (!moved) return;
  }
}

void level::spawnerPass() {
  for (spawn* s : spawns) {
    const bool active = isActive(s);
    if (active) {
      s->enemyNear = false;
      for (size_t k = 0; k < enemies.size(); ++k) collide(enemies[k], s);
      if (!s->enemyNear && s->countdown == 0) s->countdown = 80;
    }
    // The count only moves while the spawner is updated: one frozen at 2 outside the window
    // must not bring out an enemy in every step, so only a spawner updated last step may.
    if (s->countdown == 2 && active) {
      enemies.push_back(placedObject<enemy>(game, s->x + 5.0f, s->y, s->kind));
    }
  }
}

namespace {

struct Edge {
  float fromX, fromY, toX, toY;
  float pushX, pushY;
  float normalX, normalY;
};

// A velocity component sent along the crossed edge's normal; 0 leaves it alone.
float reflected(float v, float normal) { return normal != 0.0f ? std::fabs(v) * normal : v; }

}  // namespace

void level::sweepThrownEnemy(enemy* e) {
  float nearest = 1.0f;
  float hitX = 0, hitY = 0, normalX = 0, normalY = 0;
  block* crossed = nullptr;

  // Rounding lets the crossing test find edges some way beside the motion, so no block is left
  // out for where it lies; only those whose corners the motion's line clears are passed over.
  const lineThrough path = lineOf(e->prevX, e->prevY, e->x, e->y);
  for (uint32_t i : nearBlocks.notClearedBy(path)) {
    block* b = blocks[i];
    const auto [left, top, right, bottom] = edgesOf(b);
    const Edge edges[4] = {
        {left, top, right, top, 0, -5, 0, -1},
        {right, bottom, left, bottom, 0, 5, 0, 1},
        {right, top, right, bottom, 5, 0, 1, 0},
        {left, bottom, left, top, -5, 0, -1, 0},
    };
    for (const Edge& edge : edges) {
      float ox = 0, oy = 0;
      if (intersectSegments(e->prevX, e->prevY, e->x, e->y, edge.fromX, edge.fromY, edge.toX,
                            edge.toY, ox, oy) != 1) {
        continue;
      }
      const float t = e->x != e->prevX ? (ox - e->prevX) / (e->x - e->prevX)
                                       : (oy - e->prevY) / (e->y - e->prevY);
      // A later crossing at the same fraction does not replace the first; NaN fails too.
      if (t >= 0.0f && t < nearest) {
        nearest = t;
        hitX = ox + edge.pushX;
        hitY = oy + edge.pushY;
        normalX = edge.normalX;
        normalY = edge.normalY;
        crossed = b;
      }
    }
  }
  if (!(nearest < 1.0f)) return;

  e->x = hitX;
  e->y = hitY;
  const float newVx = reflected(e->vx, normalX);
  const float newVy = reflected(e->vy, normalY);
  if (e->bounces < 1) {
    e->airborne = false;
    e->vx = 0.5f * newVx;
    e->vy = 0.0f;
    e->bounces = 0;
  } else {
    e->bounces -= 1;
    e->vx = 0.5f * newVx;
    e->vy = 0.5f * newVy;
    if (e->bounces == 0) e->noBlocks = true;
  }
  if (crossed->destructible) crossed->hit(-e->vx);
}
