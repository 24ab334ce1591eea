// soak_driver.cpp -- episodes of random play over the real game, entered and left by its menus.
#include "soak_driver.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/gamexhost.h"
#include "level/level.h"
#include "objects/skorvin.h"
#include "objects/star.h"
#include "shell/gamecallbacks.h"
#include "shell/gameclass.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#include <sanitizer/lsan_interface.h>
// The sanitizer runtime has it, though GCC ships no header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace soak {

namespace {

constexpr int32_t exitRow = 3;            // the stage select's Exit
constexpr uint64_t worldCheckEvery = 256;  // steps between the object checks in play
constexpr uint64_t dumpCheckEvery = 4096;  // steps between the full state dumps
constexpr uint64_t menuBudget = 20000;     // steps any way through the menus may take
constexpr uint64_t leakCheckEvery = 5;     // title visits between two leak scans
// Heap the title screen may hold beyond what it held once the caches were warm.
constexpr size_t heapGrowthLimit = size_t{96} << 20;
// Enemies let out by spawners and shots in flight, on top of what the level was built with.
constexpr size_t spawnedLimit = 2000;

// Every stage open, no best time yet: the stage select can reach all six levels.
const char* const openSave =
    "<?xml version=\"1.0\" standalone=\"no\" ?>\n<Save level=\"6\" />\n"
    "<LevelTime level=\"1\" time=\"99999\" />\n<LevelTime level=\"2\" time=\"99999\" />\n"
    "<LevelTime level=\"3\" time=\"99999\" />\n<LevelTime level=\"4\" time=\"99999\" />\n"
    "<LevelTime level=\"5\" time=\"99999\" />\n<LevelTime level=\"6\" time=\"99999\" />\n";

struct Weighted {
  int scanCode;
  int weight;
};

// The play keys a player holds, the walk keys most, and for long.
const Weighted holdKeys[] = {
    {DIK_LEFT, 16},   {DIK_RIGHT, 16},   {DIK_NUMPAD4, 5},  {DIK_NUMPAD6, 5}, {DIK_SPACE, 20},
    {DIK_UP, 4},      {DIK_DOWN, 4},     {DIK_NUMPAD8, 2},  {DIK_NUMPAD5, 2}, {DIK_NUMPAD2, 2},
    {DIK_RETURN, 4},  {DIK_RMENU, 2},    {DIK_TAB, 3},      {DIK_CAPITAL, 1},
};

bool isWalkKey(int scanCode) {
  return scanCode == DIK_LEFT || scanCode == DIK_RIGHT || scanCode == DIK_NUMPAD4 ||
         scanCode == DIK_NUMPAD6;
}

// The editor's keys: type digits, the type cycle and fixed types, the pieces, decoration mode.
const int editorKeys[] = {
    DIK_1, DIK_2, DIK_3, DIK_4, DIK_5, DIK_6, DIK_7, DIK_8, DIK_9, DIK_0, DIK_MINUS,
    DIK_EQUALS, DIK_LBRACKET, DIK_RBRACKET, DIK_BACKSLASH, DIK_Q, DIK_INSERT, DIK_HOME,
    DIK_PRIOR, DIK_END, DIK_DELETE,
};

int pick(Random& random, const Weighted* table, size_t count) {
  int total = 0;
  for (size_t i = 0; i < count; ++i) total += table[i].weight;
  int r = random.between(0, total - 1);
  for (size_t i = 0; i < count; ++i) {
    if ((r -= table[i].weight) < 0) return table[i].scanCode;
  }
  return table[count - 1].scanCode;
}

size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}


}  // namespace

// The run a sanitizer stops, so that its report says where the soak was.
const Driver* runningDriver = nullptr;

Driver::Driver(const Options& options) : options_(options), random_(options.seed) {}

Driver::~Driver() {
  if (runningDriver == this) runningDriver = nullptr;
}

void Driver::setKey(int scanCode, bool down) {
  gamex::HostSetKey(scanCode, down);
  if (down) {
    held_.insert(scanCode);
  } else if (held_.erase(scanCode) != 0) {
    upSinceLastPass_.insert(scanCode);
  }
}

