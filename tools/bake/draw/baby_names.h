// baby_names.h -- the babies' names in the assets folder, which name the portraits and the name labels.
#pragma once
#include <string>
#include <vector>

#include "draw/text_file.h"

struct BabyNames {
  std::vector<std::string> personal;  // six, by baby colour: red, yellow, green, blue, orange, pink
  std::vector<std::string> labels;    // thirty, by name label index

  // Reads "<assetsDir>/babies.txt": a [personal] and a [labels] section, one name a line; '#' at the
  // start of a line begins a comment. Throws std::runtime_error naming the file and line on anything
  // malformed: every name becomes a file name, so one that cannot, or that repeats, fails the bake.
  static BabyNames load(const std::string& assetsDir) {
    return parseTextFile<BabyNames>(assetsDir + "/babies.txt");
  }
  static BabyNames parse(const std::string& text, const std::string& sourceName);
};
