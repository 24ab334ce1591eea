// mastering.cpp -- level matching and a look-ahead peak limiter for loops and one-shot sounds.
#include "mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace {

constexpr double kLookAheadSeconds = 0.005;  // the gain starts down this long before a peak
constexpr double kReleaseSeconds = 0.12;     // and comes back up this slowly after it

// The gain for every frame that keeps the buffer under `ceiling`. The gain is lowered ahead of a
// peak (the least gain needed anywhere in the next few milliseconds), averaged over the same span
// so it moves without steps, and let back up gently. In a loop the indices run round; a one-shot
// sound is taken as silent before its start and after its end.
std::vector<double> limiterGain(const AudioBuffer& track, double ceiling, bool loop) {
  const size_t n = track.frames();
  const size_t span = std::max<size_t>(1, static_cast<size_t>(kLookAheadSeconds * kSampleRate));
  std::vector<double> need(n, 1.0);
  for (int c = 0; c < track.channels(); ++c)
    for (size_t i = 0; i < n; ++i) {
      double a = std::fabs(track.channel(c)[i]);
      if (a > ceiling) need[i] = std::min(need[i], ceiling / a);
    }
  // Least `need` over the next `span` frames, with a sliding-window minimum. A one-shot sound also
  // needs the frames just before its start, whose look-ahead reaches into it.
  const long before = loop ? 0 : static_cast<long>(span) - 1;
  auto needAt = [&](long j) {
    if (loop) return need[static_cast<size_t>(j) % n];
    return (j >= 0 && j < static_cast<long>(n)) ? need[static_cast<size_t>(j)] : 1.0;
  };
  std::vector<double> ahead(n + before);  // ahead[i + before] for i from -before
  std::deque<long> window;  // positions (unwrapped) whose `need` increases from front to back
  for (long j = -before; j < static_cast<long>(n + span); ++j) {
    double v = needAt(j);
    while (!window.empty() && needAt(window.back()) >= v) window.pop_back();
    window.push_back(j);
    const long i = j + 1 - static_cast<long>(span);
    if (i >= -before) {
      while (window.front() < i) window.pop_front();
      if (i < static_cast<long>(n)) ahead[static_cast<size_t>(i + before)] = needAt(window.front());
    }
  }
  // Mean over the last `span` frames, so at every peak the gain is at or below what it needs.
  std::vector<double> smooth(n);
  double sum = 0.0;
  if (loop) {
    for (size_t k = 0; k < span; ++k) sum += ahead[(n - span + k) % n];
    for (size_t i = 0; i < n; ++i) {
      sum += ahead[i] - ahead[(i + n - span) % n];
      smooth[i] = std::min(1.0, sum / span);
    }
  } else {
    for (long k = 0; k < before; ++k) sum += ahead[static_cast<size_t>(k)];
    for (size_t i = 0; i < n; ++i) {
      sum += ahead[i + before];
      if (i >= 1) sum -= ahead[i - 1];
      smooth[i] = std::min(1.0, sum / span);
    }
  }
  // Gentle release; a loop runs round twice so its top knows how its end left the gain.
  const double recover = 1.0 - std::exp(-1.0 / (kReleaseSeconds * kSampleRate));
  std::vector<double> gain(n);
  double g = 1.0;
  for (int pass = 0; pass < (loop ? 2 : 1); ++pass)
    for (size_t i = 0; i < n; ++i) {
      g = std::min(smooth[i], g + (1.0 - g) * recover);
      gain[i] = g;
    }
  return gain;
}

// Brings `buffer` to `level` as `loudness` measures it, under `ceiling`. Limiting takes a little
// off the loudness; the later passes make up for it.
void levelUnderCeiling(AudioBuffer& buffer, double level, double ceiling, bool loop,
                       double (*loudness)(const AudioBuffer&)) {
  const AudioBuffer dry = buffer;
  double gain = level / std::max(loudness(dry), 1e-9);
  for (int pass = 0; pass < 4; ++pass) {
    buffer = dry;
    buffer.scale(gain);
    std::vector<double> limit = limiterGain(buffer, ceiling, loop);
    for (int c = 0; c < buffer.channels(); ++c)
      for (size_t i = 0; i < buffer.frames(); ++i)
        buffer.channel(c)[i] = static_cast<float>(buffer.channel(c)[i] * limit[i]);
    gain *= level / std::max(loudness(buffer), 1e-9);
  }
}

double wholeRms(const AudioBuffer& buffer) { return buffer.rms(); }

}  // namespace

double shortTermLoudness(const AudioBuffer& sound) {
  const size_t n = sound.frames();
  if (n == 0) return 0.0;
  const size_t window = std::min(n, static_cast<size_t>(kShortTermSeconds * kSampleRate));
  std::vector<double> power(n, 0.0);
  for (int c = 0; c < sound.channels(); ++c)
    for (size_t i = 0; i < n; ++i) power[i] += static_cast<double>(sound.channel(c)[i]) * sound.channel(c)[i];
  double sum = 0.0, loudest = 0.0;
  for (size_t i = 0; i < n; ++i) {
    sum += power[i];
    if (i >= window) sum -= power[i - window];
    if (i + 1 >= window) loudest = std::max(loudest, sum);
  }
  return std::sqrt(loudest / (static_cast<double>(window) * sound.channels()));
}

void masterTrack(AudioBuffer& track, double rmsDb, double ceilingDb) {
  levelUnderCeiling(track, fromDecibels(rmsDb), fromDecibels(ceilingDb), true, wholeRms);
}

void masterSound(AudioBuffer& sound, double loudnessDb, double ceilingDb) {
  levelUnderCeiling(sound, fromDecibels(loudnessDb), fromDecibels(ceilingDb), false, shortTermLoudness);
}
