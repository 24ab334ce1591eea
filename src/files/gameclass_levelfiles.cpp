// gameclass_levelfiles.cpp -- the level file reader: groups, items and the level-wide Skorvin values.
#include <tinyxml.h>

#include "engine/gamex.h"
#include "files/levelformat.h"
#include "files/xmlfile.h"
#include "level/level.h"
#include "objects/block.h"
#include "objects/enemy.h"
#include "objects/scale.h"
#include "objects/spawn.h"
#include "objects/star.h"
#include "shell/gameclass.h"

using namespace levelformat;
using xmlfile::readInt;
using xmlfile::readReal;

namespace {

// Every top-level element of that name, in document order.
template <class Read>
void forEachElement(TiXmlNode* parent, const char* name, Read read) {
  // Looks at direct children only. The next sibling is taken from `e` after read(e) returns, so
  // the callback must not remove that element.
  for (TiXmlElement* e = parent->FirstChildElement(name); e; e = e->NextSiblingElement(name)) {
    read(e);
  }
}

// A moving block's bounds along one axis; equal ones leave the block's own.
void readBounds(const TiXmlElement* item, const char* lowName, const char* highName, float& low,
                float& high) {
  // Bounds of 100 and 300 are stored as low 100 and high 300; 100 and 100 change nothing. Only
  // inequality is tested, so a low value above the high one is stored as it stands.
  const int32_t lowValue = readInt(item, lowName), highValue = readInt(item, highName);
  if (lowValue != highValue) {
    low = lowValue;
    high = highValue;
  }
}

// A new object at the item's position.
template <class T, class... Args>
T* placedAt(const TiXmlElement* item, gameclass* game, Args... args) {
  // Extra arguments follow the position into placedObject, which is how an enemy or spawn gets its
  // kind on creation.
  return placedObject<T>(game, readInt(item, "positionX"), readInt(item, "positionY"), args...);
}

}  // namespace

// Loads the document, builds the object lists group by group and hands them with the level-wide
// numbers to a new level in loadedLevel. Both failure returns come before the first object is
// created, so they leave nothing to free and loadedLevel as it was.
bool gameclass::readLevelFile(const char* fileName) {
  TiXmlDocument doc(fileName);
  std::string why;
  if (!xmlfile::load(fileName, doc, why)) {
    GameX.Report("cannot read level file \"%s\": %s", fileName, why.c_str());
    return false;
  }
  TiXmlElement* wide = doc.FirstChildElement("Skorvin");
  if (!wide) {
    GameX.Report("cannot read level file \"%s\": it has no Skorvin element", fileName);
    return false;
  }

  std::vector<block*> blockList, decorationList;
  std::vector<enemy*> enemyList;
  std::vector<star*> babyList;
  std::vector<spawn*> spawnList;
  std::vector<scale*> scaleList;
  // The groups sit at the top level of the document, beside Skorvin. A missing group gives an
  // empty list, and several of one name add to the same list. Object kinds are read in this fixed
  // order, whatever their order in the file.
  forEachElement(&doc, "Blocks", [&](TiXmlElement* g) { readBlocks(g, blockList); });
  forEachElement(&doc, "Decorations", [&](TiXmlElement* g) { readBlocks(g, decorationList); });
  forEachElement(&doc, "Enemies", [&](TiXmlElement* g) { readEnemies(g, enemyList); });
  forEachElement(&doc, "Babies", [&](TiXmlElement* g) { readBabies(g, babyList); });
  forEachElement(&doc, "SpawnPoints", [&](TiXmlElement* g) { readSpawnPoints(g, spawnList); });
  forEachElement(&doc, "Scales", [&](TiXmlElement* g) { readScales(g, scaleList); });

  auto number = [wide](const char* name) { return readInt(wide, name); };
  // The `::` is needed because gameclass has a member named level that hides the type.
  loadedLevel = new ::level(blockList, enemyList, babyList, spawnList, decorationList, scaleList,
                            number("levelWidth"), number("levelHeight"), number("background"),
                            number("music"), this, number("positionX"), number("positionY"),
                            number("sangPositionX"), number("sangPositionY"));
  return true;
}

// Reads one group into `list`, which may already hold blocks from an earlier group of that name;
// new ones go at the end in file order.
void gameclass::readBlocks(TiXmlElement* group, std::vector<block*>& list) {
  forEachElement(group, "Block", [&](TiXmlElement* item) {
    block* b = placedAt<block>(item, this);
    // Only the value 1 makes a block move; for any other, the bounds in the file are ignored.
    b->moving = readInt(item, "moving") == 1;
    if (b->moving) {
      // Each axis is handled by itself, so a block with equal top and bottom bounds can still take
      // new left and right ones.
      readBounds(item, "topBound", "bottomBound", b->minY, b->maxY);
      readBounds(item, "leftBound", "rightBound", b->minX, b->maxX);
    }
    b->piece = readInt(item, pieceAttribute);
    b->setType(readInt(item, tileAttribute));
    // Tested after setType, since it depends on the block's type, and setting the angle last means
    // setType cannot overwrite it. A steamDir of 150 gives 1.5.
    if (b->type == tileSteam) b->angle = readInt(item, "steamDir") / 100.0;
    list.push_back(b);
  });
}

void gameclass::readEnemies(TiXmlElement* group, std::vector<enemy*>& list) {
  forEachElement(group, "Enemy", [&](TiXmlElement* item) {
    list.push_back(placedAt<enemy>(item, this, readInt(item, kindAttribute)));
  });
}

void gameclass::readBabies(TiXmlElement* group, std::vector<star*>& list) {
  forEachElement(group, "Baby", [&](TiXmlElement* item) {
    star* s = placedAt<star>(item, this);
    s->babyColour = readInt(item, colourAttribute);
    // Percent to fraction: the exporter's 50 becomes 0.5.
    s->fullness = readInt(item, "startFullness") / 100.0;
    // Undoes the exporter's scaling: 200 becomes 0.002. The two factors must change together.
    s->hunger = readInt(item, "depleteSpeed") / 100000.0;
    list.push_back(s);
  });
}

void gameclass::readSpawnPoints(TiXmlElement* group, std::vector<spawn*>& list) {
  forEachElement(group, "SpawnPoint", [&](TiXmlElement* item) {
    spawn* s = placedAt<spawn>(item, this, readInt(item, kindAttribute));
    // Read as a real number, so a radius with a fraction is kept, although the exporter writes
    // whole ones.
    s->range = readReal(item, "radius");
    list.push_back(s);
  });
}

// A scale takes nothing from its element but the position.
void gameclass::readScales(TiXmlElement* group, std::vector<scale*>& list) {
  forEachElement(group, "Scale",
                 [&](TiXmlElement* item) { list.push_back(placedAt<scale>(item, this)); });
}
