// gradients_test.cpp -- skies and caption bands drawn to the 16-bit screen show a fine grain, not wide steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/enginefixture.h"

namespace {

// A screen pixel's 5-, 6- and 5-bit levels, summed: its brightness in the 16-bit screen's steps.
int levelsOf(uint32_t argb) {
  return static_cast<int>(((argb >> 19) & 0x1F) + ((argb >> 10) & 0x3F) + ((argb >> 3) & 0x1F));
}

// The eye sees a dithered gradient through a blur the size of the grain, so a band is a run of
// rows over which an 8 x 8 patch's summed levels stay the same, entered and left by small steps
// the same way: a smooth slope cut into flat steps. A plain picture cut into levels shows one such
// run per step, nearly as tall as the step; edges (big jumps), flat areas and grain (a step up and
// back) show none.
constexpr int kPatch = 8;
constexpr int kSmallStep = 6 * kPatch;  // a row of the patch moving up to two levels in each channel

struct Steps {
  int count = 0;     // small steps seen down the patches' columns
  int widest = 0;    // rows of the widest band
  int x = 0, y = 0;  // where it starts
};

Steps bandsIn(const testsupport::Pixels& screen, int x0, int x1, int y0, int y1) {
  Steps s;
  std::vector<int> sums(static_cast<size_t>(y1 - y0));
  for (int x = x0; x + kPatch <= x1; ++x) {
    for (int y = y0; y + kPatch <= y1; ++y) {
      int sum = 0;
      for (int dy = 0; dy < kPatch; ++dy)
        for (int dx = 0; dx < kPatch; ++dx) sum += levelsOf(screen.At(x + dx, y + dy));
      sums[static_cast<size_t>(y - y0)] = sum;
    }
    const int rows = y1 - y0 - kPatch + 1;
    int runStart = 0, entered = 0;  // the step into the run: its sign, 0 when none or a jump
    for (int i = 1; i < rows; ++i) {
      const int step = sums[static_cast<size_t>(i)] - sums[static_cast<size_t>(i - 1)];
      if (step == 0) continue;
      const bool small = std::abs(step) <= kSmallStep;
      s.count += small;
      const int sign = small ? (step > 0 ? 1 : -1) : 0;
      if (sign != 0 && sign == entered && i - runStart > s.widest) {
        s.widest = i - runStart;
        s.x = x;
        s.y = y0 + runStart;
      }
      runStart = i;
      entered = sign;
    }
  }
  return s;
}

struct GradientCase {
  const char* picture;
  int drawY;               // drawn from (0, drawY) at its own size
  int x0, x1, y0, y1;      // the gradient's part of the screen
};

// The city's dusk sky as the top and the bottom of its levels show it, and the caption band's fade
// over a plain grey scene, at both ends of the band.
const GradientCase kCases[] = {
    {"images/citybackground.jpg", 0, 20, 780, 4, 300},
    {"images/citybackground.jpg", -180, 20, 780, 4, 120},
    {"images/Interface/intro/1-A.tif", 450, 0, 30, 452, 598},
    {"images/Interface/outro/out1a.tif", 450, 770, 800, 452, 598},
};

class Gradients : public EngineTest {};

TEST_F(Gradients, ShowNoBandWiderThanAFewPixelsOnTheSixteenBitScreen) {
  for (const GradientCase& c : kCases) {
    ImageX picture;
    const std::string path = c.picture;
    ASSERT_TRUE(picture.Load(c.picture, path.substr(path.size() - 4) == ".tif" ? 1 : 0)) << c.picture;
    InDrawingPhase([&] {
      GameX.SetDrawColor(ColorX{150, 160, 170, 255});
      GameX.FillRect(0, 0, 800, 600);
      GameX.DrawImage(&picture, 0, static_cast<float>(c.drawY));
    });
    const testsupport::Pixels screen(VIEWPORT);
    const Steps s = bandsIn(screen, c.x0, c.x1, c.y0, c.y1);
    EXPECT_GT(s.count, c.x1 - c.x0) << c.picture << ": the part looked at holds no gradient";
    EXPECT_LE(s.widest, 5) << c.picture << ": a band " << s.widest << " rows tall from (" << s.x << ", " << s.y
                           << ")";
  }
}

}  // namespace
