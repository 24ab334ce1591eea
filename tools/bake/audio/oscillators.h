// oscillators.h -- the waveforms and envelope shapes that every instrument and sound is built from.
#pragma once
#include <cmath>
#include <cstddef>

// Sine of a phase given in cycles, from a table: the synthesiser draws millions of them per track.
double sineCycles(double phase);

// A sawtooth from -1 to 1 at `phase` (cycles, 0..1) with its step smoothed over one sample of
// `increment` cycles per sample (poly-BLEP), so high notes do not alias.
double softSaw(double phase, double increment);

// Frequency of a MIDI note number, A4 = 69 = 440 Hz.
inline double noteHz(double pitch) { return 440.0 * std::pow(2.0, (pitch - 69.0) / 12.0); }

// Factor that takes a level down by 60 dB over `seconds`, applied once per sample.
double decayPerSample(double seconds);

// Attack, decay, sustain, release, one sample after another, for a key held `held` seconds. The
// attack is linear; the decay (to -60 dB of the way to `sustain` in `decay` seconds) and the
// release (to -60 dB in `release` seconds) are exponential. Stepping saves an exp() per sample.
class Envelope {
 public:
  Envelope(double held, double attack, double decay, double sustain, double release);
  double next();

 private:
  size_t frame_ = 0, attackFrames_, heldFrames_;
  double sustain_, above_, decayFactor_, releaseFactor_, level_ = 0.0;
};

// A value that falls from 1 by 60 dB every `seconds`, one sample after another.
class Decay {
 public:
  explicit Decay(double seconds) : factor_(decayPerSample(seconds)) {}
  double next() {
    double v = value_;
    value_ *= factor_;
    return v;
  }

 private:
  double factor_, value_ = 1.0;
};

// A one-pole low-pass: the cheapest way to darken noise or smooth a control value.
class Smoother {
 public:
  explicit Smoother(double hz) { setCutoff(hz); }
  void setCutoff(double hz);
  double process(double x) { return state_ += coefficient_ * (x - state_); }

 private:
  double coefficient_ = 1.0;
  double state_ = 0.0;
};
