// screens_test.cpp -- what the player sees of the death tint, the completion fade, the intro's fade
// over black and the tally's left edge, read off the real game's screen.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "shellgame.h"

namespace {

struct Rgb {
  double c[3];
};

Rgb RgbOf(uint32_t p) {
  return {{static_cast<double>((p >> 16) & 0xff), static_cast<double>((p >> 8) & 0xff),
           static_cast<double>(p & 0xff)}};
}

// How far a pixel's channels stand from its weighted grey, summed over the picture.
double Colourfulness(const testsupport::Pixels& picture) {
  double sum = 0;
  for (uint32_t p : picture.data) {
    const Rgb v = RgbOf(p);
    const double grey = 0.3086 * v.c[0] + 0.6094 * v.c[1] + 0.0820 * v.c[2];
    for (double channel : v.c) sum += std::fabs(channel - grey);
  }
  return sum;
}

}  // namespace

class Screens : public ShellGame {
 protected:
  // The first level from its file, played for a moment and drawn.
  testsupport::Pixels playFrame() {
    theGame.levelIndex = 1;
    theGame.loadLevel(2);
    EXPECT_EQ(theGame.state, statePlay);
    step(30);
    frame();
    return testsupport::Pixels(VIEWPORT);
  }
};

// The tint starts red and clears to the picture of play: each channel multiplied by
// 1 - a + a x (255, 20, 20) / 255, never brighter than the picture was.
TEST_F(Screens, DeathTintStartsRedAndClearsWithoutBrightening) {
  const testsupport::Pixels play = playFrame();
  ASSERT_GT(Colourfulness(play), 0);
  press({DIK_D});
  ASSERT_EQ(theGame.state, stateDeath);
  const double tint[3] = {255, 20, 20};
  for (float clock : {0.0f, 64.0f, 127.0f}) {
    SCOPED_TRACE(clock);
    theGame.stateClock = clock;
    frame();
    const testsupport::Pixels death(VIEWPORT);
    const double a = std::clamp(255.0 - 2.0 * clock, 0.0, 255.0) / 255.0;
    int far = 0, brighter = 0;
    for (size_t i = 0; i < play.data.size(); ++i) {
      const Rgb before = RgbOf(play.data[i]), after = RgbOf(death.data[i]);
      for (int k = 0; k < 3; ++k) {
        const double expected = before.c[k] * (1 - a + a * tint[k] / 255);
        far += std::fabs(after.c[k] - expected) > 3;
        brighter += after.c[k] > before.c[k];
      }
    }
    EXPECT_EQ(far, 0);
    EXPECT_EQ(brighter, 0);
  }
}

// Ten fade steps keep 0.95 to the tenth of the play picture's colour; rounded step by step,
// most pixels never moved.
TEST_F(Screens, CompletionFadeKeepsTheShareOfColourTenStepsLeave) {
  const testsupport::Pixels play = playFrame();
  const double start = Colourfulness(play);
  ASSERT_GT(start, 0);
  ::level* current = theGame.level;
  ASSERT_NE(current, nullptr);
  ASSERT_FALSE(current->players.empty());
  current->players.front()->x = current->sangPositionX;
  current->players.front()->y = current->sangPositionY;
  for (star* baby : current->babies) baby->fullness = 1.0f;
  // No frame between: a complete level draws only its snapshot, and the snapshot is of the play
  // picture on the screen.
  step();
  ASSERT_EQ(theGame.state, stateLevelComplete);
  for (int drawn = 1; drawn <= 10; ++drawn) {
    frame();
    const double kept = Colourfulness(testsupport::Pixels(VIEWPORT)) / start;
    EXPECT_NEAR(kept, std::pow(0.95, drawn), 0.03 * std::pow(0.95, drawn)) << "frame " << drawn;
  }
  EXPECT_TRUE(current->finished);
}

// The first intro scene fades in over black with its own hue: no channel runs ahead of the others
// against the colour it fades to.
TEST_F(Screens, IntroFadesInOverBlackWithoutACast) {
  theGame.state = stateTitle;
  theGame.titleSel = 0;
  press({DIK_RETURN});
  step(41);
  ASSERT_EQ(theGame.state, stateIntro);
  std::vector<testsupport::Pixels> fading;
  for (int pass = 0; pass < 120 && theGame.revealAlpha < 256; ++pass) {
    step();
    frame();
    fading.emplace_back(VIEWPORT);
  }
  ASSERT_GE(theGame.revealAlpha, 256);
  step(12);
  frame();
  const testsupport::Pixels final(VIEWPORT);
  int checked = 0, cast = 0;
  for (const testsupport::Pixels& picture : fading) {
    // The first caption lies over the scene from y 450, drawn anew over every frame.
    for (size_t i = 0; i < static_cast<size_t>(final.width) * 450; i += 97) {
      const Rgb target = RgbOf(final.data[i]), now = RgbOf(picture.data[i]);
      const double total = target.c[0] + target.c[1] + target.c[2];
      if (total < 150) continue;
      // How far along the fade this pixel is, all channels together.
      const double along = (now.c[0] + now.c[1] + now.c[2]) / total;
      ++checked;
      for (int k = 0; k < 3; ++k) cast += std::fabs(now.c[k] - along * target.c[k]) > 3;
    }
  }
  ASSERT_GT(checked, 1000);
  // Each frame's blend rounded on its own moved every channel by the same whole levels.
  EXPECT_EQ(cast, 0) << "of " << checked << " pixels";
}

// Past the entry no rectangle reaches x 0 and 1 any more: they are cleared, not left as they were.
TEST_F(Screens, TallyClearsTheColumnsLeftOfTheMarquee) {
  startLevel(100, 300, 1000, 300, 3, 1);
  frame();  // the play frame's picture reaches the left edge
  const testsupport::Pixels play(VIEWPORT);
  const int height = theGame.tallyRects[0]->GetHeight();
  ASSERT_GT(height, 0);
  int coloured = 0;
  for (int y = 0; y < height; ++y) coloured += (play.At(0, y) & 0xffffff) != 0;
  ASSERT_GT(coloured, 0);
  theGame.state = stateTally;
  theGame.tallyIntro = false;
  frame();
  const testsupport::Pixels tally(VIEWPORT);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < 2; ++x) EXPECT_EQ(tally.At(x, y) & 0xffffff, 0u) << x << "," << y;
  }
}
