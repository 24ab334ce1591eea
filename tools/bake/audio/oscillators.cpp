// oscillators.cpp -- table sine, band-limited saw, envelopes.
#include "oscillators.h"

#include <algorithm>
#include <array>

#include "audio_buffer.h"

namespace {

// Supplies the waveforms and running shapes of the synthesiser. The two waveform functions depend
// only on the phase passed in, while Envelope and Smoother carry their state from call to call.
// Their factors are worked out for kSampleRate, so each is stepped once per output sample.
constexpr int kTableSize = 8192;

struct SineTable {
  // The extra entry closes the cycle, so interpolating from slot 8191 can read slot 8192.
  std::array<double, kTableSize + 1> values;
  SineTable() {
    for (int i = 0; i <= kTableSize; ++i) values[i] = std::sin(2.0 * M_PI * i / kTableSize);
  }
};

const SineTable& sineTable() {
  static const SineTable table;  // built once, read-only afterwards: safe across the baker's threads
  return table;
}

}  // namespace

double sineCycles(double phase) {
  double x = (phase - std::floor(phase)) * kTableSize;
  int i = static_cast<int>(x);
  double f = x - i;
  const std::array<double, kTableSize + 1>& v = sineTable().values;
  return v[i] + (v[i + 1] - v[i]) * f;
}

double softSaw(double phase, double increment) {
  phase -= std::floor(phase);
  double value = 2.0 * phase - 1.0;
  if (increment <= 0.0) return value;
  // Both bent pieces meet at 0 where the phase wraps: at phase 0 the correction lifts -1 to 0, and
  // just below 1 it pulls 1 down towards 0.
  if (phase < increment) {
    double t = phase / increment;
    value -= t + t - t * t - 1.0;
  } else if (phase > 1.0 - increment) {
    double t = (phase - 1.0) / increment;
    value -= t * t + t + t + 1.0;
  }
  return value;
}

double decayPerSample(double seconds) {
  return std::exp(-6.907755 / (std::max(seconds, 1e-4) * kSampleRate));
}

Envelope::Envelope(double held, double attack, double decay, double sustain, double release)
    : attackFrames_(static_cast<size_t>(std::max(attack, 1e-4) * kSampleRate) + 1),
      heldFrames_(static_cast<size_t>(std::max(held, 0.0) * kSampleRate)),
      sustain_(sustain),
      above_(1.0 - sustain),
      decayFactor_(decayPerSample(decay)),
      releaseFactor_(decayPerSample(release)) {}

double Envelope::next() {
  size_t i = frame_++;
  // Tested before the attack, so a key let go mid-attack fades from the level it had reached.
  if (i >= heldFrames_) return level_ *= releaseFactor_;
  if (i < attackFrames_) return level_ = static_cast<double>(i) / attackFrames_;
  above_ *= decayFactor_;
  return level_ = sustain_ + above_;
}

void Smoother::setCutoff(double hz) {
  coefficient_ = 1.0 - std::exp(-2.0 * M_PI * std::max(hz, 0.01) / kSampleRate);
}
