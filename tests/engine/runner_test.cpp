// runner_test.cpp -- the headless runner: command line, script language, state paths, exit codes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "engine/commandline.h"
#include "engine/gamexhost.h"
#include "engine/scriptrunner.h"
#include "engine/statequery.h"

namespace fs = std::filesystem;

namespace {

// Tests the headless runner from its parts up to the whole program: state lookup, script parsing
// and command-line parsing come first, then complete runs judged by exit status, output and files.
// The parser tests feed tables of cases straight to the functions. The Runner tests call GameXMain
// in process with a small fixture game and a directory made afresh for each test, except that the
// last two start the real executable through the shell. Across these runs, status 0 is success, 1
// is a script that failed while running, and 2 is a command line or script refused before it runs.
TEST(StateQuery, PathsAndComparisons) {
  const nlohmann::json state = nlohmann::json::parse(R"({
    "engine": {"runCounter": 600, "music": null, "soundsPlaying": ["sounds/roar.wav", "sounds/fed.wav"]},
    "level": {"time": 1.23456, "complete": false, "babies": [{"x": 10.5}, {"x": -3}], "name": "tutorial.xml"}
  })");
  // The last field is the result the comparison should give, so a false row is a valid question
  // with a negative answer, not an error. For the tolerance, 1.23456 differs from 1.2346 by
  // 0.00004, which passes, and from 1.2348 by 0.00024, which does not.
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
    // An assertion and not an expectation, because a path that is not found leaves nothing
    // meaningful to compare.
    ASSERT_TRUE(statequery::Find(state, c.path, actual)) << c.path;
    EXPECT_EQ(statequery::Holds(actual, c.op, c.value), c.holds) << c.path << " " << c.op << " " << c.value;
  }
  nlohmann::json ignored;
  // These fail in different ways: index 2 is one past the two babies, "nothing" is an absent key,
  // runCounter.x steps into a number, and babies.x uses a name where an array needs an index or
  // length.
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
      {"step 1000000000\n", "script:1: expected `step [N] (N from 0 to 100000000)`"},
      {"expect a.b ~= 3\n", "script:1:"},
      {"expect a.b ==\n", "script:1:"},
      {"click middle\n", "script:1:"},
      {"caps maybe\n", "script:1:"},
      {"mouse 10\n", "script:1:"},
      {"quit now\n", "script:1:"},
      {"press A+\n", "script:1:"},
      {"down A++B\n", "script:1:"},
      // Nothing is written, nor copied from, outside the data and user directories.
      {"write ../outside.txt x\n", "script:1: write"},
      {"write /tmp/outside.txt x\n", "script:1: write"},
      {"write notes/ x\n", "script:1: write"},
      {"write a\\..\\..\\b.txt x\n", "script:1: write"},
      {"copy /etc/hostname h.txt\n", "script:1: copy"},
      {"copy save.xml ../save.xml\n", "script:1: copy"},
      {"copy levels/../save.xml s.xml\n", "script:1: copy"},
  };
  for (const auto& c : cases) {
    // A new runner for each case, so nothing parsed from an earlier text can affect the next.
    ScriptRunner runner;
    std::string error;
    EXPECT_FALSE(runner.Parse(c.text, error)) << c.text;
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the expected text.
    EXPECT_EQ(error.rfind(c.where, 0), 0u) << error;
  }
}

// Parsing alone is tested: no command runs, so the files named here need not exist. The value 12
// for steps-per-pass is accepted where the test above has 13 refused, which pins the upper limit.
TEST(ScriptParse, AcceptsTheWholeLanguage) {
  ScriptRunner runner;
  std::string error;
  EXPECT_TRUE(runner.Parse(
      "# a comment\n\n  step\nstep 5   # trailing comment\nstep 2#comment\nhold RIGHT+SPACE 10\npress RETURN\n"
      "down LSHIFT\nup LSHIFT\nmouse 400 300\nclick left\nclick right\ncaps on\ncaps off\n"
      "steps-per-pass 12\nshot a.png\ndump a.json\nexpect level == null\nexpect x contains y\n"
      "copy levelone.xml newlevel.xml\nwrite save.xml <Save level=\"3\" />\\n<x/>\nquit\n",
      error))
      << error;
}

