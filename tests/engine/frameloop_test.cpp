// frameloop_test.cpp -- the fixed-step loop driven by a fake clock and fake callbacks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/frameloop.h"

namespace {

class FakeClock : public FrameClock {
 public:
  uint64_t Now() override { return now; }
  uint64_t TicksPerSecond() override { return 600000; }  // 10000 ticks per step at 60
  void SleepUntil(uint64_t tick) override {
    if (tick > now) now = tick;
  }
  uint64_t now = 1000000;
};

struct Recorder {
  int refreshes = 0, draws = 0, presents = 0;
  std::vector<int> runCountersSeen;
};

class FrameLoopTest : public ::testing::Test {
 protected:
  FrameLoopTest()
      : loop(FrameCallbacks{[this] { ++rec.refreshes; },
                            [this] {
                              rec.runCountersSeen.push_back(runCounter);
                              if (onRun) onRun();
                            },
                            [this] { ++rec.draws; }, [this] { ++rec.presents; }},
             clock, runCounter, cyclesPerSecond) {}

  uint64_t Period() { return clock.TicksPerSecond() / cyclesPerSecond; }

  FakeClock clock;
  Recorder rec;
  int runCounter = 0;
  int cyclesPerSecond = 60;
  std::function<void()> onRun;
  FrameLoop loop;
};

TEST_F(FrameLoopTest, StallRunsTwelveStepsAndOneFrameAndDropsTheRest) {
  clock.now += 30 * Period();
  EXPECT_EQ(loop.Pass(), 12);
  EXPECT_EQ(runCounter, 12);
  EXPECT_EQ(rec.refreshes, 12);
  EXPECT_EQ(rec.draws, 1);
  EXPECT_EQ(rec.presents, 1);
  // The other 18 are gone: the next pass waits for one fresh period and runs one step.
  const uint64_t before = clock.now;
  EXPECT_EQ(loop.Pass(), 1);
  EXPECT_EQ(clock.now, before + Period());
  EXPECT_EQ(rec.draws, 2);
}

TEST_F(FrameLoopTest, NthRunSeesRunCounterNMinusOne) {
  for (int pass = 0; pass < 5; ++pass) {
    clock.now += (pass % 3 + 1) * Period();
    loop.Pass();
  }
  ASSERT_EQ(rec.runCountersSeen.size(), 1u + 2u + 3u + 1u + 2u);
  for (size_t n = 0; n < rec.runCountersSeen.size(); ++n) EXPECT_EQ(rec.runCountersSeen[n], static_cast<int>(n));
}

TEST_F(FrameLoopTest, WaitsForOnePeriodWhenNothingIsDue) {
  const uint64_t start = clock.now;
  EXPECT_EQ(loop.Pass(), 1);
  EXPECT_EQ(clock.now, start + Period());
  EXPECT_EQ(rec.draws, 1);
}

TEST_F(FrameLoopTest, RateChangedInAStepCountsFromTheNextPass) {
  onRun = [this] { cyclesPerSecond = 20; };
  clock.now += 3 * (clock.TicksPerSecond() / 60);
  // This pass measured its period at 60 per second.
  EXPECT_EQ(loop.Pass(), 3);
  onRun = nullptr;
  // Three 60 Hz periods are one 20 Hz period.
  clock.now += 3 * (clock.TicksPerSecond() / 60);
  EXPECT_EQ(loop.Pass(), 1);
  // Back to 60 inside a step: the next pass runs at 60 again.
  onRun = [this] { cyclesPerSecond = 60; };
  clock.now += clock.TicksPerSecond() / 20;
  EXPECT_EQ(loop.Pass(), 1);
  onRun = nullptr;
  clock.now += 6 * (clock.TicksPerSecond() / 60);
  EXPECT_EQ(loop.Pass(), 6);
}

TEST_F(FrameLoopTest, AveragesTheStepRateOverTime) {
  // Passes at irregular moments over one second still add up to 60 steps.
  const uint64_t end = clock.now + clock.TicksPerSecond();
  const uint64_t jitter[] = {7000, 13000, 25000, 9000};
  for (int i = 0; clock.now + jitter[i % 4] <= end; ++i) {
    clock.now += jitter[i % 4];
    loop.Pass();
  }
  EXPECT_NEAR(runCounter, 60, 1);
}

TEST_F(FrameLoopTest, UntimedPassRunsItsStepsThenOneFrame) {
  loop.RunSteps(4);
  EXPECT_EQ(runCounter, 4);
  EXPECT_EQ(rec.refreshes, 4);
  EXPECT_EQ(rec.draws, 1);
}

}  // namespace
