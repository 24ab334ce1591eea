// gamexengine_audio.cpp -- GameX's sound and music operations.
#include "engine/enginecore.h"

void GameXEngine::PlaySound(SoundX* sound, float volume, float pan, float rate) {
  // The game always plays at the recorded rate.
  if (sound) Core().audio.Play(*sound->impl(), volume, pan);
}

bool GameXEngine::IsSoundPlaying(SoundX* sound) { return sound && Core().audio.IsPlaying(*sound->impl()); }

// Volume, fade-in, tempo and pitch do not change MP3 music.
void GameXEngine::PlayMusic(MusicX* music, float volume, float fadeIn, float tempo, float pitch) {
  if (music) Core().audio.PlayMusic(*music->impl());
}

// The fade applies to MIDI music only; MP3 music stops at once.
void GameXEngine::StopMusic(MusicX* music, float fadeSeconds) {
  if (music) Core().audio.StopMusic(*music->impl());
}

void GameXEngine::PauseMusic() { Core().audio.PauseMusic(); }

void GameXEngine::ResumeMusic() { Core().audio.ResumeMusic(); }

bool GameXEngine::IsMusicPlaying(MusicX* music) { return music && Core().audio.IsMusicPlaying(*music->impl()); }
