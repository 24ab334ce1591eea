// echo.cpp -- ping-pong: each side's repeat feeds the other side's line.
#include "echo.h"

#include <algorithm>

#include "audio_buffer.h"

// Two equal delay lines share one cursor: the input, mixed to mono, enters only the left, and each
// line is refilled from the other's smoothed output, so repeats come out left, then right.
Echo::Echo(double seconds, double feedback) : feedback_(feedback) {
  size_t length = std::max<size_t>(1, static_cast<size_t>(seconds * kSampleRate + 0.5));
  line_[0].assign(length, 0.0);
  line_[1].assign(length, 0.0);
}

void Echo::process(double inLeft, double inRight, double* outLeft, double* outRight) {
  double left = line_[0][at_], right = line_[1][at_];
  tone_[0] += 0.35 * (left - tone_[0]);
  tone_[1] += 0.35 * (right - tone_[1]);
  // The old sample was read above, so overwriting this slot loses nothing.
  line_[0][at_] = (inLeft + inRight) * 0.5 + tone_[1] * feedback_;
  line_[1][at_] = tone_[0] * feedback_;
  if (++at_ == line_[0].size()) at_ = 0;
  *outLeft = left;
  *outRight = right;
}
