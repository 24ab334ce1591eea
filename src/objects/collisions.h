// collisions.h -- collision dispatch by type codes and the pair responses it chooses.
#pragma once

class gameobject;
class skorvin;
class bullet;
class star;
class block;
class enemy;

// The response for the ordered pair (first, second); pairs not answered do nothing.
void collideObjects(gameobject* first, gameobject* second);

void collidePlayerBlock(skorvin* player, block* b);
void collidePlayerEnemy(skorvin* player, enemy* e);
void collideBulletPlayer(bullet* shot, skorvin* player);
void collideBabyBlock(star* baby, block* b);
void collideEnemyBlock(enemy* e, block* b);
void collideEnemyEnemy(enemy* first, enemy* second);
