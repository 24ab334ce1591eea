// collisions.h -- dispatch by class codes: the pair responses of a collision, and drawing.
#pragma once

#include "objects/worldclasses.h"

// The response for the ordered pair (first, second); pairs not answered do nothing.
void collideObjects(gameobject* first, gameobject* second);
// The object's own camera-offset draw, chosen by its class code; other classes draw nothing.
void drawObject(gameobject* object, float cameraX, float cameraY);

void collidePlayerBlock(skorvin* player, block* b);
void collidePlayerEnemy(skorvin* player, enemy* e);
void collideBulletPlayer(bullet* shot, skorvin* player);
void collideBabyBlock(star* baby, block* b);
void collideEnemyBlock(enemy* e, block* b);
void collideEnemyEnemy(enemy* first, enemy* second);
