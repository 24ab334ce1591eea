// progress_test.cpp -- "save.xml": loading by position, saving by level, first runs, broken files.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "files_fixture.h"

namespace {

class Progress : public FilesTest {
 protected:
  void SetUp() override {
    forget("save.xml");
    forget("save.xml.broken");
    forget("save.xml.broken2");
  }
  void playing(int32_t index, float time) {
    game.deleteLevel();
    game.level = new ::level({}, {}, {}, {}, {}, {}, 800, 600, 0, 0, &game, 0, 0, 0, 0);
    game.levelIndex = index;
    game.level->time = time;
  }
  // The attribute of the n-th top-level element of that name in the user's "save.xml".
  std::string savedAttribute(const char* element, int n, const char* attribute) {
    TiXmlDocument doc;
    doc.Parse(readUserFile("save.xml").c_str());
    TiXmlElement* e = doc.FirstChildElement(element);
    for (int i = 0; e && i < n; ++i) e = e->NextSiblingElement(element);
    const char* value = e ? e->Attribute(attribute) : nullptr;
    return value ? value : "(none)";
  }
  std::string sixTimes(int time) {
    std::string text;
    for (int l = 1; l <= 6; ++l) {
      text += "<LevelTime level=\"" + std::to_string(l) + "\" time=\"" + std::to_string(time) +
              "\" />\n";
    }
    return text;
  }
};

TEST_F(Progress, SavingRaisesTheStoredLevelOnly) {
  struct Case { const char* save; int32_t index; const char* want; };
  const Case cases[] = {
      {"<Save level=\"3\" />", 2, "3"},  {"<Save level=\"3\" />", 4, "4"},
      {"<Save level=\"0\" />", 0, "0"},  {"<Save level=\"5\" />", 0, "5"},
      {"<Save level=\"-2\" />", 0, "0"}, {"<Save level=\"2.9\" />", 2, "2.9"},
      {"<Save />", 0, "(none)"},         {"<Save level=\"x\" />", 6, "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    writeUserFile("save.xml", std::string(c.save) + "\n" + sixTimes(100));
    playing(c.index, 500);
    game.saveProgress();
    EXPECT_EQ(savedAttribute("Save", 0, "level"), c.want);
  }
}

TEST_F(Progress, AMissingAttributeIsAddedAfterTheOthersButAMissingElementNever) {
  struct Case { const char* save; const char* want; };
  const Case cases[] = {
      {"<Save name=\"mine\" />\n", "<Save name=\"mine\" level=\"2\" />\n"},
      {"<LevelTime level=\"1\" time=\"9\" />\n", "<LevelTime level=\"1\" time=\"9\" />\n"},
  };
  for (const Case& c : cases) {
    writeUserFile("save.xml", c.save);
    playing(2, 5);
    game.saveProgress();
    EXPECT_EQ(readUserFile("save.xml"), c.want);
  }
}

TEST_F(Progress, SavingLowersTheTimesOfTheCurrentLevelByTheirLevelAttribute) {
  struct Case { const char* entry; int32_t index; float clock; const char* want; };
  const Case cases[] = {
      {"<LevelTime level=\"3\" time=\"100\" />", 3, 99.99f, "99"},
      {"<LevelTime level=\"3\" time=\"100\" />", 3, 100.0f, "100"},
      {"<LevelTime level=\"3\" time=\"100\" />", 3, 100.5f, "100"},
      {"<LevelTime level=\"3\" time=\"100\" />", 2, 10.0f, "100"},
      {"<LevelTime level=\"3\" time=\"0\" />", 3, 0.0f, "0"},
      {"<LevelTime level=\"3\" />", 3, 0.0f, "(none)"},
      {"<LevelTime time=\"100\" />", 0, 42.7f, "42"},
      {"<LevelTime level=\"5\" time=\"99999\" />", 5, 1234.9f, "1234"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    writeUserFile("save.xml", std::string("<Save level=\"6\" />\n") + c.entry + "\n" + c.entry);
    playing(c.index, c.clock);
    game.saveProgress();
    // Every matching entry, not only the first.
    EXPECT_EQ(savedAttribute("LevelTime", 0, "time"), c.want);
    EXPECT_EQ(savedAttribute("LevelTime", 1, "time"), c.want);
  }
}

TEST_F(Progress, SavingKeepsOtherNodesAndASecondSaveChangesNothing) {
  writeUserFile("save.xml",
                "<?xml version=\"1.0\" ?>\n<!-- mine -->\n<LevelTime level=\"1\" time=\"50\" />\n"
                "<Note text=\"keep\" />\n<Save level=\"1\" />\n<LevelTime level=\"2\" time=\"90\" />\n");
  playing(2, 80.5f);
  game.saveProgress();
  const std::string once = readUserFile("save.xml");
  EXPECT_EQ(once,
            "<?xml version=\"1.0\" ?>\n<!-- mine -->\n<LevelTime level=\"1\" time=\"50\" />\n"
            "<Note text=\"keep\" />\n<Save level=\"2\" />\n<LevelTime level=\"2\" time=\"80\" />\n");
  game.saveProgress();
  EXPECT_EQ(readUserFile("save.xml"), once);
}

TEST_F(Progress, LoadingGoesByPosition) {
  writeUserFile("save.xml",
                "<LevelTime level=\"6\" time=\"95.6\" />\n<LevelTime level=\"5\" time=\"20\" />\n"
                "<LevelTime level=\"4\" time=\"30\" />\n<Save level=\"4\" />\n<!-- c -->\n"
                "<LevelTime level=\"3\" time=\"40\" />\n<LevelTime level=\"2\" />\n"
                "<LevelTime level=\"1\" time=\"-60\" />\n<LevelTime level=\"1\" time=\"70\" />\n"
                "<Save level=\"1\" />\n");
  game.loadProgress();
  EXPECT_EQ(game.savedLevel, 4);
  const float want[6] = {95, 20, 30, 40, 0, -60};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(game.savedTimes[i], want[i]) << i;
}

TEST_F(Progress, LoadingAnIncompleteFileSaysWhatIsMissing) {
  writeUserFile("save.xml", "<LevelTime time=\"7\" />\n<LevelTime time=\"8\" />\n");
  game.savedLevel = 5;
  for (float& t : game.savedTimes) t = 3;
  testing::internal::CaptureStderr();
  game.loadProgress();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(game.savedLevel, 0);
  const float want[6] = {7, 8, 0, 0, 0, 0};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(game.savedTimes[i], want[i]) << i;
  EXPECT_NE(err.find("no Save element"), std::string::npos) << err;
  EXPECT_NE(err.find("2 best times of 6"), std::string::npos) << err;
}

TEST_F(Progress, AFirstRunStartsFromTheShippedSaveAndKeepsAUserCopy) {
  std::remove(GameX.UserPath("save.xml").c_str());
  game.loadProgress();
  EXPECT_EQ(game.savedLevel, 0);
  for (float t : game.savedTimes) EXPECT_EQ(t, 99999.0f);
  EXPECT_EQ(savedAttribute("LevelTime", 5, "level"), "6");

  std::remove(GameX.UserPath("save.xml").c_str());
  playing(3, 321.5f);
  game.saveProgress();
  EXPECT_EQ(savedAttribute("Save", 0, "level"), "3");
  EXPECT_EQ(savedAttribute("LevelTime", 2, "time"), "321");
  EXPECT_EQ(savedAttribute("LevelTime", 3, "time"), "99999");
}

TEST_F(Progress, AnUnreadableSaveIsKeptAsideAndReplaced) {
  const std::string broken[] = {"<Save level=\"4\"", std::string("\0\1\2junk", 7)};
  const char* aside[] = {"save.xml.broken", "save.xml.broken2"};
  for (int i = 0; i < 2; ++i) {
    writeUserFile("save.xml", broken[i]);
    testing::internal::CaptureStderr();
    game.loadProgress();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(aside[i]), std::string::npos) << err;
    EXPECT_EQ(readUserFile(aside[i]), broken[i]);
    EXPECT_EQ(game.savedLevel, 0);
    EXPECT_EQ(game.savedTimes[0], 99999.0f);
    EXPECT_EQ(savedAttribute("Save", 0, "level"), "0");
  }
}

// A copy brought from a system that ignores letter case is the player's too, broken or not.
TEST_F(Progress, ASaveSpelledWithCapitalsIsThePlayers) {
  forget("Save.XML");
  forget("Save.XML.broken");
  writeUserFile("Save.XML", "<Save level=\"4\" />\n" + sixTimes(300));
  game.loadProgress();
  EXPECT_EQ(game.savedLevel, 4);
  EXPECT_EQ(game.savedTimes[5], 300.0f);

  writeUserFile("Save.XML", "<Save level=\"4\"");
  testing::internal::CaptureStderr();
  game.loadProgress();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Save.XML.broken"), std::string::npos) << err;
  EXPECT_EQ(readUserFile("Save.XML.broken"), "<Save level=\"4\"");
  EXPECT_EQ(game.savedLevel, 0);
  // The starting progress takes its place, so the next save has a file to go to.
  EXPECT_EQ(savedAttribute("LevelTime", 5, "time"), "99999");
  playing(2, 50);
  game.saveProgress();
  EXPECT_EQ(savedAttribute("Save", 0, "level"), "2");
}

// A game killed while it rewrites the file on every step must leave a file that still loads
// and holds what was saved before.
TEST_F(Progress, KillingTheGameMidWriteLosesNothing) {
  writeUserFile("save.xml", "<Save level=\"2\" />\n" + sixTimes(99999));
  playing(3, 250.25f);
  game.saveProgress();
  for (int round = 0; round < 20; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) game.saveProgress();
    }
    usleep(2000 + round * 1500);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    game.savedLevel = -1;
    testing::internal::CaptureStderr();
    game.loadProgress();
    std::string err = testing::internal::GetCapturedStderr();
    ASSERT_EQ(err, "") << "round " << round;
    ASSERT_EQ(game.savedLevel, 3) << "round " << round;
    ASSERT_EQ(game.savedTimes[2], 250.0f) << "round " << round;
  }
}

