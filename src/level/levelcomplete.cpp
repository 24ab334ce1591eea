// levelcomplete.cpp -- the completion test, the fed sound and the end-of-level fade.
#include <cmath>

#include "engine/gamex.h"
#include "level/level.h"
#include "objects/skorvin.h"
#include "objects/star.h"

// A level with no babies counts as fed. The flag keeps the sound to the first success, however
// often this is asked.
bool level::allBabiesFed() {
  for (const star* baby : babies) {
    if (baby->fullness < 1.0f) return false;
  }
  if (!fedSoundPlayed) {
    fedSoundPlayed = true;
    GameX.PlaySound(fedSound, 1.0f, 0.0f, 1.0f);
  }
  return true;
}

bool level::isComplete() {
  if (!allBabiesFed()) return false;
  const skorvin* p = players.front();
  // Each axis is tested alone, so the reach is a square around the deposit: 49 units off counts,
  // exactly 50 does not.
  if (std::fabs(p->x - sangPositionX) >= 50.0f || std::fabs(p->y - sangPositionY) >= 50.0f) {
    return false;
  }
  complete = 1;
  return true;
}

// The first call takes the snapshots and already lowers the counter from 1.0 to 0.9; the tenth
// ends the fade.
void level::fadeOut() {
  if (fadeCounter == 2.0f) {
    for (ImageX* snapshot : {completionSnapshot, deathSnapshot}) {
      if (!snapshot) continue;  // a null destination would be the screen itself
      GameX.SetDrawDestination(snapshot);
      GameX.DrawImage(VIEWPORT, 0, 0);
      GameX.SetDrawDestination(VIEWPORT);
    }
    fadeCounter = 1.0f;
  }
  if (fadeCounter >= 0.01f) {
    if (completionSnapshot) completionSnapshot->AdjustSaturation(0.95f, 0.95f, 0.95f);
    fadeCounter = fadeCounter - 0.1f;
  }
  // Repeated float subtraction need not land exactly on zero, hence a threshold.
  if (fadeCounter < 0.01f) {
    fadeCounter = 0.0f;
    finished = true;
  }
}
