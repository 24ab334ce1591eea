// kept_pictures_test.cpp -- pictures the canvas keeps between frames (turned, scaled, copied in the
// screen's format) draw exactly as the first draw did, follow their picture, and stay in budget.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/enginecore.h"
#include "support/enginefixture.h"

namespace {

using testsupport::Argb;
using testsupport::Pixels;

class KeptPictures : public EngineTest {
 protected:
  std::unique_ptr<ImageX> Picture(const std::string& name, int w, int h, const std::vector<uint32_t>& pixels) {
    EXPECT_TRUE(testsupport::WritePicture(UserFile(name), w, h, pixels));
    auto image = std::make_unique<ImageX>();
    EXPECT_TRUE(image->Load(name.c_str(), 1));
    return image;
  }
  // A ring of clear pixels round a block of colours that differ at every pixel, so that a
  // shift by one shows.
  std::unique_ptr<ImageX> Framed(const std::string& name, int w, int h, int margin, int alpha) {
    std::vector<uint32_t> p(static_cast<size_t>(w) * h, 0);
    for (int y = margin; y < h - margin; ++y) {
      for (int x = margin; x < w - margin; ++x) p[static_cast<size_t>(y) * w + x] = Argb(alpha, 7 * x, 5 * y, 3 * (x + y));
    }
    return Picture(name, w, h, p);
  }
  // Bands of colour under the draw, so that a blend shows what lay below.
  static void Ground() {
    for (int band = 0; band < 12; ++band) {
      GameX.SetDrawColor(ColorX{20 * band, 255 - 20 * band, 90, 255});
      GameX.FillRect(0, band * 50, 800, band * 50 + 50);
    }
  }
};

// The first draw of a setting is drawn directly, the second makes what is kept and the third uses
// it: all three must leave the very same screen.
TEST_F(KeptPictures, KeptDrawsMatchTheFirstDraw) {
  auto opaque = Framed("opaque.png", 60, 40, 0, 255);
  auto framed = Framed("framed.png", 60, 40, 12, 255);
  auto seeThrough = Framed("seethrough.png", 60, 40, 9, 140);
  auto clear = Framed("clear.png", 30, 30, 0, 0);
  const struct {
    const char* name;
    ImageX* picture;
    float angle, scale;
    int flags;
    ColorX colour;
    int part[4] = {0, 0, 0, 0};  // a source part, when its right edge is not 0
    bool leavesNothing = false;
  } cases[] = {
      {"framed, as it is", framed.get(), 0, 1, 0, {255, 255, 255, 255}},
      {"framed, a part across the frame", framed.get(), 0, 1, 0, {255, 255, 255, 255}, {5, 3, 40, 20}},
      {"framed, a part inside the clear ring", framed.get(), 0, 1, 0, {255, 255, 255, 255}, {0, 0, 10, 40}, true},
      {"framed, a part beyond the picture", framed.get(), 0, 1, 0, {255, 255, 255, 255}, {30, 20, 90, 70}},
      {"framed, faint, tinted, added", framed.get(), 0, 1, DrawAdditive, {90, 255, 160, 100}},
      {"framed, multiplied", framed.get(), 0, 1, DrawMultiply, {200, 255, 255, 180}},
      {"clear, as it is", clear.get(), 0, 1, 0, {255, 255, 255, 255}, {}, true},
      {"opaque, as it is", opaque.get(), 0, 1, 0, {255, 255, 255, 255}},
      {"opaque, scaled", opaque.get(), 0, 2.5f, 0, {255, 255, 255, 255}},
      {"opaque, mirrored", opaque.get(), 0, 1, DrawMirrored, {255, 255, 255, 255}},
      {"opaque, tinted", opaque.get(), 0, 1, 0, {120, 255, 200, 255}},
      {"opaque, half seen, scaled", opaque.get(), 0, 2, 0, {255, 255, 255, 128}},
      {"opaque, turned", opaque.get(), 30, 1, 0, {255, 255, 255, 255}},
      {"framed, turned", framed.get(), 40, 1.5f, 0, {255, 255, 255, 255}},
      {"framed, turned, mirrored, faint", framed.get(), 200, 0.8f, DrawMirrored, {255, 255, 255, 90}},
      {"framed, scaled, added", framed.get(), 0, 1.7f, DrawAdditive, {255, 255, 255, 255}},
      {"framed, turned, multiplied", framed.get(), 75, 1, DrawMultiply, {255, 255, 255, 255}},
      {"see-through, turned, tinted", seeThrough.get(), 333, 0.8f, 0, {200, 90, 255, 255}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> first;
    for (int draw = 0; draw < 3; ++draw) {
      InDrawingPhase([&] {
        Ground();
        // Partly off the left edge: the part kept must be cut where the screen ends.
        for (const auto& [x, y] : {std::pair{10, 300}, std::pair{401, 303}}) {
          GameX.SetDrawColor(c.colour);
          GameX.SetDrawFlags(c.flags | DrawCentered);
          if (c.part[2] != 0) GameX.SetSourcePart(c.part[0], c.part[1], c.part[2], c.part[3]);
          GameX.DrawImageRotated(c.picture, static_cast<float>(x), static_cast<float>(y), c.angle, c.scale);
        }
      });
      const Pixels screen(VIEWPORT);
      if (draw == 0) {
        first = screen.data;
        InDrawingPhase(Ground);
        EXPECT_EQ(Pixels(VIEWPORT).data == first, c.leavesNothing) << "what the first draw left";
        continue;
      }
      ASSERT_EQ(screen.data.size(), first.size());
      size_t differing = 0;
      while (differing < first.size() && screen.data[differing] == first[differing]) ++differing;
      EXPECT_EQ(differing, first.size()) << "draw " << draw << " differs first at x " << differing % 800 << " y "
                                         << differing / 800;
    }
  }
}

// What is kept of a picture goes with it: a picture loaded anew under the same image shows at
// once, copied as it is, scaled or mirrored.
TEST_F(KeptPictures, KeptCopiesFollowThePicture) {
  ASSERT_TRUE(testsupport::WritePicture(UserFile("a.png"), 30, 30, Argb(255, 250, 20, 20)));
  ASSERT_TRUE(testsupport::WritePicture(UserFile("b.png"), 30, 30, Argb(255, 20, 20, 250)));
  const struct {
    float scale;
    int flags;
  } cases[] = {{1, 0}, {2, 0}, {1, DrawMirrored}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "scale " << c.scale << " flags " << c.flags);
    ImageX pic;
    for (const char* file : {"a.png", "b.png"}) {
      ASSERT_TRUE(pic.Load(file, 1));
      const uint32_t expected = file[0] == 'a' ? Argb(255, 250, 20, 20) : Argb(255, 20, 20, 250);
      for (int draw = 0; draw < 3; ++draw) {
        InDrawingPhase([&] {
          GameX.SetDrawColor(ColorX{0, 0, 0, 255});
          GameX.FillRect(0, 0, 800, 600);
          GameX.SetDrawFlags(c.flags);
          GameX.SetDrawScale(c.scale);
          GameX.DrawImage(&pic, 100, 100);
        });
        const uint32_t shown = testsupport::PixelAt(VIEWPORT, 110, 110);
        // The screen's 8 bits a channel hold these colours as they are.
        EXPECT_EQ(shown & 0xffffff, expected & 0xffffff) << file << " draw " << draw;
      }
    }
  }
}

// Copies in the screen's format count in the kept pictures' budget and in their own: many large
// opaque pictures, each drawn often enough to be kept, never hold more than either.
TEST_F(KeptPictures, ScreenCopiesStayInTheBudget) {
  const Canvas& canvas = GameX.Core().canvas;
  std::vector<std::unique_ptr<ImageX>> pictures;
  const int64_t each = 800 * 600 * 4;
  const int count = static_cast<int>(Canvas::ScreenCopyBudget() / each) + 8;
  ASSERT_LT(Canvas::ScreenCopyBudget(), Canvas::KeptBudget());
  for (int i = 0; i < count; ++i) {
    pictures.push_back(Picture("big" + std::to_string(i) + ".png", 800, 600,
                               std::vector<uint32_t>(800 * 600, Argb(255, i, 100, 200))));
  }
  int64_t most = 0;
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < count; ++i) {
      InDrawingPhase([&] { GameX.DrawImage(pictures[i].get(), 0, 0); });
      EXPECT_EQ(testsupport::PixelAt(VIEWPORT, 400, 300) & 0xffffff, Argb(255, i, 100, 200) & 0xffffff);
      most = std::max(most, canvas.ScreenCopyBytes());
      EXPECT_LE(canvas.KeptBytes(), Canvas::KeptBudget());
    }
  }
  EXPECT_GE(most, each) << "no copy was kept";
  EXPECT_LE(most, Canvas::ScreenCopyBudget());
}

