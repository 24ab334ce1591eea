// xmlfile.cpp -- number rules, safe loading and saving of the game's XML files.
#include "files/xmlfile.h"

#include <tinyxml.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "engine/gamex.h"

namespace xmlfile {

int32_t parseInt(const char* text) {
  if (!text) return 0;
  const char* p = text;
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  bool negative = false;
  if (*p == '+' || *p == '-') negative = (*p++ == '-');
  // Accumulate past the limit only as far as saturation needs.
  const int64_t limit = negative ? -static_cast<int64_t>(INT32_MIN) : INT32_MAX;
  int64_t value = 0;
  for (; *p >= '0' && *p <= '9'; ++p) {
    value = value * 10 + (*p - '0');
    if (value > limit) value = limit;
  }
  return static_cast<int32_t>(negative ? -value : value);
}

float parseReal(const char* text) {
  if (!text) return 0.0f;
  double value = std::strtod(text, nullptr);
  if (value > FLT_MAX) return FLT_MAX;
  if (value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

int32_t readInt(const TiXmlElement* element, const char* name) {
  return parseInt(element->Attribute(name));
}

float readReal(const TiXmlElement* element, const char* name) {
  return parseReal(element->Attribute(name));
}

namespace {

// Skips from p to just past the terminator, or to the end of the text.
size_t skipPast(const std::string& text, size_t p, const char* terminator) {
  size_t found = text.find(terminator, p);
  return found == std::string::npos ? text.size() : found + std::strlen(terminator);
}

struct Markup {
  int deepest = 0;  // element nesting
  int pieces = 0;   // elements, attributes, comments and the like
  int mostAttributes = 0;  // in one element
};

// The markup of the text, counted the way the parser will meet it; stops counting once a limit
// is passed.
Markup scanMarkup(const std::string& text) {
  Markup m;
  int depth = 0;
  size_t p = 0;
  while (p < text.size() && m.deepest <= maxNesting && m.pieces <= maxMarkup &&
         m.mostAttributes <= maxAttributes) {
    if (text[p] != '<') {
      ++p;
      continue;
    }
    ++m.pieces;
    if (text.compare(p, 4, "<!--") == 0) {
      p = skipPast(text, p + 4, "-->");
    } else if (text.compare(p, 9, "<![CDATA[") == 0) {
      p = skipPast(text, p + 9, "]]>");
    } else if (text.compare(p, 2, "<?") == 0 || text.compare(p, 2, "<!") == 0) {
      p = skipPast(text, p + 2, ">");
    } else if (text.compare(p, 2, "</") == 0) {
      if (depth > 0) --depth;
      p = skipPast(text, p + 2, ">");
    } else {
      // A start tag: find its end outside quoted attribute values.
      char quote = 0;
      int attributes = 0;
      size_t q = p + 1;
      for (; q < text.size(); ++q) {
        char c = text[q];
        if (quote) {
          if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
          quote = c;
        } else if (c == '=') {
          ++attributes;
        } else if (c == '>') {
          break;
        }
      }
      m.pieces += attributes;
      m.mostAttributes = std::max(m.mostAttributes, attributes);
      bool selfClosing = q < text.size() && text[q - 1] == '/';
      if (!selfClosing && ++depth > m.deepest) m.deepest = depth;
      p = q + 1;
    }
  }
  return m;
}

// TinyXML prints an XML declaration's values as they were read, unescaped, and its parser takes
// any characters in them: a declaration must hold only what XML allows there, or the file the game
// writes back from it would not read again. Removes every other one; false when there was one.
bool dropUnsoundDeclarations(TiXmlNode* parent) {
  auto sound = [](const char* value) {
    for (const char* c = value; *c; ++c) {
      if (!std::isalnum(static_cast<unsigned char>(*c)) && !std::strchr("._:-", *c)) return false;
    }
    return true;
  };
  bool allSound = true;
  for (TiXmlNode* node = parent->FirstChild(); node;) {
    TiXmlNode* next = node->NextSibling();
    const TiXmlDeclaration* d = node->ToDeclaration();
    if (d && (!sound(d->Version()) || !sound(d->Encoding()) || !sound(d->Standalone()))) {
      parent->RemoveChild(node);
      allSound = false;
    } else if (!dropUnsoundDeclarations(node)) {
      allSound = false;
    }
    node = next;
  }
  return allSound;
}

// Where a character offset of the text lies, as "line L, column C".
std::string placeOf(const std::string& text, size_t offset) {
  const auto at = text.begin() + static_cast<std::ptrdiff_t>(offset);
  const size_t line = 1 + static_cast<size_t>(std::count(text.begin(), at, '\n'));
  const size_t lineStart = static_cast<size_t>(
      std::find(std::make_reverse_iterator(at), text.rend(), '\n').base() - text.begin());
  return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// Well-formed UTF-8: each lead byte followed by as many continuation bytes as it announces, no
// overlong forms, no surrogates, nothing past U+10FFFF.
bool validUtf8(const std::string& text) {
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = text[i];
    int more = 0;
    unsigned int lowest = 0, value = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if (c >= 0xC2 && c <= 0xDF) {
      more = 1, lowest = 0x80, value = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      more = 2, lowest = 0x800, value = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      more = 3, lowest = 0x10000, value = c & 0x07;
    } else {
      return false;
    }
    if (text.size() - i <= static_cast<size_t>(more)) return false;
    for (int k = 1; k <= more; ++k) {
      const unsigned char next = text[i + k];
      if ((next & 0xC0) != 0x80) return false;
      value = value << 6 | (next & 0x3F);
    }
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
    i += more + 1;
  }
  return true;
}

}  // namespace

bool parse(const std::string& raw, TiXmlDocument& doc, std::string& why) {
  if (raw.find_first_not_of(" \t\r\n") == std::string::npos) {
    why = "the file is empty";
    return false;
  }
  if (raw.find('\0') != std::string::npos) {
    why = "it is not a text file";
    return false;
  }
  const Markup markup = scanMarkup(raw);
  if (markup.deepest > maxNesting) {
    why = "its elements are nested more than " + std::to_string(maxNesting) + " deep";
    return false;
  }
  if (markup.mostAttributes > maxAttributes) {
    why = "an element holds more than " + std::to_string(maxAttributes) + " attributes";
    return false;
  }
  if (markup.pieces > maxMarkup) {
    why = "it holds more than " + std::to_string(maxMarkup) + " elements and attributes";
    return false;
  }
  // Line ends as TinyXML's own file loading normalises them.
  std::string text;
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\r') {
      text += '\n';
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
    } else {
      text += raw[i];
    }
  }
  // Read as UTF-8 (after a byte-order mark, or a declaration naming UTF-8 or no encoding), TinyXML
  // steps over a character by its lead byte alone: a broken one swallows the quote after it, or
  // runs past the end of the text. Text that is not UTF-8 is read byte by byte, as TinyXML reads
  // any other encoding, so it also reads the same once written back.
  const bool utf8 = validUtf8(text);
  const size_t start = !utf8 && text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
  const char* begin = text.c_str() + start;
  const char* end =
      doc.Parse(begin, nullptr, utf8 ? TIXML_DEFAULT_ENCODING : TIXML_ENCODING_LEGACY);
  if (doc.Error()) {
    why = std::string("it is not well-formed XML (") + doc.ErrorDesc() + " at line " +
          std::to_string(doc.ErrorRow()) + ", column " + std::to_string(doc.ErrorCol()) + ")";
    // The node whose parse failed is the last one read, and holds whatever came before the
    // fault: a value cut short would read as another number.
    if (doc.LastChild()) doc.RemoveChild(doc.LastChild());
    doc.ClearError();
    dropUnsoundDeclarations(&doc);
    return false;
  }
  // TinyXML ends its parse without an error at the first top-level text: a stray word, a byte
  // order mark or a ^Z in the middle leaves the rest of the file unread.
  if (end && *end) {
    why = "it is not well-formed XML (text outside any element at " +
          placeOf(text, start + static_cast<size_t>(end - begin)) + ")";
    dropUnsoundDeclarations(&doc);
    return false;
  }
  if (!dropUnsoundDeclarations(&doc)) {
    why = "it is not well-formed XML (an XML declaration holds characters it may not)";
    return false;
  }
  return true;
}

namespace {

bool loadPath(const std::string& path, TiXmlDocument& doc, std::string& why) {
  if (path.empty()) {
    why = "it was not found";
    return false;
  }
  FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    why = std::string("it cannot be opened (") + std::strerror(errno) + ")";
    return false;
  }
  std::string text;
  char buffer[65536];
  size_t got;
  while (text.size() <= maxFileSize && (got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
    text.append(buffer, got);
  }
  bool failed = std::ferror(file) != 0;
  int error = errno;
  std::fclose(file);
  if (failed) {
    why = std::string("it cannot be read (") + std::strerror(error) + ")";
    return false;
  }
  if (text.size() > maxFileSize) {
    why = "it is larger than " + std::to_string(maxFileSize >> 20) + " MiB";
    return false;
  }
  return parse(text, doc, why);
}

}  // namespace

bool load(const std::string& name, TiXmlDocument& doc, std::string& why) {
  return loadPath(GameX.ResolveReadPath(name), doc, why);
}

bool load(const std::string& name, GameXEngine::FileKind kind, TiXmlDocument& doc,
          std::string& why) {
  return loadPath(GameX.ResolveReadPath(name, kind), doc, why);
}

bool save(TiXmlDocument& doc, const std::string& name, std::string& why) {
  char* data = nullptr;
  size_t size = 0;
  FILE* stream = open_memstream(&data, &size);
  bool printed = stream && doc.SaveFile(stream);
  if (stream && std::fclose(stream) != 0) printed = false;
  const std::string text = printed ? std::string(data, size) : std::string();
  std::free(data);
  if (!printed) {
    why = "it could not be printed";
    return false;
  }
  return GameX.WriteUserFile(name, text, why);
}

}  // namespace xmlfile
