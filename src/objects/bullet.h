// bullet.h -- the plugger's shot: flies straight with a flickering trail.
#pragma once

#include "objects/gameobject.h"

class bullet : public classObject<bullet, classBullet> {
 public:
  bullet();
  ImageX* startingPicture() const { return bulletImage; }
  void update() override;
  using gameobject::draw;  // the base's whole-picture draw stays callable beside this one
  void draw(float cameraX, float cameraY);

  float trailFrame = 0;  // trail frame 0 to 2 last drawn

  // Class-wide resources: bulletResources() lists them for the game object's start-up and exit.
  static inline ImageX* bulletImage = nullptr;
  static inline ImageX* trailStrip = nullptr;
};
