// sharedruns_test.cpp -- the real program, several copies at once on one user directory, and
// with a user directory that cannot be made.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "temp_dir.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The program under test: the build's, or another given in FROSTMAW_TEST_EXE.
std::string program() {
  const char* other = std::getenv("FROSTMAW_TEST_EXE");
  return other && *other ? other : FROSTMAW_EXE;
}

// Starts the program headless with these arguments; extra environment entries ("NAME=value")
// replace those of the same name. Its stderr goes to `errFile`.
pid_t start(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const fs::path& errFile) {
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const std::string& mine : env) {
      if (entry.compare(0, mine.find('=') + 1, mine, 0, mine.find('=') + 1) == 0) replaced = true;
    }
    if (!replaced) environment.push_back(entry);
  }
  environment.insert(environment.end(), env.begin(), env.end());
  std::vector<std::string> argv = {program(), "--headless", "--data", FROSTMAW_TEST_DATA_DIR};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<char*> argp, envp;
  for (std::string& a : argv) argp.push_back(a.data());
  argp.push_back(nullptr);
  for (std::string& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

int waitFor(pid_t pid) {
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Enters stage `stage` from the title and presses T every 20 steps: the first T, at 0.8 s, is
// the stage's best time (0); each later one comes at a longer time and betters nothing.
std::string stageScript(int stage, int presses) {
  std::string s = "step\npress RIGHT\npress RETURN\nstep 41\nexpect game.state == 4\n";
  for (int row = 0; row < (stage - 1) / 2; ++row) s += "press DOWN\nstep\n";
  if ((stage - 1) % 2 == 1) s += "press RIGHT\nstep\n";
  s += "press RETURN\nexpect game.levelIndex == " + std::to_string(stage) + "\nstep 48\n";
  for (int i = 0; i < presses; ++i) s += "press T\nstep 19\n";
  return s;
}

std::string startingSave() {
  std::string text = "<Save level=\"6\" />\n";
  for (int l = 1; l <= 6; ++l) {
    text += "<LevelTime level=\"" + std::to_string(l) + "\" time=\"9999\" />\n";
  }
  return text;
}

// Six runs in six stages save on one user directory at the same moments, round after round:
// every stage's first, best time and the highest stage must be in "save.xml" at the end, with
// no damaged copy, no stray temporary file and nothing said on stderr.
TEST(SharedRuns, RunsSavingTogetherLoseNothing) {
  const int runs = 6, rounds = 5, presses = 6;
  TempDir scripts;
  ASSERT_FALSE(scripts.path().empty());
  for (int stage = 1; stage <= runs; ++stage) {
    writeFile(scripts.path() / ("stage" + std::to_string(stage) + ".script"),
              stageScript(stage, presses));
  }
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempDir user;
    writeFile(user.path() / "save.xml", startingSave());
    std::vector<pid_t> pids;
    for (int stage = 1; stage <= runs; ++stage) {
      const std::string name = "stage" + std::to_string(stage);
      pids.push_back(start({"--script", (scripts.path() / (name + ".script")).string(),
                            "--user-dir", user.path().string()},
                           {}, scripts.path() / (name + ".err")));
    }
    for (int stage = 1; stage <= runs; ++stage) {
      const fs::path err = scripts.path() / ("stage" + std::to_string(stage) + ".err");
      EXPECT_EQ(waitFor(pids[stage - 1]), 0) << "stage " << stage << ": " << readFile(err);
      EXPECT_EQ(readFile(err), "") << "stage " << stage;
    }
    TiXmlDocument doc;
    doc.Parse(readFile(user.path() / "save.xml").c_str());
    ASSERT_FALSE(doc.Error()) << readFile(user.path() / "save.xml");
    TiXmlElement* save = doc.FirstChildElement("Save");
    ASSERT_NE(save, nullptr);
    EXPECT_STREQ(save->Attribute("level"), "6");
    int position = 0;
    for (TiXmlElement* e = doc.FirstChildElement("LevelTime"); e;
         e = e->NextSiblingElement("LevelTime"), ++position) {
      EXPECT_STREQ(e->Attribute("time"), "0") << "stage " << position + 1;
    }
    EXPECT_EQ(position, 6);
    for (const auto& entry : fs::directory_iterator(user.path())) {
      const std::string name = entry.path().filename().string();
      EXPECT_TRUE(name == "save.xml" || name == "save.xml.lock") << name;
    }
    if (HasFailure()) break;
  }
}

// The starting save's best times, as the runner's write command takes them.
std::string sixTimesInOneLine() {
  std::string text;
  for (int l = 1; l <= 6; ++l) {
    text += "\\n<LevelTime level=\"" + std::to_string(l) + "\" time=\"9999\" />";
  }
  return text;
}

// A user directory that cannot be made is said once at start, naming it and why; the run keeps
// its files in a temporary directory of its own, gone at exit.
TEST(SharedRuns, AnUnusableUserDirectoryIsSaidOnceAndItsStandInRemoved) {
  TempDir root;
  ASSERT_FALSE(root.path().empty());
  writeFile(root.path() / "afile", "not a directory");
  const fs::path tmp = root.path() / "tmp";
  fs::create_directory(tmp);
  writeFile(root.path() / "save.script",
            "write save.xml " + std::string("<Save level=\"6\" />") + sixTimesInOneLine() +
                "\nstep\npress RIGHT\npress RETURN\nstep 41\nexpect game.savedLevel == 6\n");
  const std::string script = (root.path() / "save.script").string();
  const std::string blocked = (root.path() / "afile" / "frostmaw").string();
  struct Case { const char* name; std::vector<std::string> args; std::vector<std::string> env; };
  const Case cases[] = {
      // The default directory, under XDG_DATA_HOME.
      {"default", {"--script", script},
       {"XDG_DATA_HOME=" + (root.path() / "afile").string(), "HOME=" + root.path().string(),
        "TMPDIR=" + tmp.string()}},
      {"given", {"--script", script, "--user-dir", blocked + "/"}, {"TMPDIR=" + tmp.string()}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path err = root.path() / "err.txt";
    EXPECT_EQ(waitFor(start(c.args, c.env, err)), 0) << readFile(err);
    const std::string said = readFile(err);
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("progress will not be kept"), std::string::npos) << said;
    EXPECT_NE(said.find("\"" + blocked + "/\""), std::string::npos) << said;
    EXPECT_NE(said.find("Not a directory"), std::string::npos) << said;
    EXPECT_TRUE(fs::is_empty(tmp)) << "a temporary directory was left in " << tmp;
  }
}

}  // namespace
