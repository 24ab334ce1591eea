// picture.cpp -- turning picture table entries into bake jobs.
#include "draw/picture.h"

#include <stdexcept>

#include "draw/image_files.h"

namespace {

// Turns table entries into deferred jobs: each one loads the palette, draws the cells on a new
// canvas and writes a JPEG when the path ends in ".jpg", a TIFF otherwise. Sizes are checked while
// jobs are added, before anything is drawn.
bool isJpeg(const std::string& path) {
  return path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
}

}  // namespace

Canvas renderPicture(const Picture& picture, const Palette& palette) {
  Canvas canvas(picture.grid.width(), picture.grid.height());
  drawCells(canvas, picture.grid, [&](Canvas& c, int cell) { picture.drawCell(c, cell, palette); });
  return canvas;
}

void addPictureJobs(std::vector<BakeJob>& jobs, const std::vector<Picture>& pictures) {
  for (const Picture& picture : pictures) {
    if (picture.grid.cells() <= 0 || picture.grid.cellWidth <= 0 || picture.grid.cellHeight <= 0) {
      throw std::logic_error("picture without a size: " + picture.path);
    }
    // The picture is captured by value because the job runs later, when the caller's table may be
    // gone. Each run loads its own palette, so parallel jobs share none.
    jobs.push_back(BakeJob{picture.path, [picture](const BakeContext& ctx) {
                             Palette palette = Palette::load(ctx.assetsDir);
                             Canvas canvas = renderPicture(picture, palette);
                             std::string out = ctx.outDir + "/" + picture.path;
                             if (isJpeg(picture.path)) {
                               imagefile::writeJpeg(canvas, out, 92, imagefile::Finish::For16BitScreen);
                             } else {
                               imagefile::writeTiff(canvas, out, imagefile::Finish::For16BitScreen);
                             }
                           }});
  }
}
