// baby_names.h -- the six personal names of the babies, which name their portrait files.
#pragma once
#include <string>
#include <vector>

// Reads the [personal] section of "<assetsDir>/babies.txt": six names in the colour order red,
// yellow, green, blue, orange, pink. Throws std::runtime_error when the file or section is
// missing, a name is not a plain file name, or there are not exactly six.
std::vector<std::string> readPersonalNames(const std::string& assetsDir);
