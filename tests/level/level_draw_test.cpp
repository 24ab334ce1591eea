// level_draw_test.cpp -- the world frame through the engine's draw trace: background, deposit, snapshot.
#include <algorithm>

#include "levelfixture.h"

namespace {

// The stand-in engine records no trace; these tests wait for one that does.
bool engineTraces() {
  // One tiny rectangle serves as the probe: if it leaves no entry, the engine does not trace. The
  // entry is cleared again so it can't be taken for part of a frame, but tracing stays on, and the
  // tests rely on that.
  gamex::SetDrawTrace(true);
  GameX.FillRect(0, 0, 1, 1);
  const bool traced = !gamex::DrawTrace().empty();
  gamex::ClearDrawTrace();
  return traced;
}

// Each test builds a level, then reads what one drawing pass left in the trace. frame() and hud()
// clear the trace before they draw, so the returned copy holds that pass alone.
class LevelDrawTest : public LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // A skip in SetUp keeps the test body from running, but googletest still calls TearDown, so
    // tracing is switched off either way.
    if (!engineTraces()) GTEST_SKIP() << "this engine records no draw trace";
  }
  void TearDown() override {
    gamex::SetDrawTrace(false);
    LevelTest::TearDown();
  }
  std::vector<DrawTraceEntry> frame() {
    gamex::ClearDrawTrace();
    lvl->draw();
    return gamex::DrawTrace();
  }
  std::vector<DrawTraceEntry> hud() {
    gamex::ClearDrawTrace();
    lvl->drawHud();
    return gamex::DrawTrace();
  }
  // Entries are matched by image name and kept in drawing order, so tests can compare positions as
  // lists. Two images with the same name would be counted together.
  static std::vector<DrawTraceEntry> of(const std::vector<DrawTraceEntry>& trace,
                                        const ImageX* image) {
    std::vector<DrawTraceEntry> out;
    for (const DrawTraceEntry& e : trace) {
      if (e.image == image->Name()) out.push_back(e);
    }
    return out;
  }
  // The result points into the trace passed in, so that trace must be held in a variable for as
  // long as the pointer is used. It is null when the image was not drawn.
  static const DrawTraceEntry* find(const std::vector<DrawTraceEntry>& trace, const ImageX* image) {
    for (const DrawTraceEntry& e : trace) {
      if (e.image == image->Name()) return &e;
    }
    return nullptr;
  }
};

}  // namespace

TEST_F(LevelDrawTest, CompleteLevelShowsOnlyTheSnapshot) {
  // No babies and a player standing on the deposit make the level complete at once, so draw must
  // replace the whole world with one image at the top left corner.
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
    // The deposit is put at x 5000, far from the player. A level without babies counts as fed, so
    // a nearby deposit would complete it and the snapshot would replace the background.
    build({}, 3000, 2000, 400, 300, 5000, 300, background);
    const std::vector<DrawTraceEntry> trace = frame();
    ASSERT_FALSE(trace.empty());
    ImageX* image = level::levelBackgrounds[background];
    const float iw = static_cast<float>(image->GetWidth());
    const float ih = static_cast<float>(image->GetHeight());
    // The larger ratio makes the image cover the 800 by 600 view on both axes. An image of 1600 by
    // 900 gives 0.667 and 0.5, so the scale is 0.667 * 1.3, about 0.867.
    const float s = std::max(600.0f / ih, 800.0f / iw) * 1.3f;
    EXPECT_EQ(trace[0].op, "tiled");
    EXPECT_EQ(trace[0].image, image->Name());
    EXPECT_FLOAT_EQ(trace[0].scaleX, s);
    EXPECT_FLOAT_EQ(trace[0].scaleY, s);
  }
}

// Without an image the frame opens with a plain fill. A level of zero width or height must still
// open with the tiled background.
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
  // The cycle is 102 steps long: 0 to 16 show the left half of the strip, 17 to 101 the right
  // half. Step 102 starts again, and 120 is step 18 of the second round.
  const Case cases[] = {{0, true}, {16, true}, {17, false}, {101, false}, {102, true}, {120, false}};
  // runCounter belongs to the engine, not to the level, so it is put back afterwards for the other
  // tests.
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
    // A world position becomes a screen position by adding the camera offset.
    EXPECT_FLOAT_EQ(deposit->fx, 700 + lvl->cameraX);
    EXPECT_FLOAT_EQ(deposit->fy, 250 + lvl->cameraY);
  }
  GameX.runCounter = saved;
}

