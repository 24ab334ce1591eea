// star.cpp -- a baby's life: hunger, starving, wandering, eating; and the screen creatures' steps.
#include "objects/star.h"

#include "engine/gamex.h"
#include "level/level.h"
#include "objects/enemy.h"
#include "objects/sprite.h"
#include "shell/gameclass.h"

const char* const babyPersonalNames[colourCount] = {"Ruby", "Butter", "Sprout", "Puddle", "Pumpkin", "Blossom"};

namespace {
constexpr float walkSpeed = 3;
constexpr int32_t musicStopsAt = 90;  // steps of dying
constexpr int32_t starvedAt = 110;
}  // namespace

star::star() : classObject(50, 100) {
  airborne = true;  // falls until it lands on a block
}

void star::advanceAnim() {
  anim = anim + 0.1;
  if (anim >= 4) anim = 0;
}

void star::update() {
  // The step that finds fullness used up only sets dying to 0; the count rises from the next
  // update and reaches the music stop before the starved call.
  if (dying >= 0) {
    dying += 1;
    if (dying >= starvedAt) game->babyStarved();
    if (dying >= musicStopsAt && game->level) GameX.StopMusic(game->level->musicTrack, 2.0f);
  } else if (fullness <= 0) {
    dying = 0;
  }

  // A baby at exactly 1 loses nothing; from the starting 0.5, at 0.0001 a step, the food lasts
  // about 5000 steps.
  if (fullness > 0 && fullness < 1) fullness = fullness - hunger;
  if (fullness > 1) fullness = 1;

  motionStep();

  if (x > game->levelWidth - 40) {
    vx = -walkSpeed;
    dir = -1;
    walking = true;
  }
  if (x < 40) {
    vx = walkSpeed;
    dir = 1;
    walking = true;
  }

  fall();

  advanceAnim();

  // chew must come first, since it advances the clock the second test reads: at 0.2 a step a meal
  // takes about 45 steps. It also cancels any speed the edge turns above have set.
  if (chew() && eatTimer >= 9) {
    eatTimer = -1;
    anim = 0;
  }

  if (eatTimer < 0) wander();
}

bool star::chew() {
  if (eatTimer < 0) return false;
  walking = false;
  eatTimer = eatTimer + 0.2;
  vx = 0;
  return true;
}

void star::wander() {
  if (walking) {
    vx = walkSpeed * dir;
    dir = vx > 0 ? 1 : -1;
    if (GameX.GetRandomInt(0, 40) == 0) {
      walking = false;
      vx = 0;
    }
  } else if (!airborne) {
    vx = 0;
    if (GameX.GetRandomInt(0, 40) == 0) startWalking(dir);
  }
}

void star::startWalking(int32_t direction) {
  if (direction == 1 || direction == -1) {
    dir = direction;
    vx = walkSpeed * direction;
    walking = true;
  } else {
    walking = false;
    vx = 0;
  }
}

void star::eat(enemy* e) {
  if (eatTimer != -1 || dying != -1) return;  // an eating or dying baby lets it fly on
  eatTimer = 0;
  e->kill();
  // With the default feed of 0.3, 0.5 becomes 0.8 with the eating sound, while 0.8 would reach 1.1
  // and is capped at 1 with the burp.
  const float sum = fullness + feedAmount;
  if (sum >= 1) {
    fullness = 1;
    playSound(burpSound, 1.0f);
  } else {
    fullness = sum;
    playSound(eatSound, 1.0f);
  }
}

void star::walkOffscreen() {
  motionStep();
  walking = true;
  vx = 5;
  advanceAnim();
}

void star::updateCutscene() {
  advanceAnim();
  chew();
  // Jumping from 8 to 9 raises the done flag once per meal; the clock then runs about five more
  // steps to 10 before eating ends.
  if (static_cast<int>(eatTimer) == 8) {
    cutsceneDone = true;
    eatTimer = 9;
  }
  if (eatTimer >= 10) {
    eatTimer = -1;
    anim = 0;
  }
}
