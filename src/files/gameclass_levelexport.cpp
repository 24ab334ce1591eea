// gameclass_levelexport.cpp -- the editor's export "newlevel.xml", filled from a built-in template.
#include <tinyxml.h>

#include <cstring>

#include "engine/gamex.h"
#include "files/levelformat.h"
#include "files/xmlfile.h"
#include "level/geometry.h"
#include "level/level.h"
#include "objects/block.h"
#include "objects/enemy.h"
#include "objects/spawn.h"
#include "objects/star.h"
#include "shell/gameclass.h"

using namespace levelformat;

namespace {

// Each group's first item is the pattern that every object of its list is written through.
const char newLevelTemplate[] =
    "<?xml version=\"1.0\"  standalone='no' >\n"
    "<Blocks>\n"
    "<Block />\n"
    "</Blocks>\n"
    "<Decorations>\n"
    "<Block />\n"
    "</Decorations>\n"
    "<Enemies><Enemy /></Enemies><Babies><Baby /></Babies><SpawnPoints><SpawnPoint /></SpawnPoints>"
    "<Skorvin />";
// The - 1 leaves out the terminating zero. Changing the template's length without this number
// stops the build.
static_assert(sizeof newLevelTemplate - 1 == 212, "the template is 212 characters");

// Fills the pattern from every object and appends a copy per object; then drops the pattern.
template <class T, class Fill>
void writeGroup(TiXmlDocument& doc, const char* groupName, const char* itemName,
                const std::vector<T*>& list, Fill fill) {
  // Neither pointer is checked, so groupName and itemName must both occur in the template.
  TiXmlElement* group = doc.FirstChildElement(groupName);
  TiXmlElement* pattern = group->FirstChildElement(itemName);
  for (T* object : list) {
    // The same pattern element is refilled for each object, and InsertEndChild adds a clone of it.
    // Attributes set for one object are therefore still there for the next: a fill must set or
    // remove each attribute it ever writes.
    fill(pattern, object);
    group->InsertEndChild(*pattern);
  }
  // Done last because the pattern is the source of the copies. An empty list leaves an empty
  // group.
  group->RemoveChild(pattern);
}

void setPosition(TiXmlElement* item, const gameobject* object) {
  item->SetAttribute("positionX", truncatedToInt(object->x));
  item->SetAttribute("positionY", truncatedToInt(object->y));
}

// Shared by blocks and decorations, as the reader uses one readBlocks for both lists.
void setTiles(TiXmlElement* item, const block* b) {
  setPosition(item, b);
  item->SetAttribute(pieceAttribute, b->piece);
  item->SetAttribute(tileAttribute, b->type);
}

}  // namespace

// Builds the document in memory from the template, fills the five groups, then the Skorvin
// element, and only then touches the disk. The objects are read and not changed; the vectors are
// copies, but the pointers in them still belong to the caller.
bool gameclass::writeLevelFile(std::vector<block*> blocks, std::vector<enemy*> enemies,
                               std::vector<star*> babies, std::vector<spawn*> spawns,
                               std::vector<block*> decorations, float width, float height,
                               float playerX, float playerY, float sangX, float sangY) {
  const char* const fileName = "newlevel.xml";
  TiXmlDocument doc(fileName);
  doc.Parse(newLevelTemplate);

  writeGroup(doc, "Blocks", "Block", blocks, [](TiXmlElement* item, block* b) {
    item->SetAttribute("moving", b->moving ? 1 : 0);
    const char* bounds[4] = {"topBound", "bottomBound", "leftBound", "rightBound"};
    const float values[4] = {b->minY, b->maxY, b->minX, b->maxX};
    for (int i = 0; i < 4; ++i) {
      // A still block must have its bounds removed, or it would inherit those of a moving block
      // written before it. Removing an attribute that is not there does nothing.
      if (b->moving) {
        item->SetAttribute(bounds[i], truncatedToInt(values[i]));
      } else {
        item->RemoveAttribute(bounds[i]);
      }
    }
    setTiles(item, b);
    // steamDir is the angle in hundredths: 0.5 is written as 50, and readBlocks divides by 100 to
    // get 0.5 back. Other tiles drop the attribute for the same reason as the bounds.
    if (b->type == tileSteam) {
      item->SetAttribute("steamDir", truncatedToInt(static_cast<double>(b->angle) * 100));
    } else {
      item->RemoveAttribute("steamDir");
    }
  });
  writeGroup(doc, "Decorations", "Block", decorations,
             [](TiXmlElement* item, block* b) { setTiles(item, b); });
  writeGroup(doc, "Enemies", "Enemy", enemies, [](TiXmlElement* item, enemy* e) {
    setPosition(item, e);
    item->SetAttribute(kindAttribute, e->kind);
  });
  writeGroup(doc, "Babies", "Baby", babies, [](TiXmlElement* item, star* s) {
    setPosition(item, s);
    item->SetAttribute(colourAttribute, s->babyColour);
    // A constant, not the baby's present fullness; readBabies turns it into 0.5.
    item->SetAttribute("startFullness", 50);
    // Hunger is a small fraction, so it is scaled by 100000 to survive as a whole number: 0.002
    // becomes 200, and readBabies divides it back.
    item->SetAttribute("depleteSpeed", truncatedToInt(static_cast<double>(s->hunger) * 100000));
  });
  writeGroup(doc, "SpawnPoints", "SpawnPoint", spawns, [](TiXmlElement* item, spawn* s) {
    setPosition(item, s);
    item->SetAttribute(kindAttribute, s->kind);
    item->SetAttribute("radius", truncatedToInt(s->range));
  });

  // readLevelFile refuses a document without this element.
  TiXmlElement* wide = doc.FirstChildElement("Skorvin");
  wide->SetAttribute("positionX", truncatedToInt(playerX));
  wide->SetAttribute("positionY", truncatedToInt(playerY));
  wide->SetAttribute("sangPositionX", truncatedToInt(sangX));
  wide->SetAttribute("sangPositionY", truncatedToInt(sangY));
  wide->SetAttribute("levelWidth", truncatedToInt(width));
  wide->SetAttribute("levelHeight", truncatedToInt(height));
  // There may be no current level, and then background and music are written as 0.
  wide->SetAttribute("background", level ? level->background : 0);
  wide->SetAttribute("music", level ? level->music : 0);

  std::string why;
  // The one failure this method reports; `why` is filled by the save and goes into the message.
  if (!xmlfile::save(doc, fileName, why)) {
    GameX.Report("the level was not exported: \"%s\" cannot be written (%s)",
                 GameX.UserPath(fileName).c_str(), why.c_str());
    return false;
  }
  return true;
}
