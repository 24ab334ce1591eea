// screen_jobs.cpp -- turns every picture of the menus, the tally and the cut-scenes into a bake job.
#include "bake.h"
#include "screens/screen_pictures.h"

namespace screens {

Picture screenPicture(const std::string& path, int width, int height, std::function<void(Draw&)> draw) {
  return Picture{path, Grid::single(width, height), [draw](Canvas& canvas, int, const Palette& palette) {
                   Draw d(canvas, palette);
                   draw(d);
                 }};
}

}  // namespace screens

void addScreenImageJobs(std::vector<BakeJob>& jobs, const BabyNames& names) {
  std::vector<Picture> pictures;
  screens::addMenuPictures(pictures);
  screens::addTallyPictures(pictures, names.labels);
  screens::addScenePictures(pictures);
  addPictureJobs(jobs, pictures);
  screens::addCaptionJobs(jobs);
}
