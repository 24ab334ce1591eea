// objectresources.h -- each world-object class's pictures and sounds as its table, in load order.
#pragma once

#include "objects/resourcetable.h"

ResourceTable skorvinResources();
ResourceTable starResources();
ResourceTable bulletResources();
ResourceTable blockResources();
ResourceTable enemyResources();
ResourceTable spawnResources();