// Builds an argv from literals. The cast only satisfies the signature, so Parse must not write
// through the pointers. No null pointer follows the last argument, so Parse has to stop at argc,
// and the pointer array is gone once this returns, so the result must not refer to it.
CommandLine parsed(const std::vector<const char*>& args) {
  std::vector<char*> argv;
  for (const char* a : args) argv.push_back(const_cast<char*>(a));
  return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLineParse, OptionsAndErrors) {
  // --headless and --script are accepted only together, and a value may follow as the next
  // argument or after an equals sign. A bare word such as "window" is refused even though it
  // spells an option without its dashes.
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
    const CommandLine cl = parsed(c.args);
    EXPECT_EQ(cl.error.empty(), c.ok) << c.args.back() << ": " << cl.error;
  }
}

// Each option lands in its own field, and only the options that take a value accept one.
TEST(CommandLineParse, EachOptionSetsItsField) {
  // Fields an option does not touch are listed as well, so a value landing in the wrong field
  // fails the row. The last row sets both directories without --headless and mixes the two ways of
  // giving a value.
  const struct {
    std::vector<const char*> args;
    bool help, version, window, headless;
    const char *script, *dataDir, *userDir;
  } cases[] = {
      {{"frostmaw", "-h"}, true, false, false, false, "", "", ""},
      {{"frostmaw", "--help"}, true, false, false, false, "", "", ""},
      {{"frostmaw", "--version"}, false, true, false, false, "", "", ""},
      {{"frostmaw", "--window", "--data=d"}, false, false, true, false, "", "d", ""},
      {{"frostmaw", "--headless", "--script", "s", "--user-dir", "u"}, false, false, false, true, "s", "", "u"},
      {{"frostmaw", "--user-dir=u", "--data", "d"}, false, false, false, false, "", "d", "u"},
  };
  for (const auto& c : cases) {
    const CommandLine cl = parsed(c.args);
    const std::string line = c.args[1];
    EXPECT_EQ(cl.error, "") << line;
    EXPECT_EQ(cl.help, c.help) << line;
    EXPECT_EQ(cl.version, c.version) << line;
    EXPECT_EQ(cl.window, c.window) << line;
    EXPECT_EQ(cl.headless, c.headless) << line;
    EXPECT_EQ(cl.script, c.script) << line;
    EXPECT_EQ(cl.dataDir, c.dataDir) << line;
    EXPECT_EQ(cl.userDir, c.userDir) << line;
  }
  for (const char* flagWithValue : {"--help=1", "--version=1", "--headless=1", "-h=1"}) {
    EXPECT_NE(parsed({"frostmaw", flagWithValue}).error, "") << flagWithValue;
  }
}

// Counts and list indices in scripts are plain digits, never so many that they overflow an int.
TEST(StateQuery, DigitsOnly) {
  const struct { const char* word; bool ok; int value; } cases[] = {
      {"0", true, 0},          {"7", true, 7},       {"123456789", true, 123456789},
      {"1234567890", false, 0}, {"", false, 0},      {"-1", false, 0},
      {"+1", false, 0},        {"12a", false, 0},    {" 1", false, 0},
  };
  for (const auto& c : cases) {
    // No case expects -5, so a refused word that still wrote something, even 0, would show. Note
    // that 1234567890 would fit a 32-bit int and is refused all the same; the longest word
    // accepted here has nine digits.
    int value = -5;
    EXPECT_EQ(statequery::ParseDigits(c.word, value), c.ok) << '"' << c.word << '"';
    EXPECT_EQ(value, c.ok ? c.value : -5) << '"' << c.word << "\" is left alone when refused";
  }
}

// A game of the fixture's own, to show the program hands its entry points to the engine.
int fixtureSteps = 0;
// The lambdas capture nothing, so they share their count through a variable at namespace scope.
// The last one adds it to the engine's state, where a dump shows it as game.steps.
const gamex::GameEntryPoints fixtureGame = {
    [] {
      // Many runs share this process, so the count restarts with each one; otherwise game.steps
      // would include steps from an earlier script.
      fixtureSteps = 0;
      // This size sets the limits MouseStaysOnTheView checks: x from 0 to 799 and y from 0 to 599.
      GameX.Initialize("fixture", VIDEO_16BIT, 800, 600);
    },
    [] { ++fixtureSteps; },
    nullptr,
    nullptr,
    [](nlohmann::json& state) { state["game"]["steps"] = fixtureSteps; },
};