// A damaged file is kept aside before anything is written; what could be read of it stays in
// "save.xml", the starting progress fills what was lost, and every best time is in one or the
// other.
TEST_F(Progress, ADamagedSaveKeepsWhatWasReadAndEveryTimeSurvivesInTheKeptCopy) {
  std::string before = "<Save level=\"5\" />\n";
  for (int l = 1; l <= 3; ++l) {
    before += "<LevelTime level=\"" + std::to_string(l) + "\" time=\"" + std::to_string(11 * l) +
              "\" />\n";
  }
  std::string after;
  for (int l = 4; l <= 6; ++l) {
    after += "<LevelTime level=\"" + std::to_string(l) + "\" time=\"" + std::to_string(11 * l) +
             "\" />\n";
  }
  struct Case { const char* name; std::string text; };
  const Case cases[] = {
      {"a stray word", before + "oops\n" + after},
      {"a byte-order mark", before + "\xEF\xBB\xBF" + after},
      {"a ^Z", before + "\x1A" + after},
      {"a stray entity", before + "&amp;" + after},
      {"a cut inside a time", before + "<LevelTime level=\"4\" time=\"4"},
      {"a cut inside a tag", before + "<LevelTime level=\"4\" time=\"44\" /"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::remove(GameX.UserPath("save.xml.broken").c_str());
    writeUserFile("save.xml", c.text);
    for (float& t : game.savedTimes) t = -1;
    testing::internal::CaptureStderr();
    game.loadProgress();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kept as \"" + GameX.UserPath("save.xml.broken") + "\""), std::string::npos)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_EQ(readUserFile("save.xml.broken"), c.text);
    EXPECT_EQ(game.savedLevel, 5);
    const float want[6] = {11, 22, 33, 99999, 99999, 99999};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(game.savedTimes[i], want[i]) << i;
    // What was read is in the file now, completed: it reads whole and the stage select agrees.
    EXPECT_EQ(savedAttribute("Save", 0, "level"), "5");
    EXPECT_EQ(savedAttribute("LevelTime", 2, "time"), "33");
    EXPECT_EQ(savedAttribute("LevelTime", 5, "level"), "6");
    testing::internal::CaptureStderr();
    game.loadProgress();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(game.savedTimes[2], 33.0f);
  }
  forget("save.xml.broken");
}

