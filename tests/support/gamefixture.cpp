// gamefixture.cpp -- the real game's fixture.
#include "support/gamefixture.h"

#include "engine/gamexhost.h"
#include "shell/gamecallbacks.h"

// Starts the real game headless for each test and drives it one step at a time, with key presses
// and state dumps built on the host calls.
void GameTest::SetUp() {
  gamex::HostOptions options;
  options.game = &frostmawGame;
  // A fatal failure here skips the test body.
  ASSERT_TRUE(gamex::HostStart(options));
}

void GameTest::TearDown() { gamex::HostStop(); }

void GameTest::Pass(int passes) {
  for (int i = 0; i < passes; ++i) gamex::HostPass(1);
}

void GameTest::Press(int scanCode) {
  gamex::HostSetKey(scanCode, true);
  Pass();
  gamex::HostSetKey(scanCode, false);
  Pass();
}

nlohmann::json GameTest::Dump() {
  nlohmann::json state;
  gamex::HostDumpState(state);
  return state;
}
