// drawing_test.cpp -- what the engine's draws leave in the trace and on the screen.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "support/enginefixture.h"

namespace {

using testsupport::Argb;
using testsupport::PixelAt;

// Pixels are packed with red in bits 16-23, green in 8-15 and blue in 0-7, so 0xFF804020 gives
// 128, 64 and 32. The int results let the differences taken below go negative.
int Red(uint32_t p) { return (p >> 16) & 0xff; }
int Green(uint32_t p) { return (p >> 8) & 0xff; }
int Blue(uint32_t p) { return p & 0xff; }

// The screen holds 16-bit colour: up to 8 off per channel.
::testing::AssertionResult Near(uint32_t actual, uint32_t expected, int tolerance = 8) {
  // Alpha is not compared. The limit is inclusive and holds for each channel by itself: 8 off in
  // all three still passes, 9 off in one fails.
  if (std::abs(Red(actual) - Red(expected)) <= tolerance && std::abs(Green(actual) - Green(expected)) <= tolerance &&
      std::abs(Blue(actual) - Blue(expected)) <= tolerance) {
    return ::testing::AssertionSuccess();
  }
  char text[64];
  // Both values are cut to 24 bits so that the top byte, which the comparison ignores, does not
  // confuse the message.
  std::snprintf(text, sizeof text, "pixel %06X, expected about %06X", actual & 0xffffff, expected & 0xffffff);
  return ::testing::AssertionFailure() << text;
}

constexpr uint32_t red = Argb(255, 255, 0, 0), blue = Argb(255, 0, 0, 255), black = Argb(255, 0, 0, 0),
                   white = Argb(255, 255, 255, 255), green = Argb(255, 0, 255, 0);

// Pictures go through a real file and the engine's loader rather than being filled in memory, so
// these tests also rest on the decoder. The test owns each returned image and has to keep it alive
// for as long as it draws with it.
class Drawing : public EngineTest {
 protected:
  // A picture file in the user directory, loaded.
  std::unique_ptr<ImageX> Picture(const char* name, int w, int h, const std::vector<uint32_t>& pixels) {
    // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and so cannot
    // stand in a function that returns one. A failed write therefore still goes on to the load.
    EXPECT_TRUE(testsupport::WritePicture(UserFile(name), w, h, pixels));
    auto image = std::make_unique<ImageX>();
    // The 1 asks for the picture's alpha to be kept, which the half-transparent pictures in the
    // blending tests depend on.
    EXPECT_TRUE(image->Load(name, 1));
    return image;
  }
  std::unique_ptr<ImageX> Solid(const char* name, int w, int h, uint32_t argb) {
    // Widening w first makes the product a size_t, so it is not computed in int.
    return Picture(name, w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, argb));
  }
  // Top half red, bottom half blue.
  std::unique_ptr<ImageX> Halves(int w, int h) {
    std::vector<uint32_t> p(static_cast<size_t>(w) * h);
    // For h = 20, rows 0-9 are red and rows 10-19 blue. The file name is fixed, so a second call
    // within one test overwrites the first file.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) p[static_cast<size_t>(y) * w + x] = y < h / 2 ? red : blue;
    return Picture("halves.png", w, h, p);
  }
  void Fill(int x1, int y1, int x2, int y2, ColorX c) {
    // A colour lasts for one draw only, so it is set right before the fill. Any other setting
    // still pending when this is called applies to the fill and is used up by it. The right and
    // bottom edges are exclusive: x1 = 0, x2 = 400 paints columns 0-399.
    GameX.SetDrawColor(c);
    GameX.FillRect(x1, y1, x2, y2);
  }
};

