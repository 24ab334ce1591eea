// image_files.cpp -- libtiff, libjpeg and libpng behind the picture writers and readers.
#include "draw/image_files.h"

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include "draw/dither.h"

namespace fs = std::filesystem;

namespace imagefile {

namespace {

// Moves pictures between canvases and TIFF, JPEG and PNG files. Writers take straight RGBA from
// the canvas, dithered first on request for TIFF and JPEG, and hand it to the library row by row.
// Those two write under a temporary name and rename at the end, so a half-written file does not
// appear under the final name. Readers decode to 8-bit RGBA, premultiplied as the canvas expects,
// and are chosen by the file's extension. Failures surface as exceptions, whichever way the
// library reports them.
bool endsWith(const std::string& s, const std::string& tail) {
  if (s.size() < tail.size()) return false;
  for (size_t i = 0; i < tail.size(); ++i) {
    char c = s[s.size() - tail.size() + i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != tail[i]) return false;
  }
  return true;
}

// Unique per thread, so parallel jobs never share a temporary name.
std::string temporaryName(const std::string& path) {
  return path + ".tmp" + std::to_string(std::hash<std::thread::id>()(std::this_thread::get_id()));
}

// Puts the finished file in place by renaming it. If that fails the temporary file is removed, and
// reusing the error code keeps a failed removal from hiding the real error.
void commit(const std::string& tmp, const std::string& path) {
  std::error_code ec;
  fs::rename(tmp, path, ec);
  if (ec) {
    fs::remove(tmp, ec);
    throw std::runtime_error("cannot write " + path);
  }
}

// libtiff reports through process-wide handlers; the thrown error says enough.
void quietTiff() {
  TIFFSetWarningHandler(nullptr);
  TIFFSetErrorHandler(nullptr);
}

// The stock libjpeg error handler ends the process; this one formats the library's message and
// throws it, so the callers' catch blocks can release the codec and the file.
struct JpegError : jpeg_error_mgr {
  static void raise(j_common_ptr info) {
    char message[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, message);
    throw std::runtime_error(message);
  }
};

// Dithering works on the copy returned by the canvas, so the canvas itself is unchanged and can be
// written again with another finish.
std::vector<uint8_t> pixelsOf(const Canvas& canvas, Finish finish) {
  std::vector<uint8_t> rgba = canvas.straightRGBA();
  if (finish == Finish::For16BitScreen) dither::to16Bit(rgba, canvas.width(), canvas.height());
  return rgba;
}

}  // namespace

void makeParentDirs(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  // A bare file name has no parent, and there is nothing to create.
  if (parent.empty()) return;
  std::error_code ec;
  fs::create_directories(parent, ec);
  // Tests the result instead of the error code: a folder that already exists, or that a parallel
  // job has just made, counts as success.
  if (!fs::is_directory(parent)) throw std::runtime_error("cannot make folder " + parent.string());
}

void writeTiff(const Canvas& canvas, const std::string& path, Finish finish) {
  quietTiff();
  makeParentDirs(path);
  std::string tmp = temporaryName(path);
  TIFF* tif = TIFFOpen(tmp.c_str(), "w");
  if (!tif) throw std::runtime_error("cannot write " + path);
  const int w = canvas.width(), h = canvas.height();
  // Declares the fourth sample as alpha that has not been multiplied into the colours, which
  // matches the straight pixels written below.
  uint16_t extra = EXTRASAMPLE_UNASSALPHA;
  TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, static_cast<uint32_t>(w));
  TIFFSetField(tif, TIFFTAG_IMAGELENGTH, static_cast<uint32_t>(h));
  TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 4);
  TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &extra);
  TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
  TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
  TIFFSetField(tif, TIFFTAG_PREDICTOR, PREDICTOR_HORIZONTAL);
  // Passing 0 lets libtiff choose the strip height from the row size, so the size and sample tags
  // must be set before this.
  TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, TIFFDefaultStripSize(tif, 0));
  std::vector<uint8_t> rgba = pixelsOf(canvas, finish);
  bool ok = true;
  for (int y = 0; y < h && ok; ++y) {
    ok = TIFFWriteScanline(tif, &rgba[static_cast<size_t>(y) * w * 4], static_cast<uint32_t>(y), 0) == 1;
  }
  // Closing writes out what libtiff still holds, so it comes before both the rename and the
  // removal.
  TIFFClose(tif);
  if (!ok) {
    std::error_code ec;
    fs::remove(tmp, ec);
    throw std::runtime_error("cannot write " + path);
  }
  commit(tmp, path);
}

