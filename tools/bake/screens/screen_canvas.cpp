// screen_canvas.cpp -- the screens' picture: Cairo surface, Pango text, file writers.
#include "screens/screen_canvas.h"

#include <jpeglib.h>
#include <pango/pangocairo.h>
#include <png.h>
#include <tiffio.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace screens {

// Draws into a Cairo surface in memory and writes it out as TIFF, JPEG or PNG, with Pango laying
// out the text. The surface holds premultiplied colour, so each writer first takes straight RGBA
// from rgba() and encodes that. Measuring, fitting and drawing text all build their layout in
// makeLayout, so they agree on font, wrapping and spacing. Text is drawn as a path, outline first
// and fill on top.
Rgba hex(uint32_t rgb, double alpha) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Blends linearly, alpha included. t is not clamped: 0 gives a, 1 gives b, and values outside that
// range run past them.
Rgba mix(Rgba a, Rgba b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Rgba withAlpha(Rgba c, double alpha) { return {c.r, c.g, c.b, alpha}; }

void setColour(cairo_t* cr, Rgba c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

Pic::Pic(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  cairo_set_operator(cr_, CAIRO_OPERATOR_CLEAR);
  cairo_paint(cr_);
  // Puts back Cairo's default operator; left on CLEAR, later drawing would erase instead of paint.
  cairo_set_operator(cr_, CAIRO_OPERATOR_OVER);
}

Pic::~Pic() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

std::string Pic::rgba() const {
  // Pending drawing has to reach memory before the pixels are read directly.
  cairo_surface_flush(surface_);
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  int stride = cairo_image_surface_get_stride(surface_);
  std::string out(static_cast<size_t>(width_) * height_ * 4, '\0');
  for (int y = 0; y < height_; ++y) {
    // Rows are found by Cairo's stride, which may be wider than the pixels. Each pixel is a
    // native-endian word with alpha in its top byte, so shifts pick out the channels on any byte
    // order.
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width_; ++x) {
      uint32_t p = row[x];
      unsigned a = p >> 24;
      unsigned c[3] = {(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF};
      char* o = &out[(static_cast<size_t>(y) * width_ + x) * 4];
      // Adding a / 2 rounds to the nearest value: 64 at alpha 128 gives (64 * 255 + 64) / 128 =
      // 128, where plain division would give 127. Alpha 0 has no colour to recover and gives
      // black.
      for (int i = 0; i < 3; ++i) {
        // Cairo keeps colour multiplied by alpha; the files keep it straight.
        unsigned v = a ? (c[i] * 255 + a / 2) / a : 0;
        o[i] = static_cast<char>(v > 255 ? 255 : v);
      }
      o[3] = static_cast<char>(a);
    }
  }
  return out;
}

void makeParentDirs(const std::string& path) {
  std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has no parent and needs no folder; folders that already exist are not an
  // error.
  if (!parent.empty()) std::filesystem::create_directories(parent);
}

void Pic::writeTiff(const std::string& path) const {
  makeParentDirs(path);
  std::string pixels = rgba();
  TIFF* tif = TIFFOpen(path.c_str(), "w");
  if (!tif) throw std::runtime_error("cannot write " + path);
  // Declares the fourth sample as straight alpha, to match rgba(); a reader that took it for
  // premultiplied would get soft edges wrong.
  uint16_t extra = EXTRASAMPLE_UNASSALPHA;
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(width_));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(height_));
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 4);
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &extra);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
  // The predictor belongs to the deflate codec, so it can be set only after the compression. It
  // stores differences between neighbouring pixels, which pack smaller in smooth areas.
  TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, static_cast<uint32_t>(64));
  for (int y = 0; y < height_; ++y) {
    if (TIFFWriteScanline(tif, &pixels[static_cast<size_t>(y) * width_ * 4], static_cast<uint32_t>(y), 0) < 0) {
      TIFFClose(tif);
      throw std::runtime_error("cannot write " + path);
    }
  }
  TIFFClose(tif);
}

