// levelresources.cpp -- placeholder until the level resources are built.
#include "level/level.h"

ImageX* level::deathSnapshot = nullptr;
ImageX* level::completionSnapshot = nullptr;
ImageX* level::levelBackgrounds[3] = {};
MusicX* level::levelMusicTracks[8] = {};
ImageX* level::sanguiniteStrip = nullptr;
ImageX* level::radarArrows[6] = {};
ImageX* level::dialSections[6] = {};
ImageX* level::babyPortraits[18] = {};
ImageX* level::dialFrameImage = nullptr;
ImageX* level::heartImage = nullptr;
ImageX* level::noHeartImage = nullptr;
ImageX* level::heartGoneStrip = nullptr;
ImageX* level::starvingImage = nullptr;
ImageX* level::owlStrip = nullptr;
SoundX* level::fedSound = nullptr;

void level::loadResources() {}
void level::freeResources() {}
