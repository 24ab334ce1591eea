// xmlfile.h -- reading and writing the game's XML files safely: number rules, loading, saving.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/gamex.h"

class TiXmlDocument;
class TiXmlElement;

namespace xmlfile {

// The C library's atoi rules (white space, a sign, digits up to the first other character; no
// digit reads as 0), but a value beyond the 32-bit range saturates instead of being undefined.
int32_t parseInt(const char* text);
// atof's rules, with a value beyond the float range saturated to the largest float.
float parseReal(const char* text);
// An attribute read by those rules; a missing attribute reads as 0.
int32_t readInt(const TiXmlElement* element, const char* name);
float readReal(const TiXmlElement* element, const char* name);

// Larger files are refused: no level comes near it, a runaway file would never end, and the text
// is held more than once while it is read.
constexpr size_t maxFileSize = size_t(8) << 20;
// Files deeper than this are refused before parsing: the parser recurses once per level.
constexpr int maxNesting = 64;
// Files with more elements, attributes and other markup than this are refused before parsing:
// each costs the parser up to some two hundred bytes, so 8 MiB of tiny elements would take
// half a gigabyte. The game's own writer spends more than eight bytes on each (a block of zeros,
// its tightest, some eleven), so every level it can write within the size limit still reads.
constexpr int maxMarkup = static_cast<int>(maxFileSize / 8);
// The parser checks each attribute against all before it, so an element with very many takes
// time that grows with their square. The game's elements hold a dozen at most.
constexpr int maxAttributes = 100;

// Parses text into doc; false with the reason when it is empty, not text, nested too deeply,
// too full of markup, malformed, or when the parse stopped before the end of the text (at text
// outside any element, say). A file that is malformed or stops early leaves in doc the top-level
// nodes read whole before the fault, so a caller may still take what they give.
bool parse(const std::string& text, TiXmlDocument& doc, std::string& why);
// Finds the file through the engine's lookup (user directory, then data directory; only the
// copy of that kind when one is given), reads and parses it; false with the reason otherwise.
bool load(const std::string& name, TiXmlDocument& doc, std::string& why);
bool load(const std::string& name, GameXEngine::FileKind kind, TiXmlDocument& doc,
          std::string& why);
// Writes the document, as TinyXML saves it to a file, to the user file of that name through a
// temporary file; false with the reason when it cannot be printed or written, so a document that
// failed to print never replaces the file.
bool save(TiXmlDocument& doc, const std::string& name, std::string& why);

}  // namespace xmlfile
