// palette.h -- the game's fixed colours by name, read from the assets folder.
#pragma once
#include <map>
#include <string>

#include "draw/color.h"
#include "draw/text_file.h"

class Palette {
 public:
  // Reads "<assetsDir>/palette.txt": lines "name #rrggbb[aa]", '#' at the start of a line begins
  // a comment. Throws std::runtime_error naming the file and line on anything malformed.
  static Palette load(const std::string& assetsDir) { return parseTextFile<Palette>(assetsDir + "/palette.txt"); }
  static Palette parse(const std::string& text, const std::string& sourceName);

  // Throws std::out_of_range naming the colour when the palette lacks it: a typo in a drawing
  // must fail the bake, not paint black.
  const Color& operator[](const std::string& name) const;
  bool has(const std::string& name) const { return colors_.count(name) != 0; }

 private:
  std::map<std::string, Color> colors_;
};
