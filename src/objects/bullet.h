// bullet.h -- the plugger's shot: flies straight with a flickering trail.
#pragma once

#include "objects/gameobject.h"

class bullet : public gameobject {
 public:
  bullet();
  void init(gameclass* owner) override;
  int32_t getType() override;
  void update() override;
  using gameobject::draw;  // the base's whole-picture draw stays callable beside this one
  void draw(float cameraX, float cameraY);

  static void loadImages();
  static void freeImages();

  float trailFrame = 0;  // trail frame 0 to 2 last drawn

  static ImageX* bulletImage;
  static ImageX* trailStrip;
};
