// frameloop.h -- the fixed-step loop, with its clock and callbacks passed in so tests can drive it.
#pragma once

#include <cstdint>
#include <functional>

// Where the loop reads the time; the real one is SDL's performance counter.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  virtual uint64_t Now() = 0;
  virtual uint64_t TicksPerSecond() = 0;
  virtual void SleepUntil(uint64_t tick) = 0;
};

class PerformanceClock : public FrameClock {
 public:
  uint64_t Now() override;
  uint64_t TicksPerSecond() override;
  void SleepUntil(uint64_t tick) override;
};

struct FrameCallbacks {
  std::function<void()> refreshInput;  // before each step
  std::function<void()> run;           // one step (GameRun)
  std::function<void()> draw;          // one frame (GameDraw in the drawing phase)
  std::function<void()> present;       // shows the frame
};

// A pass: the step period is one second over cyclesPerSecond, read anew at the start of every pass,
// so a change made inside a step counts from the next pass. The pass waits until at least one
// period is due, runs the due steps (refresh input, run, runCounter + 1) but at most
// maxStepsPerPass of them, dropping the rest of the backlog so a slow machine slows the game
// rather than racing to catch up, then draws and presents one frame. So a frame always shows the
// state of the last step before it, and there is never more than one frame per step.
class FrameLoop {
 public:
  static constexpr int maxStepsPerPass = 12;

  FrameLoop(FrameCallbacks callbacks, FrameClock& clock, int& runCounter, const int& cyclesPerSecond);
  // Makes now the time of the last step, so the first pass waits one period.
  void Restart();
  // One timed pass; the number of steps it ran.
  int Pass();
  // Untimed: `steps` steps, then one frame (the headless pass).
  void RunSteps(int steps);
  void Step();
  void Frame();

 private:
  FrameCallbacks callbacks_;
  FrameClock& clock_;
  int& runCounter_;
  const int& cyclesPerSecond_;
  uint64_t lastStep_ = 0;
};
