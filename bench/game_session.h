// game_session.h -- the running game for the game benchmarks: started once, a shipped level entered
// as the stage select enters it.
#pragma once

#include <cstdint>

class level;

namespace benchgame {

// The game started headless with every picture loaded, as a player finds it after the title.
bool startGame();
// Enters the level of this index (0 the tutorial) in play; false when it cannot be read.
bool enterLevel(int32_t levelIndex);
// Objects a level is built of, the measure of its size.
int objectCount(int32_t levelIndex);
// The index of the shipped level with the most objects.
int32_t largestLevel();

// Levels built in code: floors of blocks 50 apart, one under the other 400 apart, enemies and
// babies spread along them; the player at the start of the top floor.
level* floorsLevel(int floors, int blocksPerFloor, int enemyCount, int babyCount);
// Four floors of 500 blocks each across a level 25,000 wide.
level* syntheticLevel();
// 32,000 blocks: four floors 400,000 wide, or 64 floors stacked downward 25,000 wide.
level* wideLevel();
level* tallLevel();
level* busiestShippedLevel();
// Makes the level the one in play, and ends it.
void makeCurrent(level* l);
void dropCurrent();

}  // namespace benchgame
