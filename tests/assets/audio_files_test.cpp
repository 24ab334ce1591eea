// audio_files_test.cpp -- every sound and track the game loads is baked, well-formed and decodes.
#include <gtest/gtest.h>

#include <memory>

#include "audio_support.h"
#include "engine/gamexhost.h"

TEST(AudioFiles, EverySoundIsA16BitWavOfAFittingLength) {
  for (const GameSound& sound : gameSounds()) {
    SCOPED_TRACE(sound.path);
    std::vector<uint8_t> bytes = readBytes(dataPath(sound.path));
    ASSERT_FALSE(bytes.empty()) << "missing from the data directory";
    Pcm pcm;
    std::string problem;
    ASSERT_TRUE(readWav(bytes, &pcm, &problem)) << problem;
    EXPECT_EQ(pcm.rate, 44100);
    EXPECT_TRUE(pcm.channels == 1 || pcm.channels == 2);
    EXPECT_GE(pcm.seconds(), sound.minSeconds);
    EXPECT_LE(pcm.seconds(), sound.maxSeconds);
    EXPECT_GT(peakDb(pcm), -12.0) << "too quiet to hear";
  }
}

TEST(AudioFiles, EveryTrackIsAnUntaggedStereoMp3OfHalfAMinuteToAMinuteAndAHalf) {
  for (const std::string& track : gameMusic()) {
    SCOPED_TRACE(track);
    std::vector<uint8_t> bytes = readBytes(dataPath(track));
    ASSERT_GT(bytes.size(), 4u) << "missing from the data directory";
    // No ID3 tag: the stream opens on a frame header, and that frame is the encoder's info tag,
    // which carries the delay and padding a gapless decoder cuts.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1] & 0xE0, 0xE0);
    std::string head(bytes.begin(), bytes.begin() + std::min<size_t>(bytes.size(), 64));
    EXPECT_TRUE(head.find("Info") != std::string::npos || head.find("Xing") != std::string::npos);
    Pcm pcm;
    std::string problem;
    ASSERT_TRUE(decodeMp3(dataPath(track), &pcm, &problem)) << problem;
    EXPECT_EQ(pcm.rate, 44100);
    EXPECT_EQ(pcm.channels, 2);
    EXPECT_GE(pcm.seconds(), 30.0);
    EXPECT_LE(pcm.seconds(), 90.0);
  }
}

TEST(AudioFiles, TheWavReaderRejectsBrokenFiles) {
  // The checks above are only as good as the reader: it must refuse what a player's mixer would.
  std::vector<uint8_t> good = readBytes(dataPath("sounds/pause.wav"));
  ASSERT_GT(good.size(), 44u);
  struct Case {
    const char* what;
    size_t at;
    uint8_t flip;  // bits to flip at that byte
  };
  const Case cases[] = {
      {"not RIFF", 0, 0x01},       {"RIFF size wrong", 7, 0x01},      {"float, not PCM", 20, 0x02},
      {"8-bit samples", 34, 0x18}, {"data past the end", 43, 0x40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bad = good;
    bad[c.at] ^= c.flip;
    Pcm pcm;
    std::string problem;
    EXPECT_FALSE(readWav(bad, &pcm, &problem));
    EXPECT_FALSE(problem.empty());
  }
}

TEST(AudioFiles, TheEngineLoadsEverySoundAndTrackByTheNameTheGameUses) {
  // Through the mixer, as a real run opens it; the names with the capitals the game writes.
  gamex::HostOptions options;
  options.openAudio = true;
  ASSERT_TRUE(gamex::HostStart(options));
  ::testing::internal::CaptureStderr();
  std::vector<std::unique_ptr<SoundX>> sounds;
  for (const GameSound& sound : gameSounds()) {
    sounds.push_back(std::make_unique<SoundX>());
    EXPECT_TRUE(sounds.back()->Load(sound.path)) << sound.path;
  }
  std::vector<std::unique_ptr<MusicX>> music;
  for (const std::string& track : gameMusic()) {
    std::string asWritten = "Music/" + track.substr(track.find('/') + 1);
    music.push_back(std::make_unique<MusicX>());
    EXPECT_TRUE(music.back()->Load(asWritten.c_str())) << asWritten;
  }
  std::string reports = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(reports, "");
  sounds.clear();
  music.clear();
  gamex::HostStop();
}