// Each kind of draw runs with every setting changed and is followed by a bare DrawImage. The trace
// entry of that second draw shows whether anything leaked through.
TEST_F(Drawing, SettingsResetAfterEveryKindOfDraw) {
  auto pic = Solid("pic.png", 8, 8, white);
  gamex::SetDrawTrace(true);
  // The lambdas become plain function pointers and so cannot capture anything, which is why the
  // picture comes in as a parameter.
  struct Op {
    const char* name;
    void (*draw)(ImageX*);
  } ops[] = {
      {"image", [](ImageX* p) { GameX.DrawImage(p, 10, 10); }},
      {"rotated", [](ImageX* p) { GameX.DrawImageRotated(p, 10, 10, 30, 2); }},
      {"fill", [](ImageX*) { GameX.FillRect(0, 0, 5, 5); }},
      {"text", [](ImageX*) { GameX.DrawOutlinedText("x", 10, 10, 12); }},
      {"tiled", [](ImageX* p) { GameX.DrawTiled(p); }},
      {"clear", [](ImageX*) { GameX.ClearScreen(); }},
  };
  InDrawingPhase([&] {
    for (const Op& op : ops) {
      // Everything is set again on each round, because the draws of the round before have put the
      // settings back to their defaults.
      GameX.SetSourcePart(1, 2, 3, 4);
      GameX.SetDrawScale(3, 4);
      GameX.SetDrawAngle(45);
      GameX.SetDrawColors({1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16});
      GameX.SetDrawFlags(DrawCentered | DrawMirrored);
      GameX.SetTileOffset(7, 9);
      op.draw(pic.get());
      GameX.DrawImage(pic.get(), 1.5f, 2.5f);
    }
  });
  const auto& trace = gamex::DrawTrace();
  // Each round leaves two entries, the configured draw at 2 * i and the bare one at 2 * i + 1. The
  // size must be asserted, as the loop below indexes the trace without further checks.
  ASSERT_EQ(trace.size(), 2 * std::size(ops));
  for (size_t i = 0; i < std::size(ops); ++i) {
    SCOPED_TRACE(ops[i].name);
    const DrawTraceEntry& set = trace[2 * i];
    EXPECT_EQ(set.op, ops[i].name);
    EXPECT_EQ(set.flags, DrawCentered | DrawMirrored);
    // Green 10 belongs to the third colour given, {9, 10, 11, 12}, so this also shows that the
    // corner colours are recorded in the order they were passed.
    EXPECT_EQ(set.colors[2].g, 10);
    const DrawTraceEntry& after = trace[2 * i + 1];
    EXPECT_EQ(after.op, "image");
    EXPECT_FALSE(after.hasSource);
    EXPECT_EQ(after.scaleX, 1);
    EXPECT_EQ(after.scaleY, 1);
    EXPECT_EQ(after.angle, 0);
    EXPECT_EQ(after.flags, 0);
    for (const ColorX& c : after.colors) {
      // With channels of at most 255, the sum reaches 1020 only if all four are full, that is,
      // untinted and opaque.
      EXPECT_EQ(c.r + c.g + c.b + c.a, 4 * 255);
    }
    EXPECT_EQ(after.x, 1);
    EXPECT_EQ(after.y, 2);
  }
  // DrawImageRotated's own angle and scale win over the settings.
  EXPECT_EQ(trace[2].angle, 30);
  // The rotated draw is the second operation, so its entry is at index 2. Its arguments 30 and 2
  // replace the 45 degrees and the 3 x 4 scale set beforehand.
  EXPECT_EQ(trace[2].scaleX, 2);
}

TEST_F(Drawing, TraceRecordsTheCall) {
  auto pic = Solid("Sprites/thing.png", 8, 8, white);
  ImageX target;
  // The image only needs a size to serve as a destination. Drawing into it is allowed outside the
  // drawing phase, so the capture below is not refused.
  target.Size(16, 16);
  gamex::SetDrawTrace(true);
  InDrawingPhase([&] {
    GameX.SetSourcePart(0, 0, 4, 8);
    GameX.SetDrawFlags(DrawMirrored);
    // The whole-number position is rounded down, -0.5 to -1 and 3.99 to 3, while fx keeps the
    // fraction as passed.
    GameX.DrawImage(pic.get(), -0.5f, 3.99f);
    GameX.SetDrawFlags(DrawCentered);
    GameX.DrawOutlinedText("Hello", 100, 200, 24);
  });
  // With the screen as the source and an image as the destination, the draw is traced as "capture"
  // instead of "image". The destination stays in force until it is set back.
  GameX.SetDrawDestination(&target);
  GameX.DrawImage(VIEWPORT, 0, 0);
  GameX.SetDrawDestination(VIEWPORT);
  const auto& trace = gamex::DrawTrace();
  ASSERT_EQ(trace.size(), 3u);
  EXPECT_EQ(trace[0].image, "Sprites/thing.png");
  EXPECT_EQ(trace[0].target, "VIEWPORT");
  EXPECT_TRUE(trace[0].hasSource);
  EXPECT_EQ(trace[0].srcX2, 4);
  EXPECT_EQ(trace[0].x, -1);  // floor, not truncation
  EXPECT_EQ(trace[0].y, 3);
  EXPECT_FLOAT_EQ(trace[0].fx, -0.5f);
  EXPECT_EQ(trace[0].flags, DrawMirrored);
  EXPECT_EQ(trace[1].op, "text");
  EXPECT_EQ(trace[1].text, "Hello");
  EXPECT_EQ(trace[1].size, 24);
  EXPECT_EQ(trace[2].op, "capture");
  EXPECT_EQ(trace[2].image, "VIEWPORT");
  EXPECT_FALSE(trace[2].refused);
}

