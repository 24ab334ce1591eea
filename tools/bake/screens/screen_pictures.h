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
void addTallyPictures(std::vector<Picture>& out);  // the babies-saved tally
void addScenePictures(std::vector<Picture>& out);  // the cut-scenes' illustrations

// Pictures whose words come from assets/: the thirty name labels (babies.txt) and the captions
// (story/), one job each family, since their files or words are only known once assets/ is read.
void writeNameLabels(const BakeContext& ctx);
std::vector<std::string> readNameLabels(const std::string& assetsDir);
void addCaptionJobs(std::vector<BakeJob>& jobs);

// "The Pristine Peaks" for level 1 (index 0) to "The Final Fling" for level 6.
const char* levelTitleText(int index);

}  // namespace screens
