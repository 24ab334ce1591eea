// skorvin.cpp -- placeholder bodies until the player is built.
#include "objects/skorvin.h"

ImageX* skorvin::walkCycleImage = nullptr;
ImageX* skorvin::grabImage = nullptr;
ImageX* skorvin::standingImage = nullptr;
ImageX* skorvin::jumpImage = nullptr;
ImageX* skorvin::roarStrip = nullptr;
ImageX* skorvin::breathStrip = nullptr;
SoundX* skorvin::jumpSound = nullptr;
SoundX* skorvin::roarSound = nullptr;
SoundX* skorvin::throwSound = nullptr;
SoundX* skorvin::landOnEnemySound = nullptr;
SoundX* skorvin::hurtSound = nullptr;
SoundX* skorvin::healSound = nullptr;

void skorvin::init(gameclass* owner) { gameobject::init(owner); }
int32_t skorvin::getType() { return typeSkorvin; }
void skorvin::update() { motionStep(); }
void skorvin::jumpKey() {}
void skorvin::grab(enemy*) {}
void skorvin::hurt(int32_t) {}
void skorvin::letGo() {}
void skorvin::draw(float, float) {}
void skorvin::walkOffscreen() {}
void skorvin::loadImages() {}
void skorvin::loadSounds() {}
void skorvin::freeImages() {}
void skorvin::freeSounds() {}
