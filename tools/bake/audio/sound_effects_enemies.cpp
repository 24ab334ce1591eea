// sound_effects_enemies.cpp -- the enemies' sounds: stun, the plugger's shot, the three attacks.
#include <cmath>

#include "oscillators.h"
#include "random.h"
#include "sound_effects.h"
#include "sound_tools.h"

void makeStun(AudioBuffer& out, double) {
  // A bonk on the head, then little birds circling: high tweets that swing back and forth.
  std::vector<float>& s = out.channel(0);
  addStruck(s, 0.0, 0.14, glide(700.0, 560.0, 0.1), 0.8, 0.001, 0.12, {0.0, 0.3});
  for (int k = 0; k < 6; ++k) {
    double from = (k % 2) ? 2500.0 : 2100.0;
    Curve chirp = swell(0.008, 0.07, 0.04);
    addTone(s, 0.12 + 0.11 * k, 0.07, glide(from, from * 1.3, 0.07),
            [chirp, k](double t) { return 0.35 * chirp(t) * (1.0 - 0.1 * k); });
  }
}

void makeShot(AudioBuffer& out, double) {
  // A pop gun: a snap of air and a hollow tone that drops.
  std::vector<float>& s = out.channel(0);
  addNoise(s, 0.0, 0.04, Biquad::HighPass, constant(1500.0), 0.7, strike(0.0005, 0.03), 91);
  addStruck(s, 0.0, 0.2, glide(760.0, 170.0, 0.08), 0.8, 0.001, 0.16, {0.2});
  addStruck(s, 0.0, 0.12, glide(130.0, 60.0, 0.1), 0.6, 0.002, 0.1);
}

void makeSwing(AudioBuffer& out, double length) {
  // A heavy axe through the air: a low whoosh that swells, peaks as the blade passes, and fades,
  // fluttering as the head turns.
  addNoise(out.channel(0), 0.0, length, Biquad::BandPass,
           [](double t) { return 350.0 + 1300.0 * std::exp(-std::pow((t - 0.16) / 0.09, 2.0)); }, 2.0,
           [](double t) {
             double passing = std::exp(-std::pow((t - 0.16) / 0.08, 2.0));
             return 1.6 * passing * (0.75 + 0.25 * sineCycles(24.0 * t));
           },
           101);
}

void makeMinerStrike(AudioBuffer& out, double) {
  // A pick on rock: a hard metallic clink over a crunch of stone.
  std::vector<float>& s = out.channel(0);
  const double partials[4][2] = {{1870.0, 0.5}, {2760.0, 0.35}, {4130.0, 0.25}, {5640.0, 0.15}};
  for (const auto& p : partials) addStruck(s, 0.0, 0.38, constant(p[0]), p[1], 0.0005, 0.3 * 1870.0 / p[0] + 0.05);
  addNoise(s, 0.0, 0.09, Biquad::LowPass, constant(2200.0), 0.7, strike(0.001, 0.08), 111);
  addStruck(s, 0.0, 0.1, glide(180.0, 90.0, 0.05), 0.5, 0.001, 0.08);
}

void makeFlamer(AudioBuffer& out, double length) {
  // A flame jet, as long as one flame lasts (51 steps), so the game starts it once a flame: a
  // roar that catches, flickers and dies away, with no step at either end.
  const size_t n = frameAt(length);
  Random noise(121);
  std::vector<double> source(n);
  for (double& x : source) x = noise.bipolar();
  // Crackles: sparse sharp pops at fixed random places.
  for (int k = 0; k < 15; ++k) source[static_cast<size_t>(noise.uniform() * n)] += 12.0 * noise.bipolar();
  Biquad roar(Biquad::LowPass, 900.0, 0.8), body(Biquad::BandPass, 220.0, 1.2), hiss(Biquad::HighPass, 3000.0, 0.7);
  std::vector<float>& s = out.channel(0);
  const Curve level = swell(0.04, length, 0.25);
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double x = source[i];
    const double y = 0.8 * roar.process(x) + 1.2 * body.process(x) + 0.12 * hiss.process(x);
    const double flicker = 1.0 + 0.18 * sineCycles(7.8 * t) + 0.12 * sineCycles(14.4 * t + 0.3) +
                           0.08 * sineCycles(32.2 * t + 0.6);
    s[i] = static_cast<float>(y * flicker * level(t));
  }
}
