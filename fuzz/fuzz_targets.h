// fuzz_targets.h -- the bodies of the fuzz targets: a level file, and "save.xml". Each libFuzzer
// program calls one; the plain driver of the test suite calls both.
#pragma once

#include <cstddef>
#include <cstdint>

namespace fuzz {

// The bytes as a level file: read, and if a level came of it, exported, read back and played.
void levelFile(const uint8_t* data, size_t size);
// The bytes as "save.xml": loaded and saved twice; each written file must load to the progress
// it was written with.
void saveFile(const uint8_t* data, size_t size);

}  // namespace fuzz