void Driver::releaseAll() {
  for (int scanCode : std::vector<int>(held_.begin(), held_.end())) setKey(scanCode, false);
}

void Driver::describe(const char* what) const {
  std::fprintf(stderr,
               "soak: FAILED (seed %llu, step %llu, episode %llu, level %d, state %d): %s\n",
               static_cast<unsigned long long>(options_.seed),
               static_cast<unsigned long long>(tally_.steps),
               static_cast<unsigned long long>(tally_.episodes), episodeLevel_, theGame.state,
               what);
}

bool Driver::fail(const std::string& what) {
  describe(what.c_str());
  return false;
}

bool Driver::pass(int steps) {
  const bool exportExpected = exportIntended_ && lastState_ == statePlay && theGame.editorOverlay;
  const bool saveExpected = saveIntended_ && lastState_ == statePlay;
  const level* before = theGame.level;
  gamex::HostPass(steps);
  upSinceLastPass_.clear();
  tally_.steps += static_cast<uint64_t>(steps);
  if (static_cast<uint64_t>(GameX.runCounter - runCounterAtStart_) != tally_.steps) {
    return fail("the engine counted " + std::to_string(GameX.runCounter - runCounterAtStart_) +
                " steps where " + std::to_string(tally_.steps) + " were run");
  }

  const int32_t state = theGame.state;
  if (state != lastState_) {
    if (state == stateDeath) (giveUpIntended_ ? tally_.giveUps : tally_.deaths) += 1;
    if (state == stateStarved) tally_.starvations += 1;
    if (state == stateLevelComplete) tally_.completions += 1;
    if (state == statePause) tally_.pauses += 1;
  }
  if (theGame.editorOverlay != lastEditor_) tally_.editorToggles += 1;
  const level* l = theGame.level;
  if (l && (l != lastLevel_ || l->tick < lastTick_)) {
    if (restartIntended_) {
      tally_.restarts += 1;
    } else {
      tally_.entered[theGame.levelIndex] += 1;
    }
    objectLimit_ = objectCount(*l) + spawnedLimit;
  }
  lastState_ = state;
  lastLevel_ = l;
  lastTick_ = l ? l->tick : 0;
  lastEditor_ = theGame.editorOverlay;
  restartIntended_ = giveUpIntended_ = exportIntended_ = saveIntended_ = false;
  if (l) tally_.mostObjects = std::max(tally_.mostObjects, objectCount(*l));

  const std::string failed = checkScreen(theGame);
  if (!failed.empty()) return fail(failed);
  if (exportExpected) {
    tally_.exports += 1;
    const std::string file = GameX.UserPath("newlevel.xml");
    if (!std::filesystem::exists(file)) return fail("X in the editor exported no level");
    // A later step of the pass may have left the level that was exported.
    if (l && l == before) {
      const std::string bad = checkExport(file, *l);
      if (!bad.empty()) return fail(bad);
    }
  }
  if (saveExpected) {
    tally_.saves += 1;
    if (!checkFiles()) return false;
  }
  if (tally_.steps >= nextWorldCheck_) {
    nextWorldCheck_ = tally_.steps + worldCheckEvery;
    const bool withDump = tally_.steps >= nextDumpCheck_;
    if (withDump) nextDumpCheck_ = tally_.steps + dumpCheckEvery;
    if (!checkWorld(withDump)) return false;
  }
  return true;
}

// A key let go since the last refresh must be seen up once, or its next press is no press.
bool Driver::tap(int scanCode) {
  setKey(scanCode, false);
  if (upSinceLastPass_.count(scanCode) && !pass(1)) return false;
  setKey(scanCode, true);
  if (!pass(1)) return false;
  setKey(scanCode, false);
  return pass(1);
}

bool Driver::checkWorld(bool withDump) {
  std::string failed = checkScreen(theGame);
  if (failed.empty() && theGame.level) failed = checkLevel(*theGame.level, objectLimit_);
  if (failed.empty() && withDump) {
    nlohmann::json dump;
    gamex::HostDumpState(dump);
    failed = checkDump(dump, theGame);
  }
  return failed.empty() || fail(failed);
}

bool Driver::checkFiles() {
  const std::string failed = checkSave(userDir_, progress_);
  return failed.empty() || fail(failed);
}