// A damaged file met while saving: the saved time joins what could be read, and the copy kept
// aside is never written over by a later damage.
TEST_F(Progress, SavingOverADamagedSaveKeepsItAsideAndMergesWhatWasRead) {
  writeUserFile("save.xml.broken", "an older damaged copy");
  writeUserFile("save.xml", "<Save level=\"4\" />\n" + sixTimes(300) + "junk");
  playing(2, 120.5f);
  testing::internal::CaptureStderr();
  game.saveProgress();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("save.xml.broken2"), std::string::npos) << err;
  EXPECT_EQ(readUserFile("save.xml.broken"), "an older damaged copy");
  EXPECT_EQ(readUserFile("save.xml.broken2"), "<Save level=\"4\" />\n" + sixTimes(300) + "junk");
  EXPECT_EQ(savedAttribute("Save", 0, "level"), "4");
  EXPECT_EQ(savedAttribute("LevelTime", 1, "time"), "120");
  EXPECT_EQ(savedAttribute("LevelTime", 5, "time"), "300");
}

// The level-complete screen saves on every step: a file that cannot be written is said once,
// with the reason, not once a step.
TEST_F(Progress, ASaveThatCannotBeWrittenIsSaidOnceWithItsReason) {
  const std::string path = GameX.UserPath("save.xml");
  ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
  playing(3, 50);
  testing::internal::CaptureStderr();
  for (int step = 0; step < 10; ++step) game.saveProgress();
  const std::string err = testing::internal::GetCapturedStderr();
  rmdir(path.c_str());
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("cannot write \"" + path + "\""), std::string::npos) << err;
  EXPECT_NE(err.find("Is a directory"), std::string::npos) << err;
  // Once it can be written again, a new fault is said again.
  game.saveProgress();
  EXPECT_EQ(savedAttribute("Save", 0, "level"), "3");
  ASSERT_EQ(rename(path.c_str(), (path + ".moved").c_str()), 0);
  forget("save.xml.moved");
  ASSERT_EQ(mkdir(path.c_str(), 0755), 0);
  testing::internal::CaptureStderr();
  game.saveProgress();
  const std::string again = testing::internal::GetCapturedStderr();
  rmdir(path.c_str());
  EXPECT_NE(again.find("Is a directory"), std::string::npos) << again;
}

