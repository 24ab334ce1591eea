// scale.cpp -- placeholder bodies until the scales are built.
#include "objects/scale.h"

ImageX* scale::scaleLeftPanImage = nullptr;
ImageX* scale::scaleRightPanImage = nullptr;
ImageX* scale::scaleBodyImage = nullptr;

void scale::init(gameclass* owner) { gameobject::init(owner); }
int32_t scale::getType() { return typeScale; }
void scale::draw(float, float) {}
void scale::freeImages() {}