bool Driver::checkHeap() {
  titleVisits_ += 1;
  const size_t inUse = heapInUse();
  // The first visits warm the engine's caches (drawn text, the title's pictures).
  if (titleVisits_ == 4) tally_.titleHeapFirst = heapBaseline_ = inUse;
  if (titleVisits_ >= 4) tally_.titleHeapMost = std::max(tally_.titleHeapMost, inUse);
  if (titleVisits_ > 4 && inUse > heapBaseline_ + heapGrowthLimit) {
    return fail("the title screen holds " + std::to_string(inUse >> 20) + " MB of heap, " +
                std::to_string(heapBaseline_ >> 20) + " MB after the first visits");
  }
#if defined(__SANITIZE_ADDRESS__)
  // No level exists on the title: whatever a level lost is unreachable now.
  if (titleVisits_ % leakCheckEvery == 0) {
    tally_.leakChecks += 1;
    if (__lsan_do_recoverable_leak_check() != 0) return fail("LeakSanitizer found a leak");
  }
#endif
  return true;
}

bool Driver::leaveToTitle() {
  const uint64_t limit = tally_.steps + menuBudget;
  while (theGame.state != stateTitle) {
    if (tally_.steps > limit) {
      return fail("no way back to the title from state " + std::to_string(theGame.state));
    }
    bool ok = true;
    switch (theGame.state) {
      case statePlay: ok = tap(DIK_P); break;
      case statePause: ok = tap(theGame.pauseMenuSel == 2 ? DIK_RETURN : DIK_DOWN); break;
      case stateDeath: ok = tap(theGame.deathMenuSel == 1 ? DIK_RETURN : DIK_DOWN); break;
      case stateStarved: ok = tap(theGame.starveMenuSel == 1 ? DIK_RETURN : DIK_DOWN); break;
      case stateIntro:
      case stateOutro: ok = tap(DIK_SPACE); break;
      case stateStageSelect:
        ok = tap(theGame.stageSelRow == exitRow ? DIK_RETURN : DIK_DOWN);
        break;
      default: ok = pass(10); break;  // the level-complete fade and the tally run by themselves
    }
    if (!ok) return false;
  }
  if (theGame.level) return fail("the title screen still holds a level");
  return checkHeap() && checkFiles();
}

bool Driver::fromTitle(int32_t index) {
  const int32_t choice = index == 0 ? 0 : 1;  // New goes through the intro, Load to the stages
  if (theGame.titleSel != choice && !tap(DIK_RIGHT)) return false;
  if (theGame.titleSel != choice) return fail("the title's arrows do not change the choice");
  if (!tap(DIK_RETURN)) return false;
  uint64_t limit = tally_.steps + 600;
  while (theGame.state == stateTitle) {
    if (tally_.steps > limit) return fail("RETURN on the title leads nowhere");
    if (!pass(1)) return false;
  }
  if (index == 0) {
    if (theGame.state != stateIntro) return fail("New does not start the intro");
    limit = tally_.steps + 600;
    for (int slide = 0; theGame.state == stateIntro; ++slide) {
      if (tally_.steps > limit) return fail("the intro does not end");
      if (!tap(slide % 2 == 0 ? DIK_SPACE : DIK_RETURN)) return false;
    }
  } else {
    if (theGame.state != stateStageSelect) return fail("Load does not open the stage select");
    if (theGame.savedLevel < 6) {
      return fail("the stage select opens only " + std::to_string(theGame.savedLevel) + " stages");
    }
    const int32_t row = (index - 1) / 2, col = (index - 1) % 2;
    for (int moves = 0; theGame.stageSelRow != row; ++moves) {
      if (moves > 4) return fail("DOWN does not reach the stage's row");
      if (!tap(DIK_DOWN)) return false;
    }
    if (theGame.stageSelCol != col && !tap(DIK_RIGHT)) return false;
    if (theGame.stageSelCol != col) return fail("RIGHT does not reach the stage's column");
    if (!tap(DIK_RETURN)) return false;
  }
  if (theGame.state != statePlay || !theGame.level) return fail("the level was not entered");
  if (theGame.levelIndex != index) {
    return fail("level " + std::to_string(theGame.levelIndex) + " was entered, not " +
                std::to_string(index));
  }
  if (theGame.level->tutorial != (index == 0)) return fail("the tutorial flag is wrong");
  return checkWorld(true);
}

