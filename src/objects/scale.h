// scale.h -- a balance scale that level files can place; nothing moves it or gives it pictures.
#pragma once

#include "objects/gameobject.h"

class scale : public classObject<scale, classScale> {
 public:
  ImageX* startingPicture() const { return scaleBodyImage; }
  using gameobject::draw;  // the base's whole-picture draw stays callable beside this one
  void draw(float cameraX, float cameraY);

  float tilt = 0;  // the pans' tilt

  // Class-wide pictures that nothing loads; the game object frees whatever they hold.
  static void freeImages();
  static inline ImageX* scaleLeftPanImage = nullptr;
  static inline ImageX* scaleRightPanImage = nullptr;
  static inline ImageX* scaleBodyImage = nullptr;
};
