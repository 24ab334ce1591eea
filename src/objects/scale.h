// scale.h -- a balance scale that level files can place; nothing moves it or gives it pictures.
#pragma once

#include "objects/gameobject.h"

class scale : public gameobject {
 public:
  void init(gameclass* owner) override;
  int32_t getType() override;
  using gameobject::draw;  // the base's whole-picture draw stays callable beside this one
  void draw(float cameraX, float cameraY);

  static void freeImages();

  float tilt = 0;  // the pans' tilt

  static ImageX* scaleLeftPanImage;
  static ImageX* scaleRightPanImage;
  static ImageX* scaleBodyImage;
};
