// screen_pictures.h -- the screens' pictures: each family lists its files, sizes and drawings.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "bake.h"
#include "screens/screen_canvas.h"

namespace screens {

// One picture file. Its size follows from where and at what scale its screen draws it.
// A .jpg is written opaque, a .tif keeps its transparency.
struct ScreenPicture {
  std::string path;
  int width, height;
  std::function<void(cairo_t*, const BakeContext&)> draw;
};

void addMenuPictures(std::vector<ScreenPicture>& out);   // title, buttons, panels, arrows, stage select
void addTallyPictures(std::vector<ScreenPicture>& out);  // the babies-saved tally
void addStoryPictures(std::vector<ScreenPicture>& out);  // captions and scenes of the cut-scenes

// The thirty name labels come from assets/babies.txt, so they are written by one job of their own.
void writeNameLabels(const BakeContext& ctx);
std::vector<std::string> readNameLabels(const std::string& assetsDir);

// "The Pristine Peaks" for level 1 (index 0) to "The Final Fling" for level 6.
const char* levelTitleText(int index);

// Writes the picture as its file name says: .jpg or .tif.
void writePicture(const ScreenPicture& picture, const BakeContext& ctx);

}  // namespace screens
