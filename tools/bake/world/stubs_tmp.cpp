// stubs_tmp.cpp -- temporary while the families are drawn.
#include "world/world_pictures.h"
void addPlayerPictures(std::vector<Picture>&) {}
void addBabyPictures(std::vector<Picture>&) {}
void addBlockPictures(std::vector<Picture>&) {}
void addObjectPictures(std::vector<Picture>&) {}
void addBackgroundPictures(std::vector<Picture>&) {}
void addHudPictures(std::vector<Picture>&) {}