TEST_F(Drawing, ScreenDrawsOutsideTheDrawingPhaseAreRefused) {
  auto pic = Solid("pic.png", 10, 10, red);
  ImageX snapshot;
  snapshot.Size(20, 20);
  gamex::SetDrawTrace(true);
  // As from GameRun: the screen is refused, an image is not, ClearScreen always works.
  GameX.DrawImage(pic.get(), 100, 100);
  GameX.FillRect(0, 0, 50, 50);
  // The picture would have covered 100-109 both ways and the rectangle 0-49, so both probes lie
  // where a draw that slipped through would show.
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 105, 105), black));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 10, 10), black));
  GameX.SetDrawDestination(&snapshot);
  GameX.DrawImage(pic.get(), 0, 0);
  GameX.SetDrawDestination(VIEWPORT);
  EXPECT_TRUE(Near(PixelAt(&snapshot, 5, 5), red));
  const auto& trace = gamex::DrawTrace();
  // Refused draws are still traced, with their flag set; they are not dropped from the list.
  ASSERT_EQ(trace.size(), 3u);
  EXPECT_TRUE(trace[0].refused);
  EXPECT_TRUE(trace[1].refused);
  EXPECT_FALSE(trace[2].refused);
  // Painting the whole view white first means that black afterwards can only come from
  // ClearScreen, which is called here outside the drawing phase.
  InDrawingPhase([&] { Fill(0, 0, 800, 600, {255, 255, 255, 255}); });
  GameX.ClearScreen();
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 400, 300), black));
  EXPECT_FALSE(trace.back().refused);
}

TEST_F(Drawing, ScreenPersistsAndACaptureHoldsTheLastFrame) {
  // Two phases stand for two frames. Between them they leave the lower right part, x from 400 and
  // y from 300, unpainted, and the capture has to match there too.
  InDrawingPhase([&] { Fill(0, 0, 400, 600, {0, 255, 0, 255}); });
  InDrawingPhase([&] { Fill(400, 0, 800, 300, {0, 0, 255, 255}); });
  // Frames are never cleared: the first frame's fill is still there.
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 100, 100), green));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 600, 100), blue));
  ImageX snapshot;
  snapshot.Size(800, 600);
  GameX.SetDrawDestination(&snapshot);
  GameX.DrawImage(VIEWPORT, 0, 0);
  GameX.SetDrawDestination(VIEWPORT);
  // The points sit on both sides of the seams at x = 400 and y = 300, where a capture shifted by
  // one pixel would differ. Only the first pair names its type; the element type is deduced from
  // it.
  for (auto [x, y] : {std::pair{0, 0}, {399, 599}, {400, 0}, {799, 299}, {799, 300}, {600, 500}}) {
    // Equality is exact, without Near: copying the screen into an image must not add any rounding
    // of its own.
    EXPECT_EQ(PixelAt(&snapshot, x, y) & 0xffffff, PixelAt(VIEWPORT, x, y) & 0xffffff) << x << "," << y;
  }
}

TEST_F(Drawing, PositionCentringSourcePartAndScale) {
  auto pic = Halves(20, 20);
  InDrawingPhase([&] {
    GameX.DrawImage(pic.get(), 100, 100);  // top-left corner
    GameX.SetDrawFlags(DrawCentered);
    GameX.DrawImage(pic.get(), 300, 300);  // centre
    // The end of the source part is exclusive, so 20 x 10 pixels are drawn and cover rows 100-109
    // at the next position; row 110 must stay black. The part lasts for that one draw, and the
    // scaled draw after it shows the whole picture again.
    GameX.SetSourcePart(0, 10, 20, 20);    // the blue half only
    GameX.DrawImage(pic.get(), 500, 100);
    GameX.SetDrawScale(2, 3);
    GameX.DrawImage(pic.get(), 600, 300);
  });
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 100, 100), red));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 119, 119), blue));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 120, 110), black));
  // Centred on 300, a 20-pixel picture covers 290 to 309, so 289 is the first pixel outside.
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 290, 290), red));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 309, 309), blue));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 289, 289), black));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 500, 100), blue));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 500, 110), black));
  // Scaled 2 x 3 from the top-left corner: 40 x 60, red rows 300-329.
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 601, 301), red));
  // Smoothing may mix red and blue around the seam at y = 330, so the probes stay a few rows away
  // from it, at 327 and 333.
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 638, 327), red));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 601, 333), blue));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 638, 358), blue));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 641, 331), black));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 620, 361), black));
}

