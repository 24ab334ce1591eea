// instrument_tonal.cpp -- the pitched voices: bell, pluck, pad, bass, lead and keys.
#include <algorithm>
#include <cmath>
#include <vector>

#include "biquad.h"
#include "instrument.h"
#include "oscillators.h"
#include "random.h"

namespace {

size_t framesFor(double seconds) { return static_cast<size_t>(std::max(seconds, 0.0) * kSampleRate) + 1; }

// A few milliseconds of fade at both ends: every note starts and stops without a click.
void softenEdges(std::vector<float>& s, double attackSeconds) {
  size_t in = std::min(s.size(), framesFor(attackSeconds));
  for (size_t i = 0; i < in; ++i) s[i] = static_cast<float>(s[i] * (static_cast<double>(i) / in));
  size_t out = std::min(s.size(), framesFor(0.004));
  for (size_t i = 0; i < out; ++i) s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * (static_cast<double>(i) / out));
}

// Loudness from velocity: soft notes fall off faster than linearly, as on a real instrument.
double velocityGain(double velocity) { return std::pow(std::clamp(velocity, 0.0, 1.0), 1.4); }

}  // namespace

AudioBuffer Instrument::renderBell(double hz, double held, double velocity, uint64_t seed) const {
  // Partials of a struck bar: ratio, level, share of the fundamental's ring time.
  static const double partials[][3] = {{1.0, 1.0, 1.0},   {2.0, 0.42, 0.55}, {2.76, 0.30, 0.42},
                                       {4.07, 0.16, 0.30}, {5.40, 0.11, 0.22}, {8.93, 0.05, 0.12}};
  const double ring = param("decay") * std::pow(440.0 / hz, 0.35);
  const double bright = param("bright");
  AudioBuffer out(1, framesFor(ring * 1.15));
  std::vector<float>& s = out.channel(0);
  const double gain = velocityGain(velocity) * 0.5;
  for (const auto& p : partials) {
    const double f = hz * p[0];
    if (f > 16000.0) continue;
    const double level = gain * p[1] * (p[0] == 1.0 ? 1.0 : bright * 1.6) * (0.6 + 0.4 * velocity);
    const double fall = decayPerSample(ring * p[2]);
    // The fundamental comes twice, a hair apart: the slow beat is what makes it shimmer.
    const double beat = p[0] == 1.0 ? 1.0017 : 1.0;
    double amp = level;
    for (size_t i = 0; i < s.size(); ++i, amp *= fall) {
      double t = static_cast<double>(i) / kSampleRate;
      double v = sineCycles(f * t);
      if (beat != 1.0) v = 0.7 * v + 0.3 * sineCycles(f * beat * t + 0.25);
      s[i] += static_cast<float>(amp * v);
    }
  }
  // The mallet's tick.
  Random noise(seed);
  Biquad tick(Biquad::HighPass, 3000.0, 0.7);
  size_t tickFrames = std::min(s.size(), framesFor(0.004));
  for (size_t i = 0; i < tickFrames; ++i)
    s[i] += static_cast<float>(tick.process(noise.bipolar()) * gain * 0.25 * bright * (1.0 - double(i) / tickFrames));
  (void)held;  // a bell rings on after its key is let go
  softenEdges(s, 0.0015);
  return out;
}

