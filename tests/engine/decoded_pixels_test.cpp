// decoded_pixels_test.cpp -- a decoded picture is the file's alone: its buffer is not cleared first,
// so a pixel the decoder skips would show whatever the heap held before.
#include <gtest/gtest.h>

#include <malloc.h>
#include <tiffio.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/gamexhost.h"
#include "support/enginefixture.h"

namespace fs = std::filesystem;

namespace {

// Big enough for the largest shipped picture, small enough to stay on the heap rather than be
// mapped apart (whose fresh pages the kernel clears).
constexpr size_t dirtySize = 30u << 20;

// Leaves the heap's free memory holding `pattern`, where the next allocations will be carved.
void DirtyTheHeap(unsigned char pattern) {
  void* block = std::malloc(dirtySize);
  ASSERT_NE(block, nullptr);
  std::memset(block, pattern, dirtySize);
  std::free(block);
}

std::vector<uint32_t> LoadedPixels(const std::string& name, int keepAlpha) {
  ImageX image;
  image.Load(name.c_str(), keepAlpha);
  return testsupport::Pixels(&image).data;
}

class DecodedPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    gamex::HostOptions options;
    options.dataDir = FROSTMAW_TEST_DATA_DIR;
    ASSERT_TRUE(gamex::HostStart(options));
    // Freed memory kept on the heap and handed out again, as on a one-core start. A sanitizer's
    // allocator takes none of glibc's settings, so there the heap cannot be dirtied on purpose.
    if (mallopt(M_MMAP_THRESHOLD, 32 << 20) != 1 || mallopt(M_TRIM_THRESHOLD, 512 << 20) != 1) {
      GTEST_SKIP() << "this allocator does not take glibc's heap settings";
    }
  }
  void TearDown() override {
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 256 << 10);
    gamex::HostStop();
  }
};

TEST_F(DecodedPixels, EveryShippedPictureShowsTheSameWhateverTheHeapHeld) {
  const fs::path data = FROSTMAW_TEST_DATA_DIR;
  std::vector<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(data)) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".tif" || ext == ".jpg" || ext == ".png"))
      names.push_back(fs::relative(entry.path(), data).string());
  }
  // Each kind the decoder reads its own way must be among them.
  for (const char* ext : {".tif", ".jpg", ".png"}) {
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const std::string& n) { return fs::path(n).extension() == ext; }))
        << "no shipped " << ext;
  }
  for (const std::string& name : names) {
    for (int keepAlpha : {1, 0}) {
      SCOPED_TRACE(name + (keepAlpha ? " with alpha" : " opaque"));
      DirtyTheHeap(0x5A);
      const std::vector<uint32_t> first = LoadedPixels(name, keepAlpha);
      ASSERT_FALSE(first.empty());
      DirtyTheHeap(0xA5);
      const std::vector<uint32_t> second = LoadedPixels(name, keepAlpha);
      ASSERT_EQ(first.size(), second.size());
      const auto differ = std::mismatch(first.begin(), first.end(), second.begin());
      EXPECT_TRUE(differ.first == first.end()) << "pixel " << (differ.first - first.begin()) << " of " << first.size()
                                               << " came from the heap";
      if (!keepAlpha) {
        EXPECT_TRUE(std::all_of(first.begin(), first.end(), [](uint32_t p) { return (p >> 24) == 0xFF; }))
            << "a picture asked for without alpha keeps some";
      }
    }
  }
}

// Every alpha against every channel value: x the colour, y the alpha. Stripped as the baker writes
// pictures, or in tiles, which only the library's general reader takes.
bool WriteEveryAlpha(const std::string& path, bool tiled) {
  constexpr uint32_t side = 256;
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  if (!tif) return false;
  const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, side);
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, side);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 4);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
  std::vector<uint8_t> rows(side * side * 4);
  for (uint32_t y = 0; y < side; ++y) {
    for (uint32_t x = 0; x < side; ++x) {
      uint8_t* p = &rows[(y * side + x) * 4];
      p[0] = static_cast<uint8_t>(x);
      p[1] = static_cast<uint8_t>(255 - x);
      p[2] = static_cast<uint8_t>(x * 7);
      p[3] = static_cast<uint8_t>(y);
    }
  }
  bool ok = true;
  if (tiled) {
    constexpr uint32_t tile = 64;
    TIFFSetField(tif, TIFFTAG_TILEWIDTH, tile);
    TIFFSetField(tif, TIFFTAG_TILELENGTH, tile);
    std::vector<uint8_t> tileRows(tile * tile * 4);
    for (uint32_t ty = 0; ty < side; ty += tile) {
      for (uint32_t tx = 0; tx < side; tx += tile) {
        for (uint32_t y = 0; y < tile; ++y)
          std::memcpy(&tileRows[y * tile * 4], &rows[((ty + y) * side + tx) * 4], tile * 4);
        ok = ok && TIFFWriteTile(tif, tileRows.data(), tx, ty, 0, 0) >= 0;
      }
    }
  } else {
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 25);  // the last strip short
    for (uint32_t y = 0; y < side && ok; ++y) ok = TIFFWriteScanline(tif, &rows[y * side * 4], y, 0) == 1;
  }
  TIFFClose(tif);
  return ok;
}

class EveryAlpha : public EngineTest {};

TEST_F(EveryAlpha, StrippedPictureShowsAsTheGeneralReaderGivesIt) {
  ASSERT_TRUE(WriteEveryAlpha(UserFile("stripped.tif"), false));
  ASSERT_TRUE(WriteEveryAlpha(UserFile("tiled.tif"), true));
  for (int keepAlpha : {1, 0}) {
    SCOPED_TRACE(keepAlpha ? "with alpha" : "opaque");
    const std::vector<uint32_t> stripped = LoadedPixels("stripped.tif", keepAlpha);
    const std::vector<uint32_t> tiled = LoadedPixels("tiled.tif", keepAlpha);
    ASSERT_EQ(stripped.size(), 256u * 256u);
    ASSERT_EQ(tiled.size(), stripped.size());
    for (size_t i = 0; i < stripped.size(); ++i) {
      ASSERT_EQ(stripped[i], tiled[i]) << std::hex << "colour " << i % 256 << ", alpha " << i / 256;
    }
  }
}

}  // namespace