TEST_F(Drawing, MirroringAndRotationCounterClockwise) {
  std::vector<uint32_t> p(20 * 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) p[y * 20 + x] = x < 10 ? red : blue;
  auto sides = Picture("sides.png", 20, 20, p);
  auto halves = Halves(40, 40);
  InDrawingPhase([&] {
    GameX.SetDrawFlags(DrawMirrored);
    GameX.DrawImage(sides.get(), 100, 100);
    GameX.SetDrawFlags(DrawCentered | DrawNoSmoothing);
    // The 40 x 40 picture covers 380-419 across. The probes are 10 pixels to each side of the
    // centre, well clear of the seam between the halves.
    GameX.DrawImageRotated(halves.get(), 400, 300, 90, 1);
  });
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 102, 110), blue));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 117, 110), red));
  // Turned a quarter counter-clockwise, the red top now faces left.
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 390, 300), red));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 410, 300), blue));
}

TEST_F(Drawing, CornerColoursAndAlpha) {
  auto pic = Solid("white.png", 100, 100, white);
  InDrawingPhase([&] {
    // The colours run clockwise from the top left: top left, top right, bottom right, bottom left.
    // The probes below rely on that order.
    GameX.SetDrawColors({255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255});
    GameX.FillRect(0, 0, 100, 100);
    // The fill has used up the corner colours, so the picture draw needs them set again.
    GameX.SetDrawColors({255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255});
    GameX.DrawImage(pic.get(), 200, 0);
    Fill(400, 0, 500, 100, {255, 255, 255, 255});
    GameX.SetDrawColor({0, 0, 0, 0});  // all four alphas 0: nothing shows
    GameX.DrawImage(pic.get(), 400, 0);
    GameX.SetDrawColor({0, 0, 0, 128});
    // Only the part of this picture over the white square, 450-499 by 50-99, has white below it.
    // At (470, 70) black at alpha 128 leaves 255 x (1 - 128 / 255) = 127.
    GameX.DrawImage(pic.get(), 450, 50);
  });
  for (int x0 : {0, 200}) {
    SCOPED_TRACE(x0);
    // The gradient moves by about 255 / 100 = 2.6 levels per pixel on each axis, so a point one
    // pixel in from the corner is no longer pure. The wider tolerance takes in that and the 16-bit
    // rounding.
    EXPECT_TRUE(Near(PixelAt(VIEWPORT, x0 + 1, 1), red, 24));
    EXPECT_TRUE(Near(PixelAt(VIEWPORT, x0 + 98, 1), green, 24));
    EXPECT_TRUE(Near(PixelAt(VIEWPORT, x0 + 98, 98), blue, 24));
    EXPECT_TRUE(Near(PixelAt(VIEWPORT, x0 + 1, 98), white, 24));
  }
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 420, 20), white));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 470, 70), Argb(255, 127, 127, 127)));
}

TEST_F(Drawing, BlendModes) {
  auto grey = Solid("grey.png", 10, 10, Argb(255, 128, 128, 128));
  auto halfRed = Solid("halfred.png", 10, 10, Argb(128, 255, 0, 0));
  InDrawingPhase([&] {
    Fill(0, 0, 800, 100, {0, 0, 200, 255});
    struct { int flags; int x; ImageX* image; } draws[] = {
        {0, 0, halfRed.get()}, {DrawAlphaBlend, 20, halfRed.get()}, {DrawAdditive, 40, grey.get()},
        {DrawMultiply, 60, grey.get()}};
    for (const auto& d : draws) {
      GameX.SetDrawFlags(d.flags);
      GameX.DrawImage(d.image, static_cast<float>(d.x), 0);
    }
  });
  // Red at alpha 128 over blue 200 gives red 128 and blue 200 x 127 / 255 = 100, with or without
  // DrawAlphaBlend. Adding grey 128 takes blue to 328, which is capped at 255. Multiplying by it
  // gives 200 x 128 / 255 = 100.
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 5, 5), Argb(255, 128, 0, 100)));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 25, 5), Argb(255, 128, 0, 100)));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 45, 5), Argb(255, 128, 128, 255)));
  EXPECT_TRUE(Near(PixelAt(VIEWPORT, 65, 5), Argb(255, 0, 0, 100)));
}

