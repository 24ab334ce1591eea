// skorvin.cpp -- the player's step: hearts, roar freeze, walking, jumping, carrying and throwing.
#include "objects/skorvin.h"

#include "engine/gamex.h"
#include "level/level.h"
#include "objects/enemy.h"
#include "objects/vocabulary.h"
#include "objects/sprite.h"
#include "shell/gameclass.h"

namespace {

constexpr float carryingHeight = 40;

bool walkRightHeld() { return GameX.KeyHeld(DIK_RIGHT) || GameX.KeyHeld(DIK_NUMPAD6); }
bool walkLeftHeld() { return GameX.KeyHeld(DIK_LEFT) || GameX.KeyHeld(DIK_NUMPAD4); }
bool aimUpHeld() { return GameX.KeyHeld(DIK_UP) || GameX.KeyHeld(DIK_NUMPAD8); }
bool aimDownHeld() { return GameX.KeyHeld(DIK_DOWN) || GameX.KeyHeld(DIK_NUMPAD5) || GameX.KeyHeld(DIK_NUMPAD2); }

}  // namespace

skorvin::skorvin() : classObject(60, standingHeight) { radius = 50; }

void skorvin::letGo() {
  holding = throwArmed = false;
  heldEnemy = nullptr;
  height = standingHeight;
}

// A carried enemy that something else killed is about to be deleted: never write through it.
void skorvin::dropDeadCarry() {
  if (holding && (!heldEnemy || heldEnemy->dead)) letGo();
}

void skorvin::update() {
  dropDeadCarry();

  if (health == 0) dyingSteps();
  advanceHeartAnim();
  countDownInvulnerability();

  // Frozen while roaring: no motion step either, so the level counts the player as inactive.
  if (roarTimer > 0) {
    roarTimer = roarTimer - 0.5;
    return;
  }

  if (invulnerable == 2) vx = 0;
  motionStep();

  if (grabPoseTimer > 0) {
    grabPoseTimer -= 1;
    if (grabPoseTimer == 0) image = walkCycleImage;
  }

  walkAnim = walkAnim + 0.25;
  if (walkAnim >= 10) walkAnim = walkAnim - 10;

  if (airborne) vy = vy + gravity;

  if (holding) {
    heldEnemy->x = x;
    heldEnemy->y = y;
    heldEnemy->dir = dir;
  }

  const float levelWidth = game->levelWidth;
  if (x > levelWidth - radius) x = levelWidth - radius;
  if (x < radius) x = radius;

  // Knock-back flight: twice the velocity, no control.
  if (knockedBack && invulnerable >= 90) {
    airborne = true;
    motionStep();
    return;
  }

  readWalkKeys();
  // With an enemy in hand on the ground only Caps Lock lets the player walk.
  if (!holding || airborne || GetKeyState(VK_CAPITAL) != 0) walk();

  if (y > game->levelHeight - 45) {
    y = game->levelHeight - 45;
    airborne = false;
    vy = 0;
  }

  if (holding && !airborne && carryJumps == 0) {
    heldEnemy->kill();
    letGo();
  }

  if (GameX.KeyHeld(DIK_SPACE)) {
    jumpKey();
    spaceWasDown = true;
  } else {
    spaceWasDown = false;
  }

  if ((GameX.KeyHeld(DIK_RETURN) || GameX.KeyHeld(DIK_RMENU)) && !airborne && !holding) {
    playSound(roarSound, 1.0f);
    roarTimer = 30;
  }
}

// The last heart is gone: the music stops, then normal speed returns with the death screen.
void skorvin::dyingSteps() {
  if (invulnerable == 40 && game->level) GameX.StopMusic(game->level->musicTrack, 2.0f);
  if (invulnerable < 20) {
    GameX.cyclesPerSecond = 60;
    game->playerDied();
  }
}

