// sprite.h -- helpers the world objects share for their pictures and sounds; empty handles are safe.
#pragma once

#include <cmath>

#include "engine/gamex.h"

// Tests and the editor may build objects before any picture is loaded: an empty handle measures 0.
inline int imageWidth(ImageX* image) { return image ? image->GetWidth() : 0; }
inline int imageHeight(ImageX* image) { return image ? image->GetHeight() : 0; }

// Centred, unsmoothed, and mirrored when asked: the flags of every facing sprite.
inline int spriteFlags(bool mirrored) {
  return DrawCentered | DrawNoSmoothing | (mirrored ? DrawMirrored : 0);
}

// A cell of a sheet cut into equal columns and rows, as handed to SetSourcePart.
struct sheetPart {
  int left, top, right, bottom;
};
inline sheetPart sheetCellAt(ImageX* sheet, int columns, int rows, int column, int row) {
  const int cellWidth = sheet->GetWidth() / columns;
  const int h = sheet->GetHeight();
  return {column * cellWidth, (row * h) / rows, (column + 1) * cellWidth, ((row + 1) * h) / rows};
}
// Cells counted row by row from the top left.
inline sheetPart sheetCell(ImageX* sheet, int columns, int rows, int cell) {
  return sheetCellAt(sheet, columns, rows, cell % columns, cell / columns);
}
// Some strips are not a whole number of pixels a column: their columns start where the
// fractional width puts them.
inline void cutColumnsFinely(sheetPart& part, ImageX* sheet, int columns, int column) {
  const double columnWidth = sheet->GetWidth() / static_cast<double>(columns);
  part.left = static_cast<int>(columnWidth * column);
  part.right = static_cast<int>(columnWidth * (column + 1));
}
inline void setSourcePart(const sheetPart& p) { GameX.SetSourcePart(p.left, p.top, p.right, p.bottom); }

// Unscaled, at the point floored to whole pixels: the plain draw most objects make.
inline void drawUpright(ImageX* image, float screenX, float screenY, int flags) {
  GameX.SetDrawFlags(flags);
  GameX.SetDrawScale(1.0f);
  GameX.DrawImage(image, std::floor(screenX), std::floor(screenY));
}

inline void playSound(SoundX* sound, float volume) {
  if (sound) GameX.PlaySound(sound, volume, 0.0f, 1.0f);
}
inline bool soundPlaying(SoundX* sound) { return sound && GameX.IsSoundPlaying(sound); }
