// gameclass_states.cpp -- the screen state machine's dispatch and the play state.
#include "engine/gamex.h"
#include "level/level.h"
#include "shell/gameclass.h"

void gameclass::run() {
  stateClock += 1.0f;
  switch (state) {
    case stateTitle: runTitle(); break;
    case stateIntro: runIntro(); break;
    case stateOutro: runOutro(); break;
    case statePlay: runPlay(); break;
    case stateStageSelect: runStageSelect(); break;
    case stateLevelComplete: runLevelComplete(); break;
    case stateTally: runTally(); break;
    case statePause: runPause(); break;
    case stateDeath: runLostMenu(deathMenuSel); break;
    case stateStarved: runLostMenu(starveMenuSel); break;
    default: break;  // no screen has this number
  }
}

// A chain of tests, not a switch: a block that changes the state lets a later block run in
// the same frame, and the tally (6) is tested after death and starvation.
void gameclass::drawFrame() {
  if (state == stateTitle) drawTitle();
  if (state == stateIntro) drawIntro();
  if (state == stateOutro) drawOutro();
  if (state == statePlay) drawPlay();
  if (state == stateStageSelect) drawStageSelect();
  if (state == stateLevelComplete) drawLevelComplete();
  if (state == stateDeath) drawDeath();
  if (state == stateStarved) drawStarved();
  if (state == stateTally) drawTally();
  if (state == statePause) drawPause();
}

void gameclass::runPlay() {
  playStep();
  // A death sequence cut short (a switch, D, a starvation) would leave the slow motion on.
  if (state != statePlay) GameX.cyclesPerSecond = 60;
}

// Every key test runs whatever an earlier one did: R and P together restart, then pause.
void gameclass::playStep() {
  level->update();
  if (level->isComplete()) state = stateLevelComplete;
  if (keyWentDown(DIK_E)) editorOverlay = !editorOverlay;
  if (keyWentDown(DIK_R)) loadLevel(0);
  if (keyWentDown(DIK_S)) {
    loadLevel(1);
    // Skipping the sixth level goes to the outro and leaves no level for the keys below.
    if (!level) return;
  }
  if (keyWentDown(DIK_P)) state = statePause;
  if (keyWentDown(DIK_T)) saveProgress();
  if (keyWentDown(DIK_D)) enterLostState(stateDeath);  // giving up makes no sound
}

void gameclass::drawPlay() {
  level->draw();
  if (editorOverlay) level->drawEditorBrush();
}
