// files_images_test.cpp -- file lookup with case folding, user file writes, image loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include <jpeglib.h>
#include <sched.h>
#include <tiffio.h>

#include "engine/enginecore.h"
#include "engine/filelookup.h"
#include "support/enginefixture.h"

namespace fs = std::filesystem;

namespace {

// A fresh directory tree on disk for each lookup test: two roots, `user` and `data`, both holding
// a save.xml so that precedence between them shows. The names in `data` mix upper and lower case
// on purpose, which gives the folding tests something to fold. Tests name files relative to
// `root`, going in through Touch and coming back through Rel.
class TempTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test programs running side by side apart. Tests within one process
    // share the path, so the tree is cleared first, which also drops what a run that died before
    // TearDown left behind.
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
  // Makes missing parent directories first, as an ofstream does not create them. The stream is a
  // temporary, so the file is flushed and closed by the end of the statement and is complete for
  // the lookup that follows.
  void Touch(const std::string& relative) {
    fs::create_directories((root / relative).parent_path());
    std::ofstream(root / relative) << relative;
  }
  // Turns a lookup result into a path below `root`, so expectations read the same wherever the
  // temporary directory lies. A miss stays "" and can be compared like a hit: /tmp/x/data/save.xml
  // gives data/save.xml.
  std::string Rel(const std::string& found) const {
    return found.empty() ? "" : fs::relative(found, root).string();
  }
  fs::path root;
  FileLookup lookup;
};

// The expected string is the spelling on disk, not the one asked for, so a hit proves that the
// real file was found. The "images/../save.xml" row is refused although data/save.xml exists: a
// name with ".." in it is not followed even where it would stay inside the data directory.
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
  // Neither directory has a file spelled this way, so the user directory must win by a folded
  // match too, not just by an exact one.
  EXPECT_EQ(Rel(lookup.Resolve("SAVE.XML")), "user/save.xml");
}

TEST_F(TempTree, WritesThroughATemporaryFile) {
  std::string error;
  ASSERT_TRUE(lookup.WriteUserFile("newlevel.xml", "<Level/>", error)) << error;
  std::ifstream in(root / "user/newlevel.xml");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text, "<Level/>");
  // The temporary name is the final one with ".tmp" added, and it has to be gone once the write
  // has succeeded.
  EXPECT_FALSE(fs::exists(root / "user/newlevel.xml.tmp"));
  // Replacing keeps one whole file.
  ASSERT_TRUE(lookup.WriteUserFile("newlevel.xml", "<Level a=\"1\"/>", error));
  // A new stream is opened because `in` has already been read to its end and holds the state from
  // before the replacement.
  std::ifstream again(root / "user/newlevel.xml");
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), "<Level a=\"1\"/>");
}

// Names that would leave the user directory, or that name no file, are refused with a message and
// leave nothing behind. The backslash form matters because lookups take "\\" as a separator:
// "..\\outside.xml" has to count as a climb out, not as an odd file name.
TEST_F(TempTree, WritesStayInTheUserDirectory) {
  std::string error;
  const std::string outside = (root / "outside.xml").string();
  for (const std::string& name : {std::string("../outside.xml"), std::string("a/../../outside.xml"),
                                  std::string("..\\outside.xml"), outside, std::string("notes/"), std::string("")}) {
    // Emptied for each name, or the message from an earlier refusal would satisfy the check below.
    error.clear();
    EXPECT_FALSE(lookup.WriteUserFile(name, "x", error)) << name;
    EXPECT_FALSE(error.empty()) << name;
  }
  // The three climbing names and the absolute path lead to this same file, so one check covers
  // them. "notes/" and "" have no file name to write to.
  EXPECT_FALSE(fs::exists(root / "outside.xml"));
  // Written with the other separator, the file is found again under either.
  ASSERT_TRUE(lookup.WriteUserFile("levels\\mine.xml", "<Level/>", error)) << error;
  EXPECT_EQ(Rel(lookup.Resolve("levels/mine.xml")), "user/levels/mine.xml");
  EXPECT_EQ(Rel(lookup.Resolve("Levels\\Mine.xml")), "user/levels/mine.xml");
}

// A regular file stands where the user directory should be, so nothing can be created beneath it.
// That fails whatever rights the test runs with, which removing write permission would not do for
// root.
TEST_F(TempTree, WriteFailureIsReportedNotHidden) {
  FileLookup blocked;
  Touch("blocker");
  blocked.SetDirectories((root / "blocker").string(), "");  // a file where the directory should be
  std::string error;
  EXPECT_FALSE(blocked.WriteUserFile("save.xml", "x", error));
  EXPECT_FALSE(error.empty());
}

