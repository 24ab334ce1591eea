// instrument_drums.cpp -- the soft drum kit: every drum is a few oscillators and filtered noise.
#include <algorithm>
#include <cmath>
#include <vector>

#include "biquad.h"
#include "instrument.h"
#include "oscillators.h"
#include "random.h"

namespace {

// A drum head: a sine whose pitch falls from `from` to `to` Hz, ringing `ring` seconds.
void head(std::vector<float>& s, double from, double to, double fall, double ring, double level) {
  double phase = 0.0, amp = level;
  const double decay = decayPerSample(ring);
  for (size_t i = 0; i < s.size(); ++i, amp *= decay) {
    double t = static_cast<double>(i) / kSampleRate;
    // `fall` is a time constant, not the end of the drop: a kick going from 140 to 48 Hz with 0.03
    // is still near 82 Hz after 0.03 s.
    double hz = to + (from - to) * std::exp(-t / fall);
    // The phase is summed step by step, in cycles, because the pitch keeps moving; multiplying the
    // current pitch by the time would bend it wrongly.
    phase += hz / kSampleRate;
    s[i] += static_cast<float>(amp * sineCycles(phase));
  }
}

// Noise through a filter, ringing down over `ring` seconds after `rise` seconds of swell.
void hiss(std::vector<float>& s, Random& noise, Biquad filter, double ring, double rise, double level) {
  const double decay = decayPerSample(ring);
  double amp = level;
  // The extra frame keeps the division below from being by zero when `rise` is shorter than one
  // sample.
  const size_t riseFrames = static_cast<size_t>(rise * kSampleRate) + 1;
  for (size_t i = 0; i < s.size(); ++i) {
    double swell = i < riseFrames ? static_cast<double>(i) / riseFrames : 1.0;
    // The ring-down waits for the swell to finish, so the noise reaches its full `level` before it
    // starts to fall.
    if (i >= riseFrames) amp *= decay;
    s[i] += static_cast<float>(filter.process(noise.bipolar()) * amp * swell);
  }
}

// Square waves at unrelated pitches: the metal of cymbals and of the mine's clank.
void metal(std::vector<float>& s, const std::vector<double>& hz, Biquad filter, double ring, double level) {
  const double decay = decayPerSample(ring);
  double amp = level;
  for (size_t i = 0; i < s.size(); ++i, amp *= decay) {
    double t = static_cast<double>(i) / kSampleRate, x = 0.0;
    // Only the sign of each sine counts, which makes it a square wave; dividing by their number
    // below keeps the sum within -1 to 1 before the filter.
    for (double f : hz) x += (sineCycles(f * t) >= 0.0 ? 1.0 : -1.0);
    s[i] += static_cast<float>(filter.process(x / hz.size()) * amp);
  }
}

// The drums that are a struck head over a breath of noise.
struct Skin {
  int drum;
  double from, to, fall, ring, level;  // the head
  Biquad::Kind kind;
  // `hz` is the filter's corner or centre, `hissRing` and `rise` are seconds, and `hissLevel`,
  // like `level`, is scaled by the velocity curve.
  double hz, q, hissRing, rise, hissLevel;  // the noise
};
// A drum added here also needs an entry in `lengths` in renderDrum, or its buffer is a single
// frame.
const Skin kSkins[] = {
    {Instrument::Kick, 140.0, 48.0, 0.03, 0.4, 0.9, Biquad::LowPass, 2500.0, 0.7, 0.01, 0.0005, 0.15},
    {Instrument::Snare, 240.0, 180.0, 0.02, 0.1, 0.35, Biquad::BandPass, 3200.0, 0.6, 0.2, 0.001, 0.75},
    {Instrument::Rim, 900.0, 820.0, 0.01, 0.04, 0.3, Biquad::BandPass, 1800.0, 3.0, 0.03, 0.0005, 0.4},
    {Instrument::LowTom, 165.0, 110.0, 0.05, 0.45, 0.7, Biquad::LowPass, 1500.0, 0.7, 0.05, 0.0005, 0.12},
    {Instrument::HighTom, 247.5, 165.0, 0.05, 0.35, 0.7, Biquad::LowPass, 1500.0, 0.7, 0.05, 0.0005, 0.12},
};

}  // namespace

