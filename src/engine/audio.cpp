// audio.cpp -- SDL2_mixer voices and music, with the step clock that stands in for a device.
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace {

// A failed mixer open also shuts the audio subsystem down again, so the caller can retry from
// scratch with another driver.
bool OpenMixer() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  return true;
}

// A WAV's length from its header and data, independent of any device.
int WavLengthSteps(const std::string& path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return -1;
  SDL_FreeWAV(buffer);
  // Bytes for one sample on every channel: 16-bit stereo gives 16 / 8 * 2 = 4. The check below
  // keeps a zero from reaching the divisions.
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0) return -1;
  const double frames = static_cast<double>(length / frameBytes);
  // Rounded up, so a started step counts whole: at 44100 Hz, 22050 frames give 30 steps and 22051
  // give 31.
  return static_cast<int>(std::ceil(frames * 60.0 / spec.freq));
}

}  // namespace

void Audio::Open(bool withDevice, bool virtualTime) {
  Close();
  virtualTime_ = virtualTime;
  if (!withDevice) return;
  if (!OpenMixer()) {
    GameX.Report("no audio device (%s): sound and music are silent", SDL_GetError());
    // The hint steers only the second attempt; it is reset straight after, so a later Open tries
    // the real driver first again.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool dummy = OpenMixer();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!dummy) return;
  }
  deviceOpen_ = true;
  const char* driver = SDL_GetCurrentAudioDriver();
  driver_ = driver ? driver : "";
  Mix_Init(MIX_INIT_MP3);
}

