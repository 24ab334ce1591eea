// text_file.cpp -- reading the baker's text inputs.
#include "draw/text_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

// Reads a file in binary mode, so its bytes arrive unchanged, and splits text into numbered lines.
std::string readTextFile(const std::string& path, const std::string& shownAs) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + (shownAs.empty() ? path : shownAs));
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void forEachLine(const std::string& text, const std::function<void(int number, std::string& line)>& each) {
  std::istringstream lines(text);
  std::string line;
  // Only the '\n' is removed, so a '\r' stays on the line; a final newline adds no empty line.
  for (int number = 1; std::getline(lines, line); ++number) each(number, line);
}
