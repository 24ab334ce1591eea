// audio_support.cpp -- the catalogue of the game's audio files and small WAV and MP3 readers.
#include "audio_support.h"

#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>

// Lists the sounds and tracks the audio tests walk through, turns their files into float samples
// and measures how loud they are. The catalogue's paths are relative, and dataPath completes them;
// readWav parses bytes that readBytes has fetched, while decodeMp3 opens its file by name. Both
// fill a Pcm with interleaved samples where 1.0 is full scale, and the three measuring functions
// turn that into decibels below full scale, with a floor of -180 for silence.
const std::vector<GameSound>& gameSounds() {
  // Bounds from how each is played: the roar repeats every 61 steps while held, the flamer and the
  // porta-potty are restarted whenever they end, the bells ring again every time they end during
  // the tally (about a second each), the cheer likewise (a few seconds); the flamer's lasts one
  // flame (51 steps). Volumes as the game plays them; the plugger's shot from close by.
  static const std::vector<GameSound> sounds = {
      {"sounds/jumpBoing.wav", 0.15, 0.6},  {"sounds/roar.wav", 0.6, 1.0},
      {"sounds/throw.wav", 0.1, 0.5},       {"sounds/landOnEnemy.wav", 0.1, 0.6},
      {"sounds/hurt.wav", 0.15, 0.8, 0.3f},       {"sounds/heal.wav", 0.3, 1.5, 0.5f},
      {"sounds/eat.wav", 0.2, 1.0},         {"sounds/burp.wav", 0.2, 1.0},
      {"sounds/stun.wav", 0.2, 1.5},        {"sounds/shot.wav", 0.05, 0.5},
      {"sounds/swinger.wav", 0.15, 0.8},    {"sounds/miner.wav", 0.1, 0.8},
      {"sounds/flamer.wav", 0.85, 1.2, 0.5f},      {"sounds/shatter.wav", 0.3, 1.5},
      {"sounds/portapotty.wav", 0.5, 1.6},  {"sounds/fed.wav", 0.5, 2.5},
      {"sounds/pause.wav", 0.1, 0.8},       {"sounds/cheer.wav", 3.0, 4.0, 0.3f},
      {"sounds/dong1.wav", 0.8, 1.25},      {"sounds/dong2.wav", 0.8, 1.25},
      {"sounds/dong3.wav", 0.8, 1.25},      {"sounds/dong4.wav", 0.8, 1.25},
      {"sounds/dong5.wav", 0.8, 1.25},      {"sounds/dong6.wav", 0.8, 1.25},
      {"sounds/dying.wav", 0.8, 3.0},
  };
  return sounds;
}

// Keep the paths distinct: the level tests decode into a map keyed by path and compare its size
// with this list's.
const std::vector<std::string>& gameMusic() {
  static const std::vector<std::string> music = {
      "music/title.mp3",  "music/levelcomplete.mp3", "music/intro.mp3",  "music/outro.mp3",
      "music/level1.mp3", "music/level2.mp3",        "music/level3.mp3", "music/level4.mp3",
      "music/level5.mp3", "music/level6.mp3",        "music/tutorial.mp3", "music/level6alternate.mp3",
  };
  return music;
}

std::string dataPath(const std::string& relative) { return std::string(FROSTMAW_TEST_DATA_DIR) + "/" + relative; }

// A missing file gives an empty vector and no error, so callers must test for that.
std::vector<uint8_t> readBytes(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace {

// The caller checks the bounds. The top byte is widened first because shifting a value of 128 or
// more by 24 would overflow an int. Bytes 44 AC 00 00 (hex) give 44100.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
unsigned le16(const std::vector<uint8_t>& b, size_t at) { return b[at] | (b[at + 1] << 8); }
bool tagAt(const std::vector<uint8_t>& b, size_t at, const char* tag) {
  return at + 4 <= b.size() && std::equal(tag, tag + 4, b.begin() + static_cast<long>(at));
}

}  // namespace

bool readWav(const std::vector<uint8_t>& bytes, Pcm* pcm, std::string* problem) {
  if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) {
    *problem = "not a RIFF WAVE file";
    return false;
  }
  // The RIFF size leaves out the tag and the size field itself, eight bytes together.
  if (le32(bytes, 4) != bytes.size() - 8) {
    *problem = "RIFF size does not match the file";
    return false;
  }
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    uint32_t size = le32(bytes, at + 4);
    size_t body = at + 8;
    // Checked before any chunk is interpreted, so the reads below need only compare against the
    // chunk's own size.
    if (body + size > bytes.size()) {
      *problem = "a chunk runs past the end of the file";
      return false;
    }
    if (tagAt(bytes, at, "fmt ")) {
      // The size test comes first, as the last field read here ends at byte 16 of the chunk.
      // Format 1 is plain PCM.
      if (size < 16 || le16(bytes, body) != 1 || le16(bytes, body + 14) != 16) {
        *problem = "not 16-bit PCM";
        return false;
      }
      pcm->channels = static_cast<int>(le16(bytes, body + 2));
      pcm->rate = le32(bytes, body + 4);
      // For 16-bit stereo at 44100 the byte rate must be 176400 and the block size 4.
      if (le32(bytes, body + 8) != pcm->rate * pcm->channels * 2 || le16(bytes, body + 12) != pcm->channels * 2u) {
        *problem = "byte rate or block size inconsistent with the format";
        return false;
      }
      haveFormat = true;
    } else if (tagAt(bytes, at, "data")) {
      // The format has to come before the data, and the channel count is tested before it is used
      // as a divisor.
      if (!haveFormat || pcm->channels < 1 || size % (2u * pcm->channels)) {
        *problem = "data chunk without a format, or not whole frames";
        return false;
      }
      // The cast to int16_t brings back the sign, so samples run from -1.0 to just under 1.0.
      // Chunks after the data are not looked at.
      pcm->samples.resize(size / 2);
      for (size_t i = 0; i < pcm->samples.size(); ++i)
        pcm->samples[i] = static_cast<int16_t>(le16(bytes, body + 2 * i)) / 32768.0f;
      return true;
    }
    // Chunks are padded to an even length that the size field leaves out: a size of 5 advances by
    // 6.
    at = body + size + (size & 1);
  }
  *problem = "no data chunk";
  return false;
}

