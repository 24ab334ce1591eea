// gameresources.h -- the game object's own pictures, music and sounds as one table, in load order,
// and every owner's table together for what must see them all.
#pragma once

#include <vector>

#include "objects/resourcetable.h"

class gameclass;

// Built on `game`'s fields; the same table loads them at start-up and frees them at exit.
ResourceTable gameResources(gameclass& game);

struct OwnedTable {
  const char* owner;
  ResourceTable table;
};

// Every table whose files a start loads, in the order the game object's start-up loads them.
std::vector<OwnedTable> everyResourceTable(gameclass& game);