AudioBuffer Instrument::renderPluck(double hz, double held, double velocity, uint64_t seed) const {
  // A plucked string: a burst of noise circulating in a delay line one period long, losing a little
  // of its top on every trip.
  const double period = kSampleRate / hz;
  size_t delay = static_cast<size_t>(period - 0.5);
  double frac = period - 0.5 - static_cast<double>(delay);
  if (frac < 0.1 && delay > 2) {
    --delay;
    frac += 1.0;
  }
  const double tuning = (1.0 - frac) / (1.0 + frac);  // all-pass for the fraction of a sample
  const double ring = param("decay") * std::pow(220.0 / hz, 0.3);
  const double bright = param("bright");
  const double loopGain = std::pow(10.0, -3.0 / (ring * hz));
  const double dampedGain = std::pow(10.0, -3.0 / (0.08 * hz));
  const double heldFor = std::min(held, ring);
  AudioBuffer out(1, framesFor(heldFor + 0.12));
  std::vector<float>& s = out.channel(0);

  std::vector<double> line(delay);
  Random noise(seed);
  Smoother excite(800.0 + 9000.0 * bright * velocity);
  for (double& v : line) v = excite.process(noise.bipolar());
  double mean = 0.0;
  for (double v : line) mean += v;
  mean /= static_cast<double>(line.size());
  for (double& v : line) v -= mean;

  const double blend = 0.5 + 0.35 * bright;  // how much of the current sample the loop filter keeps
  double previous = 0.0, allpassIn = 0.0, allpassOut = 0.0;
  const size_t release = framesFor(heldFor);
  const double gain = velocityGain(velocity) * 1.4;
  Biquad dcBlock(Biquad::HighPass, 30.0, 0.7);
  for (size_t i = 0, at = 0; i < s.size(); ++i) {
    double current = line[at];
    double filtered = blend * current + (1.0 - blend) * previous;
    previous = current;
    double tuned = tuning * filtered + allpassIn - tuning * allpassOut;
    allpassIn = filtered;
    allpassOut = tuned;
    line[at] = tuned * (i < release ? loopGain : dampedGain);
    at = (at + 1) % line.size();
    s[i] = static_cast<float>(dcBlock.process(current) * gain);
  }
  softenEdges(s, 0.001);
  return out;
}

