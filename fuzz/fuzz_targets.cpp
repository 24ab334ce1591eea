// fuzz_targets.cpp -- the fuzz targets' bodies: any bytes as a level file or as "save.xml" must give
// a level or a message, never a crash; a level read must export, read back and play, and a
// progress file, once saved, must load to what was saved.
#include "fuzz_targets.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/gamexhost.h"
#include "files/xmlfile.h"
#include "level/geometry.h"
#include "level/level.h"
#include "shell/gamecallbacks.h"
#include "shell/gameclass.h"

namespace fuzz {
namespace {

// The started game, whose pictures give blocks and the rest their sizes.
gameclass& fuzzGame() {
  static bool started = [] {
    gamex::HostOptions options;
    options.game = &frostmawGame;
    return gamex::HostStart(options);
  }();
  if (!started) {
    std::fprintf(stderr, "fuzz: the game did not start\n");
    std::abort();
  }
  return theGame;
}

// A broken promise of the code under test: said on stderr, then a crash the fuzzer keeps.
void check(bool held, const char* what) {
  if (held) return;
  std::fprintf(stderr, "fuzz: %s\n", what);
  std::abort();
}

void writeUserFile(const char* name, const uint8_t* data, size_t size) {
  FILE* f = std::fopen(GameX.UserPath(name).c_str(), "wb");
  check(f != nullptr, "cannot write the input into the user directory");
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

bool userFileExists(const std::string& name) {
  struct stat info;
  return stat(GameX.UserPath(name.c_str()).c_str(), &info) == 0;
}

std::string readUserFile(const char* name) {
  std::string text;
  FILE* f = std::fopen(GameX.UserPath(name).c_str(), "rb");
  if (!f) return text;
  char buffer[65536];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, got);
  std::fclose(f);
  return text;
}

// An unreadable progress file is kept aside as save.xml.broken, .broken2 and so on.
void removeBrokenSaves() {
  std::remove(GameX.UserPath("save.xml.broken").c_str());
  for (int n = 2; userFileExists("save.xml.broken" + std::to_string(n)); ++n) {
    std::remove(GameX.UserPath(("save.xml.broken" + std::to_string(n)).c_str()).c_str());
  }
}

// Whatever values the file held must also survive being played and drawn: a few passes of the
// real loop, walking right, with the editor on for every other input.
void play(gameclass& game, bool editor) {
  game.state = statePlay;
  game.editorOverlay = editor;
  gamex::HostSetKey(DIK_RIGHT, true);
  gamex::HostPass(8);
  gamex::HostSetKey(DIK_RIGHT, false);
  gamex::HostPass(2);
  game.editorOverlay = false;
  game.state = stateTitle;
  GameX.cyclesPerSecond = 60;
}

struct Progress {
  int32_t level;
  float times[6];
};

Progress loadProgress(gameclass& game) {
  game.loadProgress();
  Progress p{game.savedLevel, {}};
  for (int i = 0; i < 6; ++i) p.times[i] = game.savedTimes[i];
  return p;
}

// Loads the file the game itself wrote last: it must read, not be moved aside.
Progress loadWritten(gameclass& game) {
  Progress p = loadProgress(game);
  check(!userFileExists("save.xml.broken"), "a save.xml the game wrote does not load again");
  return p;
}

}  // namespace

void levelFile(const uint8_t* data, size_t size) {
  gameclass& game = fuzzGame();
  writeUserFile("fuzz.xml", data, size);
  game.loadedLevel = nullptr;
  if (!game.readLevelFile("fuzz.xml")) return;
  game.level = game.loadedLevel;
  ::level* l = game.level;
  bool exported =
      game.writeLevelFile(l->blocks, l->enemies, l->babies, l->spawns, l->decorations,
                          l->levelWidth, l->levelHeight, 0, 0, l->sangPositionX, l->sangPositionY);
  check(exported, "a level read cannot be exported");
  check(game.readLevelFile("newlevel.xml"), "an exported level does not read back");
  delete game.loadedLevel;
  game.loadedLevel = l;
  game.levelIndex = 0;
  play(game, size % 2 == 1);
  game.deleteLevel();
  game.loadedLevel = nullptr;
}

void saveFile(const uint8_t* data, size_t size) {
  gameclass& game = fuzzGame();
  removeBrokenSaves();
  writeUserFile("save.xml", data, size);
  // A damaged input is moved aside; what could be read of it stays, completed from the starting
  // progress: that is fine.
  const Progress read = loadProgress(game);
  check(!userFileExists("save.xml.broken") ||
            readUserFile("save.xml.broken") == std::string(reinterpret_cast<const char*>(data), size),
        "a damaged save.xml was not kept aside as it was");
  removeBrokenSaves();

  // saveProgress needs a level: its time and the level index are what a won level offers.
  game.level = new ::level({}, {}, {}, {}, {}, {}, 800, 600, 0, 0, &game, 0, 0, 0, 0);

  // Nothing to better (stage 0, no time at all), so the file is written back as it was read; only
  // a stage below 0 is raised to 0.
  game.levelIndex = 0;
  game.level->time = std::numeric_limits<float>::infinity();
  game.saveProgress();
  const Progress again = loadWritten(game);
  check(again.level == std::max(read.level, 0), "saving with nothing to better changed the stage");
  for (int i = 0; i < 6; ++i) {
    check(again.times[i] == read.times[i], "saving with nothing to better changed a time");
  }

  // A won stage from the input's size: the stage reached can only rise to it (it stays 0 when
  // the file has no Save element), and a time can only fall to the level's time, truncated.
  game.levelIndex = static_cast<int32_t>(size % 7);
  game.level->time = static_cast<float>(size % 4096) + 0.5f;
  const float written = static_cast<float>(truncatedToInt(game.level->time));
  game.saveProgress();
  const Progress after = loadWritten(game);
  check(after.level == std::max(again.level, game.levelIndex) ||
            (after.level == 0 && again.level == 0),
        "saving a won stage gave a stage other than the better of the two");
  for (int i = 0; i < 6; ++i) {
    check(after.times[i] == again.times[i] ||
              (after.times[i] == written && again.times[i] > game.level->time),
          "saving a won stage changed a time other than to a better one");
  }
  game.deleteLevel();
}

}  // namespace fuzz
