// spawn.cpp -- placeholder bodies until the spawners are built.
#include "objects/spawn.h"

ImageX* spawn::spawnIdleImage = nullptr;
ImageX* spawn::spawnDoorSheet = nullptr;
SoundX* spawn::spawnSound = nullptr;

spawn::spawn(int32_t k) : kind(k) {}
void spawn::init(gameclass* owner) { gameobject::init(owner); }
int32_t spawn::getType() { return typeSpawn; }
void spawn::update() { motionStep(); }
void spawn::noticeEnemy(enemy*) {}
void spawn::draw(float, float) {}
void spawn::loadResources() {}
void spawn::freeResources() {}
