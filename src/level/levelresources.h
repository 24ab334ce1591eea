// levelresources.h -- the pictures, music and sound every level shares, as one table in load order.
#pragma once

#include "objects/resourcetable.h"

ResourceTable levelResources();