using Images = EngineTest;

// Two images ask for the same missing file. Both loads fail, yet stderr gets one line in total, so
// the second request for a name is silent. The image still has a size and can be drawn, which lets
// callers go on without checking the result of Load.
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
  // The picture is drawn between switching the drawing phase on and off, and the screen is read
  // back after that.
  gamex::HostSetDrawingPhase(true);
  GameX.DrawImage(&a, 0, 0);
  gamex::HostSetDrawingPhase(false);
  // Visible: not the black of an empty screen.
  const testsupport::Pixels screen(VIEWPORT);
  int coloured = 0;
  // The mask drops alpha, so a pixel counts when its red, green or blue is not zero. For a 32 x 32
  // placeholder more than 256 of the 1024 pixels must count.
  for (int y = 0; y < a.GetHeight(); ++y)
    for (int x = 0; x < a.GetWidth(); ++x) coloured += (screen.At(x, y) & 0xffffff) != 0;
  EXPECT_GT(coloured, a.GetWidth() * a.GetHeight() / 4);
}

// While queueing is on, Load returns true without the decode being done. Asking one image for its
// width finishes that image and leaves the other waiting, and CompleteQueue finishes the rest. The
// two pictures differ in both dimensions, so a mix-up between them would show.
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

// The picture is pure red with alpha 0. Loaded with 1 the alpha counts and the screen stays black;
// loaded with 0 the alpha is ignored and the red appears. The second copy starts at x = 20, clear
// of the first one's ten columns, so the samples at x = 5 and x = 25 each fall inside one picture.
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
  // Without this tag a reader is not told what the fourth sample means. Declaring it unassociated
  // says that the colours are not multiplied by alpha, which is what the colour test relies on.
  const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, 1);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, 1);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 4);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
  // TIFFWriteScanline takes a pointer to writable memory, so the const pixel is copied.
  uint8_t row[4] = {rgba[0], rgba[1], rgba[2], rgba[3]};
  const bool ok = TIFFWriteScanline(tif, row, 0, 0) == 1;
  TIFFClose(tif);
  return ok;
}

// Guards against colour being left multiplied by alpha. In the second case a green of 33 at alpha
// 62 would come back as 33 * 62 / 255 = 8, far outside the tolerance of 2 that allows for
// rounding. The last case, at full alpha, is the control where multiplying changes nothing.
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
    // Compares the four 8-bit channels one by one, since a tolerance on the whole 32-bit value
    // would hide a large error in a low channel.
    for (int shift = 0; shift < 32; shift += 8) {
      const int want = static_cast<int>((c.argb >> shift) & 0xff);
      EXPECT_NEAR(static_cast<int>((got >> shift) & 0xff), want, 2) << std::hex << c.argb << " got " << got;
    }
  }
}

// An uncompressed RGBA TIFF laid out by hand, directory first and strips after, so a test can make its
// header claim any size and cut the file anywhere.
struct HandTiff {
  uint32_t width = 32, height = 32, rowsPerStrip = 4;
  // The default exceeds any length the writer works out, so it means the file is not cut.
  size_t keepBytes = SIZE_MAX;  // the file ends after this many bytes
};

