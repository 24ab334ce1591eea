// block.cpp -- placeholder bodies until the blocks are built.
#include "objects/block.h"

const char* const block::imageNames[block::imageCount] = {};
ImageX* block::images[block::imageCount] = {};
SoundX* block::shatterSound = nullptr;

void block::init(gameclass* owner) { gameobject::init(owner); }
int32_t block::getType() { return typeBlock; }
void block::update() { motionStep(); }
void block::setType(int32_t newType) { type = newType; }
void block::hit(float) {}
void block::draw(float, float) {}
void block::loadImages() {}
void block::freeImages() {}