// Settings from far-off or broken objects: what lands on the view is drawn, the rest costs nothing,
// and nothing crashes.
TEST_F(Drawing, ExtremeSettingsDrawWhatLandsOnTheView) {
  auto pic = Solid("red.png", 8, 8, red);
  std::vector<uint32_t> p(20 * 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) p[y * 20 + x] = x < 10 ? red : blue;
  auto sides = Picture("sides.png", 20, 20, p);
  struct Probe { int x, y; uint32_t colour; };
  const struct {
    const char* name;
    void (*draw)(ImageX* pic, ImageX* sides);
    std::vector<Probe> probes;
  } cases[] = {
      {"scaled past any size",
       [](ImageX* pic, ImageX*) {
         GameX.SetDrawScale(1e30f, 1e30f);
         GameX.DrawImage(pic, 100, 10);
       },
       {{400, 300, red}, {799, 599, red}, {50, 5, black}}},
      {"turned and scaled past any size",
       [](ImageX* pic, ImageX*) {
         GameX.SetDrawFlags(DrawCentered);
         GameX.DrawImageRotated(pic, 400, 300, 30, 1e30f);
       },
       {{400, 300, red}, {0, 0, red}, {799, 599, red}}},
      {"a source part far beyond the picture",
       [](ImageX* pic, ImageX*) {
         // Only 4 x 4 pixels of this part exist in the picture, yet a point 300 pixels further on
         // must still come out red.
         GameX.SetSourcePart(4, 4, 4000000, 3000000);
         GameX.DrawImage(pic, 100, 10);
       },
       {{400, 300, red}, {50, 5, black}}},
      {"a turn by NaN", [](ImageX* pic, ImageX*) { GameX.SetDrawAngle(NAN); GameX.DrawImage(pic, 100, 100); },
       {{100, 100, red}, {107, 107, red}, {109, 104, black}}},
      {"a rectangle between the ends of the int range",
       [](ImageX*, ImageX*) {
         GameX.SetDrawColor({255, 0, 0, 255});
         // The width between these ends does not fit in an int, so the rectangle cannot be handled
         // by plain int subtraction of its corners.
         GameX.FillRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
       },
       {{0, 0, red}, {400, 300, red}, {799, 599, red}}},
      {"a huge picture cut to the view",
       [](ImageX*, ImageX* sides) {
         GameX.SetDrawFlags(DrawCentered | DrawNoSmoothing);
         // The 20-pixel picture becomes 4000 wide and spans -1600 to 2399, with its colour seam at
         // x = 400. A cut to the view must keep the seam there, so 200 is red and 600 blue;
         // mirrored, they swap.
         GameX.SetDrawScale(200, 200);
         GameX.DrawImage(sides, 400, 300);
       },
       {{200, 300, red}, {600, 300, blue}}},
      {"a huge mirrored picture cut to the view",
       [](ImageX*, ImageX* sides) {
         GameX.SetDrawFlags(DrawCentered | DrawMirrored | DrawNoSmoothing);
         GameX.SetDrawScale(200, 200);
         GameX.DrawImage(sides, 400, 300);
       },
       {{200, 300, blue}, {600, 300, red}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Frames keep what earlier ones drew, so without this the red of one case would satisfy the
    // next one's probes and spoil those expecting black.
    GameX.ClearScreen();
    InDrawingPhase([&] { c.draw(pic.get(), sides.get()); });
    for (const Probe& probe : c.probes) {
      EXPECT_TRUE(Near(PixelAt(VIEWPORT, probe.x, probe.y), probe.colour)) << probe.x << "," << probe.y;
    }
  }
}

TEST_F(Drawing, NoSmoothingSamplesNearest) {
  std::vector<uint32_t> p = {black, white, black, white};
  auto stripes = Picture("stripes.png", 4, 1, p);
  InDrawingPhase([&] {
    GameX.SetDrawScale(8, 8);
    GameX.SetDrawFlags(DrawNoSmoothing);
    GameX.DrawImage(stripes.get(), 0, 0);
    // The scale is set again because the first draw reset it. The flags are left at their default,
    // so the second copy, at y = 100, is the smoothed one.
    GameX.SetDrawScale(8, 8);
    GameX.DrawImage(stripes.get(), 0, 100);
  });
  auto isPure = [](uint32_t px) { return Near(px, black, 2) || Near(px, white, 2); };
  const testsupport::Pixels screen(VIEWPORT);
  int mixedNearest = 0, mixedLinear = 0;
  for (int x = 0; x < 32; ++x) {
    mixedNearest += !isPure(screen.At(x, 4));
    mixedLinear += !isPure(screen.At(x, 104));
  }
  EXPECT_EQ(mixedNearest, 0);
  // The four stripes become 32 pixels with three seams. Smoothing has to spread mixed colours over
  // more than 4 of them, otherwise the flag would make no difference and the check above would
  // prove nothing.
  EXPECT_GT(mixedLinear, 4);
}

TEST_F(Drawing, TiledCoversTheViewShiftedByTheOffset) {
  auto pic = Halves(100, 100);
  InDrawingPhase([&] {
    GameX.SetDrawScale(2, 2);
    GameX.SetDrawFlags(DrawNoSmoothing);
    // The offset is in screen pixels, not scaled with the tile: the 200-pixel tiles start at y =
    // -50, not at -100.
    GameX.SetTileOffset(0, -50);
    GameX.DrawTiled(pic.get(), 0, 0, TILE_UNSET, TILE_UNSET);
  });
  // Tiles of 200 x 200, the grid raised by 50: red rows 0-49, blue 50-149, red 150-249...
  struct { int x, y; uint32_t colour; } probes[] = {
      {0, 0, red}, {799, 49, red}, {0, 50, blue}, {799, 149, blue}, {400, 150, red}, {5, 599, red}, {700, 500, blue}};
  // Row y shows red where (y + 50) mod 200 is below 100: 599 gives 49, red, while 500 gives 150,
  // blue.
  for (const auto& p : probes) EXPECT_TRUE(Near(PixelAt(VIEWPORT, p.x, p.y), p.colour)) << p.x << "," << p.y;
}

TEST_F(Drawing, OutlinedTextHasLettersAndOutline) {
  InDrawingPhase([&] {
    // On a blue ground neither the white letters nor the black outline can be mistaken for the
    // background.
    Fill(0, 0, 800, 600, {0, 0, 255, 255});
    GameX.DrawOutlinedText("MMMM", 100, 100, 40);
    GameX.SetDrawFlags(DrawCentered);
    GameX.DrawOutlinedText("MMMM", 100, 300, 40);
  });
  const testsupport::Pixels screen(VIEWPORT);
  // Counts the pixels near a colour in a strip 150 wide starting at x0, with y1 exclusive.
  // Thresholds on such counts hold without knowing the exact letter shapes.
  auto count = [&screen](int x0, int y0, int y1, uint32_t colour) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x0 + 150; ++x) n += Near(screen.At(x, y), colour, 16);
    return n;
  };
  EXPECT_GT(count(100, 100, 150, white), 200);
  EXPECT_GT(count(100, 100, 150, black), 100);
  // Without centring, y is the top of the line, so no letter pixel may lie above it.
  EXPECT_EQ(count(100, 40, 99, white), 0);
  // Centred: the line straddles y = 300.
  EXPECT_GT(count(100, 270, 300, white), 100);
  EXPECT_GT(count(100, 300, 330, white), 100);
}

