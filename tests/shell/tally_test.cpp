// tally_test.cpp -- the babies-saved tally: marquee, slot times and places, phrases, its ends.
#include "shellgame.h"

namespace {

// Listed in slot order, so circles[k - 1] is the picture of slot k and its index also fits
// dongSounds.
const char* const circles[6] = {"images/redcircle.tif",   "images/orangecircle.tif",
                                "images/yellowcircle.tif", "images/greencircle.tif",
                                "images/bluecircle.tif",  "images/pinkcircle.tif"};
// A std::string, not a char pointer, so that ui + "name.tif" joins the two into the full image
// name a trace entry carries.
const std::string ui = "images/Interface/";

int countOf(const std::vector<DrawTraceEntry>& trace, const std::string& image) {
  int count = 0;
  for (const DrawTraceEntry& entry : trace) count += entry.image == image;
  return count;
}

}  // namespace

// Tests here write the run counter outright instead of stepping up to it, so they can check the
// two ticks on either side of a limit.
class Tally : public ShellGame {
 protected:
  // A tally past its entry phase whose clock starts at `start`.
  void startTally(int babies, int32_t levelIndex, int32_t start) {
    startLevel(100, 300, 1000, 300, babies, levelIndex);
    // Must come after startLevel, which leaves the state at statePlay.
    theGame.state = stateTally;
    theGame.tallyIntro = false;
    theGame.tallyDone = false;
    // With 0 here, the frame drawn by at(start) takes the current run counter as the tally's
    // start; the assertion below makes sure that it did.
    theGame.tallyStartTick = 0;
    at(start);
    ASSERT_EQ(theGame.tallyStartTick, start);
  }
  // Draws one frame at exactly this tick and runs no step. The counter may also go backwards, and
  // whatever earlier steps added to it is overwritten.
  std::vector<DrawTraceEntry> at(int32_t runCounter) {
    GameX.runCounter = runCounter;
    return frame();
  }
  // Not 0, because startTally resets tallyStartTick to 0 and could not then tell a clock that
  // started from one that did not.
  static constexpr int32_t S = 1000;
};

// The limit is exclusive: slot 1 is still hidden at 1050 and shows at 1051, slot 6 at 1301.
TEST_F(Tally, SlotKShowsFromTheStepAfterS50k) {
  startTally(6, 5, S);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_FALSE(drew(at(S + 50 * k), circles[k - 1])) << "slot " << k;
    std::vector<DrawTraceEntry> shown = at(S + 50 * k + 1);
    EXPECT_TRUE(drew(shown, circles[k - 1])) << "slot " << k;
    EXPECT_TRUE(GameX.IsSoundPlaying(theGame.dongSounds[k - 1])) << "slot " << k;
    // Slot 6 has no follower, and circles[6] would lie past the end of the array.
    if (k < 6) {
      EXPECT_FALSE(drew(shown, circles[k])) << "slot " << k + 1;
    }
  }
}

// The places are odd multiples of 400 / babies in whole numbers: three babies give 133, so 133,
// 399 and 665; eight give 50, so 50, 150 and on to 550.
TEST_F(Tally, SlotsAreSpacedByTheNumberOfBabies) {
  struct spacingCase {
    int babies;
    std::vector<int> xs;
  };
  const spacingCase cases[] = {
      {3, {133, 399, 665}},
      {4, {100, 300, 500, 700}},
      {6, {66, 198, 330, 462, 594, 726}},
      {8, {50, 150, 250, 350, 450, 550}},  // six slots at most, spaced for eight
  };
  for (const spacingCase& c : cases) {
    startTally(c.babies, 6, S);
    std::vector<DrawTraceEntry> trace = at(S + 400);
    for (size_t k = 0; k < 6; ++k) {
      const DrawTraceEntry* circle = find(trace, circles[k]);
      // Checks both ways: a slot with an expected place must be drawn, and one beyond the list
      // must not, which is why a null circle is then skipped.
      ASSERT_EQ(circle != nullptr, k < c.xs.size()) << c.babies << " babies, slot " << k + 1;
      if (!circle) continue;
      EXPECT_EQ(circle->x, c.xs[k]) << c.babies << " babies, slot " << k + 1;
      EXPECT_EQ(circle->y, 190);
      EXPECT_FLOAT_EQ(circle->scaleX, 0.8f);
      // Masked, so that other draw flags may be set as well.
      EXPECT_EQ(circle->flags & DrawCentered, DrawCentered);
    }
    // The tails are not held to six: eight babies give eight tails under six circles.
    EXPECT_EQ(countOf(trace, ui + "speechtail.tif"), c.babies);
  }
}

