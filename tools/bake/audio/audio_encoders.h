// audio_encoders.h -- the two file formats the game plays: 16-bit PCM WAV and MP3.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "audio_buffer.h"

// A RIFF WAVE file, 16-bit PCM at 44.1 kHz, as many channels as the buffer.
std::vector<uint8_t> encodeWav(const AudioBuffer& sound);

// A constant-bitrate stereo MP3 with no ID3 tag. Its first frame is the encoder's info tag, which
// records the encoder's delay and padding so that a gapless decoder gives back exactly the frames
// it was given: a loop then goes round without a gap. Nothing in it depends on the time or the
// machine, so every bake writes the same bytes.
std::vector<uint8_t> encodeMp3(const AudioBuffer& stereo);

// Writes `bytes` to `outDir`/`path` through a temporary file, making the folders it needs, so an
// interrupted bake never leaves half a file behind.
void writeBakedFile(const std::string& outDir, const std::string& path, const std::vector<uint8_t>& bytes);
