// contact_sheet.cpp -- laying out the baked pictures on one sheet.
#include "draw/contact_sheet.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "draw/canvas.h"
#include "draw/image_files.h"
#include "draw/path_filter.h"

namespace {

// Loads the matching pictures, works out a scale and footprint for each, and then places them in
// rows, because the sheet's size is known only after the layout. Tiles and their origins are
// parallel lists that share an index. The last pass draws backdrop, picture and two label lines at
// each origin. A one-pixel canvas measures labels before the sheet exists, and having no match
// throws before any output is written.
constexpr int kSheetWidth = 2400;
constexpr int kGap = 12;
constexpr int kLabelHeight = 34;

struct Tile {
  std::string path;
  Canvas picture;
  double scale;
  int w, h;  // on the sheet, label included
};

bool isPicture(const std::string& p) {
  auto ends = [&](const char* t) {
    size_t n = std::char_traits<char>::length(t);
    return p.size() >= n && p.compare(p.size() - n, n, t) == 0;
  };
  return ends(".tif") || ends(".jpg") || ends(".png");
}

// Lays a darker base, then gathers the lighter squares into one path and fills them together; the
// clip trims squares that run past the right or bottom edge.
void checkerboard(Canvas& c, double x, double y, double w, double h) {
  c.save();
  c.clipRect(x, y, w, h);
  c.newPath();
  c.rect(x, y, w, h);
  c.fill(Color::rgb8(150, 160, 170));
  const int sq = 8;
  for (int j = 0; j * sq < h; ++j) {
    for (int i = (j % 2); i * sq < w; i += 2) c.rect(x + i * sq, y + j * sq, sq, sq);
  }
  c.fill(Color::rgb8(190, 198, 206));
  c.restore();
}

}  // namespace

int writeContactSheet(const std::string& dataDir, const std::vector<std::string>& paths,
                      const std::string& pngPath, const ContactSheetOptions& options) {
  std::vector<Tile> tiles;
  Canvas measure(1, 1);
  TextStyle label;
  label.sizePx = 12;
  label.outlineWidth = 0;
  label.fill = Color::rgb8(230, 235, 240);
  double limit = 640 * std::max(1.0, options.zoom);
  for (const std::string& path : paths) {
    if (!isPicture(path) || !pathMatches(path, options.match)) continue;
    Canvas picture = imagefile::read(dataDir + "/" + path);
    double scale = options.zoom;
    double side = std::max(picture.width(), picture.height()) * scale;
    // Shrinks by the longer side, keeping proportions: at zoom 2 the limit is 1280, so a
    // 1000-pixel side would reach 2000 and the scale drops to 1.28.
    if (side > limit) scale *= limit / side;
    int w = static_cast<int>(std::ceil(std::max(picture.width() * scale, measure.measureText(path, label).x)));
    int h = static_cast<int>(std::ceil(picture.height() * scale)) + kLabelHeight;
    tiles.push_back(Tile{path, std::move(picture), scale, w, h});
  }
  if (tiles.empty()) throw std::runtime_error("no baked picture matches \"" + options.match + "\"");

  // Rows, left to right, in the order the pictures were given.
  std::vector<std::pair<int, int>> origin(tiles.size());
  int x = kGap, y = kGap, rowHeight = 0, sheetWidth = 0;
  for (size_t i = 0; i < tiles.size(); ++i) {
    // The first test lets a tile wider than the sheet stay at the start of a row instead of
    // leaving an empty row above it.
    if (x > kGap && x + tiles[i].w > kSheetWidth) {
      x = kGap;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    origin[i] = {x, y};
    x += tiles[i].w + kGap;
    sheetWidth = std::max(sheetWidth, x);
    rowHeight = std::max(rowHeight, tiles[i].h);
  }
  Canvas sheet(sheetWidth, y + rowHeight + kGap);
  sheet.fillAll(Color::rgb8(40, 44, 52));
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    double pw = t.picture.width() * t.scale, ph = t.picture.height() * t.scale;
    auto [ox, oy] = origin[i];
    checkerboard(sheet, ox, oy, pw, ph);
    cairo_t* cr = sheet.cr();
    cairo_save(cr);
    cairo_translate(cr, ox, oy);
    cairo_scale(cr, t.scale, t.scale);
    cairo_surface_t* src = cairo_get_target(t.picture.cr());
    cairo_surface_flush(src);
    cairo_set_source_surface(cr, src, 0, 0);
    // The filter belongs to the current source pattern, so it has to follow the call that sets the
    // source.
    cairo_pattern_set_filter(cairo_get_source(cr), t.scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    std::string size = std::to_string(t.picture.width()) + " x " + std::to_string(t.picture.height());
    sheet.text(t.path, label, ox, oy + ph + 3);
    sheet.text(size, label, ox, oy + ph + 18);
  }
  imagefile::writePng(sheet, pngPath);
  return static_cast<int>(tiles.size());
}