// The program itself, in process.
class Runner : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side apart. Tests within one process
    // reuse the name, which is why leftovers are removed first.
    dir = fs::temp_directory_path() / ("frostmaw-runner-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "user");
  }
  void TearDown() override { fs::remove_all(dir); }
  // Runs the program once and returns its exit status. Each call replaces out and err, so a test
  // must check them before the next run.
  int Main(std::vector<std::string> args) {
    args.insert(args.begin(), "frostmaw");
    std::vector<char*> argv;
    // Pointers are taken only after the program name is inserted, as the insertion can move the
    // strings. The strings live in args, which outlasts the call.
    for (std::string& a : args) argv.push_back(a.data());
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const int status = GameXMain(static_cast<int>(argv.size()), argv.data(), fixtureGame);
    out = ::testing::internal::GetCapturedStdout();
    err = ::testing::internal::GetCapturedStderr();
    return status;
  }
  // Runs the text as a script with the test's own user directory. The path stays in script so that
  // tests can match it in error messages.
  int Script(const std::string& text) {
    script = (dir / "test.script").string();
    // The temporary stream closes at the end of this statement, so the whole text is on disk
    // before the program reads it.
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
  // A path that does not exist is found out only while running, so it gives status 1 like a false
  // comparison, not 2 like a bad line.
  EXPECT_EQ(Script("expect engine.nothing == 1\n"), 1);
  EXPECT_NE(err.find(":1: expect engine.nothing == 1: got"), std::string::npos) << err;
}

TEST_F(Runner, UnreadableOrBadScriptExitsTwo) {
  // A directory opens like a file; a runaway file is refused before it fills memory.
  fs::create_directories(dir / "folder.script");
  // One byte over 16 MiB, that is 16,777,217 newlines. Blank lines are valid script, so only the
  // size can be the reason for the refusal.
  std::ofstream(dir / "huge.script") << std::string((16u << 20) + 1, '\n');
  for (const char* name : {"none.script", "folder.script", "huge.script"}) {
    EXPECT_EQ(Main({"--headless", "--script", (dir / name).string(), "--user-dir", (dir / "user").string()}), 2)
        << name;
    EXPECT_NE(err.find(std::string(name) + ": cannot read the script"), std::string::npos) << err;
  }
  EXPECT_EQ(Script("step\nfly away\n"), 2);
  EXPECT_NE(err.find(":2:"), std::string::npos) << err;
}

TEST_F(Runner, WriteCopyAndDumpFiles) {
  const std::string dump = (dir / "state.json").string();
  // The doubled backslash reaches the script as \n, which write turns into a line break, and #
  // starts a comment even inside the text to write. The copy finds a.txt under the name A.TXT, so
  // letter case does not matter. The final expect would fail, so status 0 also proves that quit
  // stops the script.
  EXPECT_EQ(Script("write notes/a.txt one two\\nthree#not written\ncopy notes/A.TXT b.txt\nstep 2\ndump " + dump + "\n"
                   "expect engine.runCounter == 2\nquit\nexpect engine.runCounter == 99\n"),
            0)
      << err;
  std::ifstream copied(dir / "user/b.txt");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(copied)), {}), "one two\nthree");
  std::ifstream in(dump);
  const nlohmann::json state = nlohmann::json::parse(in);
  EXPECT_EQ(state["engine"]["runCounter"], 2);
  // Equal to runCounter, so the engine called the game's step function exactly once per step.
  EXPECT_EQ(state["game"]["steps"], 2);
  EXPECT_EQ(Script("copy no/such.file x\n"), 1);
  EXPECT_NE(err.find(":1: copy"), std::string::npos);
}

TEST_F(Runner, WritesNeverLeaveTheUserDirectory) {
  // The sub directory exists so that sub/../../escaped.txt would really lead out of the user
  // directory if it were used.
  fs::create_directories(dir / "user/sub");
  const std::string absolute = (dir / "escaped.txt").string();
  for (const std::string& name : {std::string("../escaped.txt"), std::string("sub/../../escaped.txt"), absolute}) {
    EXPECT_EQ(Script("write " + name + " x\n"), 2) << name;
    EXPECT_EQ(Script("copy tutorial.xml " + name + "\n"), 2) << name;
  }
  EXPECT_FALSE(fs::exists(dir / "escaped.txt"));
  // Also rules out a name that was trimmed to its last part and written inside the user directory
  // after all.
  EXPECT_FALSE(fs::exists(dir / "user/escaped.txt"));
}

