// audio_levels_test.cpp -- loudness and loops: peaks, matched track levels, seamless loop points.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "audio_support.h"

namespace {

const std::map<std::string, Pcm>& decodedMusic() {
  static const std::map<std::string, Pcm> music = [] {
    std::map<std::string, Pcm> out;
    for (const std::string& track : gameMusic()) {
      Pcm pcm;
      std::string problem;
      if (decodeMp3(dataPath(track), &pcm, &problem)) out[track] = pcm;
    }
    return out;
  }();
  return music;
}

Pcm readSound(const std::string& path) {
  Pcm pcm;
  std::string problem;
  readWav(readBytes(dataPath(path)), &pcm, &problem);
  return pcm;
}

// Where a loop comes round, the jump from its last frame to its first must look like any other
// step nearby (no click), and neither side may be digital silence (no gap).
void expectSeamless(const Pcm& pcm) {
  ASSERT_GT(pcm.frames(), 8192u);
  const size_t n = pcm.frames(), near = 2048;
  for (int c = 0; c < pcm.channels; ++c) {
    SCOPED_TRACE("channel " + std::to_string(c));
    // The second difference shows a step in the wave, or in its slope, whatever the level.
    auto bend = [&](size_t i) { return std::fabs(pcm.at(i + 1, c) - 2.0f * pcm.at(i, c) + pcm.at(i + n - 1, c)); };
    float nearby = 0.0f;
    for (size_t k = 2; k < near; ++k) nearby = std::max({nearby, bend(k), bend(n - k)});
    EXPECT_LE(std::max(bend(0), bend(n - 1)), nearby * 1.5f + 1e-4f);
    double start = 0.0, end = 0.0;
    for (size_t k = 0; k < 441; ++k) {
      start += std::fabs(pcm.at(k, c));
      end += std::fabs(pcm.at(n - 1 - k, c));
    }
    EXPECT_GT(start / 441, 1e-4) << "the loop opens on silence";
    EXPECT_GT(end / 441, 1e-4) << "the loop closes on silence";
  }
}

}  // namespace

TEST(AudioLevels, EverySoundPeaksAtOrBelowMinusOneDecibel) {
  for (const GameSound& sound : gameSounds()) {
    SCOPED_TRACE(sound.path);
    Pcm pcm = readSound(sound.path);
    ASSERT_GT(pcm.frames(), 0u);
    EXPECT_LE(peakDb(pcm), -1.0);
  }
}

TEST(AudioLevels, EveryTrackPeaksAtOrBelowMinusOneDecibelAndTheyAreEquallyLoud) {
  ASSERT_EQ(decodedMusic().size(), gameMusic().size());
  double quietest = 0.0, loudest = -200.0;
  for (const auto& [track, pcm] : decodedMusic()) {
    SCOPED_TRACE(track);
    EXPECT_LE(peakDb(pcm), -1.0);
    double rms = rmsDb(pcm);
    EXPECT_GT(rms, -30.0);
    quietest = std::min(quietest, rms);
    loudest = std::max(loudest, rms);
  }
  EXPECT_LE(loudest - quietest, 3.0);
}

TEST(AudioLevels, EveryTrackLoopsWithoutAClickOrAGap) {
  ASSERT_EQ(decodedMusic().size(), gameMusic().size());
  for (const auto& [track, pcm] : decodedMusic()) {
    SCOPED_TRACE(track);
    expectSeamless(pcm);
  }
}

TEST(AudioLevels, TheFlameLoopsWithoutAClick) {
  // The flamer's burst is restarted whenever it ends, for as long as it flames.
  expectSeamless(readSound("sounds/flamer.wav"));
}

TEST(AudioLevels, TheSeamCheckCatchesAClickAndAGap) {
  // A loop cut anywhere else than its end, and the same loop with the encoder's delay left in.
  const Pcm& loop = decodedMusic().begin()->second;
  Pcm cut = loop;
  cut.samples.resize(cut.samples.size() - 2 * 1337);
  Pcm delayed = loop;
  delayed.samples.insert(delayed.samples.begin(), 2 * 1105, 0.0f);
  for (const Pcm* bad : {&cut, &delayed}) {
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter reporter(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      expectSeamless(*bad);
    }
    EXPECT_GT(failures.size(), 0);
  }
}
