// audio_test.cpp -- sounds and music on the step clock, and a run with no audio device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/enginecore.h"
#include "support/enginefixture.h"

namespace {

class Sounds : public EngineTest {
 protected:
  // Steps of the clock, as the loop's steps advance it.
  static void Steps(int n) {
    for (int i = 0; i < n; ++i) GameX.Core().audio.AdvanceStep();
  }
};

TEST_F(Sounds, PlaysForItsLengthInSteps) {
  // 0.5 s at 22050 Hz: 30 steps; 1 frame over 0.25 s rounds up to 16 steps.
  const struct { const char* name; int frames, rate, steps; } cases[] = {
      {"half.wav", 11025, 22050, 30}, {"quarter.wav", 11026, 44100, 16}, {"empty.wav", 0, 44100, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(testsupport::WriteWav(UserFile(c.name), c.frames, c.rate));
    SoundX sound;
    ASSERT_TRUE(sound.Load(c.name));
    EXPECT_FALSE(GameX.IsSoundPlaying(&sound));
    GameX.PlaySound(&sound, 1, 0, 1);
    if (c.steps > 0) {
      EXPECT_TRUE(GameX.IsSoundPlaying(&sound));
      Steps(c.steps - 1);
      EXPECT_TRUE(GameX.IsSoundPlaying(&sound));
    }
    Steps(1);
    EXPECT_FALSE(GameX.IsSoundPlaying(&sound));
  }
}

TEST_F(Sounds, ReplayRestartsTheVoice) {
  ASSERT_TRUE(testsupport::WriteWav(UserFile("ding.wav"), 4410, 44100));  // 6 steps
  SoundX sound;
  sound.Load("Ding.WAV");
  GameX.PlaySound(&sound, 0.3f, 0, 1);
  Steps(4);
  GameX.PlaySound(&sound, 1.5f, 0, 1);  // restart, volume clamped
  Steps(5);
  EXPECT_TRUE(GameX.IsSoundPlaying(&sound));
  Steps(1);
  EXPECT_FALSE(GameX.IsSoundPlaying(&sound));
  EXPECT_EQ(GameX.Core().audio.StartedSounds(), (std::vector<std::string>{"Ding.WAV", "Ding.WAV"}));
}

TEST_F(Sounds, MissingSoundIsReportedAndNeverPlays) {
  SoundX sound;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(sound.Load("sounds/none.wav"));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("sounds/none.wav"), std::string::npos);
  GameX.PlaySound(&sound, 1, 0, 1);
  EXPECT_FALSE(GameX.IsSoundPlaying(&sound));
  EXPECT_FALSE(GameX.IsSoundPlaying(nullptr));
}

TEST_F(Sounds, MusicIsOneCurrentTrackWithItsOwnState) {
  MusicX a, b;
  a.Load("music/a.mp3");
  b.Load("music/b.mp3");
  GameX.PlayMusic(&a, 1, 1, 1, 1);
  EXPECT_TRUE(GameX.IsMusicPlaying(&a));
  GameX.PlayMusic(&b, 1, 1, 1, 1);
  EXPECT_FALSE(GameX.IsMusicPlaying(&a));
  EXPECT_TRUE(GameX.IsMusicPlaying(&b));
  GameX.PauseMusic();
  EXPECT_FALSE(GameX.IsMusicPlaying(&b));
  GameX.ResumeMusic();
  EXPECT_TRUE(GameX.IsMusicPlaying(&b));
  GameX.StopMusic(&a, 2);  // not the current one: no effect
  EXPECT_TRUE(GameX.IsMusicPlaying(&b));
  GameX.PauseMusic();
  GameX.StopMusic(&b, 2);
  GameX.ResumeMusic();  // a stopped track stays stopped
  EXPECT_FALSE(GameX.IsMusicPlaying(&b));
  GameX.PauseMusic();
  GameX.PlayMusic(&a, 1, 1, 1, 1);  // a new track never starts paused
  EXPECT_TRUE(GameX.IsMusicPlaying(&a));
  nlohmann::json state;
  gamex::HostDumpState(state);
  EXPECT_EQ(state["engine"]["music"], "music/a.mp3");
  EXPECT_EQ(state["engine"]["musicPlaying"], true);
}

// Starts the engine with the mixer open and SDL_AUDIODRIVER as given (nullptr: unset), then puts
// the environment back; `err` gets what the start wrote on stderr.
bool StartWithAudio(const char* driver, std::string& err) {
  const char* saved = std::getenv("SDL_AUDIODRIVER");
  const std::string keep = saved ? saved : "";
  if (driver) {
    ::setenv("SDL_AUDIODRIVER", driver, 1);
  } else {
    ::unsetenv("SDL_AUDIODRIVER");
  }
  gamex::HostOptions options;
  options.openAudio = true;
  ::testing::internal::CaptureStderr();
  const bool started = gamex::HostStart(options);
  err = ::testing::internal::GetCapturedStderr();
  if (saved) {
    ::setenv("SDL_AUDIODRIVER", keep.c_str(), 1);
  } else {
    ::unsetenv("SDL_AUDIODRIVER");
  }
  return started;
}

// Whatever this machine has, a headless run opens SDL's dummy drivers unless the environment names
// others.
TEST(HeadlessAudio, UsesTheDummyDriverByDefault) {
  std::string err;
  ASSERT_TRUE(StartWithAudio(nullptr, err));
  EXPECT_EQ(err.find("no audio device"), std::string::npos) << err;
  EXPECT_TRUE(GameX.Core().audio.DeviceOpen());
  EXPECT_EQ(GameX.Core().audio.Driver(), "dummy");
  gamex::HostStop();
}

TEST(NoAudioDevice, FallsBackToSilenceAndEverythingRuns) {
  std::string err;
  ASSERT_TRUE(StartWithAudio("no-such-driver", err));
  EXPECT_NE(err.find("no audio device"), std::string::npos) << err;
  const Audio& audio = GameX.Core().audio;
  if (audio.DeviceOpen()) {
    EXPECT_EQ(audio.Driver(), "dummy");
  }
  ASSERT_TRUE(testsupport::WriteWav(GameX.UserPath("beep.wav"), 44100, 44100));
  SoundX sound;
  EXPECT_TRUE(sound.Load("beep.wav"));
  GameX.PlaySound(&sound, 1, 0, 1);
  EXPECT_TRUE(GameX.IsSoundPlaying(&sound));
  MusicX music;
  music.Load("music/none.mp3");
  GameX.PlayMusic(&music, 1, 1, 1, 1);
  GameX.StopMusic(&music, 2);
  EXPECT_FALSE(GameX.IsMusicPlaying(&music));
  gamex::HostStop();
}

}  // namespace
