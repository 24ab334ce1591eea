// screen_pictures.h -- the screens' pictures: each family lists its files, sizes and drawings.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "bake.h"
#include "draw/picture.h"
#include "screens/screen_draw.h"

namespace screens {

// One picture of one cell. Its size follows from where and at what scale its screen draws it.
Picture screenPicture(const std::string& path, int width, int height, std::function<void(Draw&)> draw);

void addMenuPictures(std::vector<Picture>& out);   // title, buttons, panels, arrows, stage select
// The babies-saved tally, with a name label for each of `labels`, in the order of their indices.
void addTallyPictures(std::vector<Picture>& out, const std::vector<std::string>& labels);
void addScenePictures(std::vector<Picture>& out);  // the cut-scenes' illustrations

// The captions, whose words come from assets/story/: one job, since they are only known once it is read.
void addCaptionJobs(std::vector<BakeJob>& jobs);

// "The Pristine Peaks" for level 1 (index 0) to "The Final Fling" for level 6.
const char* levelTitleText(int index);

}  // namespace screens