// The pointer stays on the view whatever the script asks, so the game never sees a position no
// real pointer can take.
TEST_F(Runner, MouseStaysOnTheView) {
  // Each position is read after a step. Coordinates past an edge are pulled back to it: 99999999
  // becomes 799, and 600 becomes 599 because rows count from 0.
  EXPECT_EQ(Script("mouse 99999999 -99999999\nstep\nexpect engine.mouseX == 799\nexpect engine.mouseY == 0\n"
                   "mouse -3 600\nstep\nexpect engine.mouseX == 0\nexpect engine.mouseY == 599\n"
                   "mouse 400 300\nstep\nexpect engine.mouseX == 400\nexpect engine.mouseY == 300\n"),
            0)
      << err;
}

TEST_F(Runner, StepsPerPassAndKeys) {
  // step counts passes, so 2 passes of 12 make 24. At one step per pass, hold adds its 3 to reach
  // 27 and press adds one more for 28; both advance the game by themselves.
  EXPECT_EQ(Script("steps-per-pass 12\nstep 2\nexpect engine.runCounter == 24\nsteps-per-pass 1\nhold LEFT 3\n"
                   "expect engine.runCounter == 27\npress RETURN\nexpect engine.runCounter == 28\n"),
            0)
      << err;
}

// The exit path in its own process, as it ends with the static destructors: GameCleanup once, then
// the game object's destructor freeing its pictures, then the engine, whatever the screen and
// however the script ends.
TEST_F(Runner, ExitPathRunsOnceInOrder) {
  // The three ends are a quit with commands still after it, a script that runs out inside a level,
  // and a failed expect. In the second, the check on game.state makes the run fail if the keys did
  // not get that far.
  const struct { const char* name; const char* text; int status; } cases[] = {
      {"title", "step 5\nquit\nstep 5\n", 0},
      {"level", "write save.xml <Save level=\"1\" />\npress RIGHT\npress RETURN\nstep 120\npress RETURN\nstep 2\n"
                "expect game.state == 3\n", 0},
      {"failed", "step 2\nexpect engine.runCounter == 3\n", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own directory, so the save.xml written by "level" cannot change what
    // another case starts from. The user directory inside it is left for the program to make.
    const fs::path run = dir / c.name;
    fs::create_directories(run);
    std::ofstream(run / "exit.script") << c.text;
    const std::string command = "FROSTMAW_LOG_EXIT=1 '" FROSTMAW_EXE "' --headless --script '" +
                                (run / "exit.script").string() + "' --user-dir '" + (run / "user").string() +
                                "' 2>'" + (run / "stderr").string() + "'";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. The code can be read only if the
    // process ended normally, so a crash during shutdown stops the test here.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    std::ifstream in(run / "stderr");
    std::vector<std::string> exitLines;
    for (std::string line; std::getline(in, line);) {
      if (line.find("frostmaw: exit: ") == 0) exitLines.push_back(line);
    }
    // Exactly two: a second cleanup would add a line, and an exit that broke off early would lose
    // one. The assertion also guards the indexing below.
    ASSERT_EQ(exitLines.size(), 2u);
    EXPECT_NE(exitLines[0].find("the loop has ended, GameCleanup has run"), std::string::npos) << exitLines[0];
    EXPECT_NE(exitLines[1].find("the engine shuts down"), std::string::npos) << exitLines[1];
    // The text must be absent: a count of 0 would mean the game object's destructor had not freed
    // its pictures before the engine shut down.
    EXPECT_EQ(exitLines[1].find("freed since the loop ended: 0 pictures"), std::string::npos) << exitLines[1];
  }
}

// Two processes, as the game object starts from zero only once per process.
TEST_F(Runner, SameScriptGivesTheSameBytes) {
  script = (dir / "same.script").string();
  std::ofstream(script) << "step 30\nhold RETURN 5\nstep 20\nshot a.png\ndump a.json\n";
  // Runs the shared script from inside a separate directory, so the relative names a.png and
  // a.json land there and the two runs do not overwrite each other.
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
  // A file that cannot be opened reads as an empty string, and two of those would compare equal,
  // so the picture must first prove to have content.
  EXPECT_GT(png.size(), 100u);
  EXPECT_EQ(png, slurp(dir / "two/a.png"));
  // Compared as raw text and not as parsed JSON, so key order and number formatting have to match
  // as well as the values.
  EXPECT_EQ(slurp(dir / "one/a.json"), slurp(dir / "two/a.json"));
}

}  // namespace