void Pic::writeJpeg(const std::string& path, int quality) const {
  makeParentDirs(path);
  std::string pixels = rgba();
  std::vector<unsigned char> row(static_cast<size_t>(width_) * 3);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, f);
  info.image_width = static_cast<JDIMENSION>(width_);
  info.image_height = static_cast<JDIMENSION>(height_);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Needs the input colour space set first, and must come before jpeg_set_quality, whose tables it
  // would overwrite.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  // jpeg_write_scanlines advances next_scanline, so the loop keeps no counter of its own.
  while (info.next_scanline < info.image_height) {
    // A .jpg is drawn opaque: whatever was left transparent shows as black.
    const char* src = &pixels[static_cast<size_t>(info.next_scanline) * width_ * 4];
    for (int x = 0; x < width_; ++x) {
      // Scaling by alpha lays the straight colour over black: 200 at alpha 128 becomes 200 * 128 /
      // 255 = 100.
      unsigned a = static_cast<unsigned char>(src[x * 4 + 3]);
      for (int i = 0; i < 3; ++i)
        row[x * 3 + i] = static_cast<unsigned char>(static_cast<unsigned char>(src[x * 4 + i]) * a / 255);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(f);
}

void Pic::writePng(const std::string& path) const {
  makeParentDirs(path);
  std::string pixels = rgba();
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports an error by jumping back to this point, so a failure in the calls below is
  // cleaned up here.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("cannot write " + path);
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height_), 8,
               PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height_; ++y)
    png_write_row(png, reinterpret_cast<png_const_bytep>(&pixels[static_cast<size_t>(y) * width_ * 4]));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

namespace {

// The caller owns the returned layout and releases it with g_object_unref.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const TextStyle& style) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, style.serif ? "DejaVu Serif" : "DejaVu Sans");
  pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_style(font, style.italic ? PANGO_STYLE_OBLIQUE : PANGO_STYLE_NORMAL);
  // An absolute size is in device units rather than points, so the font map's resolution does not
  // alter it. Pango counts in 1/1024 units: 24 pixels are passed as 24576.
  pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  // Hinting would tie glyph shapes to the font setup of the machine; plain outlines are the same everywhere.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
  cairo_font_options_destroy(options);
  // Tells the layout that its context was changed, so that it drops anything worked out with the
  // old font options.
  pango_layout_context_changed(layout);
  pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
  // With no width set, lines break only at newlines in the text.
  if (style.wrapWidth > 0) {
    pango_layout_set_width(layout, style.wrapWidth * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  }
  if (style.lineSpacing != 1.0) pango_layout_set_line_spacing(layout, static_cast<float>(style.lineSpacing));
  if (style.letterSpacing != 0) {
    PangoAttrList* attrs = pango_attr_list_new();
    pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(style.letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
  }
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}

// Ink box of the layout, so centring follows what is drawn rather than the font's line box.
void inkBox(PangoLayout* layout, double& x, double& y, double& w, double& h) {
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // Only the vertical extent follows the ink; the horizontal one is the logical box, which counts
  // the letters' advances and side space.
  x = logical.x;
  w = logical.width;
  y = ink.y;
  h = ink.height;
  // Text without ink, such as a lone space, falls back to the line box.
  if (h <= 0) {
    y = logical.y;
    h = logical.height;
  }
}

}  // namespace

TextSize measureText(cairo_t* cr, const std::string& text, const TextStyle& style) {
  PangoLayout* layout = makeLayout(cr, text, style);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // The outline straddles the glyph edge, so half its width sticks out on each side: ink 100 wide
  // with a 6 pixel outline measures 106.
  TextSize size{static_cast<double>(ink.width) + style.outlineWidth, static_cast<double>(ink.height) + style.outlineWidth,
                pango_layout_get_line_count(layout)};
  g_object_unref(layout);
  return size;
}

// Steps down a pixel at a time until the text fits or the size is 8 or less; at that floor the
// style is returned without another measurement. The outline keeps its share of the size: 2 at
// size 24 becomes 1.75 at size 21. The wrap width stays as given.
TextStyle fitText(cairo_t* cr, const std::string& text, TextStyle style, double maxWidth, double maxHeight) {
  const double outlineShare = style.size > 0 ? style.outlineWidth / style.size : 0;
  while (style.size > 8) {
    TextSize size = measureText(cr, text, style);
    if (size.width <= maxWidth && size.height <= maxHeight) break;
    style.size -= 1;
    style.outlineWidth = style.size * outlineShare;
  }
  return style;
}

void textPath(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy) {
  PangoLayout* layout = makeLayout(cr, text, style);
  double x, y, w, h;
  inkBox(layout, x, y, w, h);
  // Takes off the box's own offset as well as half its size: with y = 4, h = 20 and cy = 50 the
  // layout starts at 36, and its ink runs from 40 to 60.
  cairo_move_to(cr, cx - x - w / 2, cy - y - h / 2);
  pango_cairo_layout_path(cr, layout);
  g_object_unref(layout);
}

void drawText(cairo_t* cr, const std::string& text, const TextStyle& style, double cx, double cy) {
  cairo_save(cr);
  // textPath adds to the current path, and cairo_save does not set the path aside, so a leftover
  // shape would be painted with the text.
  cairo_new_path(cr);
  textPath(cr, text, style, cx, cy);
  if (style.outlineWidth > 0 && style.outline.a > 0) {
    setColour(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Keeps the path for the fill below, which covers the inner half of the outline.
    cairo_stroke_preserve(cr);
  }
  setColour(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace screens
