// parked_images_test.cpp -- pictures whose pixels are let go while not shown: decoded again when
// drawn, the same picture as before, and sized and drawn-into images never let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/enginecore.h"
#include "engine/imageximpl.h"
#include "support/enginefixture.h"

namespace {

using ParkedImages = EngineTest;

// A picture with every kind of pixel: clear, half clear, opaque, in colours that differ per pixel.
std::vector<uint32_t> Mottled(int width, int height) {
  std::vector<uint32_t> pixels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const int alpha = (x % 3 == 0) ? 0 : (x % 3 == 1) ? 90 + y : 255;
      pixels.push_back(testsupport::Argb(alpha, (x * 37) & 255, (y * 53) & 255, (x * y) & 255));
    }
  }
  return pixels;
}

// What the picture leaves on a cleared screen, drawn at the top-left corner.
std::vector<uint32_t> DrawnAlone(ImageX& image) {
  GameX.ClearScreen();
  gamex::HostSetDrawingPhase(true);
  GameX.DrawImage(&image, 0, 0);
  gamex::HostSetDrawingPhase(false);
  const testsupport::Pixels screen(VIEWPORT);
  std::vector<uint32_t> seen;
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 24; ++x) seen.push_back(screen.At(x, y));
  return seen;
}

TEST_F(ParkedImages, DrawTheSamePictureAgain) {
  ASSERT_TRUE(testsupport::WritePicture(UserFile("mottled.png"), 24, 20, Mottled(24, 20)));
  for (int keepAlpha : {1, 0}) {
    for (bool prepared : {false, true}) {
      SCOPED_TRACE("keepAlpha " + std::to_string(keepAlpha) + (prepared ? ", prepared" : ", decoded when drawn"));
      ImageX never, parked;
      never.Load("mottled.png", keepAlpha);
      parked.Load("mottled.png", keepAlpha);
      const std::vector<uint32_t> want = DrawnAlone(never);
      ASSERT_FALSE(parked.Parked());
      DrawnAlone(parked);
      parked.Park();
      EXPECT_TRUE(parked.Parked());
      // Its size is known without decoding it.
      EXPECT_EQ(parked.GetWidth(), 24);
      EXPECT_EQ(parked.GetHeight(), 20);
      EXPECT_TRUE(parked.Parked());
      if (prepared) parked.Prepare();
      EXPECT_EQ(DrawnAlone(parked), want);
      EXPECT_FALSE(parked.Parked());
    }
  }
}

TEST_F(ParkedImages, QueueChecksEveryPictureButKeepsOnlyTheSizeOfAParkedOne) {
  ASSERT_TRUE(testsupport::WritePicture(UserFile("queued/good.png"), 14, 9, 0xff204060u));
  { std::ofstream(UserFile("queued/broken.png")) << "no picture at all"; }
  EngineCore& core = GameX.Core();
  ImageX good, broken, kept, askedEarly;
  core.SetQueueing(true);
  good.Load("queued/good.png", 1);
  broken.Load("queued/broken.png", 1);
  kept.Load("queued/good.png", 1);
  askedEarly.Load("queued/good.png", 1);
  good.Park();
  broken.Park();
  askedEarly.Park();
  core.SetQueueing(false);
  // Its size asked before the queue ends: that one load ends as the queue would end it.
  EXPECT_EQ(askedEarly.GetWidth(), 14);
  EXPECT_TRUE(askedEarly.Parked());
  ::testing::internal::CaptureStderr();
  core.CompleteQueue();
  const std::string err = ::testing::internal::GetCapturedStderr();
  // The damaged one is found at start, as if it had not been parked.
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("queued/broken.png"), std::string::npos) << err;
  EXPECT_FALSE(broken.Parked());
  EXPECT_TRUE(good.Parked());
  EXPECT_FALSE(kept.Parked());
  EXPECT_EQ(good.GetWidth(), 14);
  EXPECT_EQ(good.GetHeight(), 9);
  EXPECT_EQ(DrawnAlone(good), DrawnAlone(kept));
}

// A file changed after start is loaded as any picture is: damaged, it shows the placeholder and
// says so once.
TEST_F(ParkedImages, FileDamagedAfterParkingGivesThePlaceholder) {
  ASSERT_TRUE(testsupport::WritePicture(UserFile("later.png"), 24, 20, 0xff00ff00u));
  ImageX image;
  ASSERT_TRUE(image.Load("later.png", 1));
  image.Park();
  { std::ofstream(UserFile("later.png")) << "damaged since"; }
  ::testing::internal::CaptureStderr();
  DrawnAlone(image);
  DrawnAlone(image);
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("later.png"), std::string::npos) << err;
  EXPECT_FALSE(image.Parked());
  EXPECT_GT(image.GetWidth(), 0);
}

