// collisions.cpp -- dispatch by class codes: every pair response, and drawing.
#include "objects/collisions.h"

#include <cmath>

#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/enemy.h"
#include "objects/overlap.h"
#include "objects/scale.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/sprite.h"
#include "objects/star.h"

// The camera-offset draws are not overrides, so a call through a gameobject pointer would not
// reach them; the class code picks the cast instead. The code must therefore match the real class,
// and a new drawable class needs its own case here.
void drawObject(gameobject* object, float cameraX, float cameraY) {
  if (!object) return;
  switch (object->getType()) {
    case classSkorvin: static_cast<skorvin*>(object)->draw(cameraX, cameraY); break;
    case classBullet: static_cast<bullet*>(object)->draw(cameraX, cameraY); break;
    case classStar: static_cast<star*>(object)->draw(cameraX, cameraY); break;
    case classBlock: static_cast<block*>(object)->draw(cameraX, cameraY); break;
    case classEnemy: static_cast<enemy*>(object)->draw(cameraX, cameraY); break;
    case classSpawn: static_cast<spawn*>(object)->draw(cameraX, cameraY); break;
    case classScale: static_cast<scale*>(object)->draw(cameraX, cameraY); break;
    default: break;
  }
}

// Only the player and bullet pair is answered in either order. The other mixed pairs have one
// fixed order, such as player before block or enemy before spawn, so a caller that passes them
// reversed gets no response.
void collideObjects(gameobject* first, gameobject* second) {
  if (!first || !second) return;
  const int32_t a = first->getType();
  const int32_t b = second->getType();
  if (a == classSkorvin && b == classBullet) {
    collideBulletPlayer(static_cast<bullet*>(second), static_cast<skorvin*>(first));
  } else if (a == classSkorvin && b == classBlock) {
    collidePlayerBlock(static_cast<skorvin*>(first), static_cast<block*>(second));
  } else if (a == classSkorvin && b == classEnemy) {
    collidePlayerEnemy(static_cast<skorvin*>(first), static_cast<enemy*>(second));
  } else if (a == classBullet && b == classSkorvin) {
    collideBulletPlayer(static_cast<bullet*>(first), static_cast<skorvin*>(second));
  } else if (a == classBullet && b == classBlock) {
    if (objectsOverlap(first, second)) first->kill();
  } else if (a == classStar && b == classBlock) {
    collideBabyBlock(static_cast<star*>(first), static_cast<block*>(second));
  } else if (a == classStar && b == classEnemy) {
    star* baby = static_cast<star*>(first);
    enemy* e = static_cast<enemy*>(second);
    // The baby eats an enemy only in the thrown state and only while its fullness is below 1;
    // otherwise the overlap has no effect.
    if (e->state == enemy::thrown && objectsOverlap(baby, e) && baby->fullness < 1) baby->eat(e);
  } else if (a == classEnemy && b == classBlock) {
    collideEnemyBlock(static_cast<enemy*>(first), static_cast<block*>(second));
  } else if (a == classEnemy && b == classEnemy) {
    collideEnemyEnemy(static_cast<enemy*>(first), static_cast<enemy*>(second));
  } else if (a == classEnemy && b == classSpawn) {
    static_cast<spawn*>(second)->noticeEnemy(static_cast<enemy*>(first));
  }
}

void collideBulletPlayer(bullet* shot, skorvin* player) {
  // A knocked-back player lets bullets fly through.
  if (!objectsOverlap(shot, player) || player->knockedBack) return;
  player->hurt(-player->dir);
  shot->kill();
}

void collidePlayerEnemy(skorvin* player, enemy* e) {
  // The roar reaches 250 pixels from the player's centre, on the facing side only, at the height
  // of its box. Contact may repeat over many steps, but knockBack ignores an enemy whose knockTime
  // is still running.
  if (player->roarTimer > 10) {
    const float top = player->y - player->height / 2;
    const float bottom = player->y + player->height / 2;
    if (objectOverlapsRect(e, player->x, top, player->x + 250 * player->dir, bottom)) {
      e->knockBack(player->dir);
    }
  }
  // The enemy's sight runs from the back edge of its box to its range ahead.
  const float top = e->y - e->height / 2;
  const float bottom = e->y + e->height / 2;
  // The two x edges swap order with dir. A plugger at x 1000 with range 700 and width 60, facing
  // left, passes 300 and then 1030.
  if (objectOverlapsRect(player, e->x + e->range * e->dir, top, e->x - e->dir * e->width / 2,
                         bottom)) {
    e->sensePlayer(player);
  }
}

