// screen_story.cpp -- the cut-scenes' captions, read from assets/story, and their scene pictures.
#include <fstream>
#include <stdexcept>
#include <string>

#include "screens/screen_paint.h"
#include "screens/screen_pictures.h"
#include "screens/screen_scenes.h"

namespace screens {
namespace {

// A caption is drawn from y 450 to the screen's bottom edge, over its scene.
constexpr int kCaptionW = 800, kCaptionH = 150;
constexpr int kTextWidth = 720;
constexpr int kBandTop = 45;  // where the band is dark enough to read on

const char* const kIntroCaptions[22] = {"1-A", "1-B", "2-A", "2-B", "3-A", "3-B", "3-C", "4-A",
                                        "5-A", "5-B", "6-A", "6-B", "7-A", "8-A", "8-B", "9-A",
                                        "9-B", "10-A", "10-B", "11-A", "11-B", "12-A"};
const char* const kOutroCaptions[15] = {"out1a", "out1b", "out2",  "out3a", "out3b", "out4a", "out4b", "out5a",
                                        "out5b", "out5c", "out6a", "out6b", "out7a", "out7b", "out7c"};

// The line "name: text" of a story file.
std::string captionText(const std::string& file, const std::string& name) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file);
  std::string line;
  const std::string key = name + ":";
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.compare(0, key.size(), key) != 0) continue;
    size_t start = line.find_first_not_of(' ', key.size());
    if (start == std::string::npos) break;
    return line.substr(start);
  }
  throw std::runtime_error(file + ": no caption " + name);
}

void caption(Draw& d, const std::string& text) {
  // The band fades in from the caption's top edge, so the scene shows through above the words, and
  // stays even under them: a slow darkening there would be cut into wide steps on the 16-bit screen.
  const Color night(0.02, 0.04, 0.12);
  d.canvas.rect(0, 0, kCaptionW, kCaptionH);
  d.canvas.fill(Paint::linear(0, 0, 0, kCaptionH,
                              {{0, night.withAlpha(0)}, {0.3, night.withAlpha(0.64)}, {1, night.withAlpha(0.64)}}));

  // The largest size that keeps the caption within the band's dark part.
  TextStyle s = textStyle(d, 27);
  s.outline = hex(0x0a1024);
  s.wrapWidth = kTextWidth;
  s = fitText(d, text, s, kCaptionW, kCaptionH - kBandTop - 6);
  // Narrow the block while it keeps its height, so no word is left alone on the last line.
  const double height = d.canvas.measureText(text, s).y;
  while (s.wrapWidth > 300) {
    TextStyle narrower = s;
    narrower.wrapWidth -= 10;
    // Ink height moves a little with ascenders and descenders; a new line moves it by a whole line.
    if (d.canvas.measureText(text, narrower).y > height + s.sizePx * 0.6) break;
    s = narrower;
  }
  centredText(d, text, s, kCaptionW / 2.0, kBandTop + (kCaptionH - kBandTop) / 2.0);
}

void addCaptions(std::vector<BakeJob>& jobs, const char* folder, const char* storyFile, const char* const* names,
                 int count) {
  for (int i = 0; i < count; ++i) {
    std::string name = names[i];
    std::string path = std::string(folder) + name + ".tif";
    std::string file = storyFile;
    jobs.push_back({path, [name, path, file](const BakeContext& ctx) {
                      std::string text = captionText(ctx.assetsDir + "/story/" + file, name);
                      std::vector<BakeJob> one;
                      addPictureJobs(one, {screenPicture(path, kCaptionW, kCaptionH, [text](Draw& d) { caption(d, text); })});
                      one[0].run(ctx);
                    }});
  }
}

}  // namespace

void addCaptionJobs(std::vector<BakeJob>& jobs) {
  addCaptions(jobs, "images/Interface/intro/", "intro.txt", kIntroCaptions, 22);
  addCaptions(jobs, "images/Interface/outro/", "outro.txt", kOutroCaptions, 15);
}

void addScenePictures(std::vector<Picture>& out) {
  for (int k = 1; k <= kIntroSceneCount; ++k)
    out.push_back(screenPicture("images/Interface/intro/scene" + std::to_string(k) + ".jpg", 800, 600,
                                [k](Draw& d) { drawIntroScene(d, k); }));
  for (int k = 1; k <= kOutroSceneCount; ++k)
    out.push_back(screenPicture("images/Interface/outro/scene" + std::to_string(k) + "o.jpg", 800, 600,
                                [k](Draw& d) { drawOutroScene(d, k); }));
}

}  // namespace screens
