// palette.cpp -- reading the palette file.
#include "draw/palette.h"

#include <sstream>
#include <stdexcept>

#include "draw/text_file.h"

// Turns palette text into a map from names to colours, stopping at the first bad line with its
// source and number.
Palette Palette::parse(const std::string& text, const std::string& sourceName) {
  Palette p;
  forEachLine(text, [&](int number, std::string& line) {
    std::istringstream words(line);
    std::string name, hex, extra;
    // Reading by words skips leading spaces, so blank lines and indented comments are passed over
    // too.
    if (!(words >> name) || name[0] == '#') return;
    auto fail = [&](const std::string& why) {
      throw std::runtime_error(sourceName + ":" + std::to_string(number) + ": " + why);
    };
    if (!(words >> hex) || (words >> extra)) fail("expected \"name #rrggbb\"");
    if (p.colors_.count(name)) fail("colour \"" + name + "\" given twice");
    // Only fail() knows the line, so a bad hex value is caught and thrown again through it.
    try {
      p.colors_[name] = Color::fromHex(hex);
    } catch (const std::invalid_argument& e) {
      fail(e.what());
    }
  });
  return p;
}

const Color& Palette::operator[](const std::string& name) const {
  auto it = colors_.find(name);
  if (it == colors_.end()) throw std::out_of_range("no colour \"" + name + "\" in the palette");
  return it->second;
}