// A picture held while its screen is left lets go of the copies made to draw it, and only its own:
// drawn again, it shows as before.
TEST_F(KeptPictures, DroppedCopiesGoAndThePictureDrawsAsBefore) {
  const Canvas& canvas = GameX.Core().canvas;
  auto backdrop = Framed("backdrop.png", 200, 100, 0, 255);
  auto sprite = Framed("sprite.png", 60, 40, 12, 255);
  auto draw = [&](bool withBackdrop) {
    InDrawingPhase([&] {
      Ground();
      if (withBackdrop) GameX.DrawImageRotated(backdrop.get(), 300, 200, 0, 2.5f);
      GameX.DrawImageRotated(sprite.get(), 100, 100, 30, 1.5f);
    });
  };
  for (int i = 0; i < 3; ++i) draw(false);
  const int64_t spriteBytes = canvas.KeptBytes();
  ASSERT_GT(spriteBytes, 0);
  for (int i = 0; i < 3; ++i) draw(true);
  const std::vector<uint32_t> before = Pixels(VIEWPORT).data;
  ASSERT_GT(canvas.ScreenCopyBytes(), 0);
  ASSERT_GT(canvas.KeptBytes(), spriteBytes + canvas.ScreenCopyBytes());
  backdrop->DropCopies();
  EXPECT_EQ(canvas.ScreenCopyBytes(), 0);
  EXPECT_EQ(canvas.KeptBytes(), spriteBytes);
  EXPECT_FALSE(backdrop->Parked());
  for (int i = 0; i < 3; ++i) {
    draw(true);
    EXPECT_TRUE(Pixels(VIEWPORT).data == before) << "draw " << i << " after the copies went";
  }
}

}  // namespace
