// files_fuzz.cpp -- fuzz target: any bytes as a level file and as "save.xml" must give a level or a
// message, never a crash, and a level read must play. Built for libFuzzer with clang, or driven by files_fuzz_main.cpp.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/gamex.h"
#include "level/level.h"
#include "shell/gameclass.h"

namespace {

// The started game, whose pictures give blocks and the rest their sizes.
gameclass* fuzzGame() {
  static bool started = gamex::HostStart(gamex::HostOptions());
  return started ? &theGame : nullptr;
}

void writeUserFile(const char* name, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(GameX.UserPath(name).c_str(), "wb");
  if (!f) return;
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

// Whatever values the file held must also survive being played and drawn: a few passes of the
// real loop, walking right, with the editor on for every other input.
void play(gameclass& game, size_t size) {
  game.state = statePlay;
  game.editorOverlay = size % 2 == 1;
  gamex::HostSetKey(DIK_RIGHT, true);
  gamex::HostPass(8);
  gamex::HostSetKey(DIK_RIGHT, false);
  gamex::HostPass(2);
  game.editorOverlay = false;
  game.state = stateTitle;
  GameX.cyclesPerSecond = 60;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  gameclass& game = *fuzzGame();
  writeUserFile("fuzz.xml", data, size);
  game.loadedLevel = nullptr;
  if (game.readLevelFile("fuzz.xml")) {
    game.level = game.loadedLevel;
    // What was read must export and read back.
    ::level* l = game.level;
    game.writeLevelFile(l->blocks, l->enemies, l->babies, l->spawns, l->decorations,
                        l->levelWidth, l->levelHeight, 0, 0, l->sangPositionX, l->sangPositionY);
    if (game.readLevelFile("newlevel.xml")) delete game.loadedLevel;
    game.loadedLevel = l;
    play(game, size);
  } else {
    game.level = new ::level({}, {}, {}, {}, {}, {}, 800, 600, 0, 0, &game, 0, 0, 0, 0);
  }
  writeUserFile("save.xml", data, size);
  game.levelIndex = size % 7;
  game.loadProgress();
  game.saveProgress();
  game.deleteLevel();
  game.loadedLevel = nullptr;
  // Each broken input is kept aside under a new name; one name is enough here.
  std::remove(GameX.UserPath("save.xml.broken").c_str());
  return 0;
}
