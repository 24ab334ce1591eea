// block.h -- scenery and terrain: the 41 tile types, steam vents, destructible walls, platforms.
#pragma once

#include "objects/gameobject.h"
#include "objects/vocabulary.h"

class SoundX;

class block : public classObject<block, classBlock> {
 public:
  // Pieces within a tile family.
  enum pieceCode : int32_t { middlePiece = 0, leftEnd = 1, rightEnd = 2, freeStanding = 3 };
  static constexpr int imageCount = 96;

  ImageX* startingPicture() const { return images[0]; }
  void init(gameclass* owner) override;
  void update() override;

  void setType(int32_t newType);
  void hit(float speed);  // a blow with a signed horizontal speed
  using gameobject::draw;  // the base's whole-picture draw stays callable beside this one
  void draw(float cameraX, float cameraY);

  int32_t piece = freeStanding;
  int32_t type = tileTinyBricks;
  bool moving = false;     // a moving platform
  float minY = -200;       // bounds of a moving platform
  float maxY = 30000;
  float minX = -200;
  float maxX = 30000;
  bool hurts = false;      // a hazard to the player now
  bool destructible = false;
  int32_t counter = 25;    // steam pause counter; a wall's break countdown
  float frame = 0;         // steam animation frame, 0 up to 14
  float angle = 0;         // steam direction in turns: 0 up, 0.25 left, 0.5 down, 0.75 right

  // Class-wide resources: blockResources() lists them for the game object's start-up and exit.
  // The pictures in load order (file "Images/" + name + ".tif") and the shatter sound.
  static const char* const imageNames[imageCount];
  static inline ImageX* images[imageCount] = {};
  static inline SoundX* shatterSound = nullptr;

 private:
  void fitBoxToPicture();  // radius, height and width from the picture
  void updateSteam();
  void updateBreak();
  void travel();
  void drawSteam(float screenX, float screenY);
  void drawPropeller(float screenX, float screenY);
  void drawVerticalWall(float screenX, float screenY);
  void drawHorizontalWall(float screenX, float screenY);
};