TEST_F(Tally, LevelWithoutBabiesShowsNoSlotButTheBubble) {
  startTally(0, 1, S);
  // Tick 350 lies inside the first phrase's window, 341 to 379, so bubble and phrase show
  // together.
  std::vector<DrawTraceEntry> trace = at(S + 350);
  for (const char* circle : circles) EXPECT_FALSE(drew(trace, circle));
  EXPECT_FALSE(drew(trace, ui + "speechtail.tif"));
  EXPECT_TRUE(drew(trace, ui + "yourescued.tif"));
  EXPECT_TRUE(drew(trace, ui + "speechbubble.tif"));
  EXPECT_TRUE(drew(trace, ui + "thanks mom.tif"));
  EXPECT_TRUE(GameX.IsSoundPlaying(theGame.cheerSound));
}

TEST_F(Tally, SixBabiesGetTheWideBubble) {
  for (int babies : {5, 6, 7}) {
    startTally(babies, 6, S);
    std::vector<DrawTraceEntry> trace = at(S + 326);
    EXPECT_EQ(drew(trace, ui + "speechbubble6.tif"), babies == 6) << babies;
    EXPECT_EQ(drew(trace, ui + "speechbubble.tif"), babies != 6) << babies;
    // Goes back one tick after the bubble was drawn: it hangs on the counter alone, and 326 is its
    // first tick.
    EXPECT_FALSE(drew(at(S + 325), ui + "speechbubble6.tif"));
  }
}

TEST_F(Tally, SlotsCarryTheLevelsFacesAndNames) {
  startTally(4, 2, S);
  // The fourth slot opens at tick 201, so all four stand at 300.
  std::vector<DrawTraceEntry> trace = at(S + 300);
  const char* const faces[4] = {"Ruby", "Pumpkin", "Butter", "Sprout"};  // red, orange, yellow, green
  const char* const names[4] = {"Icicle", "Sleet", "Flurry", "Tuft"};    // labels 16, 4, 5, 3
  for (int k = 0; k < 4; ++k) {
    const DrawTraceEntry* face = find(trace, ui + "babies/" + faces[k] + "-happy.tif");
    ASSERT_NE(face, nullptr) << faces[k];
    EXPECT_EQ(face->y, 192);
    const DrawTraceEntry* name = find(trace, ui + "babynames/" + names[k] + ".tif");
    ASSERT_NE(name, nullptr) << names[k];
    EXPECT_EQ(name->x, face->x);
    EXPECT_EQ(name->y, 260);
  }
  EXPECT_EQ(countOf(trace, "images/NewBabyDial.tif"), 4);
  // The tutorial names three babies: a fourth slot shows without a label.
  startTally(4, 0, S);
  trace = at(S + 300);
  EXPECT_TRUE(drew(trace, circles[3]));
  int labels = 0;
  // rfind from position 0 can match only at the start, so this counts the images whose names begin
  // with the label folder.
  for (const DrawTraceEntry& entry : trace) labels += entry.image.rfind(ui + "babynames/", 0) == 0;
  EXPECT_EQ(labels, 3);
}

TEST_F(Tally, PhraseWindowsAreOpenAtBothEnds) {
  struct phraseCase {
    int32_t after;
    const char* phrase;  // nullptr: none
  };
  const phraseCase cases[] = {
      {340, nullptr},          {341, "thanks mom.tif"}, {379, "thanks mom.tif"},
      {380, nullptr},          {381, "we knew.tif"},    {479, "we knew.tif"},
      {480, nullptr},          {481, "you save us.tif"}, {579, "you save us.tif"},
      {580, nullptr},
  };
  // Every phrase is looked for at every tick, so a second phrase showing beside the expected one
  // fails too.
  const std::vector<std::string> all = {"thanks mom.tif", "we knew.tif", "you save us.tif"};
  startTally(3, 1, S);
  for (const phraseCase& c : cases) {
    std::vector<DrawTraceEntry> trace = at(S + c.after);
    for (const std::string& phrase : all) {
      // The null test comes first, since a std::string must not be compared with a null pointer.
      EXPECT_EQ(drew(trace, ui + phrase), c.phrase && phrase == c.phrase) << "S + " << c.after;
    }
  }
  EXPECT_FALSE(theGame.tallyDone);
  std::vector<DrawTraceEntry> entering = at(S + 581);
  EXPECT_TRUE(theGame.tallyDone);
  EXPECT_TRUE(drew(entering, ui + "youarenowentering.tif"));  // in the same frame
}

