// color.h -- a straight-alpha colour in 0..1 floats, with the few mixes the drawings need.
#pragma once
#include <cstdint>
#include <string>

struct Color {
  double r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(double red, double green, double blue, double alpha = 1)
      : r(red), g(green), b(blue), a(alpha) {}
  // "#rrggbb" or "#rrggbbaa"; throws std::invalid_argument on anything else.
  static Color fromHex(const std::string& hex);
  static constexpr Color rgb8(int red, int green, int blue, int alpha = 255) {
    return Color(red / 255.0, green / 255.0, blue / 255.0, alpha / 255.0);
  }

  Color withAlpha(double alpha) const { return Color(r, g, b, alpha); }
  // t = 0 gives this colour, t = 1 gives `other`; alpha mixes too.
  Color mix(const Color& other, double t) const;
  Color lighter(double t) const { return mix(Color(1, 1, 1, a), t); }
  Color darker(double t) const { return mix(Color(0, 0, 0, a), t); }
};
