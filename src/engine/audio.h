// audio.h -- sound voices and the one current music: SDL2_mixer when a device is open, and in
// every case a clock counted in steps that says what plays, so headless runs repeat exactly.
#pragma once

#include <string>
#include <vector>

#include "engine/gamex.h"

struct Mix_Chunk;
struct _Mix_Music;

template <>
struct AudioHandleX<SoundX>::Impl {
  std::string name;  // as the game asked for it
  std::string path;  // resolved, "" when missing
  Mix_Chunk* chunk = nullptr;
  int channel = -1;
  int lengthSteps = 0;   // the sound's length at 60 steps per second of audio
  long startedAt = -1;   // the step clock when it last started, -1 never
};

template <>
struct AudioHandleX<MusicX>::Impl {
  std::string name;
  std::string path;
  _Mix_Music* music = nullptr;
};

class Audio {
 public:
  enum class MusicState { Stopped, Playing, Paused };

  // Opens the mixer. A missing device falls back to SDL's dummy driver, and if even that fails
  // everything still runs, silently. `virtualTime` makes the step clock decide what is playing.
  void Open(bool withDevice, bool virtualTime);
  void Close();
  bool DeviceOpen() const { return deviceOpen_; }
  const std::string& Driver() const { return driver_; }

  bool LoadSound(SoundX::Impl& sound);  // path set; reads length and, with a device, the samples
  void FreeSound(SoundX::Impl& sound);
  bool LoadMusic(MusicX::Impl& music);
  void FreeMusic(MusicX::Impl& music);

  void Play(SoundX::Impl& sound, float volume, float pan);
  bool IsPlaying(const SoundX::Impl& sound) const;

  void PlayMusic(MusicX::Impl& music);
  void StopMusic(MusicX::Impl& music);
  void PauseMusic();
  void ResumeMusic();
  bool IsMusicPlaying(const MusicX::Impl& music) const;
  const MusicX::Impl* CurrentMusic() const { return current_; }
  MusicState State() const { return state_; }

  // The step clock: one tick per GameRun.
  void AdvanceStep() { ++steps_; }
  // For the runner's dump: what plays now, and what started since the last call of ClearStarted.
  std::vector<std::string> PlayingSounds() const;
  const std::vector<std::string>& StartedSounds() const { return started_; }
  void ClearStarted() { started_.clear(); }

  // Forgets a handle that is being deleted.
  void Forget(const SoundX::Impl& sound);
  void Forget(const MusicX::Impl& music);

 private:
  bool deviceOpen_ = false;
  bool virtualTime_ = true;
  std::string driver_;
  int channels_ = 0;
  long steps_ = 0;
  std::vector<SoundX::Impl*> sounds_;  // loaded, by channel
  std::vector<std::string> started_;
  MusicX::Impl* current_ = nullptr;
  MusicState state_ = MusicState::Stopped;
};
