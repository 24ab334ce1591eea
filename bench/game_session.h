// game_session.h -- the running game for the game benchmarks: started once, a shipped level entered
// as the stage select enters it.
#pragma once

#include <cstdint>

namespace benchgame {

// The game started headless with every picture loaded, as a player finds it after the title.
bool startGame();
// Enters the level of this index (0 the tutorial) in play; false when it cannot be read.
bool enterLevel(int32_t levelIndex);
// Objects a level is built of, the measure of its size.
int objectCount(int32_t levelIndex);
// The index of the shipped level with the most objects.
int32_t largestLevel();

}  // namespace benchgame
