// sound_effects_interface.cpp -- the screens' sounds: all fed, pause, the tally's cheer and bells.
#include <cmath>

#include "instrument.h"
#include "oscillators.h"
#include "random.h"
#include "reverb.h"
#include "sound_effects.h"
#include "sound_tools.h"

void makeAllFed(AudioBuffer& out, double) {
  // Every baby full: a bright run up a major chord landing on a ringing chord.
  Instrument pluck("pluck", {{"decay", 0.8}, {"bright", 0.7}});
  Instrument bell("bell", {{"decay", 1.6}, {"bright", 0.6}});
  const int run[4] = {79, 84, 88, 91};  // G5 C6 E6 G6
  for (int k = 0; k < 4; ++k) out.addBuffer(pluck.render(run[k], 0.12, 0.85, 150 + k), frameAt(0.09 * k), 1.0, false);
  const int chord[3] = {84, 88, 91};
  for (int k = 0; k < 3; ++k) {
    out.addBuffer(bell.render(chord[k], 1.0, 0.8, 160 + k), frameAt(0.38), 0.8, false);
    out.addBuffer(pluck.render(chord[k] - 12, 0.8, 0.7, 170 + k), frameAt(0.38), 0.7, false);
  }
}

void makePause(AudioBuffer& out, double) {
  // Two soft chimes stepping down: the game holds its breath.
  Instrument keys("keys", {{"decay", 0.8}, {"bright", 0.7}});
  out.addBuffer(keys.render(88, 0.09, 0.8, 180), 0, 1.0, false);            // E6
  out.addBuffer(keys.render(83, 0.25, 0.8, 181), frameAt(0.11), 1.0, false);  // B5
}

void makeCheer(AudioBuffer& out, double length) {
  // A crowd of babies: a dozen small voices shouting "yay!" and clapping, in a small room. It
  // comes round again and again during the tally, so it starts and ends softly.
  AudioBuffer dry(2, frameAt(length));
  Random crowd(190);
  for (int voice = 0; voice < 14; ++voice) {
    for (double start = crowd.range(0.0, 0.35); start < length - 0.8; start += crowd.range(0.9, 1.5)) {
      double seconds = crowd.range(0.45, 0.8);
      double top = crowd.range(420.0, 640.0);
      VoiceShape yay{[=](double t) { return top * (0.85 + 0.3 * std::sin(M_PI * std::min(t / seconds, 1.0) * 0.8)); },
                     swell(0.04, seconds, 0.25), [=](double t) { return t / seconds; },
                     crowd.uniform() < 0.5 ? kVowelE : kVowelA, kVowelI, 1.4, 0.12, 0.05};
      dry.addMono(speak(seconds, yay, 200 + voice * 31 + static_cast<uint64_t>(start * 100)),
                  static_cast<long>(frameAt(start)), 0.35, crowd.range(-0.8, 0.8), false);
    }
  }
  for (int clap = 0; clap < 60; ++clap) {
    double at = crowd.range(0.1, length - 0.5);
    AudioBuffer one = monoSound(0.04);
    addNoise(one.channel(0), 0.0, 0.04, Biquad::BandPass, constant(1400.0), 1.2,
             strike(0.001, 0.03), 300 + clap);
    dry.addMono(one.channel(0), static_cast<long>(frameAt(at)), 0.5, crowd.range(-0.9, 0.9), false);
  }
  out = dry;
  Reverb room(0.5, 0.5);
  for (size_t i = 0; i < out.frames(); ++i) {
    double l, r;
    room.process(dry.channel(0)[i], dry.channel(1)[i], &l, &r);
    out.channel(0)[i] += static_cast<float>(l * 0.6);
    out.channel(1)[i] += static_cast<float>(r * 0.6);
  }
  for (int c = 0; c < 2; ++c)
    for (size_t i = 0; i < frameAt(0.15); ++i) out.channel(c)[i] = static_cast<float>(out.channel(c)[i] * (i / (0.15 * kSampleRate)));
}

void makeDong(AudioBuffer& out, int slot) {
  // One bell per rescued baby, stepping up a pentatonic scale, so the six ringing together
  // still make a chord. Each rings out within its second; the tally strikes it again then.
  static const int pitches[6] = {72, 74, 76, 79, 81, 84};  // C5 D5 E5 G5 A5 C6
  Instrument bell("bell", {{"decay", 1.3}, {"bright", 0.5}});
  out.addBuffer(bell.render(pitches[slot], 1.0, 0.9, 210 + slot), 0, 1.0, false);
}
