// image_files.h -- writing pictures as the game loads them (TIFF with alpha, JPEG) and reading
// them back for the contact sheet.
#pragma once
#include <string>

#include "draw/canvas.h"

namespace imagefile {

// How the pixels leave the canvas: as drawn, or dithered for the game's 16-bit screen.
enum class Finish { AsDrawn, For16BitScreen };

// RGBA, 8 bits a sample, unassociated alpha, deflate: no date, no software tag, so the bytes
// depend on the pixels only. Writes through a temporary file; throws std::runtime_error.
void writeTiff(const Canvas& canvas, const std::string& path, Finish finish = Finish::AsDrawn);
// Baseline JPEG of the colour channels (alpha dropped), fixed quality. A dithered picture is written
// at quality 95 without colour subsampling: at 90 the grain already smears back into steps.
void writeJpeg(const Canvas& canvas, const std::string& path, int quality = 92, Finish finish = Finish::AsDrawn);
void writePng(const Canvas& canvas, const std::string& path);

// Reads a .tif, .jpg or .png file by its extension.
Canvas read(const std::string& path);

// Makes the folders above a file; safe when several threads make the same folder.
void makeParentDirs(const std::string& path);

}  // namespace imagefile
