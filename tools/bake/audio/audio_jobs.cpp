// audio_jobs.cpp -- one bake job per sound and per music track the game loads.
#include "audio_encoders.h"
#include "bake.h"
#include "draw/text_file.h"
#include "mastering.h"
#include "music_renderer.h"
#include "score.h"
#include "sound_effects.h"
#include "sound_tools.h"

namespace {

// Every track as loud as the next, so no level jumps out; peaks kept clear of the MP3 encoder's
// overshoot, which can add a decibel to what it was given. The music sits low enough that every
// sound, at the volume the game plays it, is heard over it.
constexpr double kMusicRmsDb = -25.0;
constexpr double kMusicCeilingDb = -3.0;
// How loud a sound is heard when the game plays it (short-term loudness, with its volume
// applied); a few decibels over the music's loudest moments.
constexpr double kCueDb = -17.0;
constexpr double kSoundCeilingDb = -1.5;

struct TrackJob {
  const char* path;
  const char* score;
};

// Longest loop first, so the long renders start at once and do not finish last on a busy pool.
const TrackJob kTracks[] = {
    {"music/level6.mp3", "level6.score"},      {"music/level6alternate.mp3", "level6alternate.score"},
    {"music/level1.mp3", "level1.score"},      {"music/outro.mp3", "outro.score"},
    {"music/level5.mp3", "level5.score"},      {"music/level4.mp3", "level4.score"},
    {"music/level3.mp3", "level3.score"},      {"music/intro.mp3", "intro.score"},
    {"music/level2.mp3", "level2.score"},      {"music/tutorial.mp3", "tutorial.score"},
    {"music/title.mp3", "title.score"},        {"music/levelcomplete.mp3", "levelcomplete.score"},
};

struct SoundJob {
  const char* path;
  SoundRecipe* make;
  double seconds;  // its length
  double fade;     // the last seconds faded to silence
  float volume;    // the volume the game plays it at (the plugger's shot: from close by)
  double lift;     // decibels over or under the other cues
  int channels = 1;
};

template <int kSlot>
void dong(AudioBuffer& out, double) {
  makeDong(out, kSlot);
}

const SoundJob kSounds[] = {
    {"sounds/jumpBoing.wav", makeJumpBoing, 0.42, 0.03, 1.0f, 0.0},
    {"sounds/roar.wav", makeRoar, 0.9, 0.0, 1.0f, 0.0},
    {"sounds/throw.wav", makeThrow, 0.32, 0.0, 1.0f, 0.0},
    {"sounds/landOnEnemy.wav", makeLandOnEnemy, 0.36, 0.02, 1.0f, 0.0},
    {"sounds/hurt.wav", makeHurt, 0.42, 0.02, 0.3f, -1.0},
    {"sounds/heal.wav", makeHeal, 1.0, 0.15, 0.5f, 0.0},
    {"sounds/eat.wav", makeEat, 0.56, 0.02, 1.0f, 0.0},
    {"sounds/burp.wav", makeBurp, 0.5, 0.03, 1.0f, 0.0},
    {"sounds/stun.wav", makeStun, 0.85, 0.0, 1.0f, 0.0},
    {"sounds/shot.wav", makeShot, 0.26, 0.0, 1.0f, 0.0},
    {"sounds/swinger.wav", makeSwing, 0.42, 0.05, 1.0f, 0.0},
    {"sounds/miner.wav", makeMinerStrike, 0.4, 0.0, 1.0f, 0.0},
    {"sounds/flamer.wav", makeFlamer, 0.9, 0.0, 0.5f, 0.0},
    {"sounds/shatter.wav", makeShatter, 0.85, 0.05, 1.0f, 0.0},
    {"sounds/portapotty.wav", makePortaPotty, 1.35, 0.06, 1.0f, -1.0},
    {"sounds/fed.wav", makeAllFed, 1.7, 0.3, 1.0f, 1.0},
    {"sounds/pause.wav", makePause, 0.45, 0.08, 1.0f, -2.0},
    {"sounds/cheer.wav", makeCheer, 3.5, 0.6, 0.3f, -1.0, 2},
    {"sounds/dong1.wav", dong<0>, 1.0, 0.2, 1.0f, 0.0},
    {"sounds/dong2.wav", dong<1>, 1.0, 0.2, 1.0f, 0.0},
    {"sounds/dong3.wav", dong<2>, 1.0, 0.2, 1.0f, 0.0},
    {"sounds/dong4.wav", dong<3>, 1.0, 0.2, 1.0f, 0.0},
    {"sounds/dong5.wav", dong<4>, 1.0, 0.2, 1.0f, 0.0},
    {"sounds/dong6.wav", dong<5>, 1.0, 0.2, 1.0f, 0.0},
    {"sounds/dying.wav", makeDying, 2.15, 0.05, 1.0f, 2.0},
};

std::string readScore(const BakeContext& ctx, const std::string& name) {
  return readTextFile(ctx.assetsDir + "/scores/" + name, "score scores/" + name);
}

}  // namespace

void addAudioJobs(std::vector<BakeJob>& jobs) {
  for (const TrackJob& track : kTracks) {
    jobs.push_back({track.path, [track](const BakeContext& ctx) {
                      Score score = Score::parse(readScore(ctx, track.score), std::string("scores/") + track.score);
                      AudioBuffer music = renderScore(score);
                      masterTrack(music, kMusicRmsDb, kMusicCeilingDb);
                      writeBakedFile(ctx.outDir, track.path, encodeMp3(music));
                    }});
  }
  for (const SoundJob& sound : kSounds) {
    jobs.push_back({sound.path, [sound](const BakeContext& ctx) {
                      AudioBuffer clip(sound.channels, frameAt(sound.seconds));
                      sound.make(clip, sound.seconds);
                      fadeOut(clip, sound.fade);
                      masterSound(clip, kCueDb + sound.lift - toDecibels(sound.volume), kSoundCeilingDb);
                      writeBakedFile(ctx.outDir, sound.path, encodeWav(clip));
                    }});
  }
}
