// files_fuzz_main.cpp -- both fuzz targets without libFuzzer: feeds every file given, then a fixed
// series of mutations of each, to each target, so the suite fuzzes a little on every run.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz_targets.h"

namespace {

void feed(const std::string& input) {
  const uint8_t* data = reinterpret_cast<const uint8_t*>(input.data());
  fuzz::levelFile(data, input.size());
  fuzz::saveFile(data, input.size());
}

// Byte flips, cuts, repeats and splices of markup, from a fixed seed so every run is the same.
std::string mutate(const std::string& seed, uint32_t& state) {
  auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 8) & 0xffffff; };
  static const char* const pieces[] = {"<", ">", "/>", "\"", "=\"-99999999999\"", "<Skorvin ",
                                       "<Blocks>", "</Blocks>", "<!--", "&#0;", "\xff\xfe", "<?"};
  std::string s = seed;
  for (int edits = 1 + next() % 4; edits > 0; --edits) {
    size_t at = s.empty() ? 0 : next() % s.size();
    switch (next() % 4) {
      case 0: if (!s.empty()) s[at] = static_cast<char>(next()); break;
      case 1: s.resize(at); break;
      case 2: s.insert(at, pieces[next() % (sizeof pieces / sizeof *pieces)]); break;
      case 3: s.insert(at, s.substr(at, next() % 200)); break;
    }
  }
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  int mutations = 100;
  std::vector<std::string> seeds;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg.rfind("--mutations=", 0) == 0) {
      mutations = std::stoi(arg.substr(12));
      continue;
    }
    std::ifstream in(arg, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "files_fuzz: cannot read %s\n", arg.c_str());
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    seeds.push_back(text.str());
  }
  uint32_t state = 1;
  for (const std::string& seed : seeds) {
    feed(seed);
    for (int m = 0; m < mutations; ++m) feed(mutate(seed, state));
  }
  std::printf("files_fuzz: %zu inputs, %d mutations each, no crash\n", seeds.size(), mutations);
  return 0;
}