// Layout: 8 bytes of header, the directory, four bit depths, then the strip offsets, the strip
// byte counts and the pixels. With the defaults there are 8 strips of 32 * 4 * 4 = 512 bytes, the
// directory's tables start at 146, the offsets at 154, the counts at 186 and the pixels at 218,
// making 4314 bytes. Cutting that at 1400 leaves two whole strips and 158 bytes of the third.
bool WriteHandTiff(const std::string& path, const HandTiff& t) {
  // Rounds up, so a last strip with fewer rows is still counted. `rowsPerStrip` must not be 0.
  const uint32_t strips = (t.height + t.rowsPerStrip - 1) / t.rowsPerStrip;
  const uint32_t stripBytes = t.width * t.rowsPerStrip * 4;
  // Must equal the number of entry() calls below. The file's entry count and the position of
  // everything after the directory are derived from it.
  const uint16_t entries = 11;
  const uint32_t bpsAt = 8 + 2 + entries * 12 + 4, offsetsAt = bpsAt + 8, countsAt = offsetsAt + 4 * strips;
  const uint32_t dataAt = countsAt + 4 * strips;
  std::vector<uint8_t> out = {'I', 'I', 42, 0};
  auto u16 = [&](uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
  };
  auto u32 = [&](uint32_t v) {
    u16(v & 0xffff);
    u16(v >> 16);
  };
  // Writes one 12-byte directory entry. `value` is the datum itself when it fits in four bytes,
  // otherwise the file position where the data lie. TIFF wants entries in ascending tag order, so
  // a new one has to go in at its place.
  auto entry = [&](uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
    u16(tag);
    u16(type);
    u32(count);
    if (type == 3 && count == 1) {
      u16(value);
      u16(0);
    } else {
      u32(value);
    }
  };
  u32(8);
  u16(entries);
  entry(256, 4, 1, t.width);
  entry(257, 4, 1, t.height);
  // Four 16-bit depths take 8 bytes, too many for the entry, so it points to `bpsAt`, where four
  // eights are written after the directory.
  entry(258, 3, 4, bpsAt);
  entry(259, 3, 1, 1);  // no compression
  entry(262, 3, 1, 2);  // RGB
  // A single offset fits in the entry itself, so with one strip it gives the pixel position
  // directly and no table is written. With more strips it points to the table of offsets. The byte
  // counts below follow the same rule.
  entry(273, 4, strips, strips == 1 ? dataAt : offsetsAt);
  entry(277, 3, 1, 4);
  entry(278, 4, 1, t.rowsPerStrip);
  entry(279, 4, strips, strips == 1 ? stripBytes : countsAt);
  entry(284, 3, 1, 1);
  entry(338, 3, 1, 2);  // straight alpha
  // A next-directory offset of 0 ends the chain: the file holds one picture.
  u32(0);
  for (int i = 0; i < 4; ++i) u16(8);
  if (strips > 1) {
    for (uint32_t i = 0; i < strips; ++i) u32(dataAt + i * stripBytes);
    for (uint32_t i = 0; i < strips; ++i) u32(stripBytes);
  }
  // The smaller of the wanted cut and the full length. For a claimed 16000 x 16000 in one strip
  // the full length would be about a gigabyte; with a cut of 4096 only that much is built, while
  // the header keeps its claim.
  const size_t total = std::min<size_t>(t.keepBytes, dataAt + static_cast<size_t>(strips) * stripBytes);
  const uint8_t teal[4] = {0x30, 0x90, 0xa0, 0xff};
  for (size_t i = 0; out.size() < total; ++i) out.push_back(teal[i % 4]);
  // The loop above only lengthens; this shortens when the cut falls inside the header or the
  // tables.
  out.resize(total);
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return static_cast<bool>(file);
}

// A 64 x 64 JPEG; `claimedSide` > 0 rewrites the frame header's size, `keepBytes` cuts the file.
bool WriteJpeg(const std::string& path, int claimedSide = 0, size_t keepBytes = SIZE_MAX) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  // Starting from null makes libjpeg allocate the output buffer itself. It belongs to the caller
  // afterwards and is not released by jpeg_destroy_compress, hence the free() once the bytes are
  // copied.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = info.image_height = 64;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(64 * 3);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      row[3 * x] = static_cast<JSAMPLE>(x * 4);
      row[3 * x + 1] = static_cast<JSAMPLE>(y * 4);
      row[3 * x + 2] = 200;
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::vector<uint8_t> bytes(buffer, buffer + size);
  std::free(buffer);
  if (claimedSide > 0) {
    for (size_t i = 0; i + 8 < bytes.size(); ++i) {
      // FF C0 opens a baseline frame header: two bytes of marker, two of length, one of precision,
      // then height at i + 5 and width at i + 7, high byte first. A claim of 16000 is written as
      // 3E 80 in both places. The loop bound keeps i + 8, the last byte touched, inside the data.
      if (bytes[i] != 0xFF || bytes[i + 1] != 0xC0) continue;
      for (size_t at : {i + 5, i + 7}) {
        bytes[at] = static_cast<uint8_t>(claimedSide >> 8);
        bytes[at + 1] = static_cast<uint8_t>(claimedSide);
      }
      break;
    }
  }
  bytes.resize(std::min(bytes.size(), keepBytes));
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(file);
}

// One row of the table shared by the damaged-picture tests: how to make the file, and what the
// report must contain. An empty `reason` marks a control that has to load in silence.
struct DamagedPicture {
  const char* file;
  std::function<bool(const std::string&)> write;
  const char* reason;  // "" when the picture is sound and must load
  int width = 0;       // of a sound one
};