namespace {

struct Section {
  float angle;
  bool faint;
};

std::vector<Section> sectionsOf(const std::vector<DrawTraceEntry>& draws) {
  std::vector<Section> out;
  // A section counts as faint when the alpha of its first colour is exactly 90.
  for (const DrawTraceEntry& e : draws) out.push_back({e.angle, e.colors[0].a == 90});
  return out;
}

void expectSections(const std::vector<DrawTraceEntry>& draws, const std::vector<Section>& expected) {
  const std::vector<Section> got = sectionsOf(draws);
  // Unequal sizes end this helper before the loop can read past the end of expected. Only the
  // helper returns; the calling test goes on.
  ASSERT_EQ(got.size(), expected.size());
  for (size_t k = 0; k < got.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(got[k].angle, expected[k].angle, 1e-3);
    EXPECT_EQ(got[k].faint, expected[k].faint);
  }
}

}  // namespace

// Solid sections start at 333 degrees and step down by 34, and a closing one sits at 363 - 323 *
// fullness. Half full closes at 201.5, so 231 is the last full step, as 197 would pass the end.
// Empty closes at 363 and full at 40.
TEST_F(LevelDrawTest, DialPortraitAndMarkFollowTheFullness) {
  struct Case {
    const char* what;
    float fullness;
    std::vector<Section> sections;
    int mood;  // 0 crying, 1 normal, 2 happy
    bool mark;
  };
  // The rows sit close to the limits. The portrait still cries at 0.19 and turns happy only at
  // 1.0, not at 0.99. The mark shows at 0.09 but not at 0.19.
  const Case cases[] = {
      {"half full", 0.5f,
       {{333, false}, {299, false}, {265, false}, {231, false}, {201.5f, false}}, 1, false},
      {"empty", 0.0f, {{363, false}}, 0, true},
      {"full", 1.0f,
       {{333, false}, {299, false}, {265, false}, {231, false}, {197, false}, {163, false},
        {129, false}, {95, false}, {61, false}, {44, true}, {3, true}, {40, false}},
       2, false},
      {"almost full", 0.99f, {}, 1, false},
      {"just under a fifth", 0.19f, {}, 0, false},
      {"just under a tenth", 0.09f, {}, 0, true},
  };
  const int saved = GameX.runCounter;
  GameX.runCounter = 0;  // the mark's visible phase
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    star* baby = made<star>(900, 300);
    build({{}, {}, {baby}});
    baby->fullness = c.fullness;
    // The shown value starts above every target, so the dial has no climb to make and a single
    // frame is enough to check it.
    baby->dialShown = 360;
    const std::vector<DrawTraceEntry> trace = hud();
    const std::vector<DrawTraceEntry> dial = of(trace, level::dialSections[colourRed]);
    // Rows without listed sections check only the dial's placement, the portrait and the mark.
    if (!c.sections.empty()) expectSections(dial, c.sections);
    for (const DrawTraceEntry& e : dial) {
      EXPECT_EQ(e.x, 20);
      EXPECT_EQ(e.y, 9);
      EXPECT_FLOAT_EQ(e.scaleX, 0.8f);
      EXPECT_EQ(e.flags, 0);
    }
    // The only baby takes the first colour, red, whose portraits start at index 0, so the mood
    // alone is the index.
    const std::vector<DrawTraceEntry> portrait = of(trace, level::babyPortraits[c.mood]);
    ASSERT_EQ(portrait.size(), 1u);
    EXPECT_EQ(portrait[0].x, 36);
    EXPECT_EQ(portrait[0].y, 30);
    EXPECT_EQ(of(trace, level::starvingImage).size(), c.mark ? 1u : 0u);
    EXPECT_EQ(of(trace, level::dialFrameImage).size(), 1u);
  }
  GameX.runCounter = 5;  // the mark's hidden phase
  // The level from the last row is still in place. A fullness of 0 showed the mark at counter 0,
  // so its absence here comes from the counter.
  lvl->babies[0]->fullness = 0.0f;
  EXPECT_TRUE(of(hud(), level::starvingImage).empty());
  GameX.runCounter = saved;
}