void Audio::Close() {
  if (deviceOpen_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    // FreeSound empties the sound's slot but never shrinks the vector, so this loop stays valid.
    // The chunks go before the mixer closes.
    for (SoundX::Impl* sound : sounds_) {
      if (sound) FreeSound(*sound);
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  deviceOpen_ = false;
  driver_.clear();
  channels_ = 0;
  steps_ = 0;
  sounds_.clear();
  started_.clear();
  current_ = nullptr;
  state_ = MusicState::Stopped;
}

// Each successful load takes a fresh channel, even for a sound loaded before; the old slot stays
// null and its number is not reused until Close.
bool Audio::LoadSound(SoundX::Impl& sound) {
  FreeSound(sound);
  sound.startedAt = -1;
  if (sound.path.empty()) return false;
  const int steps = WavLengthSteps(sound.path);
  if (steps < 0) {
    GameX.Report("cannot read sound \"%s\": %s", sound.name.c_str(), SDL_GetError());
    return false;
  }
  sound.lengthSteps = steps;
  // The channel number is also the index in sounds_, so the counter and the push must stay
  // together; Forget relies on it.
  sound.channel = channels_++;
  sounds_.push_back(&sound);
  if (deviceOpen_) {
    Mix_AllocateChannels(channels_);
    sound.chunk = Mix_LoadWAV(sound.path.c_str());
    // Still a success: the length is known, so IsPlaying can answer from the step clock although
    // nothing is heard.
    if (!sound.chunk) GameX.Report("cannot load sound \"%s\": %s", sound.name.c_str(), Mix_GetError());
  }
  return true;
}

void Audio::FreeSound(SoundX::Impl& sound) {
  // Must come first: it finds the slot by the channel number reset below, and halts the channel
  // before its chunk is freed.
  Forget(sound);
  if (sound.chunk) Mix_FreeChunk(sound.chunk);
  sound.chunk = nullptr;
  sound.channel = -1;
  sound.lengthSteps = 0;
}

bool Audio::LoadMusic(MusicX::Impl& music) {
  FreeMusic(music);
  if (music.path.empty()) return false;
  // Without a device no track is opened, yet PlayMusic and the state calls still work on the
  // handle.
  if (!deviceOpen_) return true;
  music.music = Mix_LoadMUS(music.path.c_str());
  if (!music.music) {
    GameX.Report("cannot load music \"%s\": %s", music.name.c_str(), Mix_GetError());
    return false;
  }
  return true;
}

void Audio::FreeMusic(MusicX::Impl& music) {
  Forget(music);
  if (music.music) Mix_FreeMusic(music.music);
  music.music = nullptr;
}

void Audio::Play(SoundX::Impl& sound, float volume, float pan) {
  if (sound.channel < 0) return;
  // Noted before the device check, so silent runs record the same starts.
  sound.startedAt = steps_;
  started_.push_back(sound.name);
  if (!deviceOpen_ || !sound.chunk) return;
  const float v = std::clamp(volume, 0.0f, 1.0f);
  Mix_Volume(sound.channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
  const float p = std::clamp(pan, -1.0f, 1.0f);
  // Panning only lowers the far side: pan 0 gives 255 and 255, pan 0.5 gives 128 left and 255
  // right.
  const int left = static_cast<int>(std::lround(255 * std::min(1.0f, 1.0f - p)));
  const int right = static_cast<int>(std::lround(255 * std::min(1.0f, 1.0f + p)));
  Mix_SetPanning(sound.channel, static_cast<Uint8>(left), static_cast<Uint8>(right));
  // On its own channel, so a replay cuts the sound off and starts it again.
  Mix_PlayChannel(sound.channel, sound.chunk, 0);
}

bool Audio::IsPlaying(const SoundX::Impl& sound) const {
  if (sound.channel < 0) return false;
  if (!virtualTime_ && deviceOpen_ && sound.chunk) return Mix_Playing(sound.channel) != 0;
  // A sound of 30 steps started at step 100 plays through step 129 and is over at 130.
  return sound.startedAt >= 0 && steps_ - sound.startedAt < sound.lengthSteps;
}

void Audio::PlayMusic(MusicX::Impl& music) {
  if (deviceOpen_) Mix_HaltMusic();
  current_ = &music;
  state_ = MusicState::Playing;
  if (deviceOpen_ && music.music) {
    Mix_PlayMusic(music.music, -1);
    // The mixer's pause flag outlives a halt; a new track must not start paused.
    Mix_ResumeMusic();
  }
}

void Audio::StopMusic(MusicX::Impl& music) {
  // Stopping a track that is not current must leave the current one running.
  if (current_ != &music) return;
  if (deviceOpen_) {
    Mix_HaltMusic();
    Mix_ResumeMusic();
  }
  current_ = nullptr;
  state_ = MusicState::Stopped;
}

void Audio::PauseMusic() {
  if (state_ != MusicState::Playing) return;
  state_ = MusicState::Paused;
  if (deviceOpen_) Mix_PauseMusic();
}

void Audio::ResumeMusic() {
  if (state_ != MusicState::Paused) return;
  state_ = MusicState::Playing;
  if (deviceOpen_) Mix_ResumeMusic();
}

bool Audio::IsMusicPlaying(const MusicX::Impl& music) const {
  // The mixer is not asked: a track loops until stopped, so the recorded state is enough.
  return current_ == &music && state_ == MusicState::Playing;
}

std::vector<std::string> Audio::PlayingSounds() const {
  std::vector<std::string> names;
  for (const SoundX::Impl* sound : sounds_) {
    if (sound && IsPlaying(*sound)) names.push_back(sound->name);
  }
  return names;
}

void Audio::Forget(const SoundX::Impl& sound) {
  // The slot must still hold this very sound: after Close a handle may keep an old number that is
  // now out of range or another sound's.
  if (sound.channel >= 0 && sound.channel < static_cast<int>(sounds_.size()) &&
      sounds_[sound.channel] == &sound) {
    if (deviceOpen_) Mix_HaltChannel(sound.channel);
    sounds_[sound.channel] = nullptr;
  }
}

void Audio::Forget(const MusicX::Impl& music) {
  // Stopping first clears current_, so it is not left pointing at a handle about to be freed.
  if (current_ == &music) StopMusic(*current_);
}
