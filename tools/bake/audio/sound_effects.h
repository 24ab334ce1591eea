// sound_effects.h -- the recipes of the game's sounds, one function each, every one mono or stereo.
#pragma once
#include "audio_buffer.h"

// Writes the sound into `out`, a buffer `length` seconds long that the bake job then fades out.
using SoundRecipe = void(AudioBuffer& out, double length);

// The player creature.
SoundRecipe makeJumpBoing;     // a carried jump: a spring's boing, short enough to repeat per jump
SoundRecipe makeRoar;          // a big furry creature's roar, about the half second it freezes
SoundRecipe makeThrow;         // a whoosh
SoundRecipe makeLandOnEnemy;   // a squashing thump and the enemy's squeak
SoundRecipe makeHurt;          // a thud and an "ow"
SoundRecipe makeHeal;          // a rising sparkle of bells
SoundRecipe makeDying;         // a sad falling "wah wah wah waah"

// The babies.
SoundRecipe makeEat;     // three chomps
SoundRecipe makeBurp;    // a small, satisfied burp

// The enemies.
SoundRecipe makeStun;           // a bonk and circling tweets
SoundRecipe makeShot;           // a pop-gun shot
SoundRecipe makeSwing;          // the lumberjack's axe sweeping through the air
SoundRecipe makeMinerStrike;    // a pick striking stone
SoundRecipe makeFlamer;         // a roaring burst of flame that loops seamlessly

// The world.
SoundRecipe makeShatter;       // an ice wall breaking
SoundRecipe makePortaPotty;    // the latch and the creak of the door, one opening long

// The screens.
SoundRecipe makeAllFed;    // a cheerful jingle when every baby is full
SoundRecipe makePause;     // two soft falling chimes
SoundRecipe makeCheer;     // a crowd of babies cheering and clapping, a few seconds long
void makeDong(AudioBuffer& out, int slot);  // the tally's bells, rising with the slot (0 to 5), one second each
