// cutscenes_test.cpp -- the intro and outro: fade, caption gate, keys, scenes and their ends.
#include <algorithm>

#include "shellgame.h"

namespace {

// Builds the file name that a traced draw reports for a scene. Scenes count from 1, and the
// outro's names carry an extra "o": outroScene(9) ends in scene9o.jpg.
std::string introScene(int k) { return "images/Interface/intro/scene" + std::to_string(k) + ".jpg"; }
std::string outroScene(int k) { return "images/Interface/outro/scene" + std::to_string(k) + "o.jpg"; }

}  // namespace

TEST_F(ShellGame, RevealRunsItsValuesOnFourStepsOfTwelve) {
  theGame.state = stateIntro;
  theGame.revealAlpha = 0;
  std::vector<int32_t> values;
  int32_t last = 0;
  for (int i = 0; i < 120; ++i) {
    // Read before the step, because the step may advance the counter and the fade goes by the
    // value it started with.
    const int r = GameX.runCounter;
    step();
    const bool fadeStep = (r % 12) < 4;
    if (theGame.revealAlpha != last) {
      EXPECT_TRUE(fadeStep) << "step with runCounter " << r;
      values.push_back(theGame.revealAlpha);
      last = theGame.revealAlpha;
    } else if (fadeStep) {
      // A fade step may leave the value alone only once it has reached its end, 272.
      EXPECT_EQ(last, 272) << "runCounter " << r;
    }
  }
  // Ten steps of 1, two of 5, then twelve of 21: 20 + 12 x 21 = 272. These 24 changes need six
  // rounds of twelve steps, so the rest of the 120 steps show that the value stays there.
  const std::vector<int32_t> expected = {1,  2,   3,   4,   5,   6,   7,   8,   9,   10,  15,  20,
                                         41, 62,  83,  104, 125, 146, 167, 188, 209, 230, 251, 272};
  EXPECT_EQ(values, expected);
}

TEST_F(ShellGame, SceneAlphaIsTheRevealHeldAt255) {
  theGame.state = stateIntro;
  for (int32_t reveal : {0, 41, 251, 272}) {
    theGame.revealAlpha = reveal;
    std::vector<DrawTraceEntry> trace = frame();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace[0].image, introScene(1));
    EXPECT_EQ(trace[0].x, 0);
    EXPECT_EQ(trace[0].y, 0);
    for (const ColorX& corner : trace[0].colors) {
      // The reveal runs past full opacity: 251 is used as it is, 272 becomes 255.
      EXPECT_EQ(corner.a, std::min(reveal, 255));
      EXPECT_EQ(corner.r, 255);
    }
  }
}

TEST_F(ShellGame, IntroKeysAdvanceOneSlideAPressAndRestartTheFadeOnNewScenes) {
  theGame.state = stateIntro;
  step(30);
  const int32_t fading = theGame.revealAlpha;
  ASSERT_GT(fading, 0);
  // Both keys go down in the same step and still advance a single slide.
  press({DIK_SPACE, DIK_RETURN});  // one press
  EXPECT_EQ(theGame.introSlide, 1);
  EXPECT_GE(theGame.revealAlpha, fading);  // slide 1 shares scene 1: the fade goes on
  // Lets the keys come up, so that the hold below counts as a new press.
  step();
  hold(DIK_SPACE);
  step();
  EXPECT_EQ(theGame.introSlide, 2);
  EXPECT_EQ(theGame.revealAlpha, 0);  // scene 2 starts
  EXPECT_EQ(theGame.captionDelay, 0);
  step(10);
  EXPECT_EQ(theGame.introSlide, 2);  // held: counts once
}

