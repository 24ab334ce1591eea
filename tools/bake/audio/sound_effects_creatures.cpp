// sound_effects_creatures.cpp -- the player creature's and the babies' sounds.
#include <cmath>

#include "instrument.h"
#include "oscillators.h"
#include "random.h"
#include "sound_effects.h"
#include "sound_tools.h"

namespace {

// A short low thump, the body of every impact.
void addThump(std::vector<float>& s, double start, double from, double to, double ring, double level) {
  addStruck(s, start, ring, glide(from, to, ring * 0.5), level, 0.002, ring);
}

}  // namespace

void makeJumpBoing(AudioBuffer& out, double) {
  // A spring let go: the pitch leaps up and wobbles while the wobble dies away.
  std::vector<float>& s = out.channel(0);
  addTone(s, 0.0, 0.42,
          [](double t) {
            double base = 170.0 + 250.0 * (1.0 - std::exp(-t / 0.035));
            return base * (1.0 + 0.3 * std::exp(-t / 0.12) * sineCycles(15.0 * t));
          },
          strike(0.003, 0.4), {0.35, 0.15});
  addNoise(s, 0.0, 0.01, Biquad::BandPass, constant(2500.0), 1.0, strike(0.0005, 0.01), 11);
}

void makeRoar(AudioBuffer& out, double length) {
  // A big creature's throat: low, rough, breathy, the vowel opening and closing. The roaring pose
  // lasts 60 steps and a held key roars again a step later, so the roar fills most of that second
  // and has died away before it is restarted.
  VoiceShape roar{glide(120.0, 82.0, length), swell(0.05, length, 0.2),
                  [](double t) { return std::sin(std::min(t / 0.75, 1.0) * M_PI); }, kVowelO, kVowelA,
                  0.8, 0.55, 0.6};
  std::vector<float>& s = out.channel(0);
  std::vector<float> voice = speak(length, roar, 21);
  VoiceShape growl = roar;
  growl.pitch = glide(60.0, 41.0, length);  // a subharmonic under it: size
  growl.breath = 0.2;
  std::vector<float> under = speak(length, growl, 22);
  for (size_t i = 0; i < s.size(); ++i) s[i] = voice[i] + 0.6f * under[i];
  addNoise(s, 0.0, length, Biquad::LowPass, constant(400.0), 0.7, swell(0.05, length, 0.25), 23);
}

void makeThrow(AudioBuffer& out, double length) {
  // Air torn by something thrown hard: a band of noise sweeping up and past.
  addNoise(out.channel(0), 0.0, length, Biquad::BandPass, glide(450.0, 2600.0, length), 1.4,
           [=](double t) { return std::pow(std::sin(M_PI * t / length), 2.0) * (1.0 - 0.5 * t / length); }, 31);
}

void makeLandOnEnemy(AudioBuffer& out, double) {
  // Landing square on an enemy: a soft squash and the enemy's startled squeak.
  std::vector<float>& s = out.channel(0);
  addThump(s, 0.0, 120.0, 55.0, 0.18, 0.9);
  addNoise(s, 0.0, 0.08, Biquad::BandPass, glide(1200.0, 500.0, 0.08), 1.5, strike(0.002, 0.07), 41);
  addTone(s, 0.05, 0.2,
          [](double t) { return (950.0 - 1200.0 * t) * (1.0 + 0.04 * sineCycles(28.0 * t)); },
          [rise = swell(0.01, 0.2, 0.12)](double t) { return 0.35 * rise(t); }, {0.25});
}

void makeHurt(AudioBuffer& out, double length) {
  // A hit and the creature's "ow", the pitch falling as the vowel closes.
  std::vector<float>& s = out.channel(0);
  addThump(s, 0.0, 160.0, 70.0, 0.12, 0.7);
  VoiceShape ow{glide(300.0, 170.0, 0.36), swell(0.03, length - 0.02, 0.2),
                [](double t) { return t / 0.35; }, kVowelA, kVowelU, 1.05, 0.15, 0.12};
  std::vector<float> voice = speak(length - 0.02, ow, 51);
  for (size_t i = 0; i < voice.size(); ++i) s[i + frameAt(0.02)] += 1.2f * voice[i];
}

void makeHeal(AudioBuffer& out, double) {
  // The shard's warmth: four bells climbing a major chord over a bright shimmer.
  Instrument bell("bell", {{"decay", 0.9}, {"bright", 0.8}});
  std::vector<float>& s = out.channel(0);
  const int climb[4] = {84, 88, 91, 96};  // C6 E6 G6 C7
  for (int k = 0; k < 4; ++k) out.addBuffer(bell.render(climb[k], 0.2, 0.85, 60 + k), frameAt(0.07 * k), 1.0, false);
  addTone(s, 0.0, 0.9, glide(2000.0, 4200.0, 0.9),
          [rise = swell(0.1, 0.9, 0.5)](double t) { return 0.05 * rise(t) * (0.6 + 0.4 * sineCycles(18.0 * t)); });
}

void makeDying(AudioBuffer& out, double) {
  // Four sagging notes, the last one long and wobbling: a muted horn through a "wah" that opens
  // and closes on every note.
  struct Note {
    double start, length, pitch;
  };
  const Note notes[4] = {{0.0, 0.36, 67}, {0.38, 0.36, 66}, {0.76, 0.36, 65}, {1.14, 0.95, 64}};
  std::vector<float>& s = out.channel(0);
  for (const Note& n : notes) {
    size_t first = frameAt(n.start), count = frameAt(n.length);
    Biquad wah;
    double phase = 0.0;
    const bool last = n.length > 0.5;
    const Curve shape = swell(0.02, n.length, last ? 0.5 : 0.08);
    for (size_t i = 0; i < count && first + i < s.size(); ++i) {
      double t = secondsAt(i);
      double sag = last ? std::pow(2.0, (-0.6 * t / n.length + 0.25 * std::sin(2 * M_PI * 5.0 * t) * t) / 12.0) : 1.0;
      double hz = noteHz(n.pitch - 12) * sag;
      double open = std::sin(M_PI * std::min(t / (last ? 0.5 : n.length), 1.0));
      if (i % 32 == 0) wah.set(Biquad::LowPass, 350.0 + 1500.0 * open, 3.0);
      phase += hz / kSampleRate;
      double level = shape(t);
      s[first + i] += static_cast<float>(wah.process(softSaw(phase, hz / kSampleRate)) * level * 0.5);
    }
  }
}

void makeEat(AudioBuffer& out, double) {
  // Munch, munch, munch: each bite a soft thud and a crunch.
  std::vector<float>& s = out.channel(0);
  for (int bite = 0; bite < 3; ++bite) {
    double at = 0.17 * bite;
    addThump(s, at, 150.0 - 15.0 * bite, 80.0, 0.07, 0.7);
    addNoise(s, at + 0.005, 0.09, Biquad::BandPass, constant(1500.0 + 300.0 * bite), 0.9,
             [bitten = strike(0.004, 0.08)](double t) { return 0.6 * bitten(t) * (0.5 + 0.5 * sineCycles(90.0 * t)); },
             70 + bite);
  }
}

void makeBurp(AudioBuffer& out, double length) {
  // A full baby's burp: a short, rough, rounded "urp".
  VoiceShape burp{glide(190.0, 120.0, length), swell(0.02, length, 0.2),
                  [](double t) { return t / 0.4; }, kVowelA, kVowelO, 1.25, 0.08, 0.9};
  std::vector<float> voice = speak(length, burp, 81);
  out.addMono(voice, 0, 1.0, 0.0, false);
}
