// mastering.h -- the last gain stage: every sound and track peaks below -1 dBFS, every track is as
// loud as the next, and every sound is heard as loud over them as the game plays it.
#pragma once
#include "audio_buffer.h"

// Brings a loop to `rmsDb` (dBFS) and holds its peaks at `ceilingDb` with a look-ahead limiter
// that treats the loop as going round, so the seam stays seamless.
void masterTrack(AudioBuffer& track, double rmsDb, double ceilingDb);

// How loud a sound is heard: the RMS of its loudest stretch of kShortTermSeconds (all of it when
// shorter), so a short blip and a long one that sound as loud measure alike.
constexpr double kShortTermSeconds = 0.3;
double shortTermLoudness(const AudioBuffer& sound);

// Brings a one-shot sound's short-term loudness to `loudnessDb` (dBFS) and holds its peaks at
// `ceilingDb` with the same limiter, without wrapping its end into its start.
void masterSound(AudioBuffer& sound, double loudnessDb, double ceilingDb);