TEST_F(Tally, LevelThreeAddsAPhraseAndShiftsTheRestBy100) {
  startTally(4, 3, S);
  const std::string whoop = ui + "whoop whoop.tif";
  EXPECT_TRUE(drew(at(S + 400), whoop));
  EXPECT_TRUE(drew(at(S + 500), ui + "you know what.tif"));
  EXPECT_FALSE(drew(at(S + 580), whoop));
  EXPECT_TRUE(drew(at(S + 581), whoop));
  EXPECT_TRUE(drew(at(S + 679), whoop));
  EXPECT_FALSE(drew(at(S + 680), whoop));
  EXPECT_FALSE(theGame.tallyDone);
  at(S + 681);
  EXPECT_TRUE(theGame.tallyDone);
  // The start itself moves, from 1000 to 1100, so everything timed after the extra phrase comes
  // 100 ticks later.
  EXPECT_EQ(theGame.tallyStartTick, S + 100);
  hold(DIK_RETURN);
  step();
  // Counted from the moved start this is tick 650, one short of the first at which Return ends the
  // tally.
  at(S + 750);
  EXPECT_EQ(theGame.state, stateTally);
}

TEST_F(Tally, ReturnEndsTheTallyFromS651) {
  startTally(3, 6, S);
  // This frame sets tallyDone, which the closing phase needs before Return is tried.
  at(S + 600);
  ASSERT_TRUE(theGame.tallyDone);
  at(S + 651);
  EXPECT_EQ(theGame.state, stateTally);  // not held
  hold(DIK_RETURN);
  // The step lets the game read the held key; the counter it advances is set again by at().
  step();
  at(S + 650);
  EXPECT_EQ(theGame.state, stateTally);
  at(S + 651);
  EXPECT_EQ(theGame.state, stateOutro);
}

TEST_F(Tally, TimedEndAfterTheLastLevelOpensTheOutro) {
  startTally(6, 6, S);
  at(S + 600);
  // 777 + 27 * 28 is 1533, the last tick that still draws the tally; the end comes at 1534. The 28
  // is the babies saved so far, not the six of this level.
  std::vector<DrawTraceEntry> trace = at(S + 777 + 27 * 28);
  EXPECT_EQ(theGame.state, stateTally);
  EXPECT_TRUE(drew(trace, ui + "congratulations.tif"));
  EXPECT_FALSE(drew(trace, ui + "youarenowentering.tif"));
  EXPECT_TRUE(drew(trace, ui + "babynumbers/28.tif"));
  EXPECT_EQ(countOf(trace, "images/babyfilmstrip.tif"), 28);
  // Moved off their starting values, so that the checks below see a real reset and not fields that
  // were never touched.
  theGame.tallyRectPos[0] = 3;
  theGame.tallyPlayer->x = 700;
  theGame.tallyBaby->x = 710;
  at(S + 777 + 27 * 28 + 1);
  EXPECT_EQ(theGame.state, stateOutro);
  EXPECT_EQ(theGame.level, nullptr);
  EXPECT_EQ(theGame.outroSlide, 0);
  EXPECT_EQ(theGame.revealAlpha, 0);
  EXPECT_FALSE(theGame.tallyDone);
  EXPECT_TRUE(theGame.tallyIntro);
  for (int32_t position : theGame.tallyRectPos) EXPECT_EQ(position, 0);
  EXPECT_FLOAT_EQ(theGame.tallyPlayer->x, 50);
  EXPECT_FLOAT_EQ(theGame.tallyPlayer->y, 300);
  EXPECT_FLOAT_EQ(theGame.tallyBaby->x, 50);
  EXPECT_FLOAT_EQ(theGame.tallyBaby->y, 270);
  EXPECT_FALSE(GameX.IsMusicPlaying(theGame.levelCompleteMusic));
}

TEST_F(Tally, NowEnteringNamesTheNextLevelAndLeadsTheRow) {
  startTally(3, 0, S);
  std::vector<DrawTraceEntry> trace = at(S + 600);
  const DrawTraceEntry* title = find(trace, ui + "leveltitles/thepristinepeaks1.tif");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->y, 135);
  EXPECT_TRUE(drew(trace, ui + "babynumbers/3.tif"));
  std::vector<int> rowXs;
  for (const DrawTraceEntry& entry : trace) {
    if (entry.image == "images/babyfilmstrip.tif") rowXs.push_back(entry.x);
  }
  ASSERT_EQ(rowXs.size(), 3u);
  // The row trails to the left of x 50 in steps of 100, so at this tick its babies stand at -50,
  // -150 and -250, still off the screen.
  EXPECT_EQ(rowXs[0], 50 - 100);
  EXPECT_EQ(rowXs[2], 50 - 300);
}

