// runner_test.cpp -- the headless runner: command line, script language, state paths, exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/commandline.h"
#include "engine/gamex.h"
#include "engine/scriptrunner.h"
#include "engine/statequery.h"

namespace fs = std::filesystem;

namespace {

TEST(StateQuery, PathsAndComparisons) {
  const nlohmann::json state = nlohmann::json::parse(R"({
    "engine": {"runCounter": 600, "music": null, "soundsPlaying": ["sounds/roar.wav", "sounds/fed.wav"]},
    "level": {"time": 1.23456, "complete": false, "babies": [{"x": 10.5}, {"x": -3}], "name": "tutorial.xml"}
  })");
  const struct { const char* path; const char* op; const char* value; bool holds; } cases[] = {
      {"engine.runCounter", "==", "600", true},
      {"engine.runCounter", "!=", "600", false},
      {"engine.runCounter", "<", "601", true},
      {"engine.runCounter", "<=", "600", true},
      {"engine.runCounter", ">", "600", false},
      {"engine.runCounter", ">=", "599.5", true},
      {"level.time", "==", "1.2346", true},  // within 1e-4
      {"level.time", "==", "1.2348", false},
      {"engine.music", "==", "null", true},
      {"engine.music", "!=", "null", false},
      {"level.complete", "==", "false", true},
      {"level.complete", "==", "0", false},  // a boolean is no number
      {"level.babies.length", "==", "2", true},
      {"level.babies.1.x", "==", "-3", true},
      {"level.babies.0.x", ">", "10", true},
      {"engine.soundsPlaying", "contains", "sounds/fed.wav", true},
      {"engine.soundsPlaying", "contains", "sounds/fed", false},  // arrays match whole elements
      {"level.name", "contains", "torial", true},
      {"level.name", "==", "tutorial.xml", true},
      {"level.name", "<", "5", false},  // order needs numbers
  };
  for (const auto& c : cases) {
    nlohmann::json actual;
    ASSERT_TRUE(statequery::Find(state, c.path, actual)) << c.path;
    EXPECT_EQ(statequery::Holds(actual, c.op, c.value), c.holds) << c.path << " " << c.op << " " << c.value;
  }
  nlohmann::json ignored;
  for (const char* missing : {"level.babies.2.x", "level.nothing", "engine.runCounter.x", "level.babies.x", ""}) {
    EXPECT_FALSE(statequery::Find(state, missing, ignored)) << missing;
  }
}

TEST(ScriptParse, RejectsBadLinesNamingThem) {
  const struct { const char* text; const char* where; } cases[] = {
      {"step 2\nstpe 3\n", "script:2: unknown command"},
      {"hold NOKEY 3\n", "script:1:"},
      {"press LEFT+BOGUS\n", "script:1:"},
      {"steps-per-pass 13\n", "script:1:"},
      {"steps-per-pass 0\n", "script:1:"},
      {"\n\nstep -1\n", "script:3:"},
      {"expect a.b ~= 3\n", "script:1:"},
      {"expect a.b ==\n", "script:1:"},
      {"click middle\n", "script:1:"},
      {"caps maybe\n", "script:1:"},
      {"mouse 10\n", "script:1:"},
      {"quit now\n", "script:1:"},
  };
  for (const auto& c : cases) {
    ScriptRunner runner;
    std::string error;
    EXPECT_FALSE(runner.Parse(c.text, error)) << c.text;
    EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
  }
}

TEST(ScriptParse, AcceptsTheWholeLanguage) {
  ScriptRunner runner;
  std::string error;
  EXPECT_TRUE(runner.Parse(
      "# a comment\n\n  step\nstep 5   # trailing comment\nhold RIGHT+SPACE 10\npress RETURN\n"
      "down LSHIFT\nup LSHIFT\nmouse 400 300\nclick left\nclick right\ncaps on\ncaps off\n"
      "steps-per-pass 12\nshot a.png\ndump a.json\nexpect level == null\nexpect x contains y\n"
      "copy levelone.xml newlevel.xml\nwrite save.xml <Save level=\"3\" />\\n<x/>\nquit\n",
      error))
      << error;
}

TEST(CommandLineParse, OptionsAndErrors) {
  const struct { std::vector<const char*> args; bool ok; } cases[] = {
      {{"frostmaw"}, true},
      {{"frostmaw", "--window"}, true},
      {{"frostmaw", "--headless", "--script", "a.script", "--data", "d", "--user-dir", "u"}, true},
      {{"frostmaw", "--headless", "--script=a.script"}, true},
      {{"frostmaw", "--help"}, true},
      {{"frostmaw", "--version"}, true},
      {{"frostmaw", "--fullscreen"}, false},
      {{"frostmaw", "window"}, false},
      {{"frostmaw", "--headless"}, false},
      {{"frostmaw", "--script", "a.script"}, false},
      {{"frostmaw", "--headless", "--script"}, false},
      {{"frostmaw", "--window=1"}, false},
  };
  for (const auto& c : cases) {
    std::vector<char*> argv;
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    const CommandLine cl = CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(cl.error.empty(), c.ok) << c.args.back() << ": " << cl.error;
  }
}

