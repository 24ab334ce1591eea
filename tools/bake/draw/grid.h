// grid.h -- a picture cut into equal cells: a strip is one row, a single picture one cell.
#pragma once
#include <functional>

#include "draw/canvas.h"

struct Grid {
  int cols = 1, rows = 1;
  int cellWidth = 0, cellHeight = 0;

  static Grid single(int width, int height) { return Grid{1, 1, width, height}; }
  static Grid strip(int frames, int cellWidth, int cellHeight) {
    return Grid{frames, 1, cellWidth, cellHeight};
  }
  int cells() const { return cols * rows; }
  int width() const { return cols * cellWidth; }
  int height() const { return rows * cellHeight; }
  // Cell i runs left to right, then top to bottom, as the game indexes its sheets.
  int cellX(int i) const { return (i % cols) * cellWidth; }
  int cellY(int i) const { return (i / cols) * cellHeight; }
};

// Draws every cell in its own coordinates: (0, 0) at the cell's top-left corner, clipped to the
// cell, so nothing one frame draws can leak into its neighbour.
void drawCells(Canvas& canvas, const Grid& grid, const std::function<void(Canvas&, int cell)>& draw);