TEST_F(Tally, MarqueeEntersBehindRedThenTurns) {
  // Built without startTally, which would switch the entry phase off.
  startLevel(100, 300, 1000, 300, 3, 1);
  theGame.state = stateTally;
  // Moves fall on counters divisible by 10, so starting at 0 makes the very first step a move.
  GameX.runCounter = 0;
  step();  // R 0: the first move
  EXPECT_EQ(theGame.tallyRectPos[0], 1);
  EXPECT_EQ(theGame.tallyRectPos[5], -4);  // pink trails red by five
  step(40);  // R 10 to 40: red reaches 5
  EXPECT_EQ(theGame.tallyRectPos[0], 5);
  EXPECT_TRUE(theGame.tallyIntro);
  // This step, at counter 41, ends the entry phase without moving a rectangle.
  step();
  EXPECT_FALSE(theGame.tallyIntro);
  // Left to right: pink, blue, green, yellow, orange, red.
  const int32_t entered[6] = {5, 3, 4, 2, 1, 0};  // red, yellow, orange, green, blue, pink
  for (int i = 0; i < 6; ++i) EXPECT_EQ(theGame.tallyRectPos[i], entered[i]) << i;
  std::vector<DrawTraceEntry> trace = frame();
  ASSERT_GE(trace.size(), 6u);
  EXPECT_EQ(trace[0].image, "images/redrectangle.tif");
  // A position is a column 133 wide, set in by 2: red in column 5 starts at x 667, pink in column
  // 0 at x 2.
  EXPECT_EQ(trace[0].x, 133 * 5 + 2);
  EXPECT_EQ(trace[5].image, "images/pinkrectangle.tif");
  EXPECT_EQ(trace[5].x, 2);
  // Counters 42 to 50 hold a single move: each position goes up by one, and red's 5 wraps to 0.
  step(9);  // R 50: each moves on by itself and wraps
  const int32_t turned[6] = {0, 4, 5, 3, 2, 1};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(theGame.tallyRectPos[i], turned[i]) << i;
}

// The tally's tables cover the levels 0 to 6; a tally with any other index shows its slots,
// bubble and "thanks mom", but no label, phrase, title, count or row from the tables.
TEST_F(Tally, LevelOutsideTheTablesShowsNothingFromThem) {
  // The trailing spaces matter: "you " matches a phrase such as "you save us" but not "yourescued"
  // or "youarenowentering", which may be drawn here.
  const std::vector<std::string> fromTables = {"babynames/", "leveltitles/", "babynumbers/",
                                               "we ", "you ", "so happy", "the best", "whoop"};
  // Returns the first offending name instead of a bool, so that a failure prints it; an empty
  // string means none.
  auto anyFromTables = [&fromTables](const std::vector<DrawTraceEntry>& trace) {
    for (const DrawTraceEntry& entry : trace) {
      for (const std::string& part : fromTables) {
        if (entry.image.find(part) != std::string::npos) return entry.image;
      }
    }
    return std::string();
  };
  // One past each end of the tables.
  for (int32_t levelIndex : {7, -1}) {
    startTally(3, levelIndex, S);
    // One tick from each of the three phrase windows.
    for (int32_t after : {360, 400, 500}) {
      std::vector<DrawTraceEntry> trace = at(S + after);
      EXPECT_TRUE(drew(trace, circles[2])) << "level " << levelIndex << ", S + " << after;
      EXPECT_EQ(anyFromTables(trace), "") << "level " << levelIndex << ", S + " << after;
    }
    EXPECT_TRUE(drew(at(S + 360), ui + "thanks mom.tif")) << "level " << levelIndex;
    std::vector<DrawTraceEntry> entering = at(S + 600);
    ASSERT_TRUE(theGame.tallyDone) << "level " << levelIndex;
    EXPECT_TRUE(drew(entering, ui + "youarenowentering.tif")) << "level " << levelIndex;
    EXPECT_FALSE(drew(entering, "images/babyfilmstrip.tif")) << "level " << levelIndex;
    EXPECT_EQ(anyFromTables(entering), "") << "level " << levelIndex;
  }
}
