// enemy.h -- the six enemy kinds: standing, running, attacking, held, thrown, knocked back.
#pragma once

#include "objects/gameobject.h"
#include "objects/vocabulary.h"

class skorvin;
class SoundX;

// Kinds and states by name come from enemyVocabulary (objects/vocabulary.h).
class enemy : public classObject<enemy, classEnemy>, public enemyVocabulary {
 public:
  explicit enemy(int32_t kind);
  ImageX* startingPicture() const { return basicImage(kind, state); }
  void init(gameclass* owner) override;
  void update() override;

  void sensePlayer(skorvin* player);
  void knockBack(int32_t d);
  void grabbed();  // the player has it: held, still, out of the air
  void shoot();
  using gameobject::draw;  // the base's whole-picture draw stays callable beside this one
  void draw(float cameraX, float cameraY);

  int32_t kind = forker;
  int32_t state = standing;
  int32_t prevState = standing;
  bool noBlocks = false;     // ignores every block (a thrown enemy out of bounces)
  bool sawPlayer = false;    // sensePlayer ran in this step
  float range = 300;         // sight distance ahead
  float animTime = 0;        // +0.15 per update, 0 on a state change
  float speed = 2;           // running speed, pixels per update
  int32_t fleeCooldown = 0;  // updates before a plugger may flee again
  float baseWidth = 0, baseHeight = 0;  // box while neither held nor thrown
  float heldWidth = 0, heldHeight = 0;  // box while held or thrown
  int32_t runDelay = 0;      // updates before sensing may start a run, flight or shot
  int32_t idleTime = 0;      // updates standing since the last turn
  float timerA = 0;          // lumberjack attack clock
  float timerB = 0;          // miner attack clock
  float timerC = 0;          // plugger shooting and scared clock
  float timerD = 0;          // flamer scared and attack clock
  float spin = 0;            // thrown picture's rotation, degrees
  int32_t bounces = 0;       // bounces left for a thrown enemy
  int32_t alertTime = 0;     // 300 when the player was last sensed, -1 per update
  int32_t shotIndex = 0;     // plugger shot counter 0, 1, 2
  int32_t knockTime = 0;     // updates left of a knock-back

  // Class-wide resources: enemyResources() lists them for the game object's start-up and exit.
  static inline ImageX* enemyImages[kindCount][basicStateCount] = {};
  static int32_t enemyFrameCounts[kindCount][basicStateCount];
  static inline ImageX* flamerScaredSheet = nullptr;
  static inline ImageX* flamerAttackSheet = nullptr;
  static inline ImageX* lumberjackPrepareSheet = nullptr;
  static inline ImageX* lumberjackHitSheet = nullptr;
  static inline ImageX* minerHitSheet = nullptr;
  static inline ImageX* minerStuckSheet = nullptr;
  static inline ImageX* pluggerShootSheet = nullptr;
  static inline ImageX* pluggerScaredSheet = nullptr;
  static inline ImageX* coolforkerDashSheet = nullptr;
  static inline SoundX* enemyStunSound = nullptr;
  static inline SoundX* enemyShotSound = nullptr;
  static inline SoundX* enemySwingerSound = nullptr;
  static inline SoundX* enemyMinerSound = nullptr;
  static inline SoundX* enemyFlamerSound = nullptr;

 private:
  // The table picture of a basic state; null for a kind or state outside the table.
  static ImageX* basicImage(int32_t kind, int32_t state);
  void advanceTimers();
  void timedExits();
  void behave();
  void move();
  enum band { fullHeight, upperHalf, lowerHalf };
  // The player overlaps the rectangle from x to x + distance x dir over the band of the box.
  bool playerAhead(skorvin* player, float distance, band b);
  void drawBasic(float cameraX, float cameraY);
  void drawAttack(float cameraX, float cameraY);
  int attackCell();
};
