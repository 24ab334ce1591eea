// star.h -- a baby: hunger, wandering, eating thrown enemies, starving; and the screen creatures.
#pragma once

#include "objects/gameobject.h"
#include "objects/vocabulary.h"

class enemy;
class SoundX;

// The babies' personal names by colour; they name the portrait files
// ("images/Interface/babies/<name>-happy.tif"...) that the baker draws from assets/babies.txt.
extern const char* const babyPersonalNames[colourCount];

class star : public classObject<star, classStar> {
 public:
  star();
  ImageX* startingPicture() const { return babySheet; }
  void update() override;

  void eat(enemy* e);
  void startWalking(int32_t direction);
  using gameobject::draw;  // the base's whole-picture draw stays callable beside this one
  void draw(float cameraX, float cameraY);
  void walkOffscreen();
  void updateCutscene();
  void drawCutscene(float cameraX, float cameraY);

  float eatTimer = -1;   // -1 when not eating; +0.2 per step while eating
  float fullness = 0.5;  // 0 to 1
  float anim = 0;        // +0.1 per step, back to 0 at 4
  float feedAmount = 0.3;  // fullness per eaten enemy
  float dialShown = 360.0;  // what the HUD dial shows, in dial units; only the HUD writes it
  float hunger = 0.0001;  // fullness lost per step
  bool walking = false;
  bool cutsceneDone = false;
  int32_t dying = -1;    // -1 alive; steps since dying began
  int32_t babyColour = colourRed;

  // Class-wide resources: starResources() lists them for the game object's start-up and exit.
  static inline ImageX* babySheet = nullptr;
  static inline SoundX* eatSound = nullptr;
  static inline SoundX* burpSound = nullptr;

 private:
  void advanceAnim();
  // While eating it stands still and the eating clock runs; says whether it is eating.
  bool chew();
  void wander();
  int32_t frameForDraw(bool cutscene) const;
};
