// level_tips_test.cpp -- the tutorial's owls talk in full frames while the player touches them.
#include <string>

#include "levelfixture.h"
#include "shell/gamecallbacks.h"

namespace {

// The whole game started, so that the frames show every picture; each owl's frame is written
// as tips-N.png to look at.
class TutorialTipsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    gamex::HostOptions options;
    options.game = &frostmawGame;
    options.dataDir = FROSTMAW_TEST_DATA_DIR;
    gamex::HostStart(options);
  }
  static void TearDownTestSuite() { gamex::HostStop(); }

  void SetUp() override {
    theGame.startTutorial();
    ASSERT_NE(theGame.level, nullptr) << "the tutorial level file is read";
    theGame.state = statePlay;
    theGame.editorOverlay = false;
  }
  void TearDown() override {
    if (!theGame.level) return;
    theGame.level->clear();
    theGame.deleteLevel();
  }

  // One drawn frame with the player at (x, y) in the middle of the view; the lines of text drawn.
  std::vector<std::string> frameWithPlayerAt(float x, float y, const std::string& shot) {
    level* l = theGame.level;
    skorvin* p = l->players.front();
    // One step there first, so that the world around is updated and drawn.
    for (int pass = 0; pass < 2; ++pass) {
      p->x = x;
      p->y = y;
      l->cameraX = 400 - x;
      l->cameraY = 300 - y;
      if (pass == 0) l->update();
    }
    gamex::SetDrawTrace(true);
    gamex::HostDraw();
    std::vector<std::string> lines;
    for (const DrawTraceEntry& e : gamex::DrawTrace()) {
      if (e.op == "text") lines.push_back(e.text);
    }
    gamex::SetDrawTrace(false);
    if (!shot.empty()) gamex::SaveScreenshot(shot);
    return lines;
  }
};

struct OwlCase {
  float x, y;  // the player's centre, inside the owl's rectangle
  const char* first;
  const char* second;
};

const OwlCase owls[11] = {
    {150, 2100, "Yo, this is a Sanguinite deposit. Come", "back here once you've fed all your babies!"},
    {860, 2150, "Yo, to get over to me you will need to", "jump. You do that by tapping on space!"},
    {1575, 2200, "Yo, this is a pretty tricky jump. The longer",
     "you hold the space bar, the higher your jump!"},
    {2000, 2000, "Yo, these are spikes. Don't fall", "on them or you could get hurt!"},
    {2400, 2050, "Yo, we almost forgot to tell you. Press TAB to switch",
     "which baby you are pointing to with your baby radar!"},
    {2000, 2775, "Yo, here come some enemies. You can only jump",
     "on these ones when they are charging you!"},
    {1525, 2775, "Yo, you can throw the enemies you are", "holding by tapping space while in the air!"},
    {1245, 2100, "Yo, your babies are starving. You need to",
     "throw enemies into their mouths to feed them!"},
    {3200, 1450, "Yo, you can roar by pressing ENTER to stun enemies.",
     "Try roaring at different types of enemies!"},
    {2385, 1625, "Yo, some enemies are coming up.", "Jump on them when they are vulnerable!"},
    {2325, 1070, "Yo, you may need to jump a few times while holding",
     "these enemies in order to throw to your baby!"},
};

}  // namespace

TEST_F(TutorialTipsTest, EachOwlTalksWhileThePlayerTouchesItsRectangle) {
  ASSERT_TRUE(theGame.level->tutorial);
  for (int i = 0; i < 11; ++i) {
    SCOPED_TRACE(i + 1);
    const OwlCase& c = owls[i];
    const std::vector<std::string> lines =
        frameWithPlayerAt(c.x, c.y, "tips-" + std::to_string(i + 1) + ".png");
    EXPECT_EQ(lines, (std::vector<std::string>{c.first, c.second}));
  }
}

TEST_F(TutorialTipsTest, TwoOwlsTalkTogetherBetweenTheirRectangles) {
  const std::vector<std::string> lines = frameWithPlayerAt(2170, 2000, "tips-4-and-5.png");
  EXPECT_EQ(lines, (std::vector<std::string>{owls[3].first, owls[3].second, owls[4].first,
                                             owls[4].second}));
}

TEST_F(TutorialTipsTest, NoOwlTalksAwayFromTheRectanglesOrOutsideTheTutorial) {
  EXPECT_TRUE(frameWithPlayerAt(600, 1500, "").empty());
  theGame.level->tutorial = false;
  gamex::SetDrawTrace(true);
  gamex::HostDraw();
  for (const DrawTraceEntry& e : gamex::DrawTrace()) EXPECT_NE(e.image, level::owlStrip->Name());
  gamex::SetDrawTrace(false);
}
