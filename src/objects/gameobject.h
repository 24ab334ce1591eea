// gameobject.h -- the base of every world object: box, motion, owner, and the seven virtual slots.
#pragma once

#include <cstdint>

class gameclass;
class ImageX;

// The class codes getType returns. (A block's "type" is its tile: vocabulary.h.)
enum objectClass : int32_t {
  classSkorvin = 1, classBullet, classStar, classBlock, classEnemy, classSpawn, classScale
};

class gameobject {
 public:
  gameobject();
  // For a class whose box is fixed rather than taken from its picture.
  gameobject(float boxWidth, float boxHeight);
  // Releases nothing: objects only point at class-wide images.
  virtual ~gameobject();
  // Empty hook that every init calls first.
  virtual void beforeInit();
  // Calls beforeInit and stores the owner; each class then sets what depends on the owner and
  // on its pictures. It runs once, on a new object (newObject): the fields start as declared.
  virtual void init(gameclass* owner);
  // The class's code (above).
  virtual int32_t getType() = 0;
  // One step; the base is the motion step.
  virtual void update();
  // Draws image whole, centred at floor(x), floor(y), with no camera; the game never calls it.
  virtual void draw();
  // Sets dead; the level deletes dead objects at its list update.
  virtual void kill();

  // The base motion step: copy the level's tick, remember the position, move by the velocity.
  void motionStep();
  // The enemies' and babies' gravity: 0.25 more downward speed per step in the air, none on the
  // ground. Says whether it is in the air.
  bool fall();

  float x = 0, y = 0;          // centre of the box, world pixels; y grows downward
  float prevX = 0, prevY = 0;  // position before the last motion step
  float vx = 0, vy = 0;        // pixels per step
  float radius = 0;            // half extent for the level-edge clamps
  float height = 0, width = 0; // the box
  int32_t dir = 1;             // 1 faces right, -1 left
  int32_t lastUpdateTick = -1; // level tick at the last motion step; equal to it means active
  bool dead = false;
  bool airborne = false;
  ImageX* image = nullptr;     // the current picture, owned by the class
  gameclass* game = nullptr;   // the owner
};

// What every world class adds to the base alike: its code, and init's first picture, the one
// Derived::startingPicture() gives once the pictures are loaded.
template <class Derived, objectClass code>
class classObject : public gameobject {
 public:
  using gameobject::gameobject;
  void init(gameclass* owner) override {
    gameobject::init(owner);
    image = static_cast<Derived*>(this)->startingPicture();
  }
  int32_t getType() override { return code; }
};

// Every creator makes an object this way: constructed, then its init with the owner.
template <class T, class... Args>
T* newObject(gameclass* owner, Args... args) {
  T* o = new T(args...);
  o->init(owner);
  return o;
}

// ...and most then place it.
template <class T, class... Args>
T* placedObject(gameclass* owner, float x, float y, Args... args) {
  T* o = newObject<T>(owner, args...);
  o->x = x;
  o->y = y;
  return o;
}
