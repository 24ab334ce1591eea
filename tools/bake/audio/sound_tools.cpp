// sound_tools.cpp -- tones, noise and a formant voice for the sound recipes.
#include "sound_tools.h"

#include <algorithm>
#include <cmath>

#include "oscillators.h"
#include "random.h"

// Builds sound by summing samples into float buffers, one frame at a time. Tones and noise bursts
// ask their curves for pitch and level at the time since their own start and add to what is there,
// so a recipe can layer them; speak returns a fresh buffer instead. The curve makers return
// closures holding copies of their numbers, so a curve outlives the call that made it.
const Vowel kVowelA = {730, 1090, 2440};
const Vowel kVowelE = {530, 1840, 2480};
const Vowel kVowelI = {300, 2250, 3000};
const Vowel kVowelO = {570, 840, 2410};
const Vowel kVowelU = {320, 870, 2240};

void addTone(std::vector<float>& s, double start, double seconds, const Curve& hz, const Curve& level,
             const std::vector<double>& harmonics) {
  size_t first = frameAt(start), count = frameAt(seconds);
  double phase = 0.0;
  for (size_t i = 0; i < count && first + i < s.size(); ++i) {
    double t = secondsAt(i), f = hz(t);
    // The phase is summed step by step rather than computed as f * t, so the wave stays continuous
    // while the pitch moves.
    phase += f / kSampleRate;
    double x = sineCycles(phase);
    // Entry k is partial k + 2. At 5640 Hz partial 2 (11280 Hz) sounds, while partial 3 (16920 Hz)
    // is skipped for as long as the pitch is that high.
    for (size_t k = 0; k < harmonics.size(); ++k)
      if (f * (k + 2) < 16000.0) x += harmonics[k] * sineCycles((k + 2) * phase);
    s[first + i] += static_cast<float>(x * level(t));
  }
}

void addNoise(std::vector<float>& s, double start, double seconds, Biquad::Kind kind, const Curve& hz,
              double q, const Curve& level, uint64_t seed) {
  size_t first = frameAt(start), count = frameAt(seconds);
  Random noise(seed);
  Biquad filter(kind, hz(0.0), q);
  for (size_t i = 0; i < count && first + i < s.size(); ++i) {
    double t = secondsAt(i);
    if (i % 16 == 0) filter.set(kind, hz(t), q);
    s[first + i] += static_cast<float>(filter.process(noise.bipolar()) * level(t));
  }
}

Curve constant(double value) {
  return [value](double) { return value; };
}

Curve strike(double attack, double decay) {
  return [=](double t) {
    if (t < attack) return t / attack;
    // 6.907755 is ln 1000, so `decay` seconds after the peak the level is a thousandth.
    return std::exp(-(t - attack) * 6.907755 / decay);
  };
}

void addStruck(std::vector<float>& s, double start, double seconds, const Curve& hz, double level, double attack,
               double decay, const std::vector<double>& harmonics) {
  Curve fall = strike(attack, decay);
  addTone(s, start, seconds, hz, [fall, level](double t) { return level * fall(t); }, harmonics);
}

Curve swell(double attack, double seconds, double release) {
  return [=](double t) {
    double in = std::min(1.0, t / attack);
    double out = std::clamp((seconds - t) / release, 0.0, 1.0);
    // Squaring bends the release: halfway through it the level is 0.25, not 0.5.
    return in * out * out;
  };
}

Curve glide(double from, double to, double seconds) {
  return [=](double t) {
    double x = std::clamp(t / seconds, 0.0, 1.0);
    // With half of `seconds` gone the value is 1 - 0.25 = 0.75 of the way; afterwards it stays at
    // `to`.
    return from + (to - from) * (1.0 - (1.0 - x) * (1.0 - x));
  };
}

std::vector<float> speak(double seconds, const VoiceShape& shape, uint64_t seed) {
  std::vector<float> out(frameAt(seconds), 0.0f);
  Random noise(seed);
  Biquad formant[3];
  const double weight[3] = {1.0, 0.7, 0.35};
  Biquad tilt(Biquad::LowPass, 1800.0, 0.6);  // a throat is darker than a raw buzz
  double phase = 0.0, stagger = 1.0, staggerTarget = 1.0;
  for (size_t i = 0; i < out.size(); ++i) {
    double t = secondsAt(i);
    if (i % 32 == 0) {
      // The clamp lets a vowel curve run past 1 and simply hold the `to` vowel.
      double v = std::clamp(shape.vowel(t), 0.0, 1.0);
      double f[3] = {shape.from.f1 + (shape.to.f1 - shape.from.f1) * v,
                     shape.from.f2 + (shape.to.f2 - shape.from.f2) * v,
                     shape.from.f3 + (shape.to.f3 - shape.from.f3) * v};
      for (int k = 0; k < 3; ++k) formant[k].set(Biquad::BandPass, f[k] * shape.scale, 6.0 + 2.0 * k);
    }
    // Roughness: the pitch and level stagger towards a new random value every few milliseconds.
    if (shape.rough > 0.0 && i % 220 == 0) staggerTarget = 1.0 + shape.rough * noise.bipolar();
    // Closing 2% of the gap per frame avoids a click at each new target. The level takes the whole
    // stagger, the pitch 15% of it: 1.4 raises the pitch by 6%.
    stagger += 0.02 * (staggerTarget - stagger);
    double hz = shape.pitch(t) * (1.0 + 0.15 * (stagger - 1.0));
    double step = hz / kSampleRate;
    phase += step;
    if (phase >= 1.0) phase -= 1.0;
    double source = tilt.process(softSaw(phase, step)) * stagger + shape.breath * noise.bipolar();
    double x = 0.0;
    for (int k = 0; k < 3; ++k) x += weight[k] * formant[k].process(source);
    out[i] = static_cast<float>(x * shape.level(t));
  }
  return out;
}

AudioBuffer monoSound(double seconds) { return AudioBuffer(1, frameAt(seconds)); }

void fadeOut(AudioBuffer& sound, double seconds) {
  size_t n = sound.frames(), fade = std::min(n, frameAt(seconds));
  for (int c = 0; c < sound.channels(); ++c)
    for (size_t i = 0; i < fade; ++i) {
      // Counted from the end: i = 0 is the last frame and becomes exactly zero.
      double g = static_cast<double>(i) / fade;
      sound.channel(c)[n - 1 - i] = static_cast<float>(sound.channel(c)[n - 1 - i] * g * g);
    }
}