TEST_F(Drawing, AdjustSaturationMixesTowardTheWeightedGrey) {
  ImageX image;
  ASSERT_TRUE(image.Size(4, 1, 0));  // 32-bit: no rounding to 16-bit colour
  const struct { int r, g, b; } colours[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {200, 100, 50}};
  GameX.SetDrawDestination(&image);
  for (int i = 0; i < 4; ++i) {
    GameX.SetDrawColor({colours[i].r, colours[i].g, colours[i].b, 255});
    GameX.FillRect(i, 0, i + 1, 1);
  }
  GameX.SetDrawDestination(VIEWPORT);
  // One factor per channel: red goes halfway to grey, green is kept and blue becomes grey. The
  // last pixel, (200, 100, 50), has grey 126.76 and so becomes about (163, 100, 127).
  image.AdjustSaturation(0.5f, 1.0f, 0.0f);
  for (int i = 0; i < 4; ++i) {
    const auto& c = colours[i];
    // The three weights add up to 1, so a colour that is already grey does not change.
    const double grey = 0.3086 * c.r + 0.6094 * c.g + 0.0820 * c.b;
    const uint32_t px = PixelAt(&image, i, 0);
    SCOPED_TRACE(i);
    EXPECT_NEAR(Red(px), grey + (c.r - grey) * 0.5, 1.0);
    EXPECT_NEAR(Green(px), c.g, 1.0);
    EXPECT_NEAR(Blue(px), grey, 1.0);
  }
}

}  // namespace

namespace {

// Turned, mirrored and scaled pictures are kept between frames; what they were made from changing
// must never show the old picture.
TEST_F(Drawing, KeptTransformsFollowThePicture) {
  ASSERT_TRUE(testsupport::WritePicture(UserFile("a.png"), 10, 10, red));
  ASSERT_TRUE(testsupport::WritePicture(UserFile("b.png"), 10, 10, blue));
  ImageX pic;
  pic.Load("a.png", 1);
  // One draw for each kind of kept result, scaled, mirrored and rotated, placed so that they do
  // not overlap. The probes are near the centres, away from blended edges.
  auto drawAll = [&] {
    InDrawingPhase([&] {
      GameX.SetDrawScale(3);
      GameX.DrawImage(&pic, 0, 0);
      GameX.SetDrawFlags(DrawMirrored);
      GameX.DrawImage(&pic, 100, 0);
      GameX.SetDrawFlags(DrawCentered);
      GameX.DrawImageRotated(&pic, 215, 15, 30, 2);
    });
  };
  const std::pair<int, int> probes[] = {{15, 15}, {105, 5}, {215, 15}};
  drawAll();
  for (auto [x, y] : probes) EXPECT_TRUE(Near(PixelAt(VIEWPORT, x, y), red)) << x;
  // The new picture goes into the same ImageX at the same size, so neither the object's address
  // nor its dimensions can tell a stale copy from a fresh one.
  pic.Load("b.png", 1);
  drawAll();
  for (auto [x, y] : probes) EXPECT_TRUE(Near(PixelAt(VIEWPORT, x, y), blue)) << x;
  pic.AdjustSaturation(0, 0, 0);  // blue to its grey
  drawAll();
  // Factors of 0 leave only the grey: 0.0820 x 255 = 20.91, rounded to 21 in each channel.
  const int grey = static_cast<int>(0.0820 * 255 + 0.5);
  for (auto [x, y] : probes) EXPECT_TRUE(Near(PixelAt(VIEWPORT, x, y), Argb(255, grey, grey, grey))) << x;
}

}  // namespace