bool Driver::enterLevel(int32_t index) {
  releaseAll();
  return leaveToTitle() && fromTitle(index);
}

void Driver::playInput() {
  for (int scanCode : std::vector<int>(held_.begin(), held_.end())) {
    if (random_.chance(isWalkKey(scanCode) ? 0.03 : 0.12)) setKey(scanCode, false);
  }
  // An explorer walks on into the level, where the enemies, spikes and steam are; the deposit
  // lies just left of the start.
  if (heading_ != 0) {
    const int walk = heading_ > 0 ? DIK_RIGHT : DIK_LEFT;
    if (!held_.count(walk) && !upSinceLastPass_.count(walk) && random_.chance(0.2)) {
      setKey(walk, true);
    }
    // Jumps, long and short, over what stands in the way.
    if (random_.chance(0.08)) setKey(DIK_SPACE, held_.count(DIK_SPACE) == 0);
  }
  if (random_.chance(0.3)) {
    const int scanCode = pick(random_, holdKeys, std::size(holdKeys));
    setKey(scanCode, held_.count(scanCode) == 0);
    if (scanCode == DIK_CAPITAL) gamex::HostSetCapsLock(held_.count(DIK_CAPITAL) != 0);
  }
  // At most one of the rarer keys a pass, for a single pass.
  const double k = options_.stepsPerPass;
  const double r = static_cast<double>(random_.below(1000000)) / 1e6;
  const struct { int scanCode; double p; } rare[] = {
      {DIK_P, 0.0008}, {DIK_R, 0.0003}, {DIK_D, 0.0002}, {DIK_S, 0.0002},
      {DIK_F, 0.0004}, {DIK_T, 0.0010}, {DIK_E, 0.0020},
  };
  double at = 0;
  for (const auto& key : rare) {
    if (longStay_ && key.scanCode != DIK_E && key.scanCode != DIK_T) continue;
    at += key.p * k;
    if (r >= at) continue;
    if (held_.count(key.scanCode) || upSinceLastPass_.count(key.scanCode)) break;
    setKey(key.scanCode, true);
    pulses_.push_back(key.scanCode);
    restartIntended_ = key.scanCode == DIK_R;
    giveUpIntended_ = key.scanCode == DIK_D;
    saveIntended_ = key.scanCode == DIK_T;
    break;
  }
  if (theGame.editorOverlay) editorInput();
}

void Driver::editorInput() {
  if (random_.chance(0.2)) {
    int x = random_.between(0, 799), y = random_.between(0, 599);
    // Now and then at an edge, where the editor's camera scrolls.
    if (random_.chance(0.1)) x = random_.chance(0.5) ? x % 10 : 790 + x % 10;
    if (random_.chance(0.1)) y = random_.chance(0.5) ? y % 10 : 590 + y % 10;
    gamex::HostSetMouse(x, y);
  }
  if (random_.chance(0.03)) {
    gamex::HostClick(0);
    tally_.editorPlacements += 1;
    objectLimit_ += 1;
  }
  if (random_.chance(0.03)) gamex::HostClick(1);
  if (random_.chance(0.05)) {
    const int scanCode = editorKeys[random_.below(std::size(editorKeys))];
    if (!held_.count(scanCode) && !upSinceLastPass_.count(scanCode)) {
      setKey(scanCode, true);
      pulses_.push_back(scanCode);
    }
  }
  if (random_.chance(0.01)) setKey(DIK_LSHIFT, held_.count(DIK_LSHIFT) == 0);
  if (random_.chance(0.003) && !held_.count(DIK_X) && !upSinceLastPass_.count(DIK_X)) {
    std::filesystem::remove(GameX.UserPath("newlevel.xml"));
    setKey(DIK_X, true);
    pulses_.push_back(DIK_X);
    exportIntended_ = true;
  }
}

