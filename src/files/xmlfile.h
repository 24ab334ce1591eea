// xmlfile.h -- reading and writing the game's XML files safely: number rules, loading, printing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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
// A value truncated toward zero for a decimal attribute; saturates, and NaN gives 0.
int32_t truncate(double value);

// Larger files are refused: no level comes near it, and a device or a runaway file would never end.
constexpr size_t maxFileSize = size_t(32) << 20;
// Files deeper than this are refused before parsing: the parser recurses once per level.
constexpr int maxNesting = 64;

// Parses text into doc; false with the reason when it is empty, not text, nested too deeply
// or malformed.
bool parse(const std::string& text, TiXmlDocument& doc, std::string& why);
// Finds the file through the engine's lookup (user directory, then data directory), reads and
// parses it; false with the reason otherwise.
bool load(const std::string& name, TiXmlDocument& doc, std::string& why);
// The document as TinyXML saves it to a file.
std::string print(TiXmlDocument& doc);

}  // namespace xmlfile
