// audio_buffer.h -- a block of samples, mono or stereo, that the synthesiser mixes into.
#pragma once
#include <cstddef>
#include <vector>

constexpr int kSampleRate = 44100;

class AudioBuffer {
 public:
  AudioBuffer(int channels, size_t frames);

  int channels() const { return static_cast<int>(data_.size()); }
  size_t frames() const { return data_.empty() ? 0 : data_[0].size(); }
  std::vector<float>& channel(int c) { return data_[c]; }
  const std::vector<float>& channel(int c) const { return data_[c]; }

  // Adds a mono signal at `offset`, panned by constant power (pan -1 left .. 1 right); a mono
  // buffer takes it unpanned. With `wrap`, what runs past the end comes in again at the start,
  // which is how a loop keeps the tails of its last notes.
  void addMono(const std::vector<float>& signal, long offset, double gain, double pan, bool wrap);
  // Adds a buffer with as many channels, or a mono one into every channel.
  void addBuffer(const AudioBuffer& other, long offset, double gain, bool wrap);

  void scale(double gain);
  double peak() const;
  double rms() const;
  // Seconds of sound.
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }

 private:
  std::vector<std::vector<float>> data_;
};

// Linear gain of a level in decibels, and back.
double fromDecibels(double db);
double toDecibels(double gain);