// With three babies the mark is expected three times, all at x 138, though only the second baby's
// fullness is lowered here.
TEST_F(LevelDrawTest, StarvingMarkIsDrawnOncePerBabyAtItsOwnSlot) {
  build({{}, {}, {made<star>(900, 300), made<star>(1000, 300), made<star>(1100, 300)}});
  lvl->babies[1]->fullness = 0.05f;
  const int saved = GameX.runCounter;
  GameX.runCounter = 40;
  const std::vector<DrawTraceEntry> marks = of(hud(), level::starvingImage);
  GameX.runCounter = saved;
  ASSERT_EQ(marks.size(), 3u);
  for (const DrawTraceEntry& e : marks) {
    EXPECT_EQ(e.x, 138);
    EXPECT_FLOAT_EQ(e.scaleX, 0.47f);
  }
}

TEST_F(LevelDrawTest, DialClimbsThreePerFrameTowardANewTarget) {
  star* baby = made<star>(900, 300);
  build({{}, {}, {baby}});
  baby->fullness = 0.5f;
  hud();
  // The climb is counted from this value, 0.5 * 323, so the test stops here if the dial has not
  // settled on it.
  ASSERT_FLOAT_EQ(baby->dialShown, 161.5f);
  baby->fullness = 0.8f;
  const float target = 0.8f * 323.0f;
  // In the first frame of the climb the part from the shown value to the target shows faint.
  const std::vector<DrawTraceEntry> first = of(hud(), level::dialSections[colourRed]);
  EXPECT_FLOAT_EQ(baby->dialShown, 164.5f);
  // Solid sections end at the shown value, 363 - 164.5 = 198.5. The faint ones run on toward the
  // target of 258.4, the last at 363 - 254.4 = 108.6.
  expectSections(first, {{333, false}, {299, false}, {265, false}, {231, false}, {211, true},
                         {177, true}, {143, true}, {363 - (target - 4), true}, {198.5f, false}});
  int frames = 1;
  while (baby->dialShown < target) {
    hud();
    ++frames;
    // A dial that stops climbing would otherwise keep this loop running forever.
    ASSERT_LT(frames, 100);
  }
  // The way from 161.5 to 258.4 is 96.9, which takes 33 steps of 3. The last step overshoots to
  // 260.5, and the next frame drops straight back to the target.
  EXPECT_EQ(frames, 33);
  EXPECT_FLOAT_EQ(baby->dialShown, 260.5f);
  hud();
  EXPECT_FLOAT_EQ(baby->dialShown, target);
}