// Writes the three colour channels and drops alpha. The quality argument counts only without
// dithering; a dithered picture uses 95, since stronger compression would smear the fine grain.
void writeJpeg(const Canvas& canvas, const std::string& path, int quality, Finish finish) {
  makeParentDirs(path);
  std::string tmp = temporaryName(path);
  FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err);
  // Set after jpeg_std_error, which fills in the whole handler table and would overwrite it.
  err.error_exit = &JpegError::raise;
  try {
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = static_cast<JDIMENSION>(canvas.width());
    info.image_height = static_cast<JDIMENSION>(canvas.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Derives its settings from the input colour space given above and resets the rest, so
    // quality, sampling and coding choices must come after it.
    jpeg_set_defaults(&info);
    const bool dithered = finish == Finish::For16BitScreen;
    jpeg_set_quality(&info, dithered ? 95 : quality, TRUE);
    if (dithered) {
      // Factors of 1 store colour at full resolution; the default halved chroma would average
      // neighbouring dithered pixels together.
      for (int k = 0; k < info.num_components; ++k) info.comp_info[k].h_samp_factor = info.comp_info[k].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> rgba = pixelsOf(canvas, finish);
    std::vector<uint8_t> row(static_cast<size_t>(canvas.width()) * 3);
    // The library advances next_scanline with each row written, which is what ends this loop.
    while (info.next_scanline < info.image_height) {
      const uint8_t* src = &rgba[static_cast<size_t>(info.next_scanline) * canvas.width() * 4];
      for (int x = 0; x < canvas.width(); ++x) {
        for (int k = 0; k < 3; ++k) row[static_cast<size_t>(x) * 3 + k] = src[x * 4 + k];
      }
      JSAMPROW rows[1] = {row.data()};
      jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
  } catch (...) {
    jpeg_destroy_compress(&info);
    std::fclose(f);
    std::error_code ec;
    fs::remove(tmp, ec);
    throw;
  }
  // Buffered bytes may reach the disk only here, so a full disk can show up as a failed close; the
  // rename waits for success.
  if (std::fclose(f) != 0) throw std::runtime_error("cannot write " + path);
  commit(tmp, path);
}

void writePng(const Canvas& canvas, const std::string& path) {
  makeParentDirs(path);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // Fetched before setjmp, because a libpng error jumps back there and would bypass the destructor
  // of a vector created later.
  std::vector<uint8_t> rgba = canvas.straightRGBA();
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("cannot write " + path);
  }
  png_init_io(png, f);
  png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width()),
               static_cast<png_uint_32>(canvas.height()), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < canvas.height(); ++y) {
    png_write_row(png, &rgba[static_cast<size_t>(y) * canvas.width() * 4]);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

namespace {

Canvas readTiff(const std::string& path) {
  quietTiff();
  TIFF* tif = TIFFOpen(path.c_str(), "r");
  if (!tif) throw std::runtime_error("cannot read " + path);
  uint32_t w = 0, h = 0;
  TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &w);
  TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &h);
  std::vector<uint32_t> raster(static_cast<size_t>(w) * h);
  // An empty size is refused before decoding. The call converts the file's own layout to
  // premultiplied RGBA with the top row first, and the 0 asks it to carry on past read errors
  // where it can.
  int ok = w && h && TIFFReadRGBAImageOriented(tif, w, h, raster.data(), ORIENTATION_TOPLEFT, 0);
  TIFFClose(tif);
  if (!ok) throw std::runtime_error("cannot decode " + path);
  std::vector<uint8_t> rgba(raster.size() * 4);
  for (size_t i = 0; i < raster.size(); ++i) {
    // Each raster element packs four channels into one 32-bit word; the macros extract them by
    // shifting, so the result does not depend on the machine's byte order.
    rgba[i * 4 + 0] = static_cast<uint8_t>(TIFFGetR(raster[i]));
    rgba[i * 4 + 1] = static_cast<uint8_t>(TIFFGetG(raster[i]));
    rgba[i * 4 + 2] = static_cast<uint8_t>(TIFFGetB(raster[i]));
    rgba[i * 4 + 3] = static_cast<uint8_t>(TIFFGetA(raster[i]));
  }
  return Canvas::fromPremultipliedRGBA(static_cast<int>(w), static_cast<int>(h), rgba);
}

Canvas readJpeg(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw std::runtime_error("cannot read " + path);
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err);
  err.error_exit = &JpegError::raise;
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  try {
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, f);
    jpeg_read_header(&info, TRUE);
    // Must sit between reading the header, which picks a default output space, and starting
    // decompression, which fixes it.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    w = static_cast<int>(info.output_width);
    h = static_cast<int>(info.output_height);
    rgba.resize(static_cast<size_t>(w) * h * 4);
    std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
    while (info.output_scanline < info.output_height) {
      // Taken before the read, because jpeg_read_scanlines moves output_scanline on to the next
      // row.
      size_t y = info.output_scanline;
      JSAMPROW rows[1] = {row.data()};
      jpeg_read_scanlines(&info, rows, 1);
      for (int x = 0; x < w; ++x) {
        for (int k = 0; k < 3; ++k) rgba[(y * w + x) * 4 + k] = row[static_cast<size_t>(x) * 3 + k];
        // JPEG has no alpha, so pixels are made opaque, and at 255 the premultiplied and straight
        // colours are the same.
        rgba[(y * w + x) * 4 + 3] = 255;
      }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
  } catch (...) {
    jpeg_destroy_decompress(&info);
    std::fclose(f);
    throw;
  }
  std::fclose(f);
  return Canvas::fromPremultipliedRGBA(w, h, rgba);
}

Canvas readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) throw std::runtime_error("cannot read " + path);
  image.format = PNG_FORMAT_RGBA;
  // The buffer size follows from the requested format, so the format has to be set first.
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    throw std::runtime_error("cannot decode " + path);
  }
  for (size_t i = 0; i < rgba.size(); i += 4) {
    // Premultiplies, with 127 added to round to nearest: 201 at alpha 128 gives 25855 / 255 = 101,
    // where plain truncation would give 100. Alpha 0 clears the colour.
    for (int k = 0; k < 3; ++k) rgba[i + k] = static_cast<uint8_t>((rgba[i + k] * rgba[i + 3] + 127) / 255);
  }
  return Canvas::fromPremultipliedRGBA(static_cast<int>(image.width), static_cast<int>(image.height), rgba);
}

}  // namespace

// Goes by the extension alone, ignoring case, and never looks at the contents; a mislabelled file
// therefore fails inside the reader its name selects.
Canvas read(const std::string& path) {
  if (endsWith(path, ".tif") || endsWith(path, ".tiff")) return readTiff(path);
  if (endsWith(path, ".jpg") || endsWith(path, ".jpeg")) return readJpeg(path);
  if (endsWith(path, ".png")) return readPng(path);
  throw std::runtime_error("not a picture file: " + path);
}

}  // namespace imagefile
