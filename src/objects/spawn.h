// spawn.h -- the porta-potty spawner: opens its door and lets out an enemy while none is near.
#pragma once

#include "objects/gameobject.h"
#include "objects/vocabulary.h"

class enemy;
class SoundX;

class spawn : public classObject<spawn, classSpawn> {
 public:
  explicit spawn(int32_t kind);
  ImageX* startingPicture() const { return spawnIdleImage; }
  void update() override;

  // Sets enemyNear when e is within range.
  void noticeEnemy(enemy* e);
  using gameobject::draw;  // the base's whole-picture draw stays callable beside this one
  void draw(float cameraX, float cameraY);

  int32_t frame = 0;      // door frame 0 to 8
  int32_t countdown = 0;  // steps left of the door sequence; 0 when idle
  int32_t kind = enemyVocabulary::forker;  // kind of the enemy it lets out
  float range = 580;      // how far horizontally an enemy counts as near
  bool enemyNear = true;

  // Class-wide resources: spawnResources() lists them for the game object's start-up and exit.
  static inline ImageX* spawnIdleImage = nullptr;
  static inline ImageX* spawnDoorSheet = nullptr;
  static inline SoundX* spawnSound = nullptr;
};
