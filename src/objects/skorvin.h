// skorvin.h -- the player creature: walking, jumping, roaring, carrying and throwing, hearts.
#pragma once

#include "objects/gameobject.h"

class enemy;
class SoundX;

class skorvin : public classObject<skorvin, classSkorvin> {
 public:
  static constexpr int32_t fullHealth = 5;
  static constexpr int32_t heartAnimIdle = 9;
  static constexpr float standingHeight = 70;

  skorvin();
  ImageX* startingPicture() const { return walkCycleImage; }
  void update() override;

  void jumpKey();            // jump, hold boost or throw; every step while SPACE is held
  void grab(enemy* e);       // start carrying e
  void hurt(int32_t direction);
  // Lets go of the carried enemy without touching it: for when the level deletes it.
  void letGo();
  using gameobject::draw;  // the base's whole-picture draw stays callable beside this one
  void draw(float cameraX, float cameraY);
  void walkOffscreen();      // the tally creature's walk to the right

  int32_t carryJumps = 0;    // jumps left while carrying
  int32_t health = fullHealth;  // hearts left
  int32_t grabPoseTimer = 0; // steps left of the spin after a throw
  int32_t invulnerable = 0;  // steps of invulnerability left
  int32_t jumpHold = 0;      // steps of hold boost used in this jump (0 to 25)
  int32_t heartAnim = heartAnimIdle;  // heart-loss animation frame 0 to 7, 9 when idle
  int32_t heartsLost = 0;    // hearts the HUD shows as lost
  bool holding = false;
  bool throwArmed = false;   // a jump was made while carrying
  bool spaceWasDown = false; // SPACE held in the previous step
  bool knockedBack = false;
  enemy* heldEnemy = nullptr;
  int32_t walking = 0;       // 1 while a walk key is held
  float walkAnim = 0;        // walk-cycle clock, frames 0 to 9
  float roarTimer = 0;       // 30 when a roar starts, -0.5 per step

  // Class-wide resources: skorvinResources() lists them for the game object's start-up and exit.
  static inline ImageX* walkCycleImage = nullptr;
  static inline ImageX* grabImage = nullptr;
  static inline ImageX* standingImage = nullptr;
  static inline ImageX* jumpImage = nullptr;
  static inline ImageX* roarStrip = nullptr;
  static inline ImageX* breathStrip = nullptr;
  static inline SoundX* jumpSound = nullptr;
  static inline SoundX* roarSound = nullptr;
  static inline SoundX* throwSound = nullptr;
  static inline SoundX* landOnEnemySound = nullptr;
  static inline SoundX* hurtSound = nullptr;
  static inline SoundX* healSound = nullptr;

 private:
  void dropDeadCarry();
  void dyingSteps();
  void advanceHeartAnim();
  void countDownInvulnerability();
  void readWalkKeys();
  void walk();
  void throwHeldEnemy();
  void drawPose(float cameraX, float cameraY);
  void drawBreath(float cameraX, float cameraY);
};
