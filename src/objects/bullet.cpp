// bullet.cpp -- placeholder bodies until the bullets are built.
#include "objects/bullet.h"

ImageX* bullet::bulletImage = nullptr;
ImageX* bullet::trailStrip = nullptr;

void bullet::init(gameclass* owner) { gameobject::init(owner); }
int32_t bullet::getType() { return typeBullet; }
void bullet::update() { motionStep(); }
void bullet::draw(float, float) {}
void bullet::loadImages() {}
void bullet::freeImages() {}
