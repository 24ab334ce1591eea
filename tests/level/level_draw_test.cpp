// level_draw_test.cpp -- the world frame through the engine's draw trace: background, deposit, snapshot.
#include <algorithm>

#include "levelfixture.h"

namespace {

// The stand-in engine records no trace; these tests wait for one that does.
bool engineTraces() {
  GameX.SetDrawTrace(true);
  GameX.FillRect(0, 0, 1, 1);
  const bool traced = !GameX.DrawTrace().empty();
  GameX.ClearDrawTrace();
  return traced;
}

class LevelDrawTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    if (!engineTraces()) GTEST_SKIP() << "this engine records no draw trace";
  }
  void TearDown() override {
    GameX.SetDrawTrace(false);
    LevelTest::TearDown();
  }
  std::vector<DrawTraceEntry> frame() {
    GameX.ClearDrawTrace();
    lvl->draw();
    return GameX.DrawTrace();
  }
  static const DrawTraceEntry* find(const std::vector<DrawTraceEntry>& trace, const ImageX* image) {
    for (const DrawTraceEntry& e : trace) {
      if (e.image == image->Name()) return &e;
    }
    return nullptr;
  }
};

}  // namespace

TEST_F(LevelDrawTest, CompleteLevelShowsOnlyTheSnapshot) {
  build({}, 3000, 2000, 1000, 300, 1000, 300);
  const std::vector<DrawTraceEntry> trace = frame();
  ASSERT_EQ(trace.size(), 1u);
  EXPECT_EQ(trace[0].op, "image");
  EXPECT_EQ(trace[0].x, 0);
  EXPECT_EQ(trace[0].y, 0);
  EXPECT_EQ(trace[0].flags, 0);
  EXPECT_EQ(lvl->complete, 1);
}

TEST_F(LevelDrawTest, BackgroundCoversTheViewAtOnePointThreeTimesTheCoveringScale) {
  for (int32_t background = 0; background < 3; ++background) {
    SCOPED_TRACE(background);
    build({}, 3000, 2000, 400, 300, 5000, 300, background);
    const std::vector<DrawTraceEntry> trace = frame();
    ASSERT_FALSE(trace.empty());
    ImageX* image = level::levelBackgrounds[background];
    const float iw = static_cast<float>(image->GetWidth());
    const float ih = static_cast<float>(image->GetHeight());
    const float s = std::max(600.0f / ih, 800.0f / iw) * 1.3f;
    EXPECT_EQ(trace[0].op, "tiled");
    EXPECT_EQ(trace[0].image, image->Name());
    EXPECT_FLOAT_EQ(trace[0].scaleX, s);
    EXPECT_FLOAT_EQ(trace[0].scaleY, s);
  }
}

TEST_F(LevelDrawTest, LevelWithoutABackgroundOrSizeStillDraws) {
  struct Case { const char* what; int32_t background; float width, height; const char* op; };
  const Case cases[] = {
      {"unknown background", 9, 3000, 2000, "fill"},
      {"zero width", 0, 0, 2000, "tiled"},
      {"zero height", 1, 3000, 0, "tiled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build({}, c.width, c.height, 400, 300, 5000, 300, c.background);
    const std::vector<DrawTraceEntry> trace = frame();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace[0].op, c.op);
  }
}

TEST_F(LevelDrawTest, DepositGlintsForSeventeenStepsInEveryHundredAndTwo) {
  build({}, 3000, 2000, 400, 300, 700, 250);
  const int w = level::sanguiniteStrip->GetWidth(), h = level::sanguiniteStrip->GetHeight();
  struct Case { int runCounter; bool leftFrame; };
  const Case cases[] = {{0, true}, {16, true}, {17, false}, {101, false}, {102, true}, {120, false}};
  const int saved = GameX.runCounter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runCounter);
    GameX.runCounter = c.runCounter;
    const std::vector<DrawTraceEntry> trace = frame();
    const DrawTraceEntry* deposit = find(trace, level::sanguiniteStrip);
    ASSERT_NE(deposit, nullptr);
    EXPECT_TRUE(deposit->hasSource);
    EXPECT_EQ(deposit->srcX1, c.leftFrame ? 0 : w / 2);
    EXPECT_EQ(deposit->srcX2, c.leftFrame ? w / 2 : w);
    EXPECT_EQ(deposit->srcY2, h);
    EXPECT_EQ(deposit->flags & DrawCentered, DrawCentered);
    EXPECT_FLOAT_EQ(deposit->fx, 700 + lvl->cameraX);
    EXPECT_FLOAT_EQ(deposit->fy, 250 + lvl->cameraY);
  }
  GameX.runCounter = saved;
}