// Links planted in the user directory: the temporary file is never opened through one, a
// "save.xml" that is a link stays one and its target is what is saved, and a link to nothing is
// refused without creating its target.
TEST_F(Progress, PlantedLinksAreNeverWrittenThrough) {
  const std::string dir = GameX.UserPath("");
  const std::string victim = dir + "victim.txt";
  writeUserFile("victim.txt", "keep me");
  forget("save.xml.tmp");
  ASSERT_EQ(symlink(victim.c_str(), GameX.UserPath("save.xml.tmp").c_str()), 0);
  writeUserFile("save.xml", "<Save level=\"1\" />\n" + sixTimes(500));
  playing(1, 40);
  game.saveProgress();
  EXPECT_EQ(readUserFile("victim.txt"), "keep me");
  struct stat info;
  ASSERT_EQ(lstat(GameX.UserPath("save.xml").c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(savedAttribute("LevelTime", 0, "time"), "40");

  // The player's own link, to a folder elsewhere.
  writeUserFile("elsewhere.xml", "<Save level=\"2\" />\n" + sixTimes(500));
  std::remove(GameX.UserPath("save.xml").c_str());
  ASSERT_EQ(symlink("elsewhere.xml", GameX.UserPath("save.xml").c_str()), 0);
  playing(2, 60);
  game.saveProgress();
  ASSERT_EQ(lstat(GameX.UserPath("save.xml").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_NE(readUserFile("elsewhere.xml").find("<LevelTime level=\"2\" time=\"60\" />"),
            std::string::npos);

  // A link to nothing: refused, and nothing appears where it points.
  std::remove(GameX.UserPath("save.xml").c_str());
  forget("nowhere.xml");
  ASSERT_EQ(symlink("nowhere.xml", GameX.UserPath("save.xml").c_str()), 0);
  testing::internal::CaptureStderr();
  game.loadProgress();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("symbolic link"), std::string::npos) << err;
  EXPECT_NE(lstat(GameX.UserPath("nowhere.xml").c_str(), &info), 0);
  EXPECT_EQ(readUserFile("victim.txt"), "keep me");
}

// A damaged file in a directory the game cannot write cannot be kept aside: it is never written
// over, what could be read of it is shown, and the one line says so, not that the starting file
// cannot be read. Root writes anywhere, so the game runs as an unprivileged user in a child.
TEST_F(Progress, ADamagedSaveThatCannotBeKeptAsideIsNeverWrittenOver) {
  const std::string damaged = "<Save level=\"3\" />\n" + sixTimes(77) + "<LevelTi";
  writeUserFile("save.xml", damaged);
  const std::string dir = GameX.UserPath("");
  ASSERT_EQ(chmod(dir.c_str(), 0555), 0);
  int err[2];
  ASSERT_EQ(pipe(err), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    dup2(err[1], 2);
    if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
    game.loadProgress();
    const bool shown = game.savedLevel == 3 && game.savedTimes[5] == 77.0f;
    playing(3, 10);
    game.saveProgress();
    _exit(shown ? 0 : 1);
  }
  close(err[1]);
  std::string said;
  char buffer[4096];
  for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;) said.append(buffer, n);
  close(err[0]);
  int status = 0;
  waitpid(child, &status, 0);
  chmod(dir.c_str(), 0700);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << said;
  EXPECT_EQ(readUserFile("save.xml"), damaged);
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("nor kept aside (Permission denied)"), std::string::npos) << said;
  EXPECT_EQ(said.find("starting \"save.xml\" cannot be read"), std::string::npos) << said;
}

}  // namespace
