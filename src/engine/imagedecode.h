// imagedecode.h -- picture files into ARGB surfaces; decoding touches no engine state, so any thread may.
#pragma once

#include <string>

struct SDL_Surface;

namespace imagedecode {

// Twice the largest picture the game ships (2048) leaves room for new art, while a picture at the
// limit (64 MB as ARGB) still decodes beside the others; a header claiming more is refused unread.
constexpr int maxSide = 4096;

// nullptr with `error` set to one line when the file is missing, refused or read only in part.
SDL_Surface* Decode(const std::string& path, int keepAlpha, std::string& error);

// Reads the whole file as Decode does, refused and complained of alike, but keeps no pixels: for a
// picture let go as soon as it is loaded, whose size is all that stays. `width` and `height` are the
// picture's full size.
bool Check(const std::string& path, int& width, int& height, std::string& error);

// Magenta and black squares: plainly not part of the game's art.
SDL_Surface* Placeholder();

}  // namespace imagedecode