// Sound files stand beside damaged ones of the same format, so a loader that refused everything
// would fail too. The rows are built once and keep their order, which the queue test compares with
// the order of the reports.
const std::vector<DamagedPicture>& DamagedPictures() {
  static const std::vector<DamagedPicture> cases = {
      {"whole.tif", [](const std::string& p) { return WriteHandTiff(p, {}); }, "", 32},
      {"bullet.tif", [](const std::string& p) { return WriteHandTiff(p, {16000, 16000, 16000, 4096}); },
       "16000 x 16000"},
      {"cut.tif", [](const std::string& p) { return WriteHandTiff(p, {32, 32, 4, 1400}); }, "strip"},
      {"whole.jpg", [](const std::string& p) { return WriteJpeg(p); }, "", 64},
      {"huge.jpg", [](const std::string& p) { return WriteJpeg(p, 16000); }, "16000 x 16000"},
      {"cut.jpg", [](const std::string& p) { return WriteJpeg(p, 0, 700); }, "Premature end of JPEG file"},
      // Cut inside the header: the decoder gives up on the file altogether.
      {"stub.jpg", [](const std::string& p) { return WriteJpeg(p, 0, 40); }, "Premature end of JPEG file"},
      {"marker.jpg",
       [](const std::string& p) { return static_cast<bool>(std::ofstream(p) << "\xFF\xD8\xFF\x01 no more JPEG"); },
       "marker"},
  };
  return cases;
}

TEST_F(Images, DamagedPictureIsAPlaceholderWithOneLineSayingWhy) {
  for (const DamagedPicture& c : DamagedPictures()) {
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(c.write(UserFile(c.file)));
    ImageX image;
    ::testing::internal::CaptureStderr();
    const bool loaded = image.Load(c.file, 1);
    const std::string err = ::testing::internal::GetCapturedStderr();
    // Sound picture: loaded, nothing on stderr, full width.
    if (!*c.reason) {
      EXPECT_TRUE(loaded);
      EXPECT_EQ(err, "");
      EXPECT_EQ(image.GetWidth(), c.width);
      continue;
    }
    EXPECT_FALSE(loaded);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(std::string("\"") + c.file + "\""), std::string::npos) << err;
    EXPECT_NE(err.find(c.reason), std::string::npos) << err;
    // Neither the 64 that a cut JPEG could still offer nor the 16000 claimed in a header may show
    // through.
    EXPECT_EQ(image.GetWidth(), 32);  // the placeholder, not a part of the picture
  }
}

TEST_F(Images, DamagedPicturesFromTheQueueReportInTheOrderAsked) {
  EngineCore& core = GameX.Core();
  std::vector<std::unique_ptr<ImageX>> images;
  core.SetQueueing(true);
  for (const DamagedPicture& c : DamagedPictures()) {
    ASSERT_TRUE(c.write(UserFile(c.file)));
    images.push_back(std::make_unique<ImageX>());
    images.back()->Load(c.file, 1);
  }
  core.SetQueueing(false);
  ::testing::internal::CaptureStderr();
  core.CompleteQueue();
  const std::string err = ::testing::internal::GetCapturedStderr();
  size_t at = 0;
  int lines = 0;
  for (const DamagedPicture& c : DamagedPictures()) {
    if (!*c.reason) continue;
    // The search resumes from the previous hit, so a name reported before its predecessor is not
    // found and the test stops there. The line count after the loop then rules out extra lines,
    // including any about the sound pictures.
    const size_t found = err.find(std::string("\"") + c.file + "\"", at);
    ASSERT_NE(found, std::string::npos) << c.file << " in\n" << err;
    at = found;
    ++lines;
  }
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), lines) << err;
}