void Driver::menuInput() {
  const int32_t state = theGame.state;
  if (state == stateLevelComplete || state == stateTally) {
    // RETURN held late in the tally skips its walk.
    if (random_.chance(0.01)) setKey(DIK_RETURN, held_.count(DIK_RETURN) == 0);
    return;
  }
  if (!random_.chance(0.08)) return;
  const Weighted keys[] = {{DIK_DOWN, 3}, {DIK_UP, 3}, {DIK_RETURN, 2}, {DIK_P, 3}};
  const int scanCode = pick(random_, keys, std::size(keys));
  if (held_.count(scanCode) || upSinceLastPass_.count(scanCode)) {
    setKey(scanCode, false);  // up for this pass, so that the next press counts
    return;
  }
  setKey(scanCode, true);
  pulses_.push_back(scanCode);
  if (scanCode == DIK_RETURN) {
    restartIntended_ = (state == statePause && theGame.pauseMenuSel == 1) ||
                       (state == stateDeath && theGame.deathMenuSel == 0) ||
                       (state == stateStarved && theGame.starveMenuSel == 0);
  }
}

bool Driver::playEpisode(uint64_t steps) {
  const uint64_t end = tally_.steps + steps;
  while (tally_.steps < end) {
    const int32_t state = theGame.state;
    if (state == stateTitle || state == stateStageSelect || state == stateIntro ||
        state == stateOutro) {
      break;  // the level was left: the next episode starts from here
    }
    if (state == statePlay) {
      playInput();
    } else {
      menuInput();
    }
    const int steps = static_cast<int>(
        std::min<uint64_t>(static_cast<uint64_t>(options_.stepsPerPass), end - tally_.steps));
    if (!pass(steps)) return false;
    for (int scanCode : pulses_) setKey(scanCode, false);
    pulses_.clear();
  }
  return true;
}

bool Driver::run() {
  runningDriver = this;
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback([] {
    if (runningDriver) runningDriver->describe("a sanitizer stopped the run (its report is above)");
  });
#endif
  gamex::HostOptions host;
  host.game = &frostmawGame;
  host.dataDir = FROSTMAW_TEST_DATA_DIR;
  if (!gamex::HostStart(host)) return fail("the game did not start");
  userDir_ = GameX.UserPath("");
  if (!GameX.WriteUserFile("save.xml", openSave)) return fail("cannot write the starting save");
  if (!checkFiles()) return false;
  runCounterAtStart_ = GameX.runCounter;
  lastState_ = theGame.state;

  std::vector<int32_t> order;
  while (tally_.steps < options_.steps) {
    // Every level once a round, in an order of the seed's choosing.
    if (order.empty()) {
      order = {0, 1, 2, 3, 4, 5, 6};
      for (uint32_t i = 6; i > 0; --i) std::swap(order[i], order[random_.below(i + 1)]);
    }
    episodeLevel_ = order.back();
    order.pop_back();
    if (!enterLevel(episodeLevel_)) return false;
    const uint64_t left = options_.steps > tally_.steps ? options_.steps - tally_.steps : 0;
    // Now and then a long stay with no feeding and no way out, long enough for a baby to starve.
    longStay_ = random_.chance(0.1);
    const int length = longStay_ ? random_.between(14000, 16000) : random_.between(300, 5000);
    heading_ = longStay_ ? 0 : random_.chance(0.6) ? 1 : random_.chance(0.25) ? -1 : 0;
    if (!playEpisode(std::min<uint64_t>(left, static_cast<uint64_t>(length)))) return false;
    releaseAll();
    if (!checkWorld(true) || !checkFiles()) return false;
    tally_.episodes += 1;
    if (options_.verbose) {
      const level* l = theGame.level;
      std::fprintf(stderr, "soak: episode %llu, level %d, heading %d, ended at step %llu, state %d",
                   static_cast<unsigned long long>(tally_.episodes), episodeLevel_, heading_,
                   static_cast<unsigned long long>(tally_.steps), theGame.state);
      if (l) {
        std::fprintf(stderr, ", the player at (%.0f, %.0f) with %d hearts", l->players.front()->x,
                     l->players.front()->y, l->players.front()->health);
      }
      std::fputc('\n', stderr);
    }
  }
  return true;
}

}  // namespace soak
