// star.cpp -- placeholder bodies until the babies are built.
#include "objects/star.h"

ImageX* star::babySheet = nullptr;
SoundX* star::eatSound = nullptr;
SoundX* star::burpSound = nullptr;

void star::init(gameclass* owner) { gameobject::init(owner); }
int32_t star::getType() { return typeStar; }
void star::update() { motionStep(); }
void star::eat(enemy*) {}
void star::startWalking(int32_t) {}
void star::draw(float, float) {}
void star::walkOffscreen() {}
void star::updateCutscene() {}
void star::drawCutscene(float, float) {}
void star::loadImages() {}
void star::loadSounds() {}
void star::freeImages() {}
void star::freeSounds() {}
