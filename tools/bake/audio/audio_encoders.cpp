// audio_encoders.cpp -- WAV by hand, MP3 through libmp3lame.
#include "audio_encoders.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>

namespace {

// Turns an AudioBuffer into the bytes of a WAV or MP3 file in memory, and puts finished bytes on
// disk. The WAV path builds its header and samples with the small put helpers, which write the low
// byte first. The MP3 path feeds LAME in chunks, then goes back to fill in the first frame once
// the stream is complete. Failures found by the MP3 encoder and the file writer are thrown as
// runtime_error.
void put16(std::vector<uint8_t>& out, unsigned v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

void putTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

int16_t toPcm16(float x) {
  // Clamping first makes a mix above full scale flatten out; unclamped, it would not fit in 16
  // bits. The ends map to 32767 and -32767.
  double v = std::round(std::clamp(static_cast<double>(x), -1.0, 1.0) * 32767.0);
  return static_cast<int16_t>(v);
}

}  // namespace

std::vector<uint8_t> encodeWav(const AudioBuffer& sound) {
  const unsigned channels = static_cast<unsigned>(sound.channels());
  // Two bytes a sample: one second of stereo is 44100 * 2 * 2 = 176400 bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(sound.frames() * channels * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // The 44-byte header less the 8 bytes of the RIFF tag and this size.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, channels);
  put32(out, kSampleRate);
  put32(out, kSampleRate * channels * 2);
  put16(out, channels * 2);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  // Samples are interleaved, with all channels of one frame before the next frame.
  for (size_t i = 0; i < sound.frames(); ++i)
    for (unsigned c = 0; c < channels; ++c) put16(out, static_cast<uint16_t>(toPcm16(sound.channel(c)[i])));
  return out;
}

std::vector<uint8_t> encodeMp3(const AudioBuffer& stereo) {
  // Tested before the encoder exists, so there is nothing to close, and both channel pointers
  // taken below are valid.
  if (stereo.channels() != 2) throw std::runtime_error("music must be stereo");
  lame_t lame = lame_init();
  if (!lame) throw std::runtime_error("the MP3 encoder did not start");
  lame_set_in_samplerate(lame, kSampleRate);
  lame_set_out_samplerate(lame, kSampleRate);
  lame_set_num_channels(lame, 2);
  lame_set_mode(lame, JOINT_STEREO);
  lame_set_VBR(lame, vbr_off);
  lame_set_brate(lame, 160);
  lame_set_quality(lame, 3);
  // Reserves the first frame for the info tag; the copy at the end relies on that space.
  lame_set_bWriteVbrTag(lame, 1);
  // An ID3 tag at the front would move the reserved frame away from byte 0, where the final copy
  // writes.
  lame_set_write_id3tag_automatic(lame, 0);
  {
    // The encoder fills some tables of its own on first use; let one thread at a time do it.
    static std::mutex setUp;
    std::lock_guard<std::mutex> lock(setUp);
    if (lame_init_params(lame) < 0) {
      lame_close(lame);
      throw std::runtime_error("the MP3 encoder refused its settings");
    }
  }
  std::vector<uint8_t> out;
  const size_t chunk = 1152 * 32;
  // LAME's worst case is 1.25 bytes a sample plus 7200, so a chunk of 36864 samples needs 53280
  // bytes.
  std::vector<unsigned char> buffer(chunk * 5 / 4 + 7200);
  const float* left = stereo.channel(0).data();
  const float* right = stereo.channel(1).data();
  for (size_t at = 0; at < stereo.frames(); at += chunk) {
    int count = static_cast<int>(std::min(chunk, stereo.frames() - at));
    int written = lame_encode_buffer_ieee_float(lame, left + at, right + at, count, buffer.data(),
                                                static_cast<int>(buffer.size()));
    // Only a negative count is an error; 0 means LAME is still holding the input for a later
    // frame.
    if (written < 0) {
      lame_close(lame);
      throw std::runtime_error("the MP3 encoder failed");
    }
    out.insert(out.end(), buffer.begin(), buffer.begin() + written);
  }
  int written = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
  if (written > 0) out.insert(out.end(), buffer.begin(), buffer.begin() + written);
  // The encoder began the stream with an empty frame that stands for the info tag: fill it in.
  unsigned char tag[2880];
  // Asked for after the flush, when the totals are final, and before the close frees the encoder.
  // A result larger than the array means the tag did not fit, so the check below refuses it.
  size_t tagBytes = lame_get_lametag_frame(lame, tag, sizeof tag);
  lame_close(lame);
  if (tagBytes == 0 || tagBytes > sizeof tag || tagBytes > out.size())
    throw std::runtime_error("the MP3 encoder wrote no info tag");
  std::copy(tag, tag + tagBytes, out.begin());
  return out;
}

void writeBakedFile(const std::string& outDir, const std::string& path, const std::vector<uint8_t>& bytes) {
  namespace fs = std::filesystem;
  fs::path target = fs::path(outDir) / path;
  std::error_code error;
  fs::create_directories(target.parent_path(), error);  // another job may make it at the same moment
  // Tests the folder itself rather than the error code, so one made by another job counts as
  // success.
  if (!fs::is_directory(target.parent_path()))
    throw std::runtime_error("cannot make folder " + target.parent_path().string());
  fs::path temporary = target;
  temporary += ".part";
  {
    // The inner block closes the stream before the rename, so no bytes are left in its buffer.
    std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + temporary.string());
  }
  // The target name appears only at this step, so a run stopped during the write leaves a .part
  // file, not a cut-short target.
  fs::rename(temporary, target, error);
  if (error) throw std::runtime_error("cannot write " + target.string() + ": " + error.message());
}
