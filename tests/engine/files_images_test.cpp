// files_images_test.cpp -- file lookup with case folding, user file writes, image loading.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <tiffio.h>

#include "engine/enginecore.h"
#include "engine/filelookup.h"
#include "support/enginefixture.h"

namespace fs = std::filesystem;

namespace {

class TempTree : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("frostmaw-lookup-" + std::to_string(::getpid()));
    fs::remove_all(root);
    Touch("data/images/Title.tif");
    Touch("data/Interface/panel.tif");
    Touch("data/sounds/roar.wav");
    Touch("data/save.xml");
    Touch("user/save.xml");
    lookup.SetDirectories((root / "user").string(), (root / "data").string());
  }
  void TearDown() override { fs::remove_all(root); }
  void Touch(const std::string& relative) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << relative;
  }
  std::string Rel(const std::string& found) const {
    return found.empty() ? "" : fs::relative(found, root).string();
  }
  fs::path root;
  FileLookup lookup;
};

TEST_F(TempTree, FoldsCasePerPathComponent) {
  const struct { const char* asked; const char* found; } cases[] = {
      {"images/Title.tif", "data/images/Title.tif"},
      {"Images/Title.tif", "data/images/Title.tif"},
      {"IMAGES/title.TIF", "data/images/Title.tif"},
      {"Images\\Title.tif", "data/images/Title.tif"},
      {"interface/Panel.tif", "data/Interface/panel.tif"},
      {"Inteface/panel.tif", ""},  // a different word, not a different case
      {"Sounds/Roar.wav", "data/sounds/roar.wav"},
      {"sounds", ""},  // a directory is not a file
      {"images/../save.xml", ""},
      {"missing.tif", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Rel(lookup.Resolve(c.asked)), c.found) << c.asked;
}

TEST_F(TempTree, UserDirectoryComesFirst) {
  EXPECT_EQ(Rel(lookup.Resolve("save.xml")), "user/save.xml");
  EXPECT_EQ(Rel(lookup.Resolve("SAVE.XML")), "user/save.xml");
}

TEST_F(TempTree, WritesThroughATemporaryFile) {
  std::string error;
  ASSERT_TRUE(lookup.WriteUserFile("newlevel.xml", "<Level/>", error)) << error;
  std::ifstream in(root / "user/newlevel.xml");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "<Level/>");
  EXPECT_FALSE(fs::exists(root / "user/newlevel.xml.tmp"));
  // Replacing keeps one whole file.
  ASSERT_TRUE(lookup.WriteUserFile("newlevel.xml", "<Level a=\"1\"/>", error));
  std::ifstream again(root / "user/newlevel.xml");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), "<Level a=\"1\"/>");
}

TEST_F(TempTree, WritesStayInTheUserDirectory) {
  std::string error;
  const std::string outside = (root / "outside.xml").string();
  for (const std::string& name : {std::string("../outside.xml"), std::string("a/../../outside.xml"),
                                  std::string("..\\outside.xml"), outside, std::string("notes/"), std::string("")}) {
    error.clear();
    EXPECT_FALSE(lookup.WriteUserFile(name, "x", error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  EXPECT_FALSE(fs::exists(root / "outside.xml"));
  // Written with the other separator, the file is found again under either.
  ASSERT_TRUE(lookup.WriteUserFile("levels\\mine.xml", "<Level/>", error)) << error;
  EXPECT_EQ(Rel(lookup.Resolve("levels/mine.xml")), "user/levels/mine.xml");
  EXPECT_EQ(Rel(lookup.Resolve("Levels\\Mine.xml")), "user/levels/mine.xml");
}

TEST_F(TempTree, WriteFailureIsReportedNotHidden) {
  FileLookup blocked;
  Touch("blocker");
  blocked.SetDirectories((root / "blocker").string(), "");  // a file where the directory should be
  std::string error;
  EXPECT_FALSE(blocked.WriteUserFile("save.xml", "x", error));
  EXPECT_FALSE(error.empty());
}

using Images = EngineTest;

TEST_F(Images, MissingPictureGivesOneLineAndAPlaceholder) {
  ImageX a, b;
  ::testing::internal::CaptureStderr();
  EXPECT_FALSE(a.Load("Images/nothing-here.tif", 1));
  EXPECT_FALSE(b.Load("Images/nothing-here.tif", 1));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("frostmaw: "), std::string::npos);
  EXPECT_NE(err.find("Images/nothing-here.tif"), std::string::npos);
  EXPECT_GT(a.GetWidth(), 0);
  EXPECT_GT(a.GetHeight(), 0);
  gamex::HostSetDrawingPhase(true);
  GameX.DrawImage(&a, 0, 0);
  gamex::HostSetDrawingPhase(false);
  // Visible: not the black of an empty screen.
  const testsupport::Pixels screen(VIEWPORT);
  int coloured = 0;
  for (int y = 0; y < a.GetHeight(); ++y)
    for (int x = 0; x < a.GetWidth(); ++x) coloured += (screen.At(x, y) & 0xffffff) != 0;
  EXPECT_GT(coloured, a.GetWidth() * a.GetHeight() / 4);
}

TEST_F(Images, QueuedLoadCompletesOnGetWidth) {
  ASSERT_TRUE(testsupport::WritePicture(UserFile("images/wide.png"), 30, 12, 0xff00ff00u));
  ASSERT_TRUE(testsupport::WritePicture(UserFile("images/tall.png"), 5, 40, 0xff00ff00u));
  EngineCore& core = GameX.Core();
  ImageX wide, tall;
  core.SetQueueing(true);
  EXPECT_TRUE(wide.Load("Images/wide.png", 1));
  EXPECT_TRUE(tall.Load("Images/tall.png", 1));
  core.SetQueueing(false);
  EXPECT_TRUE(core.HasQueue());
  EXPECT_EQ(wide.GetWidth(), 30);  // completes that one load
  EXPECT_EQ(wide.GetHeight(), 12);
  EXPECT_TRUE(core.HasQueue());
  core.CompleteQueue();
  EXPECT_FALSE(core.HasQueue());
  EXPECT_EQ(tall.GetHeight(), 40);
}

TEST_F(Images, KeepAlphaZeroDrawsOpaque) {
  ASSERT_TRUE(testsupport::WritePicture(UserFile("clear.png"), 10, 10, 0x00ff0000u));
  ImageX kept, opaque;
  kept.Load("clear.png", 1);
  opaque.Load("clear.png", 0);
  gamex::HostSetDrawingPhase(true);
  GameX.DrawImage(&kept, 0, 0);
  GameX.DrawImage(&opaque, 20, 0);
  gamex::HostSetDrawingPhase(false);
  EXPECT_EQ(testsupport::PixelAt(VIEWPORT, 5, 5) & 0xffffff, 0u);
  EXPECT_GT((testsupport::PixelAt(VIEWPORT, 25, 5) >> 16) & 0xff, 240u);
}

// A one-pixel RGBA TIFF with straight (unassociated) alpha, as the baker writes them.
bool WriteTiffPixel(const std::string& path, const uint8_t rgba[4]) {
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  if (!tif) return false;
  const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 1);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 1);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 4);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
  uint8_t row[4] = {rgba[0], rgba[1], rgba[2], rgba[3]};
  const bool ok = TIFFWriteScanline(tif, row, 0, 0) == 1;
  TIFFClose(tif);
  return ok;
}

