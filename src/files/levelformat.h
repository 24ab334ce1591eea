// levelformat.h -- the names the level file gives what the game calls otherwise, shared by the
// reader and the writer. Stored files rely on them: a piece, a kind and a colour are all "type".
#pragma once

namespace levelformat {

constexpr const char* pieceAttribute = "type";   // block::piece
constexpr const char* tileAttribute = "image";   // block::type
constexpr const char* kindAttribute = "type";    // enemy::kind, spawn::kind
constexpr const char* colourAttribute = "type";  // star::babyColour

}  // namespace levelformat
