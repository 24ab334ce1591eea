// soak_checks_test.cpp -- the soak's checks fail on the faults they are there to catch.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "level/levelfixture.h"
#include "soak_checks.h"

namespace {

// The tests share one pattern: show that a check passes, break one thing and expect a message.
// Where a word of the message is looked for, a failure for some other reason does not count.
class SoakChecksTest : public LevelTest {
 protected:
  // A small level with one enemy and two babies, which every check passes as built.
  level& sound() {
    Contents c;
    c.enemies = {made<enemy>(600, 300, enemy::forker)};
    c.babies = {made<star>(200, 300), made<star>(900, 300)};
    c.blocks = {box(400, 400, 200, 20)};
    return build(std::move(c));
  }
};

// Each case gets a fresh level that must pass first, so the message can only come from the one
// change.
TEST_F(SoakChecksTest, ALevelAsBuiltPassesAndEachFaultIsNamed) {
  enemy* stray = made<enemy>(600, 300, enemy::forker);  // in no level
  const struct {
    const char* fault;
    std::function<void(level&)> make;
    const char* named;  // a word of the message
  } cases[] = {
      {"a position that is not a number", [](level& l) { l.players[0]->x = NAN; }, "not finite"},
      {"an infinite speed", [](level& l) { l.babies[1]->vy = INFINITY; }, "not finite"},
      {"an enemy far out of the level", [](level& l) { l.enemies[0]->x = 2.0e6f; }, "bounds"},
      {"a runaway speed", [](level& l) { l.enemies[0]->vx = 5000; }, "pixels a step"},
      {"too many hearts", [](level& l) { l.players[0]->health = 6; }, "hearts"},
      {"a carried enemy the level no longer has",
       [stray](level& l) {
         l.players[0]->holding = true;
         l.players[0]->heldEnemy = stray;
       },
       "not in the level"},
      {"a pointer left after letting go",
       [](level& l) { l.players[0]->heldEnemy = l.enemies[0]; }, "without holding"},
      {"an overfull baby", [](level& l) { l.babies[0]->fullness = 1.5f; }, "full"},
      {"a radar past the last baby", [](level& l) { l.radarTarget = 2; }, "radar"},
      {"a fade out of its range", [](level& l) { l.fadeCounter = -1; }, "fade"},
  };
  for (const auto& c : cases) {
    level& l = sound();
    ASSERT_EQ(soak::checkLevel(l, 100), "") << "as built, before: " << c.fault;
    c.make(l);
    EXPECT_NE(soak::checkLevel(l, 100).find(c.named), std::string::npos)
        << c.fault << ": " << soak::checkLevel(l, 100);
    // Takes the carry back, so that no player still points at stray when it is deleted after the
    // loop.
    l.players[0]->holding = false;
    l.players[0]->heldEnemy = nullptr;
  }
  delete stray;
}

TEST_F(SoakChecksTest, ObjectCountAgainstItsLimit) {
  level& l = sound();
  // One player, one enemy, two babies, one block.
  EXPECT_EQ(soak::objectCount(l), 5u);
  EXPECT_EQ(soak::checkLevel(l, 5), "");
  EXPECT_NE(soak::checkLevel(l, 4).find("objects"), std::string::npos);
}

// A baby that has dropped out of the bottom goes on falling, faster and faster; that is the
// game's behaviour, not a fault, while the same below the top of the level is one.
TEST_F(SoakChecksTest, OnlyABabyBelowTheLevelMayFallForEver) {
  level& l = sound();
  // Past both limits, 3.0e6 against 1.0e6 for the position and 2000 against 1000 for the speed,
  // yet accepted because y is below the level and vy points down.
  l.babies[0]->y = 3.0e6f;
  l.babies[0]->vy = 2000;
  EXPECT_EQ(soak::checkLevel(l, 100), "");
  // Only the sign of y changes. The baby is now above the level, the exception no longer applies,
  // and the position is reported.
  l.babies[0]->y = -3.0e6f;
  EXPECT_NE(soak::checkLevel(l, 100), "");
}

TEST_F(SoakChecksTest, ScreenStatesMenusAndSlowMotion) {
  level& l = sound();
  const struct {
    const char* fault;
    std::function<void()> make;
    const char* named;
  } cases[] = {
      {"no such screen", [] { theGame.state = 8; }, "no screen"},
      {"play without a level", [] { theGame.level = nullptr; }, "shows no level"},
      {"the title with a level", [] { theGame.state = stateTitle; }, "still holds"},
      {"a fourth pause entry", [] { theGame.pauseMenuSel = 3; }, "pause selection"},
      {"a third death entry", [] { theGame.deathMenuSel = 2; }, "death selection"},
      {"slow motion left on in a menu",
       [] {
         theGame.state = statePause;
         GameX.cyclesPerSecond = 20;
       },
       "steps a second"},
  };
  for (const auto& c : cases) {
    // The last case has altered these globals, so they are set again before each one. The title
    // case also keeps the rate of 20, but checkScreen tests the level before the rate, so "still
    // holds" is its message.
    theGame.state = statePlay;
    theGame.level = &l;
    theGame.pauseMenuSel = theGame.deathMenuSel = 0;
    GameX.cyclesPerSecond = 20;  // the last heart going, in play
    ASSERT_EQ(soak::checkScreen(theGame), "") << "before: " << c.fault;
    c.make();
    EXPECT_NE(soak::checkScreen(theGame).find(c.named), std::string::npos)
        << c.fault << ": " << soak::checkScreen(theGame);
  }
  theGame.state = stateTitle;
  theGame.pauseMenuSel = theGame.deathMenuSel = 0;
  GameX.cyclesPerSecond = 60;
}

TEST_F(SoakChecksTest, TheDumpNamesANumberThatIsNotFinite) {
  level& l = sound();
  theGame.state = statePlay;
  nlohmann::json dump;
  gamex::HostDumpState(dump);
  EXPECT_EQ(soak::checkDump(dump, theGame), "");
  // Alters the dump and not the game. Index 1 is the second baby, and the path expected below
  // joins keys and index with dots.
  dump["level"]["babies"][1]["fullness"] = NAN;
  EXPECT_NE(soak::checkDump(dump, theGame).find("level.babies.1.fullness"), std::string::npos)
      << soak::checkDump(dump, theGame);
  // Dumped afresh to be rid of the NaN, which checkDump would report before it compares any list.
  // The enemy is added after the dump, so the dump lists 1 enemy and the level has 2.
  gamex::HostDumpState(dump);
  l.enemies.push_back(made<enemy>(700, 300, enemy::forker));
  EXPECT_NE(soak::checkDump(dump, theGame).find("enemies"), std::string::npos);
  theGame.state = stateTitle;
}

TEST_F(SoakChecksTest, SaveFiles) {
  const std::string dir = GameX.UserPath("");
  auto write = [&](const char* name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // checkSave opens it.
    std::ofstream(dir + "/" + name) << text;
  };
  auto save = [](int stage, int firstTime, int entries) {
    std::string text = "<Save level=\"" + std::to_string(stage) + "\" />\n";
    for (int i = 1; i <= entries; ++i) {
      text += "<LevelTime level=\"" + std::to_string(i) + "\" time=\"" +
              std::to_string(i == 1 ? firstTime : 99999) + "\" />\n";
    }
    return text;
  };
  const struct {
    const char* fault;
    std::string text;
    const char* named;
  } cases[] = {
      {"a stage gone down", save(3, 500, 6), "went down"},
      {"a best time got worse", save(4, 600, 6), "got worse"},
      {"a best time missing", save(4, 500, 5), "5 best times"},
      {"no Save element", "<LevelTime level=\"1\" time=\"5\" />", "no Save"},
      {"not XML", "<Save level=\"4\"", "does not parse"},
  };
  for (const auto& c : cases) {
    soak::SavedProgress progress;
    write("save.xml", save(4, 500, 6));
    ASSERT_EQ(soak::checkSave(dir, progress), "") << "before: " << c.fault;
    write("save.xml", save(4, 400, 6));  // better, so no fault
    ASSERT_EQ(soak::checkSave(dir, progress), "") << "a better time, before: " << c.fault;
    // Sets the remembered time back from 400 to 500, so that a case with 500 counts as unchanged
    // and one with 600 as worse.
    progress.times[0] = 500;
    write("save.xml", c.text);
    EXPECT_NE(soak::checkSave(dir, progress).find(c.named), std::string::npos)
        << c.fault << ": " << soak::checkSave(dir, progress);
  }
  soak::SavedProgress progress;
  write("save.xml", save(4, 500, 6));
  // The save itself is good and this file's text is never read; its name alone is the fault.
  write("save.xml.broken2", "<Save");
  EXPECT_NE(soak::checkSave(dir, progress).find("aside"), std::string::npos);
}

TEST_F(SoakChecksTest, AnExportOfAnotherSizeIsCaught) {
  level& l = sound();
  const std::string file = GameX.UserPath("newlevel.xml");
  ASSERT_TRUE(l.save());
  EXPECT_EQ(soak::checkExport(file, l), "");
  // Changes the level in memory only. The file still holds 3000 x 2000, and that size, read from
  // the file, is in the message.
  l.levelWidth = 4000;
  EXPECT_NE(soak::checkExport(file, l).find("3000 x 2000"), std::string::npos);
  // Parses as XML but has another element at the top, so it gets past LoadFile and fails on the
  // missing Skorvin.
  std::ofstream(file) << "<Blocks />";
  EXPECT_NE(soak::checkExport(file, l).find("no Skorvin"), std::string::npos);
}

}  // namespace
