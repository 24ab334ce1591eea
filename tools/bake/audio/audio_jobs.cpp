// audio_jobs.cpp -- one bake job per sound and per music track the game loads.
#include "audio_encoders.h"
#include "bake.h"
#include "draw/text_file.h"
#include "mastering.h"
#include "music_renderer.h"
#include "score.h"
#include "sound_effects.h"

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
  AudioBuffer (*make)();
  float volume;   // the volume the game plays it at (the plugger's shot: from close by)
  double lift;    // decibels over or under the other cues
};

const SoundJob kSounds[] = {
    {"sounds/jumpBoing.wav", makeJumpBoing, 1.0f, 0.0},
    {"sounds/roar.wav", makeRoar, 1.0f, 0.0},
    {"sounds/throw.wav", makeThrow, 1.0f, 0.0},
    {"sounds/landOnEnemy.wav", makeLandOnEnemy, 1.0f, 0.0},
    {"sounds/hurt.wav", makeHurt, 0.3f, -1.0},
    {"sounds/heal.wav", makeHeal, 0.5f, 0.0},
    {"sounds/eat.wav", makeEat, 1.0f, 0.0},
    {"sounds/burp.wav", makeBurp, 1.0f, 0.0},
    {"sounds/stun.wav", makeStun, 1.0f, 0.0},
    {"sounds/shot.wav", makeShot, 1.0f, 0.0},
    {"sounds/swinger.wav", makeSwing, 1.0f, 0.0},
    {"sounds/miner.wav", makeMinerStrike, 1.0f, 0.0},
    {"sounds/flamer.wav", makeFlamer, 0.5f, 0.0},
    {"sounds/shatter.wav", makeShatter, 1.0f, 0.0},
    {"sounds/portapotty.wav", makePortaPotty, 1.0f, -1.0},
    {"sounds/fed.wav", makeAllFed, 1.0f, 1.0},
    {"sounds/pause.wav", makePause, 1.0f, -2.0},
    {"sounds/cheer.wav", makeCheer, 0.3f, -1.0},
    {"sounds/dong1.wav", [] { return makeDong(0); }, 1.0f, 0.0},
    {"sounds/dong2.wav", [] { return makeDong(1); }, 1.0f, 0.0},
    {"sounds/dong3.wav", [] { return makeDong(2); }, 1.0f, 0.0},
    {"sounds/dong4.wav", [] { return makeDong(3); }, 1.0f, 0.0},
    {"sounds/dong5.wav", [] { return makeDong(4); }, 1.0f, 0.0},
    {"sounds/dong6.wav", [] { return makeDong(5); }, 1.0f, 0.0},
    {"sounds/dying.wav", makeDying, 1.0f, 2.0},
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
                      AudioBuffer clip = sound.make();
                      masterSound(clip, kCueDb + sound.lift - toDecibels(sound.volume), kSoundCeilingDb);
                      writeBakedFile(ctx.outDir, sound.path, encodeWav(clip));
                    }});
  }
}
