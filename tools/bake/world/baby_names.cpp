// baby_names.cpp -- reading the babies' personal names.
#include "world/baby_names.h"

#include <fstream>
#include <stdexcept>

namespace {

// Strips carriage returns too, so a file with CRLF line ends still matches "[personal]" exactly; a
// string of nothing but blanks comes back empty, with no arithmetic done on npos.
std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

}  // namespace

std::vector<std::string> readPersonalNames(const std::string& assetsDir) {
  std::string path = assetsDir + "/babies.txt";
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> names;
  bool inPersonal = false;
  std::string line;
  while (std::getline(in, line)) {
    line = trimmed(line);
    if (line.empty() || line[0] == '#') continue;
    if (line[0] == '[') {
      // Any other header switches collecting off again.
      inPersonal = line == "[personal]";
      continue;
    }
    if (!inPersonal) continue;
    if (line.find_first_of("/\\") != std::string::npos || line == "." || line == "..") {
      throw std::runtime_error(path + ": \"" + line + "\" cannot name a file");
    }
    names.push_back(line);
  }
  // A missing section ends up here as well, with a count of 0, because lines under other headers
  // are skipped; duplicates are counted, not rejected.
  if (names.size() != 6) {
    throw std::runtime_error(path + ": the [personal] section needs six names, one per baby colour, not " +
                             std::to_string(names.size()));
  }
  return names;
}
