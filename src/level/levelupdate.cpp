// levelupdate.cpp -- one level step: clock, cameras, feed-all key, radar, culling, tick, list updates.
#include <cmath>
#include <cstdint>

#include "engine/gamex.h"
#include "level/geometry.h"
#include "level/level.h"
#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/enemy.h"
#include "objects/scale.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"
#include "shell/gameclass.h"

namespace {

// Babies, moving blocks and thrown enemies keep going wherever they are.
bool updatedAnywhere(star*) { return true; }
bool updatedAnywhere(block* b) { return b->moving; }
bool updatedAnywhere(enemy* e) { return e->state == enemy::thrown; }
bool updatedAnywhere(gameobject*) { return false; }

bool insideUpdateWindow(const gameobject* o, float cameraX, float cameraY) {
  const float dx = static_cast<float>(o->x + cameraX - 400.0);
  const float dy = static_cast<float>(o->y + cameraY - 300.0);
  return std::fabs(dx) < 600.0f && std::fabs(dy) < 450.0;
}

}  // namespace

void level::update() {
  time = time + 0.018;
  if (game->editorOverlay) {
    editorCamera();
  } else {
    playCamera();
  }
  if (GameX.KeyPressed(DIK_F)) {
    for (star* baby : babies) baby->fullness = 1.0f;
  }
  if (game->editorOverlay) editorStep();
  advanceRadar();
  cullOutside();
  collisionPasses();
  tick = tick + 1;
  updateList(bullets, cameraX, cameraY);
  updateList(babies, cameraX, cameraY);
  updateList(players, cameraX, cameraY);
  updateList(enemies, cameraX, cameraY);
  updateBlocks();
  updateList(spawns, cameraX, cameraY);
  updateList(scales, cameraX, cameraY);
}

void level::editorCamera() {
  // Along each axis, the mouse within 10 view pixels of an edge scrolls 5 pixels a step.
  auto scroll = [](int mouse, int view, int client, float& camera) {
    if (client <= 0) return;
    const int m = mouseView(mouse, view, client);
    if (m < 10) camera += 5;
    if (m > view - 10) camera -= 5;
  };
  scroll(GameX.mouseX, GameX.screenWidth, GameX.clientWidth, cameraX);
  scroll(GameX.mouseY, GameX.screenHeight, GameX.clientHeight, cameraY);
}

void level::playCamera() {
  const int w = GameX.screenWidth, h = GameX.screenHeight;
  const skorvin* p = players.front();
  const float px = p->x, py = p->y;
  const float sx = px + cameraX, sy = py + cameraY;
  const float lw = levelWidth, lh = levelHeight;

  if (sy < h / 3) {
    cameraY = h / 3 - py;
  } else if (sy > (3 * h) / 5 && py < lh - (2 * h) / 5) {
    cameraY = (3 * h) / 5 - py;
  } else if (py > lh - (2 * h) / 5) {
    cameraY = h - lh;
  }

  if (sx < w / 3 && px > w / 3) {
    cameraX = w / 3 - px;
  } else if (sx > (2 * w) / 3 && px < lw - w / 3) {
    cameraX = (2 * w) / 3 - px;
  } else if (px < w / 3) {
    cameraX = 0.0f;
  } else if (px > lw - w / 3) {
    cameraX = w - lw;
  } else {
    int32_t target = truncatedToInt(w / 2 - px);
    if (target < w - lw) target = truncatedToInt(w - lw);
    if (target > 0) target = 0;
    const int32_t d = truncatedToInt(target - cameraX);
    // Single precision, truncated: a sub-pixel step away from zero is lost on purpose.
    cameraX = static_cast<float>(truncatedToInt(d * 0.05f + cameraX));
  }
}

void level::advanceRadar() {
  if (tabDelay > 0) tabDelay -= 1;
  // Without babies there is nothing to point at, so TAB does nothing.
  if (GameX.KeyHeld(DIK_TAB) && tabDelay <= 0 && !babies.empty()) {
    radarTarget = (radarTarget + 1) % static_cast<int32_t>(babies.size());
    tabDelay = 10;
  }
}

bool level::outsideLevel(const gameobject* o) const {
  return o->x < 0 || o->x > levelWidth || o->y < 0 || o->y > levelHeight;
}

void level::cullOutside() {
  for (bullet* shot : bullets) {
    if (outsideLevel(shot)) shot->kill();
  }
  for (enemy* e : enemies) {
    if (!outsideLevel(e)) continue;
    releaseFromPlayers(e);
    e->kill();
  }
}

// The player must never write through a carried enemy the level is about to delete.
void level::releaseFromPlayers(gameobject* o) {
  for (skorvin* p : players) {
    if (p->heldEnemy == o) p->letGo();
  }
}

// Only the blocks inside the window and the moving ones are updated, so only those are visited;
// the walk over the whole list is left for deleting the dead and for the editor's changes.
void level::updateBlocks() {
  onlyUpdatedChanged = false;
  if (walkEveryBlock || blocksMayHaveDied || game->editorOverlay || game->level != this ||
      !nearBlocks.files(blocks)) {
    updateList(blocks, cameraX, cameraY);
    return;
  }
  updatedBlocks.clear();
  const float left = 400.0f - cameraX - 600.0f, top = 300.0f - cameraY - 450.0f;
  for (uint32_t i : nearBlocks.centredNear(left, top, left + 1200.0f, top + 900.0f)) {
    block* b = blocks[i];
    if (!insideUpdateWindow(b, cameraX, cameraY) && !updatedAnywhere(b)) continue;
    b->update();
    updatedBlocks.push_back(i);
  }
  onlyUpdatedChanged = true;
}

template <class T>
void level::updateList(std::vector<T*>& list, float camX, float camY) {
  size_t i = 0;
  while (i < list.size()) {
    T* object = list[i];
    if (object->dead) {
      releaseFromPlayers(object);
      delete object;
      list[i] = list.back();
      list.pop_back();
      continue;
    }
    if (insideUpdateWindow(object, camX, camY) || updatedAnywhere(object)) object->update();
    ++i;
  }
}

template void level::updateList<bullet>(std::vector<bullet*>&, float, float);
template void level::updateList<star>(std::vector<star*>&, float, float);
template void level::updateList<skorvin>(std::vector<skorvin*>&, float, float);
template void level::updateList<enemy>(std::vector<enemy*>&, float, float);
template void level::updateList<block>(std::vector<block*>&, float, float);
template void level::updateList<spawn>(std::vector<spawn*>&, float, float);
template void level::updateList<scale>(std::vector<scale*>&, float, float);
