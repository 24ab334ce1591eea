// screen_jobs.cpp -- turns every picture of the menus, the tally and the cut-scenes into a bake job.
#include <stdexcept>

#include "bake.h"
#include "screens/screen_pictures.h"

namespace screens {

void writePicture(const ScreenPicture& picture, const BakeContext& ctx) {
  Pic pic(picture.width, picture.height);
  picture.draw(pic.cr(), ctx);
  if (cairo_status(pic.cr()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error(std::string("drawing failed: ") + cairo_status_to_string(cairo_status(pic.cr())));
  const std::string file = ctx.outDir + "/" + picture.path;
  const std::string ext = picture.path.substr(picture.path.size() - 4);
  if (ext == ".jpg")
    pic.writeJpeg(file);
  else if (ext == ".tif")
    pic.writeTiff(file);
  else
    throw std::runtime_error("no writer for " + picture.path);
}

}  // namespace screens

void addScreenImageJobs(std::vector<BakeJob>& jobs) {
  std::vector<screens::ScreenPicture> pictures;
  screens::addMenuPictures(pictures);
  screens::addTallyPictures(pictures);
  screens::addStoryPictures(pictures);
  for (screens::ScreenPicture& picture : pictures) {
    std::string path = picture.path;
    jobs.push_back({path, [picture](const BakeContext& ctx) { screens::writePicture(picture, ctx); }});
  }
  jobs.push_back({"images/Interface/babynames/", screens::writeNameLabels});
}
