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
constexpr int kMaxLines = 3;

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

void caption(cairo_t* cr, const std::string& text) {
  // The band fades in from the caption's top edge, so the scene shows through above the words.
  cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, 0, kCaptionH);
  cairo_pattern_add_color_stop_rgba(band, 0, 0.02, 0.04, 0.12, 0.0);
  cairo_pattern_add_color_stop_rgba(band, 0.28, 0.02, 0.04, 0.12, 0.55);
  cairo_pattern_add_color_stop_rgba(band, 1, 0.02, 0.04, 0.12, 0.72);
  cairo_rectangle(cr, 0, 0, kCaptionW, kCaptionH);
  cairo_set_source(cr, band);
  cairo_fill(cr);
  cairo_pattern_destroy(band);

  TextStyle s;
  s.fill = hex(0xffffff);
  s.outline = hex(0x0a1024);
  s.wrapWidth = kTextWidth;
  s.lineSpacing = 1.15;
  // The largest size that keeps the caption within its lines and clear of the band's faint top.
  for (s.size = 27; s.size > 18; s.size -= 1) {
    TextSize size = measureText(cr, text, s);
    if (size.lines <= kMaxLines && size.height <= kCaptionH - 50) break;
  }
  // Narrow the block while it keeps its number of lines, so no word is left alone on the last line.
  const int lines = measureText(cr, text, s).lines;
  while (s.wrapWidth > 300) {
    TextStyle narrower = s;
    narrower.wrapWidth -= 10;
    if (measureText(cr, text, narrower).lines != lines) break;
    s = narrower;
  }
  s.outlineWidth = s.size * 0.2;
  drawText(cr, text, s, kCaptionW / 2.0, 45 + (kCaptionH - 45) / 2.0);
}

void addCaptions(std::vector<ScreenPicture>& out, const char* folder, const char* storyFile, const char* const* names,
                 int count) {
  for (int i = 0; i < count; ++i) {
    std::string name = names[i];
    std::string file = storyFile;
    out.push_back({std::string(folder) + name + ".tif", kCaptionW, kCaptionH,
                   [name, file](cairo_t* cr, const BakeContext& ctx) {
                     caption(cr, captionText(ctx.assetsDir + "/story/" + file, name));
                   }});
  }
}

}  // namespace

void addStoryPictures(std::vector<ScreenPicture>& out) {
  addCaptions(out, "images/Interface/intro/", "intro.txt", kIntroCaptions, 22);
  addCaptions(out, "images/Interface/outro/", "outro.txt", kOutroCaptions, 15);
  for (int k = 1; k <= kIntroSceneCount; ++k)
    out.push_back({"images/Interface/intro/scene" + std::to_string(k) + ".jpg", 800, 600,
                   [k](cairo_t* cr, const BakeContext&) { drawIntroScene(cr, k); }});
  for (int k = 1; k <= kOutroSceneCount; ++k)
    out.push_back({"images/Interface/outro/scene" + std::to_string(k) + "o.jpg", 800, 600,
                   [k](cairo_t* cr, const BakeContext&) { drawOutroScene(cr, k); }});
}

}  // namespace screens
