// enemy.cpp -- an enemy's set-up and its step: timed states, running, random stops, knock-back, shot.
#include "objects/enemy.h"

#include <cmath>

#include "engine/gamex.h"
#include "level/level.h"
#include "objects/skorvin.h"
#include "objects/sprite.h"
#include "shell/gameclass.h"

namespace {

struct kindTraits {
  float width, height, speed, range;
};

// Box, running speed and sight range per kind; the last row is for a kind outside 0 to 5.
constexpr kindTraits kindTable[enemy::kindCount + 1] = {
    {60, 86, 2, 300}, {50, 125, 2, 300}, {75, 140, 2, 300}, {75, 110, 2, 300},
    {60, 100, 3, 700}, {70, 120, 3, 300}, {50, 100, 2, 300},
};

const kindTraits& traitsOf(int32_t kind) {
  return (kind >= 0 && kind < enemy::kindCount) ? kindTable[kind] : kindTable[enemy::kindCount];
}

}  // namespace

enemy::enemy(int32_t k) : kind(k) {}

ImageX* enemy::basicImage(int32_t kind, int32_t state) {
  if (kind < 0 || kind >= kindCount || state < 0 || state >= basicStateCount) return nullptr;
  return enemyImages[kind][state];
}

void enemy::init(gameclass* owner) {
  classObject::init(owner);
  airborne = true;
  const kindTraits& traits = traitsOf(kind);
  // Only the plugger and the coolforker run faster; only the plugger sees farther.
  if (kind == plugger || kind == coolforker) speed = traits.speed;
  if (kind == plugger) range = traits.range;
  baseWidth = width = traits.width;
  baseHeight = height = traits.height;
  heldWidth = width * 0.5;
  heldHeight = height / 3;
}

void enemy::advanceTimers() {
  for (float* timer : {&timerA, &timerB, &timerC, &timerD}) *timer = *timer + 0.2;
}

// Each attack or special state ends when its clock reaches its limit; the clock restarts at 0.
void enemy::timedExits() {
  auto leaveWhen = [this](float& timer, float limit, int32_t next) {
    if (timer >= limit) {
      timer = 0;
      state = next;
      return true;
    }
    return false;
  };
  switch (state) {
    case shooting:
      if (leaveWhen(timerC, shotIndex == 2 ? 30.0f : 5.0f, standing)) shotIndex = (shotIndex + 1) % 3;
      break;
    case pluggerScared: leaveWhen(timerC, 40, standing); break;
    case chopWindUp: leaveWhen(timerA, 16, chopSwing); break;
    case chopSwing: leaveWhen(timerA, 3, axeStuck); break;
    case axeStuck: leaveWhen(timerA, 25, standing); break;
    case pickWindUp: leaveWhen(timerB, 8, pickStrike); break;
    case pickStrike: leaveWhen(timerB, 4, pickStuck); break;
    case pickStuck: leaveWhen(timerB, 20, standing); break;
    case flamerScared: leaveWhen(timerD, 70, standing); break;
    case flaming: leaveWhen(timerD, 10, standing); break;
    default: break;
  }
}

void enemy::update() {
  if (state == held) vy = 0;
  if (knockTime > 0) {
    knockTime -= 1;
  } else if (vx < 0) {
    dir = -1;
  } else if (vx > 0) {
    dir = 1;
  }
  if (alertTime > 0) alertTime -= 1;
  if (fleeCooldown > 0) fleeCooldown -= 1;
  spin = spin + 8;
  if (spin > 360) spin = spin - 360;
  advanceTimers();
  timedExits();
  if (runDelay > 0) runDelay -= 1;

  // A held enemy is placed by the player: it neither moves, animates nor counts as active.
  if (state == held) {
    prevX = x;
    prevY = y;
  } else {
    behave();
    move();
  }

  if (state == held || state == thrown) {
    width = heldWidth;
    height = heldHeight;
  } else {
    width = baseWidth;
    height = baseHeight;
  }
  if (state < basicStateCount) image = basicImage(kind, state);
  sawPlayer = false;
  prevState = state;
}

void enemy::behave() {
  if (knockTime <= 0 && state == running) vx = dir * speed;
  animTime = animTime + 0.15;
  if (state == standing) {
    idleTime += 1;
    if (idleTime > 100) {  // a standing enemy looks the other way now and then
      dir = -dir;
      idleTime = 0;
    }
  }
  if (state == running) {
    const int r = GameX.GetRandomInt(0, 500);
    if (r > 495 && !sawPlayer && alertTime == 0) state = standing;
  }
  if (kind == coolforker) {
    if (state == dashing) {
      vx = (speed - 1) * dir;
    } else if (state == standing) {
      const int r = GameX.GetRandomInt(0, 100);
      if (r > 98 && !sawPlayer) state = dashing;
    }
  }
  if (state != prevState) animTime = 0;
}

void enemy::move() {
  motionStep();
  if (!fall()) {
    vx = vx * 0.6;  // ground friction
    if (std::fabs(vx) < 1) vx = 0;
  }
  if (state != thrown) return;
  // A thrown enemy is mirrored back at the level's sides with a fifth of its speed.
  const float levelWidth = game->levelWidth;
  if (x > levelWidth - radius) {
    x = 2 * (levelWidth - radius) - x;
    vx = -0.2 * vx;
  } else if (x < radius) {
    x = 2 * radius - x;
    vx = -0.2 * vx;
  }
}

void enemy::knockBack(int32_t d) {
  if (knockTime > 0) return;
  dir = -d;  // it faces whoever knocked it
  vx = 3 * d;
  vy = -3;
  y = y - 2;
  airborne = true;
  knockTime = 20;
  if (kind == flamer) {
    state = flamerScared;
    timerD = 0;
  } else if (kind == plugger) {
    state = pluggerScared;
    timerC = 0;
  } else {
    state = standing;
    runDelay = 120;
  }
}

void enemy::grabbed() {
  airborne = false;
  state = held;
  vx = vy = 0;
}

void enemy::shoot() {
  level* current = game->level;
  if (!current || current->players.empty()) return;
  const skorvin* player = current->players[0];
  playSound(enemyShotSound, 1.3 - std::fabs(player->x - x) / 1000);
  game->addBullet(x, y - 10, 4.0f * dir, 0);
}
