// vocabulary.h -- the world's numbers by name: tile types, enemy kinds and states, the colour orders
// and the player's movement. Level files and "save.xml" store these values: never renumber them.
#pragma once

#include <cstddef>
#include <cstdint>

// ---- tile types (block::type). Three-piece families pick their left end, middle or right end
// picture by the block's piece; the rest have one picture.
enum tileType : int32_t {
  tileTinyBricks = 0,
  tileSpikes = 1,
  tileLog = 2,
  tileMountainTop = 3,
  tileMountainMid = 4,
  tileMountainBottom = 5,
  tileDirtTop = 6,
  tileDirtMid = 7,
  tileDirtBottom = 8,
  tileDirtSingle = 9,
  tileBigBox = 10,
  tileSmallBox = 11,
  tileVerticalWall = 12,    // destructible, the halves one above the other
  tileHorizontalWall = 13,  // destructible, the halves side by side
  tileShard = 14,           // restores the player's health
  tileSteam = 15,
  tileMineTop = 16,
  tileMineMid = 17,
  tileMineBottom = 18,
  tileThrowBox = 19,
  tileMiningCart = 20,
  tileBrickTop = 21,
  tileBrickMid = 22,
  tileBrickBottom = 23,
  tileGreenTop = 24,
  tileGreenMid = 25,
  tileGreenBottom = 26,
  tileRedTop = 27,
  tileRedMid = 28,
  tileRedBottom = 29,
  tileRedCityDeco = 30,
  tileYellowTop = 31,
  tileYellowMid = 32,
  tileYellowBottom = 33,
  tilePropeller = 34,
  tileCloud = 35,  // a cloud family whose lone piece is a bird
  tileGreenSingle = 36,
  tileRedSingle = 37,
  tileYellowSingle = 38,
  tileVertTop = 39,
  tileVertMid = 40,
};
constexpr int32_t tileTypeCount = 41;

// The top, middle and bottom types of each terrain family.
constexpr tileType tileFamilies[][3] = {
    {tileMountainTop, tileMountainMid, tileMountainBottom}, {tileDirtTop, tileDirtMid, tileDirtBottom},
    {tileMineTop, tileMineMid, tileMineBottom},             {tileBrickTop, tileBrickMid, tileBrickBottom},
    {tileGreenTop, tileGreenMid, tileGreenBottom},          {tileRedTop, tileRedMid, tileRedBottom},
    {tileYellowTop, tileYellowMid, tileYellowBottom},
};

// ---- enemy kinds and states. enemy derives from this, so they read enemy::forker, enemy::held.
struct enemyVocabulary {
  enum kindCode : int32_t {
    forker = 0,
    flamer = 1,
    lumberjack = 2,
    miner = 3,
    plugger = 4,
    coolforker = 5,
  };
  static constexpr int32_t kindCount = 6;

  enum stateCode : int32_t {
    standing = 0,
    running = 1,
    held = 2,
    thrown = 3,
    chopWindUp = 4,  // lumberjack
    chopSwing = 5,
    axeStuck = 6,
    shooting = 7,  // plugger
    pluggerScared = 8,
    flamerScared = 9,  // flamer
    flaming = 10,
    dashing = 11,  // coolforker
    pickWindUp = 12,  // miner
    pickStrike = 13,
    pickStuck = 14,
  };
  // States 0 to 3 have a picture per kind in the enemy's image table; the rest draw from sheets.
  static constexpr int32_t basicStateCount = 4;
};

// ---- the six colours. Four tables order them differently, so each order is its own type and a
// value of one cannot be stored as another.
constexpr int32_t colourCount = 6;
// A baby's own colour (star::babyColour, as files store it), which indexes the tables kept per
// baby: portraits, faces, radar arrows, dial sections.
enum babyColours : int32_t { colourRed, colourYellow, colourGreen, colourBlue, colourOrange, colourPink };
// The tally marquee's positions (gameclass::tallyRectPos).
enum marqueeColours : int32_t { marqueeRed, marqueeYellow, marqueeOrange, marqueeGreen, marqueeBlue, marqueePink };
// The tally marquee's pictures (gameclass::tallyRects).
enum rectangleColours : int32_t {
  rectangleOrange, rectangleYellow, rectangleRed, rectangleBlue, rectangleGreen, rectanglePink
};

// The colour a level gives the baby at list place i: entry i mod 6. The places order the HUD's
// slots and the tally's slots, circles and bells.
constexpr babyColours babyColourOrder[colourCount] = {colourRed,   colourOrange, colourYellow,
                                                      colourGreen, colourBlue,   colourPink};
constexpr babyColours babyColourAt(size_t place) { return babyColourOrder[place % colourCount]; }

// ---- the player's movement, pixels and pixels per update
constexpr float walkStep = 4;         // the walk moves x by this much per update
constexpr float jumpSpeed = -8;       // vy at take-off
constexpr double gravity = 0.33;      // added to vy per airborne update
constexpr double jumpBoost = 0.22;    // taken from vy per update while the jump key is held...
constexpr int32_t jumpBoostSteps = 25;  // ...for at most this many updates
