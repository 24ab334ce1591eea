// mastering.cpp -- level matching and a look-ahead peak limiter for loops.
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

constexpr double kLookAheadSeconds = 0.005;  // the gain starts down this long before a peak
constexpr double kReleaseSeconds = 0.12;     // and comes back up this slowly after it

// The gain for every frame that keeps the loop under `ceiling`. The gain is lowered ahead of a
// peak (the least gain needed anywhere in the next few milliseconds), averaged over the same span
// so it moves without steps, and let back up gently. Indices run round the loop.
std::vector<double> limiterGain(const AudioBuffer& track, double ceiling) {
  const size_t n = track.frames();
  const size_t span = std::max<size_t>(1, static_cast<size_t>(kLookAheadSeconds * kSampleRate));
  std::vector<double> need(n, 1.0);
  for (int c = 0; c < track.channels(); ++c)
    for (size_t i = 0; i < n; ++i) {
      double a = std::fabs(track.channel(c)[i]);
      if (a > ceiling) need[i] = std::min(need[i], ceiling / a);
    }
  // Least `need` over the next `span` frames, with a sliding-window minimum.
  std::vector<double> ahead(n);
  std::deque<size_t> window;  // positions (unwrapped) whose `need` increases from front to back
  for (size_t j = 0; j < n + span; ++j) {
    double v = need[j % n];
    while (!window.empty() && need[window.back() % n] >= v) window.pop_back();
    window.push_back(j);
    if (j + 1 >= span) {
      size_t i = j + 1 - span;
      while (window.front() < i) window.pop_front();
      if (i < n) ahead[i] = need[window.front() % n];
    }
  }
  // Mean over the last `span` frames, so at every peak the gain is at or below what it needs.
  std::vector<double> smooth(n);
  double sum = 0.0;
  for (size_t k = 0; k < span; ++k) sum += ahead[(n - span + k) % n];
  for (size_t i = 0; i < n; ++i) {
    sum += ahead[i] - ahead[(i + n - span) % n];
    smooth[i] = std::min(1.0, sum / span);
  }
  // Gentle release, run round twice so the top of the loop knows how its end left the gain.
  const double recover = 1.0 - std::exp(-1.0 / (kReleaseSeconds * kSampleRate));
  std::vector<double> gain(n);
  double g = 1.0;
  for (int pass = 0; pass < 2; ++pass)
    for (size_t i = 0; i < n; ++i) {
      g = std::min(smooth[i], g + (1.0 - g) * recover);
      gain[i] = g;
    }
  return gain;
}

}  // namespace

void masterTrack(AudioBuffer& track, double rmsDb, double ceilingDb) {
  const double ceiling = fromDecibels(ceilingDb), target = fromDecibels(rmsDb);
  // Limiting takes a little off the loudness; the later passes make up for it.
  const AudioBuffer dry = track;
  double gain = target / std::max(dry.rms(), 1e-9);
  for (int pass = 0; pass < 4; ++pass) {
    track = dry;
    track.scale(gain);
    std::vector<double> limit = limiterGain(track, ceiling);
    for (int c = 0; c < track.channels(); ++c)
      for (size_t i = 0; i < track.frames(); ++i) track.channel(c)[i] = static_cast<float>(track.channel(c)[i] * limit[i]);
    gain *= target / std::max(track.rms(), 1e-9);
  }
}

void normalisePeak(AudioBuffer& sound, double peakDb) {
  double peak = sound.peak();
  if (peak > 0.0) sound.scale(fromDecibels(peakDb) / peak);
}
