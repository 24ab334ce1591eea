// level_fuzz.cpp -- libFuzzer entry: any bytes as a level file.
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::levelFile(data, size);
  return 0;
}
