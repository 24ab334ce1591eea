// imagedecode.cpp -- TIFF and JPEG through their own libraries, so every complaint they make about a
// file lands in that file's one message; other formats through SDL_image.
#include "engine/imagedecode.h"

#include <SDL.h>
#include <SDL_image.h>
#include <jpeglib.h>
#include <tiffio.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/libraryerror.h"

namespace imagedecode {
namespace {

constexpr int placeholderSize = 32;

// The first complaint says what was wrong; the rest are usually its echoes, so only counted.
struct Complaints {
  std::string first;
  int count = 0;

  void Add(const char* text) {
    if (count++ == 0) first = text;
  }
  void AddV(const char* format, va_list args) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    Add(text);
  }
  std::string Summary(const char* fallback) const {
    if (count == 0) return fallback;
    if (count == 1) return first;
    return first + " (and " + std::to_string(count - 1) + " more)";
  }
};

std::string RefusedSize(long width, long height) {
  if (width <= 0 || height <= 0) return "its header gives it no size";
  return "its header gives " + std::to_string(width) + " x " + std::to_string(height) + " pixels, more than " +
         std::to_string(maxSide) + " a side";
}

bool SideFits(long width, long height) { return width > 0 && height > 0 && width <= maxSide && height <= maxSide; }

// Left uninitialised: the decoders write every pixel, and SDL's clearing of a new surface, with the
// page faults it takes, was a seventh of a start on one core. Freed with the surface.
SDL_Surface* NewArgb(int width, int height, std::string& error) {
  const int pitch = width * 4;
  void* pixels = SDL_malloc(static_cast<size_t>(pitch) * static_cast<size_t>(height));
  if (!pixels) {
    error = "out of memory";
    return nullptr;
  }
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    error = SDL_GetError();
    SDL_free(pixels);
    return nullptr;
  }
  s->flags &= ~SDL_PREALLOC;
  return s;
}

Uint32* Row(SDL_Surface* s, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + static_cast<size_t>(y) * s->pitch);
}

enum class Kind { Tiff, Jpeg, Other };

Kind Sniff(const std::string& path) {
  unsigned char magic[4] = {};
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return Kind::Other;
  const size_t got = std::fread(magic, 1, sizeof magic, f);
  std::fclose(f);
  if (got == 4 && ((magic[0] == 'I' && magic[1] == 'I' && magic[2] == 42 && magic[3] == 0) ||
                   (magic[0] == 'M' && magic[1] == 'M' && magic[2] == 0 && magic[3] == 42)))
    return Kind::Tiff;
  if (got >= 3 && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF) return Kind::Jpeg;
  return Kind::Other;
}

// Every channel of every alpha looked up rather than computed: start-up decodes every picture.
// Arrays, so that no destructor at exit pulls them from under a decode still running.
using ChannelTable = std::array<uint8_t, 256 * 256>;

// libtiff's RGBA reader hands back colours multiplied by their alpha, while SDL takes straight
// alpha; undone, or every soft edge and glow would draw too dark. A clear pixel is left as it came.
const ChannelTable& StraightOf() {
  static const ChannelTable table = [] {
    ChannelTable t{};
    for (uint32_t c = 0; c < 256; ++c) t[c] = static_cast<uint8_t>(c);
    for (uint32_t a = 1; a < 256; ++a) {
      const uint32_t reciprocal = (255u << 16) / a;  // 16.16 fixed point
      for (uint32_t c = 0; c < 256; ++c) {
        t[a * 256 + c] = static_cast<uint8_t>(std::min<uint32_t>(255, (c * reciprocal + 0x8000) >> 16));
      }
    }
    return t;
  }();
  return table;
}

// The RGBA reader's round trip for straight alpha, multiplied by alpha as it rounds and divided
// again as the reader's colours are, in one table, so a picture read without the reader comes out the
// same to the bit.
const ChannelTable& RoundTripOf() {
  static const ChannelTable table = [] {
    const ChannelTable& straightOf = StraightOf();
    ChannelTable t{};  // a clear pixel comes out all zero, as the reader makes it
    for (uint32_t a = 1; a < 256; ++a) {
      for (uint32_t c = 0; c < 256; ++c) t[a * 256 + c] = straightOf[a * 256 + (a * c + 127) / 255];
    }
    return t;
  }();
  return table;
}

