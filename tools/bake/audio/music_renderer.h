// music_renderer.h -- plays a score into one loop of stereo sound, ready to master and encode.
#pragma once
#include "audio_buffer.h"
#include "score.h"

// The result is exactly one loop long and seamless: notes, echoes and reverb tails that run past
// its end sound again at its start, as they will when the game plays it round.
AudioBuffer renderScore(const Score& score);
