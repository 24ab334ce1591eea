// screen_scenes.h -- the cut-scenes' full-screen illustrations, each showing what its captions tell.
#pragma once
#include "screens/screen_draw.h"

namespace screens {

constexpr int kIntroSceneCount = 12;
constexpr int kOutroSceneCount = 9;

// Scene k (from 1) on an 800 x 600 picture.
void drawIntroScene(Draw& d, int k);
void drawOutroScene(Draw& d, int k);

}  // namespace screens