namespace {

// Multiplying with alpha a scales each channel by 1 - a + a x colour: the colour at full alpha,
// the picture untouched at none, never brighter than the picture between.
TEST_F(Drawing, MultiplyWithAlphaMixesTowardThePlainPicture) {
  const uint32_t ground = Argb(255, 230, 238, 200);
  const struct {
    int alpha;
    int pictureAlpha;  // 0: a filled rectangle instead of a picture
  } cases[] = {{255, 0}, {191, 0}, {127, 0}, {64, 0}, {1, 0}, {255, 255}, {255, 128}, {128, 128}, {64, 255}};
  // These must stay the same as the colour literals in the picture and in the filled rectangle
  // below, since the expected values are computed from them.
  const double tint[3] = {255, 20, 120};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "alpha " << c.alpha << " picture alpha " << c.pictureAlpha);
    auto picture = Solid("tint.png", 40, 40, Argb(c.pictureAlpha, 255, 20, 120));
    InDrawingPhase([&] {
      Fill(0, 0, 800, 600, {230, 238, 200, 255});
      GameX.SetDrawFlags(DrawMultiply);
      GameX.SetDrawColor({255, 255, 255, c.alpha});
      if (c.pictureAlpha == 0) {
        // Replaces the white set just above, so the rectangle brings the tint through its draw
        // colour, where the picture brings it through its pixels.
        GameX.SetDrawColor({255, 20, 120, c.alpha});
        GameX.FillRect(100, 100, 140, 140);
      } else {
        GameX.DrawImage(picture.get(), 100, 100);
      }
    });
    // The draw's alpha and the picture's multiply. For 128 and 128, a is about 0.252, and green
    // goes from 238 to 238 x (0.748 + 0.252 x 20 / 255), about 182.7.
    const double a = c.alpha / 255.0 * (c.pictureAlpha == 0 ? 1.0 : c.pictureAlpha / 255.0);
    const uint32_t px = PixelAt(VIEWPORT, 120, 120);
    const int got[3] = {Red(px), Green(px), Blue(px)};
    const int before[3] = {Red(ground), Green(ground), Blue(ground)};
    for (int k = 0; k < 3; ++k) {
      EXPECT_NEAR(got[k], before[k] * (1 - a + a * tint[k] / 255), 2.0) << "channel " << k;
      // This catches what the tolerance of 2 would let through: red has a full tint of 255 and
      // must stay at 230, so rounding it up by even one level fails.
      EXPECT_LE(got[k], before[k]) << "channel " << k;
    }
    EXPECT_EQ(PixelAt(VIEWPORT, 90, 90) & 0xffffff, ground & 0xffffff);  // outside the draw
  }
}

// Steps of a saturation mix on an unchanged picture keep their fractions: ten 5 % steps leave
// 0.95 to the tenth of a pale colour, where each step rounded to whole levels leaves it as it was.
TEST_F(Drawing, AdjustSaturationStepsKeepTheirFractions) {
  ImageX image;
  ASSERT_TRUE(image.Size(2, 1, IMAGE_16BIT));
  const struct { int r, g, b; } colours[] = {{230, 238, 255}, {200, 100, 50}};
  GameX.SetDrawDestination(&image);
  for (int i = 0; i < 2; ++i) {
    GameX.SetDrawColor({colours[i].r, colours[i].g, colours[i].b, 255});
    GameX.FillRect(i, 0, i + 1, 1);
  }
  GameX.SetDrawDestination(VIEWPORT);
  // In the pale pixel red is 230 and grey 236.9, so the first step moves red by only about 0.35 of
  // a level. Rounded to whole levels it would stay at 230, where ten exact steps end near 232.8.
  for (int step = 0; step < 10; ++step) image.AdjustSaturation(0.95f, 0.95f, 0.95f);
  const double kept = std::pow(0.95, 10);
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto& c = colours[i];
    const double grey = 0.3086 * c.r + 0.6094 * c.g + 0.0820 * c.b;
    const uint32_t px = PixelAt(&image, i, 0);
    EXPECT_NEAR(Red(px), grey + (c.r - grey) * kept, 1.0);
    EXPECT_NEAR(Green(px), grey + (c.g - grey) * kept, 1.0);
    EXPECT_NEAR(Blue(px), grey + (c.b - grey) * kept, 1.0);
  }
  // Drawn into between two mixes, the picture mixes from what it then shows.
  GameX.SetDrawDestination(&image);
  GameX.SetDrawColor({255, 0, 0, 255});
  GameX.FillRect(0, 0, 1, 1);
  GameX.SetDrawDestination(VIEWPORT);
  // The fractions kept from the ten steps no longer describe this pixel. Starting from pure red,
  // grey is 78.7, so red must become about 166.8 and green 39.3; a mix from the old values would
  // miss both.
  image.AdjustSaturation(0.5f, 0.5f, 0.5f);
  const double grey = 0.3086 * 255;
  EXPECT_NEAR(Red(PixelAt(&image, 0, 0)), grey + (255 - grey) * 0.5, 1.0);
  EXPECT_NEAR(Green(PixelAt(&image, 0, 0)), grey * 0.5, 1.0);
}

