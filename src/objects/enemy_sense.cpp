// enemy_sense.cpp -- each kind's reaction to a player inside its sight: hurt, grab, run, attack, shoot, flee.
#include <cmath>

#include "objects/enemy.h"
#include "objects/overlap.h"
#include "objects/skorvin.h"

namespace {

// The two tool-wielders attack alike: a run into the wind-up, the blow, then the tool stuck.
struct toolAttack {
  float startReach;  // how near ahead the player starts the wind-up
  int32_t windUp, blow, stuck;
  float blowReach, stuckReach;
  float enemy::*clock;
  bool backSwing;  // the wind-up also hurts up to 50 behind, over the upper half
};
constexpr toolAttack axe = {
    120, enemy::chopWindUp, enemy::chopSwing, enemy::axeStuck, 100, 130, &enemy::timerA, true};
constexpr toolAttack pick = {
    80, enemy::pickWindUp, enemy::pickStrike, enemy::pickStuck, 80, 80, &enemy::timerB, false};

}  // namespace

bool enemy::playerAhead(skorvin* player, float distance, band b) {
  float top = y - height / 2;
  float bottom = y + height / 2;
  if (b == upperHalf) bottom = y;
  if (b == lowerHalf) top = y;
  return objectOverlapsRect(player, x, top, x + distance * dir, bottom);
}

void enemy::sensePlayer(skorvin* player) {
  sawPlayer = true;
  alertTime = 300;
  if (!player) return;

  const bool contact = objectsOverlap(this, player);
  // Coming down more steeply than 45 degrees catches the enemy instead of touching it.
  const bool falling = player->vy > std::fabs(player->vx);
  const bool blocked = runDelay > 0;
  auto hurt = [&] { player->hurt(dir); };
  // A hurting contact may also stop the enemy.
  auto grabOrHurt = [&](bool stop) {
    if (falling) {
      player->grab(this);
    } else {
      hurt();
      if (stop) state = standing;
    }
  };
  // Running into an attack: a hurting contact stops it; a player close ahead starts the attack.
  auto runIntoAttack = [&](float reach, int32_t attack, float& clock) {
    if (contact) {
      hurt();
      state = standing;
    }
    if (playerAhead(player, reach, fullHeight)) {
      state = attack;
      clock = 0;
    }
  };
  // Stuck after a blow: the tool still hurts low ahead; otherwise the enemy can be caught.
  auto stuckTool = [&](float reach) {
    if (playerAhead(player, reach, lowerHalf)) {
      hurt();
    } else if (contact) {
      grabOrHurt(false);
    }
  };
  auto wieldTool = [&](const toolAttack& tool) {
    if (state == running) {
      runIntoAttack(tool.startReach, tool.windUp, this->*tool.clock);
    } else if (state == tool.windUp) {
      if ((tool.backSwing && playerAhead(player, -50, upperHalf)) || contact) hurt();
    } else if (state == tool.blow) {
      if (playerAhead(player, tool.blowReach, fullHeight)) hurt();
    } else if (state == tool.stuck) {
      stuckTool(tool.stuckReach);
    }
  };

  if (kind == plugger) {
    switch (state) {
      case standing:
        if (contact) {
          player->grab(this);
        } else if (!blocked) {
          if (fleeCooldown == 0 && playerAhead(player, 200, fullHeight)) {
            dir = -dir;
            state = running;
          } else if (playerAhead(player, 2 * range, fullHeight)) {
            timerC = 0;
            state = shooting;
            shoot();
          }
        }
        break;
      case running:
      case pluggerScared:
        if (contact) player->grab(this);
        break;
      case shooting:
        if (contact) hurt();
        break;
      default: break;
    }
    return;
  }
  if (kind < forker || kind > coolforker) return;

  if (state == standing) {
    if (contact) {
      hurt();
    } else if (!blocked) {
      state = running;
    }
    return;
  }

  switch (kind) {
    case forker:
    case coolforker:
      if (state == running && contact) {
        grabOrHurt(true);
      } else if (kind == coolforker && state == dashing) {
        if (contact) hurt();
        state = running;
      }
      break;
    case flamer:
      if (state == running) {
        if (contact) {
          hurt();
          state = standing;
        } else if (playerAhead(player, range / 2, fullHeight)) {
          state = flaming;
          timerD = 0;
        }
      } else if ((state == flamerScared || state == flaming) && contact) {
        grabOrHurt(true);
      }
      break;
    case lumberjack: wieldTool(axe); break;
    case miner: wieldTool(pick); break;
    default: break;
  }
}