namespace {

// Sideways contact: push the player clear, and let it fall off a platform's end.
void playerSideContact(skorvin* player, block* b, float dy, float W, float H, float tolerance) {
  // A player standing on a block is sunk 1 pixel into it, so dy is H - 1 and this test fails:
  // walking from one block to the next is not stopped. Only a deeper vertical overlap counts as a
  // wall, and W + 1 then puts the player just out of contact.
  if (dy < H - tolerance) {
    player->x = b->x > player->x ? b->x - W - 1 : b->x + W + 1;
    player->vx = 0;
  }
  bool fallsOff = false;
  // At an end piece the player must be on the outer side and either face outwards or move outwards
  // relative to the block, so a platform sliding from under it counts too. A middle piece never
  // drops the player.
  switch (b->piece) {
    case block::freeStanding: fallsOff = player->y < b->y - b->height / 2; break;
    case block::leftEnd:
      fallsOff = player->x < b->x && (player->dir == -1 || player->vx < b->vx);
      break;
    case block::rightEnd:
      fallsOff = player->x > b->x && (player->dir == 1 || player->vx > b->vx);
      break;
    default: break;
  }
  if (!fallsOff) return;
  player->airborne = true;
  if (b->moving) player->vx = 0;
}

// Smaller y is higher. A block whose centre is below the player's is a floor; otherwise it is a
// ceiling, which bumps an airborne player and can crush one on the ground.
void playerVerticalContact(skorvin* player, block* b) {
  if (b->y > player->y) {
    // Landing needs the player to move down at least as fast as the block. This runs before the
    // carrying test below, which reads the airborne flag it clears.
    if (player->vy >= b->vy) {
      player->airborne = false;
      player->vy = b->vy;
      if (b->type == tileSpikes && b->hurts && !player->knockedBack && !player->holding) {
        player->hurt(-player->dir);
      }
    }
    if (b->moving && !player->airborne) {  // a moving platform carries the player
      player->vx = b->vx;
      player->vy = b->vy;
    }
    // Sunk 1 pixel into the top, so that the contact holds on the next step.
    player->y = b->y - b->height / 2 - player->height / 2 + 1;
  } else if (player->airborne) {
    if (player->vy < 0) player->vy = 0;  // head bump
    player->y = b->y + b->height / 2 + player->height / 2 + 1;
  } else if (b->vy > player->vy && !player->knockedBack) {
    player->hurt(-player->dir);  // a descending block crushes
  }
}

}  // namespace

void collidePlayerBlock(skorvin* player, block* b) {
  // A shard is never solid: it returns before the contact code. At 5 health it stays where it is
  // for later.
  if (b->type == tileShard) {
    if (objectsOverlap(player, b) && player->health < 5) {
      b->kill();
      player->health = 5;
      player->heartsLost = 0;
      playSound(skorvin::healSound, 0.5f);
    }
    return;
  }
  // A knocked-back player meets steam as a 40 by 40 box, for this call only.
  const bool narrowed = b->type == tileSteam && player->knockedBack;
  const float ownWidth = b->width;
  const float ownHeight = b->height;
  // The real size must be put back at the end, so no return may come between. updateSteam rewrites
  // only one of width and height, and the other would stay at 40.
  if (narrowed) {
    b->width = 40;
    b->height = 40;
  }

  // The tolerance is the width of the strip along each side that counts as a side contact. With W
  // at 100 and dx at 92, a moving player (limit 91) touches the side, while one at rest (limit 94)
  // gets the vertical response.
  const float tolerance = player->vx == 0 ? 6 : 9;
  const float dx = std::fabs(player->x - b->x);
  const float dy = std::fabs(player->y - b->y);
  const float W = player->width / 2 + b->width / 2;
  const float H = player->height / 2 + b->height / 2;
  const bool contact = dx < W && dy < H;  // touching is no contact here
  if (contact) {
    if (dx > W - tolerance) {
      playerSideContact(player, b, dy, W, H, tolerance);
    } else {
      playerVerticalContact(player, b);
    }
    // Steam hurts on contact from any direction, whereas spikes hurt only from above, in
    // playerVerticalContact.
    if (b->hurts && !player->knockedBack && b->type == tileSteam) player->hurt(-player->dir);
  }

  if (narrowed) {
    b->width = ownWidth;
    b->height = ownHeight;
  }
}

namespace {

// Just clear of a block's side, 2 pixels away, on the given side.
float besideBlock(const block* b, const gameobject* o, int32_t side) {
  if (side > 0) return b->x + b->width / 2 + o->width / 2 + 2;
  return b->x - b->width / 2 - o->width / 2 - 2;
}

}  // namespace

