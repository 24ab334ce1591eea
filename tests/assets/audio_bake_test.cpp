// audio_bake_test.cpp -- the audio bake is repeatable to the byte and reports broken scores clearly.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "audio_support.h"

namespace fs = std::filesystem;

namespace {

// Runs the baker as a separate process and judges it by its exit status, its error text and the
// files it leaves. bakeAudio collects the error stream through a log file and returns it with the
// status in a BakeRun, while scratch gives a test its own empty directory to bake into. One test
// bakes the source tree's assets a second time and compares each file with the build's copy; the
// other feeds in broken scores and expects a message and no track.
struct BakeRun {
  int status;
  std::string errors;
};

// Runs the baker on the audio alone.
BakeRun bakeAudio(const fs::path& assets, const fs::path& out, const std::string& only, int jobs) {
  // The shell opens the log before the baker starts, so the parent of `out` must already exist,
  // though `out` itself need not.
  fs::path log = out.string() + ".log";
  // `only` goes in unquoted, so one string can carry several options.
  std::string command = std::string(FROSTMAW_BAKE_EXE) + " --assets '" + assets.string() + "' --out '" + out.string() +
                        "' --jobs " + std::to_string(jobs) + " " + only + " 2> '" + log.string() + "'";
  int status = std::system(command.c_str());
  std::ifstream in(log);
  std::stringstream text;
  text << in.rdbuf();
  return {status, text.str()};
}

// The process number keeps test processes running at once apart; the removal clears what an
// earlier process with the same number may have left.
fs::path scratch(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("frostmaw-audio-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

}  // namespace

TEST(AudioBake, BakingAgainGivesTheSameBytes) {
  // The build baked every file with all cores; bake them again on a few threads, in another order
  // of completion, and compare.
  fs::path out = scratch("again");
  BakeRun run = bakeAudio(fs::path(FROSTMAW_SOURCE_DIR) / "assets", out / "data", "--only sounds/ --only music/", 3);
  ASSERT_EQ(run.status, 0) << run.errors;
  std::vector<std::string> files;
  for (const GameSound& sound : gameSounds()) files.push_back(sound.path);
  files.insert(files.end(), gameMusic().begin(), gameMusic().end());
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    // An unreadable file comes back empty, and two empty ones would compare equal, so emptiness is
    // ruled out first.
    std::vector<uint8_t> first = readBytes(dataPath(file)), second = readBytes((out / "data" / file).string());
    ASSERT_FALSE(first.empty());
    EXPECT_TRUE(first == second);
  }
  fs::remove_all(out);
}

TEST(AudioBake, ABrokenScoreIsReportedWithItsLineAndNothingIsWritten) {
  struct Case {
    const char* score;
    const char* message;
  };
  // Each message starts with the line number and is joined to the score's path: the first case
  // must yield "scores/title.score:5: 'h4' is neither". The texts may stop short, since they are
  // searched for as substrings.
  const Case cases[] = {
      {"tempo 120\nbars 1\ninstrument a lead\npart a x end\npattern x h4 end\n", ":5: 'h4' is neither"},
      {"tempo 120\nbars 2\ninstrument a lead\npattern x c4:4 end\npart a x end\n", ":5: part 'a' fills 4"},
      {"tempo 120\nbars 1\ninstrument a flute\n", ":3: unknown instrument kind 'flute'"},
      {"tempo 120\nbars 1\ninstrument a bell wobble 3\n", ":3: instrument kind 'bell' has no parameter 'wobble'"},
      {"tempo 120\nbars 1\ninstrument a lead\npart a y end\n", ":4: unknown pattern 'y'"},
      {"tempo 120\nbars 1\ninstrument d drums\npattern x c4:4 end\npart d x end\n", ":5: pattern 'x' does not suit drums"},
      {"tempo 120\nbars 1\ninstrument a lead\npattern x c4:3 | c4:1 end\npart a x end\n", ":4: bar line at beat"},
      {"tempo 120\nbars 1\ninstrument a lead\npattern x c4:4\n", ":4: 'x' has no 'end'"},
      {"bars 1\ninstrument a lead\npattern x c4:0 end\npart a x end\n", ":3: length in 'c4:0'"},
      {"bars 1\ninstrument a lead\npattern x c9:4 end\npart a x+12 end\n", ":4: 'x+12' moves a note out"},
      {"tempo 60\nbars 1000\ninstrument a lead\n", ":1: the loop is longer than 600 seconds"},
  };
  // A copy of the real assets, so every other family of files still finds what it reads.
  fs::path dir = scratch("broken");
  fs::copy(fs::path(FROSTMAW_SOURCE_DIR) / "assets", dir / "assets", fs::copy_options::recursive);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    // The temporary stream closes at the end of this statement, so the whole score is on disk
    // before the baker reads it.
    std::ofstream(dir / "assets" / "scores" / "title.score", std::ios::trunc) << c.score;
    BakeRun run = bakeAudio(dir / "assets", dir / "data", "--only music/title.mp3", 1);
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.errors.find(std::string("scores/title.score") + c.message), std::string::npos) << run.errors;
    // The cases share one data directory, so a track written by one would fail the later ones too.
    EXPECT_FALSE(fs::exists(dir / "data" / "music" / "title.mp3"));
  }
  fs::remove_all(dir);
}
