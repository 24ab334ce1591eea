// sprite.h -- helpers the world objects share for their pictures and sounds; empty handles are safe.
#pragma once

#include "engine/gamex.h"

// Tests and the editor may build objects before any picture is loaded: an empty handle measures 0.
inline int imageWidth(ImageX* image) { return image ? image->GetWidth() : 0; }
inline int imageHeight(ImageX* image) { return image ? image->GetHeight() : 0; }

// Centred, unsmoothed, and mirrored when asked: the flags of every facing sprite.
inline int spriteFlags(bool mirrored) {
  return DrawCentered | DrawNoSmoothing | (mirrored ? DrawMirrored : 0);
}

inline void playSound(SoundX* sound, float volume) {
  if (sound) GameX.PlaySound(sound, volume, 0.0f, 1.0f);
}
inline bool soundPlaying(SoundX* sound) { return sound && GameX.IsSoundPlaying(sound); }

inline ImageX* loadImage(const char* file, int keepAlpha) {
  ImageX* image = new ImageX();
  image->Load(file, keepAlpha);
  return image;
}
inline SoundX* loadSound(const char* file) {
  SoundX* sound = new SoundX();
  sound->Load(file);
  return sound;
}
inline void freeImage(ImageX*& image) {
  if (!image) return;
  image->Destroy();
  delete image;
  image = nullptr;
}
inline void freeSound(SoundX*& sound) {
  if (!sound) return;
  sound->Destroy();
  delete sound;
  sound = nullptr;
}
