// audio_buffer.cpp -- mixing, scaling and measuring blocks of samples.
#include "audio_buffer.h"

#include <algorithm>
#include <cmath>

// Keeps one float vector per channel and mixes signals into them, adding to what is already there.
// Both mixing methods leave the placing to forEachStretch, which turns an offset, negative or not,
// into index ranges inside the buffer. Sums are not clipped, so a mix may pass 1.0 until it is
// scaled.
AudioBuffer::AudioBuffer(int channels, size_t frames)
    : data_(static_cast<size_t>(channels), std::vector<float>(frames, 0.0f)) {}

namespace {

// Calls `add(from, to, count)` for each stretch of a `length`-frame signal placed at `offset` in a
// buffer of `n` frames: with `wrap` the stretches run round the buffer's end, else they are cut.
template <class Add>
void forEachStretch(long offset, size_t length, size_t n, bool wrap, Add add) {
  const long len = static_cast<long>(n);
  if (wrap) {
    // The remainder keeps the sign of the offset, so the length is added and the remainder taken
    // again: -3 in 10 frames gives 7. The length must not be 0, which is why callers return early
    // on an empty buffer.
    size_t to = static_cast<size_t>(((offset % len) + len) % len), from = 0;
    while (from < length) {
      // With 25 samples placed at 7 in 10 frames, the stretches are 3, 10, 10 and 2, overlapping
      // one another.
      size_t count = std::min(length - from, n - to);
      add(from, to, count);
      from += count;
      to = 0;
    }
    return;
  }
  // At offset -3, 5 samples in 10 frames give first 0 and last 2, so samples 3 and 4 land on
  // frames 0 and 1.
  long first = std::max(offset, 0L), last = std::min(offset + static_cast<long>(length), len);
  if (first < last) add(static_cast<size_t>(first - offset), static_cast<size_t>(first), static_cast<size_t>(last - first));
}

}  // namespace

void AudioBuffer::addMono(const std::vector<float>& signal, long offset, double gain, double pan,
                          bool wrap) {
  if (frames() == 0) return;
  // Maps pan -1 to 1 onto 0 to a quarter turn. The squares of cosine and sine add up to 1, so
  // power stays level; the centre gives each side about 0.707.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * M_PI / 4.0;
  const double gains[2] = {channels() == 1 ? gain : gain * std::cos(angle), gain * std::sin(angle)};
  for (int c = 0; c < channels(); ++c) {
    float* out = data_[c].data();
    const float g = static_cast<float>(gains[c]);
    forEachStretch(offset, signal.size(), frames(), wrap, [&](size_t from, size_t to, size_t count) {
      for (size_t k = 0; k < count; ++k) out[to + k] += signal[from + k] * g;
    });
  }
}

void AudioBuffer::addBuffer(const AudioBuffer& other, long offset, double gain, bool wrap) {
  if (frames() == 0) return;
  for (int c = 0; c < channels(); ++c) {
    // A mono source has only channel 0, so the minimum picks it for each output channel.
    const std::vector<float>& in = other.data_[std::min(c, other.channels() - 1)];
    float* out = data_[c].data();
    const float g = static_cast<float>(gain);
    forEachStretch(offset, in.size(), frames(), wrap, [&](size_t from, size_t to, size_t count) {
      for (size_t k = 0; k < count; ++k) out[to + k] += in[from + k] * g;
    });
  }
}

void AudioBuffer::scale(double gain) {
  for (std::vector<float>& ch : data_)
    for (float& s : ch) s = static_cast<float>(s * gain);
}

double AudioBuffer::peak() const {
  double p = 0.0;
  for (const std::vector<float>& ch : data_)
    for (float s : ch) p = std::max(p, static_cast<double>(std::fabs(s)));
  return p;
}

double AudioBuffer::rms() const {
  double sum = 0.0;
  size_t count = 0;
  for (const std::vector<float>& ch : data_) {
    for (float s : ch) sum += static_cast<double>(s) * s;
    count += ch.size();
  }
  return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

double fromDecibels(double db) { return std::pow(10.0, db / 20.0); }
// The floor keeps silence finite, at -240 dB, where the logarithm of 0 would be minus infinity.
double toDecibels(double gain) { return 20.0 * std::log10(std::max(gain, 1e-12)); }
