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