// libtiff's RGBA reader packs R in the low byte of a word, as the file's bytes are when read as a
// word on a little-endian machine, while SDL takes ARGB. Reordered in place a block at a time in a
// loop the compiler makes vector code of; only a block that is not wholly opaque goes through
// `channelOf` (by alpha, then channel) pixel by pixel, and one of the file's wholly clear is cleared.
void ToArgb(uint32_t* pixels, size_t count, const ChannelTable& channelOf, bool fileBytes) {
  const bool swapped = fileBytes && SDL_BYTEORDER != SDL_LIL_ENDIAN;
  constexpr size_t block = 64;
  for (size_t start = 0; start < count; start += block) {
    const size_t end = std::min(count, start + block);
    uint32_t all = 0xFFFFFFFFu, any = 0;
    for (size_t i = start; i < end; ++i) {
      const uint32_t p = swapped ? SDL_Swap32(pixels[i]) : pixels[i];
      all &= p;
      any |= p;
      pixels[i] = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu);
    }
    if ((all >> 24) == 0xFF) continue;
    if (fileBytes && (any >> 24) == 0) {
      std::fill(pixels + start, pixels + end, 0u);
      continue;
    }
    for (size_t i = start; i < end; ++i) {
      const uint32_t p = pixels[i];
      const uint32_t a = p >> 24;
      if (a == 255) continue;
      const uint8_t* t = channelOf.data() + a * 256;  // all zero for a clear pixel
      pixels[i] = (a << 24) | (uint32_t(t[(p >> 16) & 0xFF]) << 16) | (uint32_t(t[(p >> 8) & 0xFF]) << 8) |
                  t[p & 0xFF];
    }
  }
}

int TiffComplaint(TIFF*, void* user, const char*, const char* format, va_list args) {
  static_cast<Complaints*>(user)->AddV(format, args);
  return 1;  // handled: nothing reaches stderr from a worker thread
}

// The baker's layout: 8-bit RGBA with straight alpha, in strips, top row first. Its bytes need only
// reordering, which the RGBA reader would do by way of a copy and a multiplication.
bool InBakersLayout(TIFF* tiff) {
  uint16_t bits = 0, samples = 0, photometric = 0, planar = 0, orientation = 0, format = 0, extraCount = 0;
  uint16_t* extra = nullptr;
  return !TIFFIsTiled(tiff) && TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits) == 1 && bits == 8 &&
         TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples) == 1 && samples == 4 &&
         TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) == 1 && photometric == PHOTOMETRIC_RGB &&
         TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar) == 1 && planar == PLANARCONFIG_CONTIG &&
         TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation) == 1 && orientation == ORIENTATION_TOPLEFT &&
         TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLEFORMAT, &format) == 1 && format == SAMPLEFORMAT_UINT &&
         TIFFGetFieldDefaulted(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extra) == 1 && extraCount == 1 &&
         extra && extra[0] == EXTRASAMPLE_UNASSALPHA;
}

// Every strip straight into its rows, or with `out` null each into the one same scratch strip;
// false unless every row was filled.
bool ReadStrips(TIFF* tiff, uint32_t width, uint32_t height, unsigned char* out) {
  uint32_t rowsPerStrip = 0;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
  rowsPerStrip = std::clamp<uint32_t>(rowsPerStrip, 1, height);
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  if (TIFFScanlineSize64(tiff) != rowBytes) return false;
  std::vector<unsigned char> scratch(out ? 0 : rowsPerStrip * rowBytes);
  for (uint32_t row = 0; row < height; row += rowsPerStrip) {
    const tmsize_t bytes = static_cast<tmsize_t>(std::min(rowsPerStrip, height - row) * rowBytes);
    const tstrip_t strip = TIFFComputeStrip(tiff, row, 0);
    unsigned char* into = out ? out + row * rowBytes : scratch.data();
    if (TIFFReadEncodedStrip(tiff, strip, into, bytes) != bytes) return false;
  }
  return true;
}

// What a read found: the picture (none when only checked), its size, and why it failed.
struct Read {
  Kind kind = Kind::Other;
  SDL_Surface* surface = nullptr;
  int width = 0, height = 0;
  std::string error;
  bool ok() const { return error.empty(); }
};