// Five slots start at x 600 and lie 38 apart; hearts go from the right. Full hearts fill as many
// slots as health, and broken ones take heartsLost slots from the right end. If the two add up to
// less than five, the slot at 600 + 38 * health is breaking: health 3 with one lost gives 714.
TEST_F(LevelDrawTest, HeartsShowFullLostAndBreaking) {
  build({});
  skorvin* p = player();
  const int fw = level::heartGoneStrip->GetWidth() / 8;
  struct Case {
    const char* what;
    int health, heartsLost, heartAnim;
    std::vector<int> full, lost;
    int breakingX, breakingFrame;
  };
  const Case cases[] = {
      {"untouched", 5, 0, 9, {600, 638, 676, 714, 752}, {}, -1, 0},
      {"one hit, breaking", 4, 0, 3, {600, 638, 676, 714}, {}, 752, 3},
      {"one hit, broken", 4, 1, 9, {600, 638, 676, 714}, {752}, -1, 0},
      {"second hit, breaking", 3, 1, 0, {600, 638, 676}, {752}, 714, 0},
      {"two hits", 3, 2, 9, {600, 638, 676}, {752, 714}, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p->health = c.health;
    p->heartsLost = c.heartsLost;
    p->heartAnim = c.heartAnim;
    const std::vector<DrawTraceEntry> trace = hud();
    std::vector<int> full, lost;
    for (const DrawTraceEntry& e : of(trace, level::heartImage)) {
      full.push_back(e.x);
      EXPECT_EQ(e.y, 10);
      EXPECT_FLOAT_EQ(e.scaleX, 0.2f);
    }
    int breakingX = -1, breakingFrame = 0;
    for (const DrawTraceEntry& e : of(trace, level::heartGoneStrip)) {
      EXPECT_EQ(e.y, 7);
      EXPECT_FLOAT_EQ(e.scaleX, 0.45f);
      // The last of the strip's eight frames stands for a heart already lost. Any other frame is
      // the breaking one, and its number must equal heartAnim.
      if (e.srcX1 == 7 * fw) {
        lost.push_back(e.x);
      } else {
        breakingX = e.x;
        breakingFrame = e.srcX1 / fw;
        EXPECT_EQ(e.srcX2, e.srcX1 + fw);
      }
    }
    EXPECT_EQ(full, c.full);
    EXPECT_EQ(lost, c.lost);
    EXPECT_EQ(breakingX, c.breakingX);
    EXPECT_EQ(breakingFrame, c.breakingFrame);
  }
}

// The angle is measured from a point 65 above the player, y 635 for a player at 700. Up is 0,
// right is -90, left is 90 and down is 180. A baby exactly on that point has no direction and
// gives 0.
TEST_F(LevelDrawTest, RadarArrowPointsFromAboveThePlayerToTheSelectedBaby) {
  struct Case { const char* what; float playerX, babyX, babyY; float angle; };
  const Case cases[] = {
      {"straight up", 1000, 1000, 500, 0.0f},
      {"straight down", 1000, 1000, 900, 180.0f},
      {"at the reference point", 1000, 1000, 635, 0.0f},
      {"level to the right", 1000, 1300, 635, -90.0f},
      {"level to the left", 1000, 700, 635, 90.0f},
      // -0 minus 0 is -0, still a dx of 0: the baby above is still straight up.
      {"straight up from minus zero", -0.0f, 0, 500, 0.0f},
      {"straight down from minus zero", -0.0f, 0, 900, 180.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    star* baby = made<star>(c.babyX, c.babyY);
    build({{}, {}, {baby}}, 3000, 2000, c.playerX, 700);
    // The offset comes to 400 - playerX, which puts the player at screen x 400 in every row. With
    // y at 700 - 400 = 300, the arrow is expected 100 above the player.
    lvl->cameraX = -600 - c.playerX + 1000;
    lvl->cameraY = -400;
    const std::vector<DrawTraceEntry> arrows = of(hud(), level::radarArrows[colourRed]);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_NEAR(arrows[0].angle, c.angle, 0.01);
    EXPECT_EQ(arrows[0].flags, DrawCentered);
    EXPECT_FLOAT_EQ(arrows[0].scaleX, 0.5f);
    EXPECT_FLOAT_EQ(arrows[0].fx, 400);
    EXPECT_FLOAT_EQ(arrows[0].fy, 200);
  }
  build({});
  // With no baby to point at, no arrow of any colour may be drawn.
  for (ImageX* arrow : level::radarArrows) EXPECT_TRUE(of(hud(), arrow).empty());
}

TEST_F(LevelDrawTest, OwlsTalkWhileThePlayerTouchesTheirRectangles) {
  struct Case { const char* what; float x, y; std::vector<float> lineXs; };
  // The player's box is 60 wide and 70 high.
  const Case cases[] = {
      {"between tips 4 and 5", 2170, 2000, {230, 227, 120, 120}},
      {"touching tip 1 at its right edge", 330, 2000, {215, 200}},
      {"just past it", 330.5f, 2000, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    build({}, 4000, 3000, c.x, c.y);
    lvl->tutorial = true;
    // The tips are drawn by their own method rather than through frame() or hud(), so the trace is
    // cleared by hand.
    gamex::ClearDrawTrace();
    lvl->drawTutorialTips();
    const std::vector<DrawTraceEntry> trace = gamex::DrawTrace();
    std::vector<float> lineXs;
    for (const DrawTraceEntry& e : trace) {
      if (e.op == "text") lineXs.push_back(e.fx);
    }
    EXPECT_EQ(lineXs, c.lineXs);
    // All eleven owls are drawn in every row, even when none of them talks.
    EXPECT_EQ(of(trace, level::owlStrip).size(), 11u);
  }
}

TEST_F(LevelDrawTest, TalkingOwlsCycleFourFramesOfSixSteps) {
  build({}, 4000, 3000, 150, 2100);
  // The frame width stays a float and is cut only after multiplying. A strip 512 wide has frames
  // of 102.4, so frame 3 starts at 307, where a whole width of 102 would give 306.
  const float fw = static_cast<float>(level::owlStrip->GetWidth()) / 5.0f;
  const auto frameStart = [fw](int frame) { return static_cast<int>(frame * fw); };
  struct Case { int runCounter; int frame; };
  // The frame is runCounter / 6, wrapped at 4: 23 gives 3 and 24 gives 0 again. The strip's fifth
  // frame, index 4, is left for owls that sit still.
  const Case cases[] = {{0, 0}, {5, 0}, {6, 1}, {11, 1}, {18, 3}, {23, 3}, {24, 0}};
  const int saved = GameX.runCounter;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.runCounter);
    GameX.runCounter = c.runCounter;
    gamex::ClearDrawTrace();
    lvl->drawTutorialTips();
    const std::vector<DrawTraceEntry> owls = of(gamex::DrawTrace(), level::owlStrip);
    ASSERT_EQ(owls.size(), 11u);
    EXPECT_EQ(owls[0].srcX1, frameStart(c.frame));  // tip 1 talks
    EXPECT_EQ(owls[0].srcX2, frameStart(c.frame + 1));
    EXPECT_EQ(owls[1].srcX1, frameStart(4));        // tip 2 sits still
    EXPECT_EQ(owls[1].flags, DrawCentered | DrawMirrored | DrawAlphaBlend);
    EXPECT_EQ(owls[0].flags, DrawCentered | DrawAlphaBlend);
  }
  GameX.runCounter = saved;
}

// This test reads the level and not the trace, so it uses the plain fixture and also runs on an
// engine that records nothing.
TEST_F(LevelTest, DrawingAFrameChangesNothingButTheShownDials) {
  star* baby = made<star>(500, 300);
  build({{box(500, 400, 50, 50)}, {made<enemy>(520, 300, enemy::forker)}, {baby},
         {made<spawn>(600, 300, enemy::forker)}, {box(50, 50, 10, 10)}},
        3000, 2000, 400, 300, 1000, 300);
  lvl->tutorial = true;
  // A few updates come first, so the tick and camera are compared after the level has been
  // running.
  for (int i = 0; i < 3; ++i) lvl->update();
  baby->fullness = 0.5f;
  baby->dialShown = 360;
  const int32_t tick = lvl->tick;
  const float cameraX = lvl->cameraX, cameraY = lvl->cameraY;
  const size_t counts[] = {lvl->blocks.size(), lvl->enemies.size(), lvl->decorations.size()};
  theGame.editorOverlay = true;
  for (int32_t brushClass : {classBlock, classStar, classEnemy, classSpawn}) {
    // Each branch is cast to gameobject* because the conditional operator needs one common type,
    // and the four pointer types do not convert to each other.
    gameobject* brush = brushClass == classBlock  ? static_cast<gameobject*>(new block())
                        : brushClass == classStar ? static_cast<gameobject*>(new star())
                        : brushClass == classEnemy ? static_cast<gameobject*>(new enemy(0))
                                                 : static_cast<gameobject*>(new spawn(0));
    brush->init(&theGame);
    // The level holds a single brush pointer, so the old brush is deleted before the new one takes
    // its place.
    delete lvl->brush;
    lvl->brush = brush;
    lvl->draw();
    lvl->drawEditorBrush();
  }
  lvl->eraseMode = true;
  lvl->drawEditorBrush();
  theGame.editorOverlay = false;
  // The shown dial is the one value drawing may change: it drops from 360 to 0.5 * 323.
  EXPECT_FLOAT_EQ(baby->dialShown, 161.5f);
  EXPECT_EQ(lvl->tick, tick);
  EXPECT_EQ(lvl->cameraX, cameraX);
  EXPECT_EQ(lvl->cameraY, cameraY);
  EXPECT_EQ(lvl->blocks.size(), counts[0]);
  EXPECT_EQ(lvl->enemies.size(), counts[1]);
  EXPECT_EQ(lvl->decorations.size(), counts[2]);
  // The baby is only half full and the deposit is far away, so drawing must not mark the level
  // complete.
  EXPECT_EQ(lvl->complete, 0);
}
