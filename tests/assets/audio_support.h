// audio_support.h -- what the audio tests share: the files the game loads, and readers for them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Every sound file the game loads, with how long it may last for the way the game replays it, and
// the volume the game plays it at.
struct GameSound {
  const char* path;
  double minSeconds, maxSeconds;
  float volume = 1.0f;
};
const std::vector<GameSound>& gameSounds();
// Every music track the game loads.
const std::vector<std::string>& gameMusic();

// Decoded samples, interleaved, -1..1.
struct Pcm {
  int channels = 0;
  long rate = 0;
  std::vector<float> samples;
  size_t frames() const { return channels ? samples.size() / channels : 0; }
  double seconds() const { return rate ? static_cast<double>(frames()) / rate : 0.0; }
  float at(size_t frame, int channel) const { return samples[(frame % frames()) * channels + channel]; }
};

std::string dataPath(const std::string& relative);
std::vector<uint8_t> readBytes(const std::string& file);

// Reads a 16-bit PCM WAV. On a malformed file, returns false and says why in `problem`.
bool readWav(const std::vector<uint8_t>& bytes, Pcm* pcm, std::string* problem);
// Decodes an MP3 with libmpg123 as the game's mixer does (gapless, so the encoder's delay and
// padding are cut). Returns false and says why on failure.
bool decodeMp3(const std::string& file, Pcm* pcm, std::string* problem);

double peakDb(const Pcm& pcm);
double rmsDb(const Pcm& pcm);
// How loud a sound is heard: the RMS of its loudest 0.3 s (all of it when shorter), in dBFS.
double shortTermDb(const Pcm& pcm);
