// contact_sheet.h -- one PNG showing every baked picture, labelled by name, for looking at.
#pragma once
#include <string>
#include <vector>

struct ContactSheetOptions {
  std::string match;  // only paths containing one of these comma-separated texts; empty for all
  double zoom = 1.0;  // pictures enlarged by this (nearest pixel), large ones still fitted
};

// Reads each picture from dataDir and lays them out in rows over a checkerboard, so that
// transparency shows. Returns how many pictures it placed; throws std::runtime_error.
int writeContactSheet(const std::string& dataDir, const std::vector<std::string>& paths,
                      const std::string& pngPath, const ContactSheetOptions& options);
