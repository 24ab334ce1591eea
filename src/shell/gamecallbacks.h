// gamecallbacks.h -- the game's entry points, the table main hands to the engine.
#pragma once

#include "engine/gamex.h"

extern const gamex::GameEntryPoints frostmawGame;
