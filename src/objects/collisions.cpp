// collisions.cpp -- placeholder bodies until the collision responses are built.
#include "objects/collisions.h"

void collideObjects(gameobject*, gameobject*) {}
void collidePlayerBlock(skorvin*, block*) {}
void collidePlayerEnemy(skorvin*, enemy*) {}
void collideBulletPlayer(bullet*, skorvin*) {}
void collideBabyBlock(star*, block*) {}
void collideEnemyBlock(enemy*, block*) {}
void collideEnemyEnemy(enemy*, enemy*) {}
