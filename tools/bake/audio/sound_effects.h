// sound_effects.h -- the recipes of the game's sounds, one function each, every one mono or stereo.
#pragma once
#include "audio_buffer.h"

// The player creature.
AudioBuffer makeJumpBoing();   // a carried jump: a spring's boing, short enough to repeat per jump
AudioBuffer makeRoar();        // a big furry creature's roar, about the half second it freezes
AudioBuffer makeThrow();       // a whoosh
AudioBuffer makeLandOnEnemy(); // a squashing thump and the enemy's squeak
AudioBuffer makeHurt();        // a thud and an "ow"
AudioBuffer makeHeal();        // a rising sparkle of bells
AudioBuffer makeDying();       // a sad falling "wah wah wah waah"

// The babies.
AudioBuffer makeEat();   // three chomps
AudioBuffer makeBurp();  // a small, satisfied burp

// The enemies.
AudioBuffer makeStun();         // a bonk and circling tweets
AudioBuffer makeShot();         // a pop-gun shot
AudioBuffer makeSwing();        // the lumberjack's axe sweeping through the air
AudioBuffer makeMinerStrike();  // a pick striking stone
AudioBuffer makeFlamer();       // a roaring burst of flame that loops seamlessly

// The world.
AudioBuffer makeShatter();     // an ice wall breaking
AudioBuffer makePortaPotty();  // the latch and the creak of the door, one opening long

// The screens.
AudioBuffer makeAllFed();  // a cheerful jingle when every baby is full
AudioBuffer makePause();   // two soft falling chimes
AudioBuffer makeCheer();   // a crowd of babies cheering and clapping, a few seconds long
AudioBuffer makeDong(int slot);  // the tally's bells, rising with the slot (0 to 5), one second each
