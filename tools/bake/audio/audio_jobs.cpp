// audio_jobs.cpp -- one bake job per sound and per music track the game loads.
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "audio_encoders.h"
#include "bake.h"
#include "mastering.h"
#include "music_renderer.h"
#include "score.h"
#include "sound_effects.h"

namespace {

// Every track as loud as the next, so no level jumps out; peaks kept clear of the MP3 encoder's
// overshoot, which can add a decibel to what it was given.
constexpr double kMusicRmsDb = -18.0;
constexpr double kMusicCeilingDb = -3.0;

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
  double peakDb;  // how loud it peaks; the game scales some of them further when it plays them
};

const SoundJob kSounds[] = {
    {"sounds/jumpBoing.wav", makeJumpBoing, -3.0},
    {"sounds/roar.wav", makeRoar, -1.5},
    {"sounds/throw.wav", makeThrow, -3.0},
    {"sounds/landOnEnemy.wav", makeLandOnEnemy, -2.0},
    {"sounds/hurt.wav", makeHurt, -1.5},
    {"sounds/heal.wav", makeHeal, -3.0},
    {"sounds/eat.wav", makeEat, -2.0},
    {"sounds/burp.wav", makeBurp, -2.0},
    {"sounds/stun.wav", makeStun, -4.0},
    {"sounds/shot.wav", makeShot, -3.0},
    {"sounds/swinger.wav", makeSwing, -3.0},
    {"sounds/miner.wav", makeMinerStrike, -3.0},
    {"sounds/flamer.wav", makeFlamer, -2.0},
    {"sounds/shatter.wav", makeShatter, -2.0},
    {"sounds/portapotty.wav", makePortaPotty, -3.0},
    {"sounds/fed.wav", makeAllFed, -2.0},
    {"sounds/pause.wav", makePause, -4.0},
    {"sounds/cheer.wav", makeCheer, -1.5},
    {"sounds/dong1.wav", [] { return makeDong(0); }, -3.0},
    {"sounds/dong2.wav", [] { return makeDong(1); }, -3.0},
    {"sounds/dong3.wav", [] { return makeDong(2); }, -3.0},
    {"sounds/dong4.wav", [] { return makeDong(3); }, -3.0},
    {"sounds/dong5.wav", [] { return makeDong(4); }, -3.0},
    {"sounds/dong6.wav", [] { return makeDong(5); }, -3.0},
    {"sounds/dying.wav", makeDying, -2.0},
};

std::string readScore(const BakeContext& ctx, const std::string& name) {
  std::ifstream file(ctx.assetsDir + "/scores/" + name, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read score scores/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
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
                      normalisePeak(clip, sound.peakDb);
                      writeBakedFile(ctx.outDir, sound.path, encodeWav(clip));
                    }});
  }
}
