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
    std::vector<std::string> lines;
    for (const DrawTraceEntry& e : frameEntries(x, y, 400 - x, 300 - y, shot)) {
      if (e.op == "text") lines.push_back(e.text);
    }
    return lines;
  }

  // The draw trace of one frame with the player at (x, y) and the camera where given.
  std::vector<DrawTraceEntry> frameEntries(float x, float y, float cameraX, float cameraY,
                                           const std::string& shot) {
    level* l = theGame.level;
    skorvin* p = l->players.front();
    // One step there first, so that the world around is updated and drawn.
    for (int pass = 0; pass < 2; ++pass) {
      p->x = x;
      p->y = y;
      l->cameraX = cameraX;
      l->cameraY = cameraY;
      if (pass == 0) l->update();
    }
    gamex::SetDrawTrace(true);
    gamex::HostDraw();
    std::vector<DrawTraceEntry> entries = gamex::DrawTrace();
    gamex::SetDrawTrace(false);
    if (!shot.empty()) gamex::SaveScreenshot(shot);
    return entries;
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

// Where the player and the camera were, in the tutorial's winning walk, while one owl talked.
struct ViewCase {
  int tip;
  float x, y, cameraX, cameraY;
};

const ViewCase talkingViews[] = {
    {3, 1421, 2272, -941, -1913.49f},   // walking up to the tricky jump
    {5, 2273, 1871.65f, -1825, -1560.76f},  // in the air over the spikes
    {2, 1007, 2118.17f, -664, -1913.24f},  // back over the gap on the way home
};

struct ScreenBox {
  float left, top, right, bottom;
  bool meets(const ScreenBox& o) const {
    return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
  }
};

TEST_F(TutorialTipsTest, NoOwlStandsOverTheLinesThatAreSpoken) {
  for (const ViewCase& c : talkingViews) {
    SCOPED_TRACE(c.tip);
    const std::vector<DrawTraceEntry> frame = frameEntries(
        c.x, c.y, c.cameraX, c.cameraY, "tips-view-" + std::to_string(c.tip) + ".png");
    std::vector<ScreenBox> owlsDrawn, lines;
    for (const DrawTraceEntry& e : frame) {
      if (e.op == "image" && e.image == level::owlStrip->Name()) {
        const float w = static_cast<float>(e.srcX2 - e.srcX1), h = static_cast<float>(e.srcY2 - e.srcY1);
        owlsDrawn.push_back({e.fx - w / 2, e.fy - h / 2, e.fx + w / 2, e.fy + h / 2});
      } else if (e.op == "text") {
        // The outlined font is about 0.4 of its size wide a letter, and its size high.
        const float w = 0.4f * e.size * static_cast<float>(e.text.size());
        lines.push_back({e.fx, e.fy - e.size / 2, e.fx + w, e.fy + e.size / 2});
      }
    }
    ASSERT_EQ(lines.size(), 2u) << "only the one owl talks here";
    ASSERT_EQ(owlsDrawn.size(), 11u);
    for (const ScreenBox& owl : owlsDrawn) {
      for (const ScreenBox& line : lines) {
        EXPECT_FALSE(owl.meets(line)) << "an owl at (" << owl.left << ", " << owl.top
                                      << ") over a line at (" << line.left << ", " << line.top << ")";
      }
    }
  }
}

TEST_F(TutorialTipsTest, NoOwlTalksAwayFromTheRectanglesOrOutsideTheTutorial) {
  EXPECT_TRUE(frameWithPlayerAt(600, 1500, "").empty());
  theGame.level->tutorial = false;
  gamex::SetDrawTrace(true);
  gamex::HostDraw();
  for (const DrawTraceEntry& e : gamex::DrawTrace()) EXPECT_NE(e.image, level::owlStrip->Name());
  gamex::SetDrawTrace(false);
}
