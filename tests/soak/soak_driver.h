// soak_driver.h -- the soak run: episodes of seeded random input over the real game, with checks.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "soak_checks.h"
#include "soak_random.h"

class level;

namespace soak {

struct Options {
  uint64_t steps = 20000;
  uint64_t seed = 1;
  int stepsPerPass = 2;  // steps between two draws in random play; menus run one step a pass
  bool verbose = false;  // one line per episode
};

// What the run did, for the summary line.
struct Tally {
  uint64_t steps = 0;
  uint64_t episodes = 0;
  uint64_t entered[7] = {};  // levels entered from the menus, by a skip or after a tally
  uint64_t deaths = 0;       // the last heart lost
  uint64_t starvations = 0;
  uint64_t giveUps = 0;      // D
  uint64_t restarts = 0;     // R, or Restart in the pause, death and starvation menus
  uint64_t completions = 0;
  uint64_t pauses = 0;
  uint64_t editorToggles = 0;
  uint64_t editorPlacements = 0;  // left clicks with the editor on
  uint64_t saves = 0;        // T
  uint64_t exports = 0;      // X in the editor
  uint64_t leakChecks = 0;
  size_t mostObjects = 0;    // the largest level seen, all lists together
  size_t titleHeapFirst = 0;  // bytes in use on the title once its caches are warm
  size_t titleHeapMost = 0;   // the most in use on any later visit
};

class Driver {
 public:
  explicit Driver(const Options& options);
  ~Driver();
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  // Plays until the step count is reached; false at the first failed check, which is printed.
  bool run();
  const Tally& tally() const { return tally_; }
  // One line on stderr: the seed, the step and the screen, then what went wrong.
  void describe(const char* what) const;

 private:
  // One pass of `steps` steps with the keys as they are, then what it changed is counted and
  // the cheap checks run.
  bool pass(int steps);
  bool tap(int scanCode);
  void setKey(int scanCode, bool down);
  void releaseAll();

  // From whatever screen the game is on, through the menus as a player goes, into play on the
  // level of this index (0 the tutorial, through the intro).
  bool enterLevel(int32_t index);
  bool leaveToTitle();
  bool fromTitle(int32_t index);
  // Random play until `steps` have run or the level is left for the title.
  bool playEpisode(uint64_t steps);
  void playInput();
  void editorInput();
  void menuInput();

  bool checkWorld(bool withDump);
  bool checkFiles();
  bool checkHeap();
  bool fail(const std::string& what);

  Options options_;
  Random random_;
  Tally tally_;
  std::set<int> held_;
  std::vector<int> pulses_;  // keys down for the current pass only
  std::set<int> upSinceLastPass_;  // let go after the last pass: the engine has not seen it up
  std::string userDir_;
  SavedProgress progress_;

  int runCounterAtStart_ = 0;
  uint64_t nextWorldCheck_ = 0;
  uint64_t nextDumpCheck_ = 0;
  int32_t episodeLevel_ = -1;
  int heading_ = 0;  // 1 the episode tends right, -1 left, 0 either way
  bool longStay_ = false;  // the episode neither feeds nor leaves the level of its own accord
  size_t objectLimit_ = 0;  // for the level now played, grown by editor placements
  // What the current pass was meant to do, so its effect is counted as the right thing.
  bool restartIntended_ = false;
  bool giveUpIntended_ = false;
  bool exportIntended_ = false;
  bool saveIntended_ = false;
  // The game as the previous pass left it.
  int32_t lastState_ = 0;
  const level* lastLevel_ = nullptr;
  int32_t lastTick_ = 0;
  bool lastEditor_ = false;
  // Heap in use on the title screen, after the first visits have filled the engine's caches.
  size_t heapBaseline_ = 0;
  uint64_t titleVisits_ = 0;
};

}  // namespace soak