TEST_F(ShellGame, CaptionOfTheFirstSlideShowsWhateverTheGate) {
  theGame.state = stateOutro;
  // At 255 the gate is shut. Slide 0 shows its caption regardless, while slide 1 below waits for
  // 0.
  theGame.captionDelay = 255;
  std::vector<DrawTraceEntry> trace = frame();
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[1].image, "images/Interface/outro/out1a.tif");
  EXPECT_EQ(trace[1].y, 450);
  theGame.outroSlide = 1;
  trace = frame();
  EXPECT_EQ(trace.size(), 1u);  // gate shut
  theGame.captionDelay = 0;
  trace = frame();
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[1].image, "images/Interface/outro/out1b.tif");
}

TEST_F(ShellGame, OutroShowsEveryScenePlainOnItsLastSlides) {
  theGame.state = stateOutro;
  // Opens the gate, so a slide drawn without a caption is one that has none.
  theGame.captionDelay = 0;
  const int sceneOfSlide[17] = {1, 1, 2, 3, 3, 4, 4, 5, 5, 5, 6, 6, 7, 7, 7, 8, 9};
  for (int slide = 0; slide < 17; ++slide) {
    theGame.outroSlide = slide;
    std::vector<DrawTraceEntry> trace = frame();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace[0].image, outroScene(sceneOfSlide[slide])) << "slide " << slide;
    // Slides 0 to 14 draw a scene and a caption; 15 and 16 draw the scene alone.
    EXPECT_EQ(trace.size(), slide < 15 ? 2u : 1u) << "slide " << slide;
  }
}

TEST_F(ShellGame, IntroEndsOnThe22ndPressInTheTutorial) {
  theGame.state = stateIntro;
  for (int count = 1; count <= 21; ++count) {
    // Switching keys lets each come up during the other's press, so no empty step is needed in
    // between. Odd counts use SPACE, which makes the 22nd press RETURN.
    press({count % 2 ? DIK_SPACE : DIK_RETURN});
    EXPECT_EQ(theGame.state, stateIntro);
    EXPECT_EQ(theGame.introSlide, count);
  }
  EXPECT_TRUE(GameX.IsMusicPlaying(theGame.introMusic));
  press({DIK_RETURN});
  EXPECT_EQ(theGame.state, statePlay);
  EXPECT_FALSE(GameX.IsMusicPlaying(theGame.introMusic));
  ASSERT_NE(theGame.level, nullptr);
  EXPECT_EQ(theGame.levelIndex, 0);
  EXPECT_TRUE(theGame.level->tutorial);
}

TEST_F(ShellGame, OutroEndsOnThe17thPressAtTheTitle) {
  theGame.state = stateOutro;
  for (int count = 1; count <= 16; ++count) {
    press({count % 2 ? DIK_SPACE : DIK_RETURN});
    EXPECT_EQ(theGame.state, stateOutro);
  }
  EXPECT_TRUE(GameX.IsMusicPlaying(theGame.outroMusic));
  // The 17th press is odd, so it is SPACE's turn.
  press({DIK_SPACE});
  EXPECT_EQ(theGame.state, stateTitle);
  EXPECT_FALSE(GameX.IsMusicPlaying(theGame.outroMusic));
  step();
  EXPECT_TRUE(GameX.IsMusicPlaying(theGame.titleMusic));
}

// A slide counter outside its cut-scene has no scene and no caption to show.
TEST_F(ShellGame, SlideOutsideItsCutsceneDrawsNothing) {
  struct slideCase {
    int32_t state;
    int32_t slide;
  };
  // Slides count from 0, so 22 and 17 are one past the last slide of each cut-scene, and -1 is one
  // before the first.
  const slideCase cases[] = {{stateIntro, 22}, {stateIntro, -1}, {stateOutro, 17},
                             {stateOutro, -1}};
  // With the gate open, an empty frame cannot be put down to a waiting caption.
  theGame.captionDelay = 0;
  for (const slideCase& c : cases) {
    theGame.state = c.state;
    // The other cut-scene's counter stays valid, so only the one under test is out of range.
    theGame.introSlide = c.state == stateIntro ? c.slide : 0;
    theGame.outroSlide = c.state == stateOutro ? c.slide : 0;
    EXPECT_TRUE(frame().empty()) << "state " << c.state << " slide " << c.slide;
  }
}