// Picks a length, layers heads, noise and metal into one mono buffer, then softens and fades the
// sum. A number that is not in `lengths` yields one silent frame.
AudioBuffer Instrument::renderDrum(int drum, double velocity, uint64_t seed) const {
  static const double lengths[][2] = {{Kick, 0.45},   {Rim, 0.08},    {Snare, 0.3},   {Clap, 0.35},
                                      {Hat, 0.08},    {LowTom, 0.5},  {OpenHat, 0.45}, {HighTom, 0.4},
                                      {Crash, 1.8},   {Clank, 0.5},   {Shaker, 0.12}};
  double seconds = 0.0;
  for (const auto& l : lengths)
    if (static_cast<int>(l[0]) == drum) seconds = l[1];
  AudioBuffer out(1, static_cast<size_t>(seconds * kSampleRate) + 1);
  std::vector<float>& s = out.channel(0);
  Random noise(seed);
  // The power curve makes soft hits quieter than in proportion: a velocity of 0.5 gives about
  // 0.41.
  const double v = std::pow(std::clamp(velocity, 0.0, 1.0), 1.3);
  const Skin* skin =
      std::find_if(std::begin(kSkins), std::end(kSkins), [drum](const Skin& k) { return k.drum == drum; });
  if (skin != std::end(kSkins)) {
    head(s, skin->from, skin->to, skin->fall, skin->ring, skin->level * v);
    hiss(s, noise, Biquad(skin->kind, skin->hz, skin->q), skin->hissRing, skin->rise, skin->hissLevel * v);
  } else {
    switch (drum) {
      case Clap:
        for (int burst = 0; burst < 3; ++burst) {
          // The bursts start 0, 11 and 22 ms in, and only the last rings on. The clap's 0.35 s
          // must stay longer than these offsets, since the unsigned subtraction below would wrap.
          size_t at = static_cast<size_t>(burst * 0.011 * kSampleRate);
          std::vector<float> part(s.size() - at, 0.0f);
          hiss(part, noise, Biquad(Biquad::BandPass, 1300.0, 1.2), burst == 2 ? 0.25 : 0.02, 0.001, 0.7 * v);
          for (size_t i = 0; i < part.size(); ++i) s[at + i] += part[i];
        }
        break;
      case Hat:
      case OpenHat:
        // Closed and open hats share filters and levels and differ only in how long they ring.
        hiss(s, noise, Biquad(Biquad::HighPass, 5500.0, 0.8), drum == Hat ? 0.05 : 0.4, 0.0005, 0.7 * v);
        metal(s, {317.0, 448.0, 583.0, 746.0, 891.0}, Biquad(Biquad::HighPass, 6500.0, 0.7),
              drum == Hat ? 0.04 : 0.35, 0.25 * v);
        break;
      case Crash:
        hiss(s, noise, Biquad(Biquad::HighPass, 4500.0, 0.7), 1.6, 0.002, 0.35 * v);
        metal(s, {263.0, 400.0, 421.0, 531.0, 594.0, 811.0}, Biquad(Biquad::HighPass, 5000.0, 0.7), 1.4, 0.25 * v);
        break;
      case Clank:  // a pick on rails and stone
        metal(s, {1210.0, 1730.0, 2390.0, 3170.0}, Biquad(Biquad::BandPass, 2600.0, 1.0), 0.35, 0.5 * v);
        hiss(s, noise, Biquad(Biquad::LowPass, 1200.0, 0.7), 0.06, 0.0005, 0.3 * v);
        break;
      case Shaker:
      default:
        // The 20 ms swell is far longer than the other drums' and gives a shake instead of a
        // strike.
        hiss(s, noise, Biquad(Biquad::HighPass, 4500.0, 0.7), 0.07, 0.02, 0.6 * v);
        break;
    }
  }
  // The kit is soft: a low-pass takes the edge off every drum, and off the cymbals' sizzle.
  const bool cymbal = drum == Hat || drum == OpenHat || drum == Crash || drum == Shaker;
  // At a `bright` of 0.5 the corner is about 9900 Hz for cymbals and 7070 Hz for the rest; at 1.0
  // the latter asks for 20000 Hz, which Biquad::set clamps to 0.45 of the sample rate.
  Biquad soften(Biquad::LowPass, (cymbal ? 7000.0 : 2500.0) * std::pow(2.0, param("bright") * (cymbal ? 1.0 : 3.0)), 0.7);
  for (float& x : s) x = static_cast<float>(soften.process(x));
  // Layers may still be ringing where the buffer stops, so the last 5 ms ramp down to exactly zero
  // on the final sample. This follows the filter, whose output would otherwise not end at zero.
  size_t fade = std::min(s.size(), static_cast<size_t>(0.005 * kSampleRate));
  for (size_t i = 0; i < fade; ++i) s[s.size() - 1 - i] = static_cast<float>(s[s.size() - 1 - i] * (double(i) / fade));
  return out;
}
