// gameclass_levels.cpp -- level switching: the tutorial, restart, next level and a chosen stage.
#include <iterator>

#include "engine/gamex.h"
#include "level/level.h"
#include "shell/gameclass.h"

const char* const levelFileNames[7] = {"tutorial.xml", "levelone.xml",  "leveltwo.xml",
                                       "levelthree.xml", "levelfour.xml", "levelfive.xml",
                                       "levelsix.xml"};

namespace {

// In play only the backgrounds of the family played and of the next are held, the next decoding in
// the background while this level is played, as levels come family by family; parking one also lets
// go of its scaled copies. Out of play (the title, the stage select) every one is held, unscaled:
// the copies a level made of its own go with it.
void holdBackgrounds(const level* playing) {
  for (int32_t i = 0; i < static_cast<int32_t>(std::size(level::levelBackgrounds)); ++i) {
    ImageX* background = level::levelBackgrounds[i];
    if (!background) continue;
    if (!playing) background->DropCopies();
    if (!playing || i == playing->background || i == playing->background + 1) {
      background->Prepare();
    } else {
      background->Park();
    }
  }
}

// Makes the level just read the current one and enters play.
void enterLoadedLevel(gameclass& g) {
  g.level = g.loadedLevel;
  holdBackgrounds(g.level);
  // A death sequence cut short by the switch would otherwise leave the game in slow motion.
  GameX.cyclesPerSecond = 60;
  if (g.level->musicTrack) {
    GameX.PlayMusic(g.level->musicTrack, 1.0f, 1.0f, 1.0f, 1.0f);
  } else {
    // A level with no music of its own is silent: the stage select's music must not play on.
    GameX.StopMusic(g.titleMusic, 2.0f);
  }
  g.levelHeight = g.level->levelHeight;
  g.levelWidth = g.level->levelWidth;
  g.level->tutorial = g.levelIndex == 0;
  g.state = statePlay;
}

}  // namespace

void gameclass::leaveLevel() {
  if (!level) return;
  const bool replaced = loadedLevel && loadedLevel != level;
  fadeOutLevelMusic();
  level->clear();
  deleteLevel();
  if (!replaced) holdBackgrounds(nullptr);
}

void gameclass::startTutorial() {
  if (!readLevelFile(levelFileNames[0])) {
    // The intro has ended and there is no level to play: back to the title.
    state = stateTitle;
    return;
  }
  levelIndex = 0;
  enterLoadedLevel(*this);
}

void gameclass::loadLevel(int32_t mode) {
  int32_t index = mode == 1 ? levelIndex + 1 : levelIndex;
  if (index > 6) {
    // Skipping on from the last level ends the game as its tally would: on to the outro.
    leaveLevel();
    enterOutro();
    return;
  }
  if (index < 0 || !readLevelFile(levelFileNames[index])) {
    if (index < 0) GameX.Report("there is no level %d", index);
    // The tally has already ended: with no next level to enter, go back to the title.
    if (state == stateTally) {
      leaveLevel();
      state = stateTitle;
    }
    return;
  }
  levelIndex = index;
  leaveLevel();
  enterLoadedLevel(*this);
}