// Samples are appended, so pass an empty Pcm. A stream that ends normally without a single sample
// returns false and leaves `problem` untouched.
bool decodeMp3(const std::string& file, Pcm* pcm, std::string* problem) {
  static std::once_flag once;
  std::call_once(once, [] { mpg123_init(); });
  int error = MPG123_OK;
  mpg123_handle* handle = mpg123_new(nullptr, &error);
  if (!handle) {
    *problem = "no decoder";
    return false;
  }
  mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
  // Clearing the accepted formats first leaves 32-bit float as the only output encoding, which the
  // cast in the read loop relies on.
  mpg123_format_none(handle);
  mpg123_format(handle, 44100, MPG123_MONO | MPG123_STEREO, MPG123_ENC_FLOAT_32);
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_open(handle, file.c_str()) != MPG123_OK ||
      mpg123_getformat(handle, &rate, &channels, &encoding) != MPG123_OK) {
    *problem = std::string("cannot open at 44.1 kHz: ") + mpg123_strerror(handle);
    mpg123_delete(handle);
    return false;
  }
  pcm->rate = rate;
  pcm->channels = channels;
  std::vector<unsigned char> chunk(1 << 16);
  int result;
  do {
    // `done` counts bytes, and the call that reports the end may still deliver some, so they are
    // stored before the result is tested.
    size_t done = 0;
    result = mpg123_read(handle, chunk.data(), chunk.size(), &done);
    const float* f = reinterpret_cast<const float*>(chunk.data());
    pcm->samples.insert(pcm->samples.end(), f, f + done / sizeof(float));
  } while (result == MPG123_OK || result == MPG123_NEW_FORMAT);
  bool ok = result == MPG123_DONE;
  // The error text is fetched from the handle, so this must come before the handle is deleted.
  if (!ok) *problem = std::string("decoding stopped: ") + mpg123_strerror(handle);
  mpg123_close(handle);
  mpg123_delete(handle);
  return ok && !pcm->samples.empty();
}

// A peak of 0.5 gives about -6 dB.
double peakDb(const Pcm& pcm) {
  float peak = 0.0f;
  for (float s : pcm.samples) peak = std::max(peak, std::fabs(s));
  return 20.0 * std::log10(std::max(peak, 1e-9f));
}

// Averages the squares over all channels together; the factor is 10 because the value is already a
// power. The inner maximum avoids dividing by zero when there are no samples.
double rmsDb(const Pcm& pcm) {
  double sum = 0.0;
  for (float s : pcm.samples) sum += static_cast<double>(s) * s;
  return 10.0 * std::log10(std::max(sum / std::max<size_t>(pcm.samples.size(), 1), 1e-18));
}

double shortTermDb(const Pcm& pcm) {
  const size_t n = pcm.frames();
  if (n == 0) return -180.0;
  // At 44100 the window is 13230 frames; a shorter sound is averaged over its whole length
  // instead.
  const size_t window = std::min(n, static_cast<size_t>(0.3 * pcm.rate));
  double sum = 0.0, loudest = 0.0;
  auto power = [&](size_t i) {
    double p = 0.0;
    for (int c = 0; c < pcm.channels; ++c) p += static_cast<double>(pcm.at(i, c)) * pcm.at(i, c);
    return p;
  };
  for (size_t i = 0; i < n; ++i) {
    sum += power(i);
    // Dropping the frame that has just left keeps `sum` over the last `window` frames. With a
    // window of 3, frame 3 enters as frame 0 goes, and the first full sum is taken at frame 2.
    if (i >= window) sum -= power(i - window);
    if (i + 1 >= window) loudest = std::max(loudest, sum);
  }
  // Dividing by frames and channels gives a mean per sample, on the same scale as rmsDb.
  return 10.0 * std::log10(std::max(loudest / (static_cast<double>(window) * pcm.channels), 1e-18));
}