// A whole-screen picture blended again and again at a low alpha over black comes up with its own
// hue: every channel the same share of the way, with no channel held back by rounding.
TEST_F(Drawing, RepeatedLowAlphaFadeKeepsTheHue) {
  const uint32_t sky = Argb(255, 60, 140, 230);
  auto scene = Solid("scene.png", 800, 600, sky);
  double share = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    // The first 19 frames use alpha 2, where red gains less than half a level per frame (60 x 2 /
    // 255 = 0.47). With rounding to whole levels it could stay at 0 while blue rises. The other 21
    // frames use alpha 9.
    const int alpha = frame < 20 ? 2 : 9;
    InDrawingPhase([&] {
      GameX.SetDrawColor({255, 255, 255, alpha});
      GameX.DrawImage(scene.get(), 0, 0);
    });
    // Each frame covers its alpha's share of what is still missing, on top of the frames before,
    // as the view is not cleared. After 40 frames the share is about 0.6, or roughly (36, 83,
    // 137).
    share = 1 - (1 - share) * (1 - alpha / 255.0);
    const uint32_t px = PixelAt(VIEWPORT, 400, 300);
    SCOPED_TRACE(frame);
    EXPECT_NEAR(Red(px), Red(sky) * share, 1.0);
    EXPECT_NEAR(Green(px), Green(sky) * share, 1.0);
    EXPECT_NEAR(Blue(px), Blue(sky) * share, 1.0);
  }
}

}  // namespace

namespace {

// An opaque picture is copied rather than blended only where blending would give the picture: a
// tint, an alpha or another blend mode still mix it with what lies below, scaled or not.
TEST_F(Drawing, OpaquePicturesBlendWhereTheSettingsAskForIt) {
  auto opaque = Solid("opaque.png", 20, 20, Argb(255, 200, 100, 40));
  // The ground is (0, 0, 200). At alpha 128 the picture gives red 200 x 128 / 255 = 100 and blue
  // 40 x 0.502 + 200 x 0.498 = 120. A red tint of 128 halves red alone, and adding takes blue to
  // 40 + 200 = 240.
  const struct {
    ColorX colour;
    int flags;
    float scale;
    uint32_t expected;
  } cases[] = {
      {{255, 255, 255, 255}, 0, 1.0f, Argb(255, 200, 100, 40)},
      {{255, 255, 255, 255}, 0, 2.0f, Argb(255, 200, 100, 40)},
      {{255, 255, 255, 128}, 0, 1.0f, Argb(255, 100, 50, 120)},
      {{255, 255, 255, 128}, 0, 2.0f, Argb(255, 100, 50, 120)},
      {{128, 255, 255, 255}, 0, 1.0f, Argb(255, 100, 100, 40)},
      {{255, 255, 255, 255}, DrawAdditive, 1.0f, Argb(255, 200, 100, 240)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "alpha " << c.colour.a << " red " << c.colour.r << " flags " << c.flags
                                      << " scale " << c.scale);
    // Twice: a scaled picture is kept from its second draw on.
    for (int draw = 0; draw < 2; ++draw) {
      InDrawingPhase([&] {
        // The ground is painted afresh for each draw. Otherwise the second draw at alpha 128 would
        // blend over the first one's result and red would reach about 150 instead of 100.
        Fill(0, 0, 800, 600, {0, 0, 200, 255});
        GameX.SetDrawColor(c.colour);
        GameX.SetDrawFlags(c.flags);
        GameX.SetDrawScale(c.scale);
        GameX.DrawImage(opaque.get(), 100, 100);
      });
      // The point lies inside the picture at both sizes, 20 and 40 pixels, so one probe serves all
      // the cases.
      EXPECT_TRUE(Near(PixelAt(VIEWPORT, 110, 110), c.expected, 2)) << "draw " << draw;
    }
  }
}

}  // namespace