TEST_F(ParkedImages, BlankAndDrawnIntoImagesKeepTheirPixels) {
  ASSERT_TRUE(testsupport::WritePicture(UserFile("plain.png"), 24, 20, 0xff0000ffu));
  ImageX blank, drawnInto, source;
  ASSERT_TRUE(blank.Size(24, 20));
  ASSERT_TRUE(drawnInto.Load("plain.png", 1));
  ASSERT_TRUE(source.Load("plain.png", 1));
  // Red into the blank one, the drawn-into one greyed: neither can be had again from a file.
  GameX.SetDrawDestination(&blank);
  GameX.SetDrawColor(ColorX{255, 0, 0, 255});
  GameX.FillRect(0, 0, 24, 20);
  GameX.SetDrawDestination(VIEWPORT);
  drawnInto.AdjustSaturation(0, 0, 0);
  const uint32_t grey = testsupport::PixelAt(&drawnInto, 3, 3);
  ASSERT_NE(grey, testsupport::PixelAt(&source, 3, 3));
  for (ImageX* image : {&blank, &drawnInto}) {
    image->Park();
    EXPECT_FALSE(image->Parked());
  }
  EXPECT_EQ(testsupport::PixelAt(&blank, 3, 3) & 0xffffff, 0xff0000u);
  EXPECT_EQ(testsupport::PixelAt(&drawnInto, 3, 3), grey);
}

// A decode started ahead and never drawn: parked again, destroyed, or the engine stopped under it.
TEST_F(ParkedImages, PreparedDecodeNeverDrawnIsLetGo) {
  ASSERT_TRUE(testsupport::WritePicture(UserFile("ahead.png"), 24, 20, Mottled(24, 20)));
  ImageX again;
  again.Load("ahead.png", 1);
  const std::vector<uint32_t> want = DrawnAlone(again);
  again.Park();
  again.Prepare();
  again.Park();
  EXPECT_TRUE(again.Parked());
  again.Prepare();
  again.Prepare();  // one decode at a time
  EXPECT_EQ(DrawnAlone(again), want);
  auto dropped = std::make_unique<ImageX>();
  dropped->Load("ahead.png", 1);
  dropped->Park();
  dropped->Prepare();
  dropped.reset();
  ImageX stopped;
  stopped.Load("ahead.png", 1);
  stopped.Park();
  stopped.Prepare();
  GameX.Core().Stop();
  EXPECT_TRUE(stopped.Parked());
  EXPECT_EQ(stopped.GetWidth(), 24);
}

// Pictures decoded ahead become textures between frames, one a frame, before anything draws them,
// and show the same picture as ever.
TEST_F(ParkedImages, PreparedPicturesAreMadeReadyBetweenFramesOneAtATime) {
  ASSERT_TRUE(testsupport::WritePicture(UserFile("next.png"), 24, 20, Mottled(24, 20)));
  ImageX never, first, second;
  for (ImageX* image : {&never, &first, &second}) image->Load("next.png", 1);
  const std::vector<uint32_t> want = DrawnAlone(never);
  for (ImageX* image : {&first, &second}) {
    image->Park();
    image->Prepare();
  }
  first.impl()->prepared.wait();
  second.impl()->prepared.wait();
  EngineCore& core = GameX.Core();
  int made = 0;
  // A frame is light unless the machine is very busy; a busy one only puts it off.
  for (int frame = 0; frame < 600 && made < 2; ++frame) {
    core.DrawFrame();
    const int now = (first.impl()->texture ? 1 : 0) + (second.impl()->texture ? 1 : 0);
    EXPECT_LE(now - made, 1) << "more than one texture made in frame " << frame;
    made = now;
  }
  ASSERT_EQ(made, 2);
  for (ImageX* image : {&first, &second}) {
    EXPECT_FALSE(image->Parked());
    EXPECT_FALSE(image->impl()->prepared.valid());
    EXPECT_EQ(DrawnAlone(*image), want);
  }
}

ImageX* shownEveryFrame = nullptr;

TEST_F(ParkedImages, UnusedOnesAreParkedAfterSecondsUndrawnOnly) {
  ASSERT_TRUE(testsupport::WritePicture(UserFile("screen.png"), 24, 20, Mottled(24, 20)));
  ImageX shown, unseen, notAsked;
  for (ImageX* image : {&shown, &unseen, &notAsked}) image->Load("screen.png", 1);
  shown.ParkWhenUnused();
  unseen.ParkWhenUnused();
  const std::vector<uint32_t> want = DrawnAlone(unseen);
  EngineCore& core = GameX.Core();
  shownEveryFrame = &shown;
  core.game.draw = [] { GameX.DrawImage(shownEveryFrame, 0, 0); };
  // Five seconds at 60 frames a second, and a check once a second.
  for (int frame = 0; frame < 4 * 60; ++frame) core.DrawFrame();
  EXPECT_FALSE(unseen.Parked());
  for (int frame = 0; frame < 2 * 60; ++frame) core.DrawFrame();
  core.game.draw = nullptr;
  EXPECT_TRUE(unseen.Parked());
  EXPECT_FALSE(shown.Parked());
  EXPECT_FALSE(notAsked.Parked());
  EXPECT_EQ(DrawnAlone(unseen), want);
}

}  // namespace
