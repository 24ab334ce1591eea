// picture.h -- one baked picture file: where it goes, its cell layout (and so its pixel size),
// and the code that draws each cell. Every family keeps its table of these beside its drawings.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "bake.h"
#include "draw/canvas.h"
#include "draw/grid.h"
#include "draw/palette.h"

struct Picture {
  std::string path;  // relative to the data directory; ".tif" with alpha or ".jpg" opaque
  Grid grid;         // the picture is grid.width() x grid.height() pixels
  // Draws one cell in the cell's coordinates; called for every cell in order.
  std::function<void(Canvas&, int cell, const Palette&)> drawCell;
};

// Draws the picture in memory.
Canvas renderPicture(const Picture& picture, const Palette& palette);

// One job per picture: render with the palette of the assets folder, then write the file.
void addPictureJobs(std::vector<BakeJob>& jobs, const std::vector<Picture>& pictures);
