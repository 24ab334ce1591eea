// decoded_pixels_test.cpp -- a decoded picture is the file's alone: its buffer is not cleared first,
// so a pixel the decoder skips would show whatever the heap held before.
#include <gtest/gtest.h>

#include <malloc.h>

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
    // Freed memory kept on the heap and handed out again, as on a one-core start.
    ASSERT_EQ(mallopt(M_MMAP_THRESHOLD, 32 << 20), 1);
    ASSERT_EQ(mallopt(M_TRIM_THRESHOLD, 512 << 20), 1);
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

}  // namespace
