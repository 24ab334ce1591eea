// frameloop.cpp -- the fixed-step loop and SDL's performance counter as its clock.
#include "engine/frameloop.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

uint64_t PerformanceClock::Now() { return SDL_GetPerformanceCounter(); }

uint64_t PerformanceClock::TicksPerSecond() { return SDL_GetPerformanceFrequency(); }

void PerformanceClock::SleepUntil(uint64_t tick) {
  // At least 1, so a counter slower than 1000 ticks a second cannot cause a division by zero
  // below.
  const uint64_t perMs = std::max<uint64_t>(1, TicksPerSecond() / 1000);
  for (uint64_t now = Now(); now < tick; now = Now()) {
    const uint64_t ms = (tick - now) / perMs;
    // The last millisecond is spun: sleeping that close overshoots.
    if (ms > 1) SDL_Delay(static_cast<Uint32>(ms - 1));
  }
}

FrameLoop::FrameLoop(FrameCallbacks callbacks, FrameClock& clock, int& runCounter, const int& cyclesPerSecond)
    : callbacks_(std::move(callbacks)), clock_(clock), runCounter_(runCounter), cyclesPerSecond_(cyclesPerSecond) {
  Restart();
}

void FrameLoop::Restart() { lastStep_ = clock_.Now(); }

int FrameLoop::Pass() {
  // A rate of zero or less counts as 1, and the period is never 0, as it divides below. A
  // 1,000,000-tick clock at 60 gives 16666.
  const uint64_t period = std::max<uint64_t>(1, clock_.TicksPerSecond() / std::max(1, cyclesPerSecond_));
  uint64_t now = clock_.Now();
  if (now - lastStep_ < period) {
    clock_.SleepUntil(lastStep_ + period);
    now = clock_.Now();
  }
  const uint64_t due = (now - lastStep_) / period;
  int steps = 0;
  if (due > static_cast<uint64_t>(maxStepsPerPass)) {
    steps = maxStepsPerPass;
    lastStep_ = now;
  } else {
    steps = static_cast<int>(due);
    // Moves on by whole periods, not to now, so the remainder counts toward the next pass: with
    // period 100 and 250 elapsed, two steps run and 50 ticks carry over.
    lastStep_ += due * period;
  }
  // Happens when the clock's sleep ends early; no frame is drawn without a step.
  if (steps == 0) return 0;
  RunSteps(steps);
  return steps;
}

void FrameLoop::RunSteps(int steps) {
  for (int i = 0; i < steps; ++i) Step();
  Frame();
}

void FrameLoop::Step() {
  if (callbacks_.refreshInput) callbacks_.refreshInput();
  if (callbacks_.run) callbacks_.run();
  // Raised after run, which therefore still sees the count without the current step.
  ++runCounter_;
}

void FrameLoop::Frame() {
  if (callbacks_.draw) callbacks_.draw();
  if (callbacks_.present) callbacks_.present();
}
