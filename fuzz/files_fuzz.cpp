// files_fuzz.cpp -- fuzz target: any bytes as a level file and as "save.xml" must give a level or a
// message, never a crash. Built for libFuzzer with clang, or driven by files_fuzz_main.cpp.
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
  } else {
    game.level = new ::level({}, {}, {}, {}, {}, {}, 800, 600, 0, 0, &game, 0, 0, 0, 0);
  }
  writeUserFile("save.xml", data, size);
  game.levelIndex = size % 7;
  game.loadProgress();
  game.saveProgress();
  game.deleteLevel();
  game.loadedLevel = nullptr;
  return 0;
}
