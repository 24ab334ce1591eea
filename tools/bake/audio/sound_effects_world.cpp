// sound_effects_world.cpp -- the sounds of the scenery: breaking ice walls, the porta-potty door.
#include <algorithm>
#include <cmath>

#include "oscillators.h"
#include "random.h"
#include "sound_effects.h"
#include "sound_tools.h"

void makeShatter(AudioBuffer& out, double length) {
  // Ice giving way: a crash, then shards tinkling down, fewer and softer as they settle.
  std::vector<float>& s = out.channel(0);
  addNoise(s, 0.0, 0.3, Biquad::HighPass, constant(1800.0), 0.7, strike(0.001, 0.2), 131);
  addNoise(s, 0.0, 0.15, Biquad::LowPass, constant(500.0), 0.7, strike(0.001, 0.12), 132);
  Random shards(133);
  for (int k = 0; k < 46; ++k) {
    double at = 0.6 * std::pow(shards.uniform(), 1.8);  // most shards fall early
    double hz = shards.range(2200.0, 7800.0), ring = shards.range(0.03, 0.14);
    double level = 0.35 * (1.0 - at / 0.7) * shards.range(0.4, 1.0);
    addStruck(s, at, std::min(ring, length - at), constant(hz), level, 0.0008, ring, {0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
  }
}

void makePortaPotty(AudioBuffer& out, double length) {
  // The latch clacks, then the plastic door creaks open: a stick-slip chatter of the hinge, its
  // rate rising and falling, ringing the door's panel.
  std::vector<float>& s = out.channel(0);
  Curve clack = strike(0.0005, 0.05);
  addTone(s, 0.0, 0.06, constant(1400.0), [clack](double t) { return 0.08 * clack(t); }, {0.0, 0.4});
  addNoise(s, 0.0, 0.03, Biquad::BandPass, constant(2500.0), 1.5, [clack](double t) { return 0.15 * clack(t); }, 141);

  std::vector<double> pulses(s.size(), 0.0);
  Random hinge(142);
  for (double t = 0.12; t < length - 0.1;) {
    double x = (t - 0.12) / (length - 0.22);
    double rate = 38.0 + 70.0 * std::sin(M_PI * x) + 20.0 * std::sin(7.0 * x);
    double level = std::sin(M_PI * std::min(1.0, x * 1.15)) * hinge.range(0.6, 1.0);
    pulses[frameAt(t)] += level;
    t += (1.0 / rate) * hinge.range(0.85, 1.15);
  }
  Biquad panel[3] = {Biquad(Biquad::BandPass, 520.0, 9.0), Biquad(Biquad::BandPass, 1260.0, 12.0),
                     Biquad(Biquad::BandPass, 2350.0, 8.0)};
  const double weight[3] = {1.0, 0.8, 0.45};
  for (size_t i = 0; i < s.size(); ++i) {
    double x = 0.0;
    for (int k = 0; k < 3; ++k) x += weight[k] * panel[k].process(pulses[i]);
    s[i] += static_cast<float>(x * 2.5);
  }
}
