// grid.cpp -- drawing a picture cell by cell.
#include "draw/grid.h"

// Runs the callback once per cell between save and restore, so one cell's shift and clip never
// reach the next.
void drawCells(Canvas& canvas, const Grid& grid, const std::function<void(Canvas&, int cell)>& draw) {
  for (int i = 0; i < grid.cells(); ++i) {
    canvas.save();
    canvas.translate(grid.cellX(i), grid.cellY(i));
    canvas.clipRect(0, 0, grid.cellWidth, grid.cellHeight);
    canvas.newPath();
    draw(canvas, i);
    canvas.restore();
  }
}
