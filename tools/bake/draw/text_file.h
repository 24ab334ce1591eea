// text_file.h -- the baker's text inputs read whole, then taken a line at a time.
#pragma once
#include <functional>
#include <string>

// The whole file; throws "cannot read " and `shownAs` (the path unless given) when it cannot be
// opened.
std::string readTextFile(const std::string& path, const std::string& shownAs = "");
// Parses the file with T::parse(text, path).
template <typename T>
T parseTextFile(const std::string& path) {
  return T::parse(readTextFile(path), path);
}
// Calls `each` with every line of `text` and its number, counting from 1.
void forEachLine(const std::string& text, const std::function<void(int number, std::string& line)>& each);