// The program itself, in process.
class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("frostmaw-runner-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "user");
  }
  void TearDown() override { fs::remove_all(dir); }
  int Main(std::vector<std::string> args) {
    args.insert(args.begin(), "frostmaw");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = GameXMain(static_cast<int>(argv.size()), argv.data());
    out = ::testing::internal::GetCapturedStdout();
    err = ::testing::internal::GetCapturedStderr();
    return status;
  }
  int Script(const std::string& text) {
    script = (dir / "test.script").string();
    std::ofstream(script) << text;
    return Main({"--headless", "--script", script, "--user-dir", (dir / "user").string()});
  }
  fs::path dir;
  std::string script, out, err;
};

TEST_F(Runner, UnknownOptionPrintsUsageAndExitsTwo) {
  EXPECT_EQ(Main({"--frobnicate"}), 2);
  EXPECT_NE(err.find("--frobnicate"), std::string::npos);
  EXPECT_NE(err.find("Usage: frostmaw"), std::string::npos);
}

TEST_F(Runner, HelpAndVersion) {
  EXPECT_EQ(Main({"--help"}), 0);
  EXPECT_NE(out.find("--headless --script FILE"), std::string::npos);
  EXPECT_NE(out.find("Data directory: "), std::string::npos);
  EXPECT_NE(out.find("User directory"), std::string::npos);
  EXPECT_EQ(Main({"--version"}), 0);
  EXPECT_EQ(out.rfind("frostmaw ", 0), 0u);
}

TEST_F(Runner, FailingExpectExitsOneNamingTheLine) {
  EXPECT_EQ(Script("step 3\n\nexpect engine.runCounter == 4\nstep\n"), 1);
  EXPECT_NE(err.find(script + ":3: expect engine.runCounter == 4: got 3"), std::string::npos) << err;
  EXPECT_EQ(Script("expect engine.nothing == 1\n"), 1);
  EXPECT_NE(err.find(":1: expect engine.nothing == 1: got"), std::string::npos) << err;
}

TEST_F(Runner, UnreadableOrBadScriptExitsTwo) {
  EXPECT_EQ(Main({"--headless", "--script", (dir / "none.script").string()}), 2);
  EXPECT_NE(err.find("none.script"), std::string::npos);
  EXPECT_EQ(Script("step\nfly away\n"), 2);
  EXPECT_NE(err.find(":2:"), std::string::npos) << err;
}

TEST_F(Runner, WriteCopyAndDumpFiles) {
  const std::string dump = (dir / "state.json").string();
  EXPECT_EQ(Script("write notes/a.txt one two\\nthree\ncopy notes/A.TXT b.txt\nstep 2\ndump " + dump + "\n"
                   "expect engine.runCounter == 2\nquit\nexpect engine.runCounter == 99\n"),
            0)
      << err;
  std::ifstream copied(dir / "user/b.txt");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(copied)), {}), "one two\nthree");
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in);
  EXPECT_EQ(state["engine"]["runCounter"], 2);
  EXPECT_TRUE(state.contains("game"));
  EXPECT_EQ(Script("copy no/such.file x\n"), 1);
  EXPECT_NE(err.find(":1: copy"), std::string::npos);
}

TEST_F(Runner, StepsPerPassAndKeys) {
  EXPECT_EQ(Script("steps-per-pass 12\nstep 2\nexpect engine.runCounter == 24\nsteps-per-pass 1\nhold LEFT 3\n"
                   "expect engine.runCounter == 27\npress RETURN\nexpect engine.runCounter == 28\n"),
            0)
      << err;
}

// Two processes, as the game object starts from zero only once per process.
TEST_F(Runner, SameScriptGivesTheSameBytes) {
  script = (dir / "same.script").string();
  std::ofstream(script) << "step 30\nhold RETURN 5\nstep 20\nshot a.png\ndump a.json\n";
  auto run = [&](const char* sub) {
    fs::create_directories(dir / sub);
    const std::string command = "cd '" + (dir / sub).string() + "' && '" FROSTMAW_EXE "' --headless --script '" +
                                script + "' --user-dir '" + (dir / sub / "user").string() + "'";
    return std::system(command.c_str());
  };
  auto slurp = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  ASSERT_EQ(run("one"), 0);
  ASSERT_EQ(run("two"), 0);
  const std::string png = slurp(dir / "one/a.png");
  EXPECT_GT(png.size(), 100u);
  EXPECT_EQ(png, slurp(dir / "two/a.png"));
  EXPECT_EQ(slurp(dir / "one/a.json"), slurp(dir / "two/a.json"));
}

}  // namespace
