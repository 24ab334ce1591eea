// color.cpp -- parsing and mixing of colours.
#include "draw/color.h"

#include <stdexcept>

namespace {

// Turns hex text into colour channels and blends two colours channel by channel, with bad digits
// signalled by -1 and rejected by the parser.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Color::fromHex(const std::string& hex) {
  if ((hex.size() != 7 && hex.size() != 9) || hex[0] != '#') {
    throw std::invalid_argument("not a colour: \"" + hex + "\"");
  }
  int v[4] = {0, 0, 0, 255};
  // Steps over digit pairs after the '#': "#ff8000" gives 255, 128 and 0, and alpha stays at the
  // preset 255 unless a fourth pair replaces it.
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    int hi = hexDigit(hex[i + 1]), lo = hexDigit(hex[i + 2]);
    if (hi < 0 || lo < 0) throw std::invalid_argument("not a colour: \"" + hex + "\"");
    v[i / 2] = hi * 16 + lo;
  }
  return rgb8(v[0], v[1], v[2], v[3]);
}

Color Color::mix(const Color& o, double t) const {
  return Color(r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t);
}
