// save_fuzz.cpp -- libFuzzer entry: any bytes as "save.xml".
#include "fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::saveFile(data, size);
  return 0;
}
