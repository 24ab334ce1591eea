// gameclass_levelfiles.cpp -- placeholder until the level file reader and writer are built.
#include "shell/gameclass.h"

bool gameclass::readLevelFile(const char*) { return false; }
void gameclass::readBlocks(TiXmlElement*, std::vector<block*>&) {}
void gameclass::readEnemies(TiXmlElement*, std::vector<enemy*>&) {}
void gameclass::readBabies(TiXmlElement*, std::vector<star*>&) {}
void gameclass::readSpawnPoints(TiXmlElement*, std::vector<spawn*>&) {}
void gameclass::readScales(TiXmlElement*, std::vector<scale*>&) {}
bool gameclass::writeLevelFile(std::vector<block*>, std::vector<enemy*>, std::vector<star*>,
                               std::vector<spawn*>, std::vector<block*>, float, float, float,
                               float, float, float) {
  return false;
}