// With `keep` false the file is read whole, with every complaint a decode would make, but no
// picture is made that is not needed to read it.
void ReadTiff(const std::string& path, bool keep, Read& result) {
  std::string& error = result.error;
  Complaints errors, warnings;
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, TiffComplaint, &errors);
  TIFFOpenOptionsSetWarningHandlerExtR(options, TiffComplaint, &warnings);
  TIFF* tiff = TIFFOpenExt(path.c_str(), "r", options);
  TIFFOpenOptionsFree(options);
  if (!tiff) {
    error = errors.Summary("not a readable TIFF file");
    return;
  }
  uint32_t width = 0, height = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  SDL_Surface* surface = nullptr;
  if (!SideFits(width, height)) {
    error = RefusedSize(width, height);
  } else if (!keep && InBakersLayout(tiff)) {
    if (!ReadStrips(tiff, width, height, nullptr) || errors.count > 0) {
      error = errors.Summary("the picture could not be read");
    }
  } else if ((surface = NewArgb(static_cast<int>(width), static_cast<int>(height), error))) {
    // Rows are packed (a 32-bit surface's pitch is its width), so the reader can fill them in place.
    auto* pixels = static_cast<uint32_t*>(surface->pixels);
    const size_t count = static_cast<size_t>(width) * height;
    bool read = surface->pitch == static_cast<int>(width * 4);
    if (read && InBakersLayout(tiff)) {
      read = ReadStrips(tiff, width, height, reinterpret_cast<unsigned char*>(pixels));
      if (read && errors.count == 0) ToArgb(pixels, count, RoundTripOf(), true);
    } else {
      read = read && TIFFReadRGBAImageOriented(tiff, width, height, pixels, ORIENTATION_TOPLEFT, 1) == 1;
      if (read && errors.count == 0) ToArgb(pixels, count, StraightOf(), false);
    }
    if (!read || errors.count > 0) {
      error = errors.Summary("the picture could not be read");
      SDL_FreeSurface(surface);
      surface = nullptr;
    }
  }
  TIFFClose(tiff);
  if (surface && !keep) SDL_FreeSurface(surface);
  result.surface = keep ? surface : nullptr;
  result.width = static_cast<int>(width);
  result.height = static_cast<int>(height);
}

struct JpegErrors {
  jpeg_error_mgr manager;
  std::jmp_buf escape;
  Complaints complaints;
};

void RecordJpeg(j_common_ptr info) {
  char text[JMSG_LENGTH_MAX];
  info->err->format_message(info, text);
  reinterpret_cast<JpegErrors*>(info->err)->complaints.Add(text);
}

[[noreturn]] void JpegFatal(j_common_ptr info) {
  RecordJpeg(info);
  std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->escape, 1);
}

// Warnings (level -1) mean damaged data, the end of the file missing among them; the rest is tracing.
void JpegMessage(j_common_ptr info, int level) {
  if (level < 0) RecordJpeg(info);
}

// With `keep` false the file is read whole, with every complaint a decode would make, but its rows
// are made at an eighth of the size, into one scratch batch: the decoder still reads every block.
// `read` is the caller's, so nothing of it is lost to a jump out of the decoder.
void ReadJpeg(const std::string& path, bool keep, Read& read) {
  std::string& error = read.error;
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    error = "cannot open the file";
    return;
  }
  jpeg_decompress_struct info{};
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = JpegFatal;
  errors.manager.emit_message = JpegMessage;
  // Touched after the jump back, so kept where longjmp cannot leave a stale copy.
  SDL_Surface* volatile surface = nullptr;
  // As many rows a call as the decoder makes at once, rather than one and a copy of the rest.
  constexpr JDIMENSION batch = 16;
  volatile bool readAll = false;
  volatile JDIMENSION width = 0, height = 0;
  if (setjmp(errors.escape) == 0) {
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    width = info.image_width;
    height = info.image_height;
    if (!SideFits(info.image_width, info.image_height)) {
      errors.complaints.Add(RefusedSize(info.image_width, info.image_height).c_str());
    } else {
      // ARGB8888 is one 32-bit word a pixel, so its bytes in memory follow the machine's order;
      // decoded so, the rows need no conversion.
      info.out_color_space = SDL_BYTEORDER == SDL_LIL_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
      info.quantize_colors = FALSE;
      if (!keep) info.scale_denom = 8;
      jpeg_start_decompress(&info);
      // The decoder's own pool holds the scratch rows, so a jump out of it frees them too.
      JSAMPARRAY scratch = nullptr;
      if (keep) {
        surface = NewArgb(static_cast<int>(info.output_width), static_cast<int>(info.output_height), error);
      } else {
        scratch = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                            info.output_width * info.output_components, batch);
      }
      if (surface || scratch) {
        while (info.output_scanline < info.output_height) {
          const JDIMENSION count = std::min(batch, info.output_height - info.output_scanline);
          JSAMPROW rows[batch];
          for (JDIMENSION k = 0; k < count; ++k) {
            rows[k] = surface ? reinterpret_cast<JSAMPROW>(Row(surface, static_cast<int>(info.output_scanline + k)))
                              : scratch[k];
          }
          if (jpeg_read_scanlines(&info, rows, count) == 0) break;
        }
        if (info.output_scanline == info.output_height) {
          jpeg_finish_decompress(&info);
          readAll = true;
        } else if (errors.complaints.count == 0) {
          // Rows never written hold whatever the heap had: never shown.
          errors.complaints.Add("the picture ends before its last row");
        }
      }
    }
  }
  jpeg_destroy_decompress(&info);
  std::fclose(file);
  SDL_Surface* result = surface;
  read.width = static_cast<int>(width);
  read.height = static_cast<int>(height);
  if (readAll && errors.complaints.count == 0) {
    read.surface = result;
    return;
  }
  if (result) SDL_FreeSurface(result);
  if (error.empty() || errors.complaints.count > 0) error = errors.complaints.Summary("the picture could not be read");
}

