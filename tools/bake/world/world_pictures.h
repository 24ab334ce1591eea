// world_pictures.h -- the picture tables of the world: each family's files, sizes and drawings.
#pragma once
#include <string>
#include <vector>

#include "draw/picture.h"

void addPlayerPictures(std::vector<Picture>& pictures);
void addBabyPictures(std::vector<Picture>& pictures);
void addEnemyPictures(std::vector<Picture>& pictures);
void addBlockPictures(std::vector<Picture>& pictures);
void addObjectPictures(std::vector<Picture>& pictures);      // bullet, spawner, deposit, owl
void addBackgroundPictures(std::vector<Picture>& pictures);
// Portraits are named by the babies' personal names, in the colour order red to pink.
void addHudPictures(std::vector<Picture>& pictures, const std::vector<std::string>& personalNames);
// The desktop icon, icons/frostmaw.png: installed with the desktop files, not read by the game.
void addIconJob(std::vector<BakeJob>& jobs);