// A picture parked as soon as it is loaded is only read through, not kept: it must be found
// damaged, with the very same line, as a picture that is kept, and a sound one keeps its full size.
TEST_F(Images, PicturesParkedAtLoadAreCheckedAsKeptOnesAre) {
  // Runs the whole table twice through the queue, once keeping the pictures and once parking them
  // straight after Load, and compares the two transcripts.
  EngineCore& core = GameX.Core();
  std::string said[2];
  for (const bool parked : {false, true}) {
    SCOPED_TRACE(parked ? "parked at load" : "kept");
    // Names of their own, as a picture's trouble is told once a name.
    const std::string prefix = parked ? "parked-" : "kept-";
    std::vector<std::unique_ptr<ImageX>> images;
    core.SetQueueing(true);
    for (const DamagedPicture& c : DamagedPictures()) {
      ASSERT_TRUE(c.write(UserFile(prefix + c.file)));
      images.push_back(std::make_unique<ImageX>());
      images.back()->Load((prefix + c.file).c_str(), 1);
      if (parked) images.back()->Park();
    }
    core.SetQueueing(false);
    ::testing::internal::CaptureStderr();
    core.CompleteQueue();
    said[parked] = ::testing::internal::GetCapturedStderr();
    // Takes the prefix out of the captured text, so "parked-cut.tif" and "kept-cut.tif" both read
    // "cut.tif" and the transcripts can be compared as they are. Each pass shortens the text, so
    // the loop ends.
    for (size_t at; (at = said[parked].find(prefix)) != std::string::npos;) said[parked].erase(at, prefix.size());
    for (size_t i = 0; i < images.size(); ++i) {
      const DamagedPicture& c = DamagedPictures()[i];
      SCOPED_TRACE(c.file);
      const bool sound = !*c.reason;
      // A damaged picture does not count as parked, even though Park was called on it; it has
      // become the placeholder.
      EXPECT_EQ(images[i]->Parked(), parked && sound);
      // `width` serves for the height too, as the sound pictures in the table are square.
      EXPECT_EQ(images[i]->GetWidth(), sound ? c.width : 32);
      EXPECT_EQ(images[i]->GetHeight(), sound ? c.width : 32);
    }
  }
  // Without this, two empty transcripts would pass as equal.
  EXPECT_NE(said[0], "");
  EXPECT_EQ(said[1], said[0]);
}

// On one core the queue decodes in the caller's thread, on more with helpers: either way the
// progress line shows from the start, only rises, ends at 100, and every picture is ready after.
TEST_F(Images, QueueShowsRisingProgressOnOneCoreAndOnMany) {
  cpu_set_t all;
  ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
  cpu_set_t one;
  CPU_ZERO(&one);
  // Picks the first processor this process may use. Taking number 0 blindly could fail where the
  // allowed set leaves it out.
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &all)) {
      CPU_SET(cpu, &one);
      break;
    }
  }
  EngineCore& core = GameX.Core();
  for (const cpu_set_t* cores : {&one, &all}) {
    SCOPED_TRACE(CPU_COUNT(cores) == 1 ? "one core" : "every core");
    // The mask applies to the calling thread and is inherited by threads it starts later, so
    // helpers started from here on are confined as well.
    ASSERT_EQ(sched_setaffinity(0, sizeof *cores, cores), 0);
    std::vector<std::unique_ptr<ImageX>> images;
    core.SetQueueing(true);
    for (int i = 0; i < 24; ++i) {
      const std::string file = "queued/" + std::to_string(i) + ".png";
      ASSERT_TRUE(testsupport::WritePicture(UserFile(file), 8 + i, 4, 0xff102030u));
      images.push_back(std::make_unique<ImageX>());
      images.back()->Load(file.c_str(), 1);
    }
    core.SetQueueing(false);
    std::vector<int> shown;
    // The callback appends to a local vector without a lock, which relies on its calls not
    // overlapping.
    core.CompleteQueue([&shown](int percent) { shown.push_back(percent); });
    // Restored before the checks, so that a failure below does not leave the rest of the program
    // pinned to one core.
    sched_setaffinity(0, sizeof all, &all);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 100);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_FALSE(core.HasQueue());
    // Widths run from 8 to 31, one per file, so a result delivered to the wrong image is noticed.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(images[i]->GetWidth(), 8 + i);
  }
}

// Peak resident memory since the last reset, in MB; -1 where this kernel cannot reset it.
long PeakSinceResetMb(bool reset) {
  if (reset) {
    // Writing 5 to this file makes Linux set the peak back to the present resident size. The flush
    // forces the write out, so that a refusal shows in the stream's state before it is tested.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    if (!clear) return -1;
    return 0;
  }
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    // The kernel gives the figure in kB after the label: "VmHWM: 204800 kB" becomes 200. stol
    // skips the blanks in front and stops at the unit.
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
  }
  return -1;
}

