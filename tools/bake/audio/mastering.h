// mastering.h -- the last gain stage: every sound and track peaks below -1 dBFS, every track is as loud.
#pragma once
#include "audio_buffer.h"

// Brings a loop to `rmsDb` (dBFS) and holds its peaks at `ceilingDb` with a look-ahead limiter
// that treats the loop as going round, so the seam stays seamless.
void masterTrack(AudioBuffer& track, double rmsDb, double ceilingDb);

// Scales a sound so that its loudest sample sits at `peakDb` (dBFS).
void normalisePeak(AudioBuffer& sound, double peakDb);