void collideBabyBlock(star* baby, block* b) {
  if (!objectsOverlap(baby, b)) return;
  // An airborne baby that overlaps a block is set on its top, whichever side it came from. The
  // feet are measured after this, so they use the corrected y.
  if (baby->airborne) {
    baby->airborne = false;
    baby->y = b->y - b->height / 2 - baby->height / 2;
    baby->vy = 0;
  }
  if (!baby->walking) return;
  const float bottom = baby->y + baby->height / 2;
  if (b->y < bottom) {  // a wall: step back the way it came and turn
    // The side is taken from dir before it flips: a baby walking right is put to the left of the
    // wall, then sent left at speed 3.
    baby->x = besideBlock(b, baby, -baby->dir);
    baby->dir = -baby->dir;
    baby->vx = 3 * baby->dir;
  }
  // Never onto an end piece: back onto the platform, facing inwards.
  if (b->piece == block::leftEnd && baby->dir == -1 && b->y > bottom) {
    baby->dir = 1;
    baby->x = besideBlock(b, baby, 1);
    baby->vx = 3;
  } else if (b->piece == block::rightEnd && baby->dir == 1 && b->y > bottom) {
    baby->dir = -1;
    baby->x = besideBlock(b, baby, -1);
    baby->vx = -3;
  }
}

namespace {

// Acts only when the enemy faces the open end and the block's centre is below its feet. It is set
// beside the end piece on the platform's inner side, already facing inwards.
void turnAtPlatformEnd(enemy* e, block* b) {
  const float feet = e->y + e->height / 2;
  bool turned = false;
  if (b->piece == block::leftEnd && e->dir == -1 && b->y > feet) {
    e->dir = 1;
    e->x = besideBlock(b, e, 1);
    turned = true;
  } else if (b->piece == block::rightEnd && e->dir == 1 && b->y > feet) {
    e->dir = -1;
    e->x = besideBlock(b, e, -1);
    turned = true;
  }
  if (!turned) return;
  // The plugger also keeps its new inward facing; enemy::update counts the cooldown down by 1 per
  // step.
  if (e->kind == enemy::plugger) {  // a fleeing plugger stops at the edge instead
    e->state = enemy::standing;
    e->vx = 0;
    e->fleeCooldown = 100;
  } else {
    e->vx = -e->vx;
  }
}

void landOrBounce(enemy* e, block* b) {
  const float onTop = b->y - b->height / 2 - e->height / 2;
  if (e->bounces < 1) {
    e->airborne = false;
    e->bounces = 0;
    e->y = onTop;
    e->vy = 0;
    return;
  }
  // Each bounce is weaker than the last: starting from 3 bounces, vy is -6, then -4, then -2. The
  // last one sets noBlocks, after which collideEnemyBlock ignores blocks and the enemy drops
  // through them.
  e->vy = -2 * e->bounces;
  e->bounces -= 1;
  if (e->bounces == 0) e->noBlocks = true;
  e->y = onTop - 1;
  b->hit(-e->vx);
}

// Pushed out past an end, with a fraction of the speed, away from the block.
void pushOut(enemy* e, block* b, int32_t side) {
  // The speed is turned before the blow is passed on, so the block is hit away from the enemy.
  // Arriving at the left side with vx 5, the enemy leaves with -2 and hit(2) sets the counter to
  // 15, which makes a wall drift right at 1.5. An enemy with no speed starts no break.
  e->vx = side * 0.4 * std::fabs(e->vx);
  e->dir = side;
  if (side > 0) {
    e->x = e->x + b->width / 2 + e->width / 2;
  } else {
    e->x = e->x - b->width / 2 - e->width / 2;
  }
  b->hit(-e->vx);
}

}  // namespace

void collideEnemyBlock(enemy* e, block* b) {
  if (e->noBlocks) return;
  if (e->state == enemy::running && objectsOverlap(e, b)) turnAtPlatformEnd(e, b);
  // The overlap is tested again because turnAtPlatformEnd may just have moved the enemy clear. A
  // held enemy passes through blocks, since the player places it.
  if (e->state == enemy::held || !objectsOverlap(e, b)) return;
  const bool pastLeft = e->x < b->x - b->width / 2;
  const bool pastRight = e->x > b->x + b->width / 2;
  switch (b->piece) {
    case block::middlePiece: landOrBounce(e, b); break;
    case block::leftEnd:
      if (pastLeft) pushOut(e, b, -1);
      break;
    case block::rightEnd:
      if (pastRight) pushOut(e, b, 1);
      break;
    case block::freeStanding:
      if (pastRight) {
        pushOut(e, b, 1);
      } else if (pastLeft) {
        pushOut(e, b, -1);
      }
      break;
    default: break;
  }
}

void collideEnemyEnemy(enemy* first, enemy* second) {
  // The victim is knocked the way the thrown enemy faces. If both are thrown, only the second is
  // knocked back.
  if (first->state == enemy::thrown && objectsOverlap(first, second)) {
    second->knockBack(first->dir);
  } else if (second->state == enemy::thrown && objectsOverlap(first, second)) {
    first->knockBack(second->dir);
  }
}
