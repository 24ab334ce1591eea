// big_level.h -- a level of many blocks in the shipped format, made when needed instead of kept as
// a file of megabytes: rows of platforms one above another, the player over the top one.
#pragma once

#include <string>

namespace testlevels {

constexpr int blocksPerRow = 400;  // 80 pixels each: 32,000 pixels wide
constexpr int firstRowY = 600;     // the top row's centre; the player starts above it
constexpr int rowSpacing = 200;

inline std::string bigLevelText(int blocks) {
  const int rows = (blocks + blocksPerRow - 1) / blocksPerRow;
  std::string text = "<?xml version=\"1.0\" ?>\n<Blocks>\n";
  text.reserve(static_cast<size_t>(blocks) * 70 + 512);
  for (int i = 0; i < blocks; ++i) {
    const int column = i % blocksPerRow, row = i / blocksPerRow;
    const int piece = column == 0 ? 1 : column == blocksPerRow - 1 ? 2 : 0;
    text += "    <Block positionX=\"" + std::to_string(40 + 80 * column) + "\" positionY=\"" +
            std::to_string(firstRowY + rowSpacing * row) + "\" type=\"" + std::to_string(piece) +
            "\" image=\"" + std::to_string(3 + row % 3) + "\" />\n";
  }
  text += "</Blocks>\n<Skorvin positionX=\"400\" positionY=\"" + std::to_string(firstRowY - 100) +
          "\" sangPositionX=\"600\" sangPositionY=\"" + std::to_string(firstRowY - 100) +
          "\" levelWidth=\"" + std::to_string(80 * blocksPerRow) + "\" levelHeight=\"" +
          std::to_string(firstRowY + rowSpacing * rows + 400) +
          "\" background=\"0\" music=\"0\" />\n";
  return text;
}

}  // namespace testlevels
