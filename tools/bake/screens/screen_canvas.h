// screen_canvas.h -- a Cairo picture with outlined Pango text and TIFF, JPEG and PNG writers.
#pragma once
#include <cairo.h>

#include <cstdint>
#include <string>

namespace screens {

struct Rgba {
  double r, g, b, a;
};

// 0xRRGGBB as a colour.
Rgba hex(uint32_t rgb, double alpha = 1.0);
Rgba mix(Rgba a, Rgba b, double t);
Rgba withAlpha(Rgba c, double alpha);
void setColour(cairo_t* cr, Rgba c);

// A picture being drawn: starts fully transparent, so every pixel is defined.
class Pic {
 public:
  Pic(int width, int height);
  ~Pic();
  Pic(const Pic&) = delete;
  Pic& operator=(const Pic&) = delete;

  cairo_t* cr() const { return cr_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Unpremultiplied RGBA rows: what the files hold.
  std::string rgba() const;
  void writeTiff(const std::string& path) const;
  void writeJpeg(const std::string& path, int quality = 90) const;
  void writePng(const std::string& path) const;

 private:
  int width_, height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

struct TextStyle {
  double size = 24;  // pixels
  Rgba fill{1, 1, 1, 1};
  Rgba outline{0, 0, 0, 0};
  double outlineWidth = 0;  // pixels, half of it outside the glyphs
  int wrapWidth = -1;       // pixels; -1 keeps one line
  bool bold = true;
  bool italic = false;
  bool serif = false;
  double lineSpacing = 1.0;
  double letterSpacing = 0;  // pixels
};

struct TextSize {
  double width, height;
  int lines;
};

TextSize measureText(cairo_t* cr, const std::string& text, const TextStyle& style);
// Centres the text block on (cx, cy): outline first, fill over it.
void drawText(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy);
// Adds the text's outline to the current path, centred on (cx, cy), for fills of one's own.
void textPath(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy);

// The style at the largest size, up to its own, whose text fits within maxWidth x maxHeight.
TextStyle fitText(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth, double maxHeight);

// Makes the parent folders of a file.
void makeParentDirs(const std::string& path);

}  // namespace screens