TEST_F(Images, HalfTransparentTiffKeepsItsColour) {
  struct Case {
    uint8_t rgba[4];
    uint32_t argb;
  } cases[] = {
      {{255, 255, 255, 128}, testsupport::Argb(128, 255, 255, 255)},
      {{255, 33, 66, 62}, testsupport::Argb(62, 255, 33, 66)},
      {{10, 200, 90, 255}, testsupport::Argb(255, 10, 200, 90)},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(WriteTiffPixel(UserFile("soft.tif"), c.rgba));
    ImageX image;
    image.Load("soft.tif", 1);
    const uint32_t got = testsupport::PixelAt(&image, 0, 0);
    for (int shift = 0; shift < 32; shift += 8) {
      const int want = static_cast<int>((c.argb >> shift) & 0xff);
      EXPECT_NEAR(static_cast<int>((got >> shift) & 0xff), want, 2) << std::hex << c.argb << " got " << got;
    }
  }
}

TEST_F(Images, SizedImageIsBlankAndSixteenBit) {
  ImageX image;
  ASSERT_TRUE(image.Size(GameX.screenWidth, GameX.screenHeight, IMAGE_16BIT));
  EXPECT_EQ(image.GetWidth(), 800);
  EXPECT_EQ(image.GetHeight(), 600);
  EXPECT_EQ(image.Name(), "");
  EXPECT_EQ(testsupport::PixelAt(&image, 400, 300) & 0xffffff, 0u);
  ImageX bad;
  EXPECT_FALSE(bad.Size(0, 10));
}

TEST_F(Images, HandlesOutliveTheEngineSafely) {
  ASSERT_TRUE(testsupport::WritePicture(UserFile("late.png"), 4, 4, 0xffffffffu));
  auto* image = new ImageX;
  image->Load("late.png", 1);
  auto* sound = new SoundX;
  auto* music = new MusicX;
  gamex::HostStop();
  // As the game object's destructor does at exit, after the engine stopped.
  EXPECT_EQ(image->GetWidth(), 4);
  GameX.DrawImage(image, 0, 0);
  delete image;
  delete sound;
  delete music;
  gamex::HostOptions options;
  ASSERT_TRUE(gamex::HostStart(options));
}

}  // namespace

namespace {

TEST_F(TempTree, DataDirectoryFollowsTheExecutable) {
  const char* saved = std::getenv("FROSTMAW_DATA_DIR");
  const std::string keep = saved ? saved : "";
  ::unsetenv("FROSTMAW_DATA_DIR");
  Touch("moved/share/frostmaw/tutorial.xml");
  fs::create_directories(root / "moved/bin");
  EXPECT_EQ(Rel(EngineCore::FindDataDir((root / "moved/bin").string() + "/")), "moved/share/frostmaw");
  // A build tree keeps its data beside the program.
  Touch("build/data/fonts/font.ttf");
  EXPECT_EQ(Rel(EngineCore::FindDataDir((root / "build").string())), "build/data");
  // The environment overrides both.
  ::setenv("FROSTMAW_DATA_DIR", (root / "data").string().c_str(), 1);
  EXPECT_EQ(Rel(EngineCore::FindDataDir((root / "build").string())), "data");
  if (saved) {
    ::setenv("FROSTMAW_DATA_DIR", keep.c_str(), 1);
  } else {
    ::unsetenv("FROSTMAW_DATA_DIR");
  }
}

}  // namespace
