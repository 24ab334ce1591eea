// baby_names.cpp -- reading the babies' names file.
#include "draw/baby_names.h"

#include <algorithm>
#include <stdexcept>

#include "draw/text_file.h"

namespace {

// Turns the text of the names file into two checked lists. BabyNames::parse walks the lines once,
// with `section` pointing at the list the latest header chose; a name must be usable as a file
// name and new to that list before it is stored. The list sizes can only be checked after the last
// line. Any breach throws, so the caller gets a complete BabyNames or none.
std::string trimmed(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

bool namesAFile(const std::string& name) {
  if (name == "." || name == "..") return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    // Without the cast, bytes of UTF-8 letters would be negative where char is signed, and would
    // count as control characters.
    return c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
  });
}

}  // namespace

BabyNames BabyNames::parse(const std::string& text, const std::string& sourceName) {
  BabyNames names;
  std::vector<std::string>* section = nullptr;
  forEachLine(text, [&](int number, std::string& line) {
    // A byte order mark left in place would hide a header or '#' on the first line.
    if (number == 1 && line.compare(0, 3, "\xEF\xBB\xBF") == 0) line.erase(0, 3);
    line = trimmed(line);
    if (line.empty() || line[0] == '#') return;
    auto fail = [&](const std::string& why) {
      throw std::runtime_error(sourceName + ":" + std::to_string(number) + ": " + why);
    };
    if (line == "[personal]" || line == "[labels]") {
      section = line == "[personal]" ? &names.personal : &names.labels;
      return;
    }
    if (line[0] == '[') fail("unknown section " + line);
    if (!section) fail("\"" + line + "\" stands before any section");
    if (!namesAFile(line)) fail("\"" + line + "\" cannot name a file");
    // Only the current section is searched, so one name may stand in both.
    if (std::find(section->begin(), section->end(), line) != section->end()) fail("\"" + line + "\" given twice");
    section->push_back(line);
  });
  auto count = [&](const std::vector<std::string>& got, size_t wanted, const char* what) {
    if (got.size() != wanted)
      throw std::runtime_error(sourceName + ": " + what + " needs " + std::to_string(wanted) + " names, not " +
                               std::to_string(got.size()));
  };
  count(names.personal, 6, "[personal]");
  count(names.labels, 30, "[labels]");
  return names;
}
