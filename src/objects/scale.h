// scale.h -- a balance scale that level files can place; nothing moves it or gives it pictures.
#pragma once

#include "objects/gameobject.h"

class scale : public classObject<scale, classScale> {
 public:
  ImageX* startingPicture() const { return scaleBodyImage; }
  using gameobject::draw;  // the base's whole-picture draw stays callable beside this one
  void draw(float cameraX, float cameraY);

  static void freeImages();

  float tilt = 0;  // the pans' tilt

  static inline ImageX* scaleLeftPanImage = nullptr;
  static inline ImageX* scaleRightPanImage = nullptr;
  static inline ImageX* scaleBodyImage = nullptr;
};
