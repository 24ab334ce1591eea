// drawsettings.h -- the one-shot settings that apply to the next draw only.
#pragma once

#include "engine/gamex.h"

struct DrawSettings {
  bool hasSource = false;
  int srcX1 = 0, srcY1 = 0, srcX2 = 0, srcY2 = 0;
  float scaleX = 1, scaleY = 1;
  float angle = 0;   // degrees, counter-clockwise on the screen
  ColorX colors[4];  // top-left, top-right, bottom-right, bottom-left
  int flags = 0;
  float tileDX = 0, tileDY = 0;

  bool SameColors() const {
    for (int i = 1; i < 4; ++i) {
      const ColorX& a = colors[0];
      const ColorX& b = colors[i];
      if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) return false;
    }
    return true;
  }
  bool Invisible() const {
    return colors[0].a <= 0 && colors[1].a <= 0 && colors[2].a <= 0 && colors[3].a <= 0;
  }
};
