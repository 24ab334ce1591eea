// enemy.cpp -- placeholder bodies until the enemies are built.
#include "objects/enemy.h"

ImageX* enemy::enemyImages[6][4] = {};
int32_t enemy::enemyFrameCounts[6][4] = {};
ImageX* enemy::flamerScaredSheet = nullptr;
ImageX* enemy::flamerAttackSheet = nullptr;
ImageX* enemy::lumberjackPrepareSheet = nullptr;
ImageX* enemy::lumberjackHitSheet = nullptr;
ImageX* enemy::minerHitSheet = nullptr;
ImageX* enemy::minerStuckSheet = nullptr;
ImageX* enemy::pluggerShootSheet = nullptr;
ImageX* enemy::pluggerScaredSheet = nullptr;
ImageX* enemy::coolforkerDashSheet = nullptr;
SoundX* enemy::enemyStunSound = nullptr;
SoundX* enemy::enemyShotSound = nullptr;
SoundX* enemy::enemySwingerSound = nullptr;
SoundX* enemy::enemyMinerSound = nullptr;
SoundX* enemy::enemyFlamerSound = nullptr;

enemy::enemy(int32_t k) : kind(k) {}
void enemy::init(gameclass* owner) { gameobject::init(owner); }
int32_t enemy::getType() { return typeEnemy; }
void enemy::update() { motionStep(); }
void enemy::sensePlayer(skorvin*) {}
void enemy::knockBack(int32_t) {}
void enemy::shoot() {}
void enemy::draw(float, float) {}
void enemy::loadImages() {}
void enemy::loadSounds() {}
void enemy::freeImages() {}
void enemy::freeSounds() {}