void skorvin::advanceHeartAnim() {
  if (heartAnim < 0 || heartAnim >= heartAnimIdle) return;
  if (GameX.runCounter % 9 == 0) heartAnim += 1;
  if (heartAnim == 8) {
    heartsLost += 1;
    heartAnim = heartAnimIdle;
  }
}

// knockedBack clears on the step after the count has reached 0.
void skorvin::countDownInvulnerability() {
  if (invulnerable == 90) vx = 0;
  if (invulnerable > 0) {
    invulnerable -= 1;
  } else {
    knockedBack = false;
  }
}

// Turning and the walking flag; right wins when both sides are held.
void skorvin::readWalkKeys() {
  if (walkRightHeld()) {
    if (dir == -1) walkAnim = 0;
    dir = 1;
    walking = 1;
  } else if (walkLeftHeld()) {
    if (dir == 1) walkAnim = 0;
    dir = -1;
    walking = 1;
  } else {
    walking = 0;
  }
}

// The arrows move the position directly and may overshoot the edge clamp by a step; the keypad
// stops at it. Both sides held cancel out.
void skorvin::walk() {
  const float levelWidth = game->levelWidth;
  if (GameX.KeyHeld(DIK_RIGHT)) {
    x = x + walkStep;
  } else if (GameX.KeyHeld(DIK_NUMPAD6) && x < levelWidth - radius) {
    x = x + walkStep;
  }
  if (GameX.KeyHeld(DIK_LEFT)) {
    x = x - walkStep;
  } else if (GameX.KeyHeld(DIK_NUMPAD4) && x > radius) {
    x = x - walkStep;
  }
}

void skorvin::jumpKey() {
  dropDeadCarry();
  if (airborne) {
    if (throwArmed && !spaceWasDown && holding) {
      throwHeldEnemy();
    } else if (jumpHold < jumpBoostSteps) {
      jumpHold += 1;
      vy = vy - jumpBoost;
    }
    return;
  }
  vy = jumpSpeed;
  airborne = true;
  vx = 0;
  if (holding) {
    playSound(jumpSound, 1.0f);
    carryJumps -= 1;
    throwArmed = true;
  }
  jumpHold = 0;
}

void skorvin::throwHeldEnemy() {
  enemy* e = heldEnemy;
  playSound(throwSound, 1.0f);
  e->airborne = true;
  const bool up = aimUpHeld();
  const bool down = aimDownHeld();
  const bool sideways = walkRightHeld() || walkLeftHeld();
  if (up) {
    e->vy = -8;
  } else if (down) {
    e->vy = 10;
  } else {
    e->vy = -3;
  }
  // Only up or down alone lets the enemy keep its own horizontal speed.
  if (sideways || (!up && !down)) e->vx = 10 * dir + vx;
  e->bounces = 2;
  e->state = enemy::thrown;
  letGo();
  grabPoseTimer = 12;
}

void skorvin::grab(enemy* e) {
  // A dead enemy is about to be deleted; carrying it would leave a dangling pointer.
  if (!e || e->dead || holding) return;
  playSound(landOnEnemySound, 1.0f);
  heldEnemy = e;
  image = grabImage;
  holding = true;
  grabPoseTimer = 0;
  e->grabbed();
  carryJumps = 3;
  height = carryingHeight;
}

void skorvin::hurt(int32_t direction) {
  if (invulnerable > 0 || health <= 0) return;
  // An earlier heart-loss animation still playing counts its heart as lost at once.
  if (heartAnim != heartAnimIdle) heartsLost += 1;
  playSound(hurtSound, 0.3f);
  health -= 1;
  heartAnim = 0;
  vx = 2.5f * direction;
  vy = -2;
  if (health == 0) {
    GameX.cyclesPerSecond = 20;  // the last heart goes in slow motion
    invulnerable = 50;
  } else {
    invulnerable = 120;
  }
  knockedBack = true;
}

void skorvin::walkOffscreen() {
  motionStep();
  walking = 1;
  walkAnim = walkAnim + 0.25;
  if (walkAnim >= 10) walkAnim = walkAnim - 10;
  x = x + 5;
}
