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

TEST(AudioLevels, TheFlameLastsAFlameAndFadesInAndOut) {
  // The game starts it when a flame begins and again only once it has ended: it must cover the
  // 51 steps of a flame, and both its ends must be quiet, or every restart clicks.
  Pcm flame = readSound("sounds/flamer.wav");
  ASSERT_GT(flame.rate, 0);
  EXPECT_GE(flame.seconds(), 51.0 / 60.0);
  const size_t n = flame.frames(), head = static_cast<size_t>(0.001 * flame.rate),
               tail = static_cast<size_t>(0.005 * flame.rate);
  ASSERT_GT(n, 4 * tail);
  float start = 0.0f, end = 0.0f;
  for (int c = 0; c < flame.channels; ++c) {
    for (size_t k = 0; k < head; ++k) start = std::max(start, std::fabs(flame.at(k, c)));
    for (size_t k = 0; k < tail; ++k) end = std::max(end, std::fabs(flame.at(n - 1 - k, c)));
  }
  const float loud = static_cast<float>(std::pow(10.0, peakDb(flame) / 20.0));
  EXPECT_LT(start, 0.05f * loud) << "the flame starts with a step";
  EXPECT_LT(end, 0.02f * loud) << "the flame stops with a step";
}

TEST(AudioLevels, EverySoundAsPlayedIsHeardOverTheMusic) {
  // Short-term loudness with the game's volume applied, against the loudest track's loudest 0.3 s
  // and its average: a cue must stand over the music, and none may blast far over the others.
  ASSERT_EQ(decodedMusic().size(), gameMusic().size());
  double musicRms = -200.0, musicLoudest = -200.0;
  for (const auto& [track, pcm] : decodedMusic()) {
    musicRms = std::max(musicRms, rmsDb(pcm));
    musicLoudest = std::max(musicLoudest, shortTermDb(pcm));
  }
  for (const GameSound& sound : gameSounds()) {
    SCOPED_TRACE(sound.path);
    Pcm pcm = readSound(sound.path);
    ASSERT_GT(pcm.frames(), 0u);
    const double played = shortTermDb(pcm) + 20.0 * std::log10(sound.volume);
    EXPECT_GE(played, musicRms + 4.0);
    EXPECT_GE(played, musicLoudest);
    EXPECT_LE(played, musicRms + 12.0);
  }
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