AudioBuffer Instrument::renderPad(double hz, double held, double velocity, uint64_t seed) const {
  // Four detuned saws through a slowly breathing low-pass, spread across the stereo field.
  const double attack = param("attack"), release = param("release");
  const double cutoff = 300.0 * std::pow(2.0, param("bright") * 4.5);
  const double detune = param("detune"), width = param("width");
  AudioBuffer out(2, framesFor(held + release));
  static const double spread[4] = {-1.0, -0.35, 0.35, 1.0};
  Random phases(seed);
  double phase[4], step[4];
  for (int v = 0; v < 4; ++v) {
    phase[v] = phases.uniform();
    step[v] = hz * std::pow(2.0, spread[v] * detune / 1200.0) / kSampleRate;
  }
  Biquad filter[2];
  const double gain = velocityGain(velocity) * 0.12;
  const double lfoRate = 0.11 + 0.05 * phases.uniform();
  Envelope envelope(held, attack, 1.0, 0.85, release);
  for (size_t i = 0; i < out.frames(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    if (i % 32 == 0) {
      double sweep = cutoff * (1.0 + 0.25 * sineCycles(lfoRate * t));
      for (Biquad& f : filter) f.set(Biquad::LowPass, std::min(sweep, 14000.0), 0.7);
    }
    double side[2] = {0.0, 0.0};
    for (int v = 0; v < 4; ++v) {
      double x = softSaw(phase[v], step[v]);
      phase[v] += step[v];
      if (phase[v] >= 1.0) phase[v] -= 1.0;
      double right = 0.5 + 0.5 * spread[v] * width;
      side[0] += x * (1.0 - right);
      side[1] += x * right;
    }
    double env = envelope.next() * gain;
    double body = 0.6 * sineCycles(hz * t);  // a sine under the saws keeps the pad warm
    for (int c = 0; c < 2; ++c) out.channel(c)[i] = static_cast<float>(filter[c].process(side[c] + body) * env);
  }
  return out;
}

AudioBuffer Instrument::renderBass(double hz, double held, double velocity) const {
  // A round sine with a little saw for definition; the filter opens on the attack and closes.
  const double release = param("release");
  const double base = 120.0 + 1500.0 * param("bright") * param("bright");
  AudioBuffer out(1, framesFor(held + release));
  std::vector<float>& s = out.channel(0);
  Biquad filter;
  double phase = 0.0;
  const double step = hz / kSampleRate;
  const double gain = velocityGain(velocity) * 0.55;
  Envelope envelope(held, 0.004, param("decay"), param("sustain"), release);
  Decay opening(0.07 * 6.907755);  // the filter's extra opening, falling with a 70 ms time constant
  for (size_t i = 0; i < s.size(); ++i) {
    double open = opening.next();
    if (i % 32 == 0) filter.set(Biquad::LowPass, base * (1.0 + 2.5 * open) + 2.0 * hz, 0.9);
    double x = sineCycles(phase) + 0.3 * sineCycles(2.0 * phase) + 0.35 * softSaw(phase, step);
    phase += step;
    s[i] = static_cast<float>(filter.process(x) * envelope.next() * gain);
  }
  return out;
}

AudioBuffer Instrument::renderLead(double hz, double held, double velocity, uint64_t seed) const {
  // Harmonics mixed between a flute (soft upper partials, breath) and a reed (odd partials), with
  // a vibrato that comes in once the note has settled.
  static const double flute[6] = {1.0, 0.32, 0.12, 0.05, 0.02, 0.01};
  const double shape = param("shape"), vibrato = param("vibrato");
  const double attack = param("attack"), release = param("release");
  double level[12];
  for (int k = 1; k <= 12; ++k) {
    double reed = (k % 2) ? 1.0 / k : 0.12 / k;
    double soft = k <= 6 ? flute[k - 1] : 0.0;
    level[k - 1] = hz * k < 14000.0 ? (1.0 - shape) * soft + shape * reed : 0.0;
  }
  AudioBuffer out(1, framesFor(held + release));
  std::vector<float>& s = out.channel(0);
  Random noise(seed);
  Biquad breath(Biquad::BandPass, std::min(hz * 2.0, 9000.0), 1.5);
  double phase = 0.0;
  const double gain = velocityGain(velocity) * 0.35;
  Envelope envelope(held, attack, 0.3, 0.8, release);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double depth = vibrato * std::clamp((t - 0.18) / 0.3, 0.0, 1.0);
    phase += hz * std::pow(2.0, depth * sineCycles(5.3 * t) / 1200.0) / kSampleRate;
    double x = 0.0;
    for (int k = 0; k < 12; ++k)
      if (level[k] > 0.0) x += level[k] * sineCycles((k + 1) * phase);
    x += (1.0 - shape) * 0.5 * breath.process(noise.bipolar());
    s[i] = static_cast<float>(x * envelope.next() * gain);
  }
  return out;
}

AudioBuffer Instrument::renderKeys(double hz, double held, double velocity) const {
  // An electric piano: a sine modulated by itself at the same pitch, the modulation fading
  // quickly (the bark of the hammer), plus a short high tine.
  const double ring = param("decay") * std::pow(261.6 / hz, 0.3);
  const double bright = param("bright");
  const double heldFor = std::min(held, ring);
  AudioBuffer out(1, framesFor(heldFor + 0.25));
  std::vector<float>& s = out.channel(0);
  const double gain = velocityGain(velocity) * 0.45;
  const double index = (0.8 + 1.6 * velocity) * (0.5 + bright);
  const double tineLevel = hz * 14.0 < 16000.0 ? 0.10 * bright : 0.0;
  Decay bark(0.3 * 6.907755), tine(0.04 * 6.907755), body(ring), letGo(0.2);
  const size_t heldFrames = static_cast<size_t>(heldFor * kSampleRate);
  for (size_t i = 0; i < s.size(); ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double mod = (index * bark.next() + 0.15) * sineCycles(hz * t);
    double x = sineCycles(hz * t + mod / (2.0 * M_PI)) + tineLevel * tine.next() * sineCycles(14.0 * hz * t);
    double env = body.next() * (i > heldFrames ? letGo.next() : 1.0);
    s[i] = static_cast<float>(x * env * gain);
  }
  softenEdges(s, 0.002);
  return out;
}
