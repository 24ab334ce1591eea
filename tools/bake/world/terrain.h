// terrain.h -- the 80 x 80 terrain tiles: families of top, middle, bottom and single rows, each
// with left-end, middle and right-end pieces that join without a seam.
#pragma once
#include <string>

#include "draw/canvas.h"
#include "draw/palette.h"

enum class Row { Top, Mid, Bottom, Single };
enum class Piece { Left, Middle, Right };

// Family names as the files spell them: mountain, dirt, mine, brick, green, red, yellow.
void drawTerrainTile(Canvas& c, const Palette& pal, const std::string& family, Row row, Piece piece);