// A PNG says its size in the first chunk; checked before SDL_image sizes a buffer from it.
bool PngFits(const std::string& path, std::string& error) {
  unsigned char head[24] = {};
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return true;
  const size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  if (got < sizeof head || head[0] != 0x89 || head[1] != 'P' || head[12] != 'I' || head[15] != 'R') return true;
  auto be32 = [&](int at) {
    return (uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) | (uint32_t(head[at + 2]) << 8) | head[at + 3];
  };
  if (SideFits(be32(16), be32(20))) return true;
  error = RefusedSize(be32(16), be32(20));
  return false;
}

SDL_Surface* DecodeOther(const std::string& path, std::string& error) {
  if (!PngFits(path, error)) return nullptr;
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) {
    error = LibraryError(IMG_GetError(), "the picture could not be read");
    return nullptr;
  }
  SDL_Surface* argb = SideFits(raw->w, raw->h) ? SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (!argb) error = SideFits(raw->w, raw->h) ? SDL_GetError() : RefusedSize(raw->w, raw->h);
  SDL_FreeSurface(raw);
  return argb;
}

void ReadOther(const std::string& path, bool keep, Read& read) {
  read.surface = DecodeOther(path, read.error);
  if (!read.surface) {
    if (read.error.empty()) read.error = "the picture could not be read";
    return;
  }
  read.width = read.surface->w;
  read.height = read.surface->h;
  if (keep) return;
  SDL_FreeSurface(read.surface);
  read.surface = nullptr;
}

// A picture file of any kind read whole; with `keep` false only read through, as Check says.
Read ReadPicture(const std::string& path, bool keep) {
  Read read;
  if (path.empty()) {
    read.error = "no such file";
    return read;
  }
  switch (read.kind = Sniff(path)) {
    case Kind::Tiff: ReadTiff(path, keep, read); break;
    case Kind::Jpeg: ReadJpeg(path, keep, read); break;
    case Kind::Other: ReadOther(path, keep, read); break;
  }
  return read;
}

}  // namespace

SDL_Surface* Decode(const std::string& path, int keepAlpha, std::string& error) {
  const Read read = ReadPicture(path, true);
  if (!read.ok()) {
    error = read.error;
    return nullptr;
  }
  SDL_Surface* argb = read.surface;
  // A JPEG comes out opaque already: its decoder fills the alpha byte.
  if (argb && !keepAlpha && read.kind != Kind::Jpeg) {
    // The width read once: a store through a row could alias the surface's own fields, and the
    // loop would reread them for every pixel instead of running as vector code.
    const int width = argb->w, height = argb->h;
    for (int y = 0; y < height; ++y) {
      Uint32* row = Row(argb, y);
      for (int x = 0; x < width; ++x) row[x] |= 0xFF000000u;
    }
  }
  return argb;
}

bool Check(const std::string& path, int& width, int& height, std::string& error) {
  const Read read = ReadPicture(path, false);
  if (!read.ok()) {
    error = read.error;
    return false;
  }
  width = read.width;
  height = read.height;
  return true;
}

SDL_Surface* Placeholder() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, placeholderSize, placeholderSize, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  for (int y = 0; y < s->h; ++y) {
    Uint32* row = Row(s, y);
    for (int x = 0; x < s->w; ++x) row[x] = ((x / 8 + y / 8) % 2) ? 0xFF000000u : 0xFFFF00FFu;
  }
  return s;
}

}  // namespace imagedecode
