// level.cpp -- construction, the object lists, and clearing.
#include "level/level.h"

#include "engine/gamex.h"
#include "objects/block.h"
#include "objects/bullet.h"
#include "objects/enemy.h"
#include "objects/scale.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"
#include "shell/gameclass.h"

level::level(std::vector<block*> blockList, std::vector<enemy*> enemyList,
             std::vector<star*> babyList, std::vector<spawn*> spawnList,
             std::vector<block*> decorationList, std::vector<scale*> scaleList, float width,
             float height, int32_t backgroundIndex, int32_t musicIndex, gameclass* owner,
             float playerX, float playerY, float sangX, float sangY)
    : levelWidth(width), levelHeight(height), sangPositionX(sangX), sangPositionY(sangY),
      game(owner), background(backgroundIndex), music(musicIndex), cameraX(-width), babies(std::move(babyList)), blocks(std::move(blockList)),
      decorations(std::move(decorationList)), enemies(std::move(enemyList)),
      spawns(std::move(spawnList)), scales(std::move(scaleList)) {
  // Counts only the babies the level was built with; one added later through addObject does not
  // raise it.
  babyCount = static_cast<int32_t>(babies.size());
  // The colour follows from the index alone, by the rule placeBrush also applies, so babies added
  // in the editor carry on the same sequence.
  for (size_t i = 0; i < babies.size(); ++i) babies[i]->babyColour = babyColourAt(i);

  // isComplete and save read players.front() without checking for an empty list, so the player has
  // to be in place from here on.
  addObject(placedObject<skorvin>(game, playerX, playerY));

  // Indices we have nothing for leave the pointers null: a plain background and no music.
  if (background >= 0 && background < 3) {
    backgroundImage = levelBackgrounds[background];
  } else {
    GameX.Report("level: background %d is not one of 0 to 2; showing a plain background",
                 background);
  }
  if (music >= 0 && music < 8) {
    musicTrack = levelMusicTracks[music];
  } else {
    GameX.Report("level: music %d is not one of 0 to 7; playing no music", music);
  }
  brush = newObject<block>(game);  // free-standing, as a new block is
  // Filed while the level loads, so that the first step only checks the filing.
  nearBlocks.refresh(blocks, tick);
}

level::~level() { clear(); }

namespace {

// Deletes each object and nulls its slot before going on to the next, then empties the list.
template <class T>
void deleteAll(std::vector<T*>& list) {
  for (T*& object : list) {
    delete object;
    object = nullptr;
  }
  list.clear();
}

}  // namespace

// Frees what the level owns: the objects of its eight lists and the brush, but not the borrowed
// images and music. The destructor may follow an earlier call: the lists are then empty, and
// deleting a null brush does nothing.
void level::clear() {
  deleteAll(bullets);
  deleteAll(babies);
  deleteAll(players);
  deleteAll(blocks);
  deleteAll(enemies);
  deleteAll(spawns);
  deleteAll(decorations);
  deleteAll(scales);
  delete brush;
  brush = nullptr;
}

// Files the object by its type code and takes ownership of it. The casts rely on getType matching
// the real class. In the default case nothing is stored and the object stays with the caller.
void level::addObject(gameobject* object) {
  switch (object->getType()) {
    case classSkorvin: players.push_back(static_cast<skorvin*>(object)); break;
    case classBullet: bullets.push_back(static_cast<bullet*>(object)); break;
    case classStar: babies.push_back(static_cast<star*>(object)); break;
    case classBlock:
      // Decorations are kept out of blocks, the list nearBlocks is filed from.
      if (decorationMode && game->editorOverlay) {
        decorations.push_back(static_cast<block*>(object));
      } else {
        blocks.push_back(static_cast<block*>(object));
      }
      break;
    case classEnemy: enemies.push_back(static_cast<enemy*>(object)); break;
    case classSpawn: spawns.push_back(static_cast<spawn*>(object)); break;
    default: break;  // scales and unknown codes go into no list
  }
}
