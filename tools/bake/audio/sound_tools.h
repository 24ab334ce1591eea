// sound_tools.h -- the building blocks shared by the sound recipes: tones, noise bursts, voices.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "audio_buffer.h"
#include "biquad.h"

using Curve = std::function<double(double)>;  // a value as a function of seconds

inline double secondsAt(size_t frame) { return static_cast<double>(frame) / kSampleRate; }
inline size_t frameAt(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

// A sine-based tone from `start` for `seconds`, its pitch and level following the curves (the
// curves see the time since the tone began); `harmonics` are the levels of partials 2, 3, ...
void addTone(std::vector<float>& s, double start, double seconds, const Curve& hz, const Curve& level,
             const std::vector<double>& harmonics = {});

// Noise from `start` for `seconds` through a filter whose centre follows `hz`, at `level`.
void addNoise(std::vector<float>& s, double start, double seconds, Biquad::Kind kind, const Curve& hz,
              double q, const Curve& level, uint64_t seed);

// A value that stays put.
Curve constant(double value);
// A level that rises over `attack` seconds and then falls by 60 dB over `decay`.
Curve strike(double attack, double decay);
// A tone struck at `level`, its level following strike(attack, decay).
void addStruck(std::vector<float>& s, double start, double seconds, const Curve& hz, double level, double attack,
               double decay, const std::vector<double>& harmonics = {});
// A level that rises over `attack`, holds, and fades out over the last `release` of `seconds`.
Curve swell(double attack, double seconds, double release);
// Moves from `from` to `to` over `seconds`, easing out (fast at first).
Curve glide(double from, double to, double seconds);

// A voice: a buzzing source at `pitch` through three formants that move from one vowel to another
// as `vowel` goes from 0 to 1. `scale` lifts the formants (1 for a grown creature, ~1.4 for a baby);
// `breath` mixes in air, `rough` makes the pitch and level stagger (growls, burps).
struct Vowel {
  double f1, f2, f3;
};
extern const Vowel kVowelA, kVowelE, kVowelI, kVowelO, kVowelU;
struct VoiceShape {
  Curve pitch, level, vowel;
  Vowel from, to;
  double scale = 1.0, breath = 0.1, rough = 0.0;
};
std::vector<float> speak(double seconds, const VoiceShape& shape, uint64_t seed);

// A mono buffer of `seconds`.
AudioBuffer monoSound(double seconds);
// Fades the last `seconds` of every channel to silence.
void fadeOut(AudioBuffer& sound, double seconds);
