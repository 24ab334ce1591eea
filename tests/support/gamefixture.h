// gamefixture.h -- GoogleTest fixture: the real game on the headless engine.
#pragma once

#include <nlohmann/json.hpp>

#include "support/enginefixture.h"

// The real game started headless (its init run, its images decoded), fresh user directory.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // `passes` passes of one step each, as the runner's `step N`.
  void Pass(int passes = 1);
  // A key down for one pass, then up and one more pass, so the next press counts anew.
  void Press(int scanCode);
  nlohmann::json Dump();
};