TEST_F(Images, HeaderThatLiesAboutItsSizeCostsNoMemory) {
  for (const DamagedPicture& c : DamagedPictures()) {
    // Picks the files whose header claims 16000 x 16000. At four bytes a pixel that would be
    // 1,024,000,000 bytes, about 976 MB, so a buffer allocated on the header's word would break
    // the 300 MB limit.
    if (std::string(c.reason) != "16000 x 16000") continue;
    SCOPED_TRACE(c.file);
    ASSERT_TRUE(c.write(UserFile(c.file)));
    if (PeakSinceResetMb(true) < 0) GTEST_SKIP() << "peak memory cannot be reset here";
    ::testing::internal::CaptureStderr();
    {
      ImageX image;
      EXPECT_FALSE(image.Load(c.file, 1));
    }
    ::testing::internal::GetCapturedStderr();
    const long peak = PeakSinceResetMb(false);
    // A failed reading is -1 and would pass the upper limit, so it is ruled out first.
    EXPECT_GE(peak, 0);
    EXPECT_LT(peak, 300);
  }
}

// An image made by size alone has no file behind it: its name is empty and the pixel sampled in
// its middle is black. A width of 0 is refused through the return value.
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

// The engine started on a user directory whose font, found before the shipped one, is damaged.
TEST(Fonts, DamagedFontIsReportedAsAMissingOneIs) {
  const struct {
    const char* name;
    // A std::string with an explicit length, since the last case begins with a zero byte. Built
    // from the bare literal it would be empty and repeat the first case.
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"not a font", "this is no font at all, only words"},
      {"a font's first bytes", std::string("\x00\x01\x00\x00\x00\x10\x01\x00", 8)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path user = fs::temp_directory_path() / ("frostmaw-font-" + std::to_string(::getpid()));
    fs::remove_all(user);
    fs::create_directories(user / "fonts");
    std::ofstream(user / "fonts/DejaVuSans-Bold.ttf", std::ios::binary) << c.bytes;
    gamex::HostOptions options;
    options.userDir = user.string();
    ::testing::internal::CaptureStderr();
    const bool started = gamex::HostStart(options);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(started);
    EXPECT_FALSE(GameX.Core().text.HasFont());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("\"fonts/DejaVuSans-Bold.ttf\""), std::string::npos) << err;
    EXPECT_NE(err.find("text is not drawn"), std::string::npos) << err;
    // Stopped in every round, so the next one starts the engine afresh and reads the new font
    // file.
    gamex::HostStop();
    fs::remove_all(user);
  }
}

TEST_F(Images, HandlesOutliveTheEngineSafely) {
  ASSERT_TRUE(testsupport::WritePicture(UserFile("late.png"), 4, 4, 0xffffffffu));
  // Raw pointers let the deletes come after HostStop, which is the order under test: handles
  // created while the engine runs, then used and destroyed when it is gone.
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
  // Starts the engine again, so the test leaves it running as it found it.
  ASSERT_TRUE(gamex::HostStart(options));
}

}  // namespace

namespace {

TEST_F(TempTree, DataDirectoryFollowsTheExecutable) {
  const char* saved = std::getenv("FROSTMAW_DATA_DIR");
  // Copied at once, as the pointer from getenv may not survive the changes made below. Afterwards
  // `saved` is only tested for null, to tell an unset variable from an empty one.
  const std::string keep = saved ? saved : "";
  ::unsetenv("FROSTMAW_DATA_DIR");
  Touch("moved/share/frostmaw/tutorial.xml");
  fs::create_directories(root / "moved/bin");
  // The program's directory is moved/bin and the data are found in its sibling share/frostmaw, so
  // an installed tree can be moved as a whole. The trailing slash here and its absence in the next
  // call show that both forms are accepted.
  EXPECT_EQ(Rel(EngineCore::FindDataDir((root / "moved/bin").string() + "/")), "moved/share/frostmaw");
  // A build tree keeps its data beside the program.
  Touch("build/data/fonts/font.ttf");
  EXPECT_EQ(Rel(EngineCore::FindDataDir((root / "build").string())), "build/data");
  // The environment overrides both.
  ::setenv("FROSTMAW_DATA_DIR", (root / "data").string().c_str(), 1);
  // Same argument as before, but build/data is now passed over although it still exists.
  EXPECT_EQ(Rel(EngineCore::FindDataDir((root / "build").string())), "data");
  // Puts the variable back as it was, including not set at all, since later tests in this process
  // see the same environment.
  if (saved) {
    ::setenv("FROSTMAW_DATA_DIR", keep.c_str(), 1);
  } else {
    ::unsetenv("FROSTMAW_DATA_DIR");
  }
}

}  // namespace
