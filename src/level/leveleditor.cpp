// leveleditor.cpp -- the built-in level editor: its step, the brush and its label, the export.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/gamex.h"
#include "level/geometry.h"
#include "level/level.h"
#include "objects/block.h"
#include "objects/collisions.h"
#include "objects/enemy.h"
#include "objects/skorvin.h"
#include "objects/spawn.h"
#include "objects/star.h"
#include "shell/gameclass.h"

namespace {

bool held(int scanCode) { return GameX.KeyHeld(scanCode); }
bool pressed(int scanCode) { return GameX.KeyPressed(scanCode); }
bool clicked(int button) { return (GameX.mousePressed[button] & 0x80) != 0; }

// The minus and equals keys walk this order, and its two ends join.
const int32_t tileCycle[] = {tileTinyBricks, tileSpikes,     tileBigBox,      tileSmallBox,
                             tileThrowBox,   tileMiningCart, tileRedCityDeco, tilePropeller};

// The plain tile keys, in the order in which the first one held wins.
struct TileKey {
  int scanCode;
  int32_t tile;
};
const TileKey tileKeys[] = {
    {DIK_1, tileLog},      {DIK_2, tileMountainTop}, {DIK_3, tileDirtTop}, {DIK_4, tileDirtSingle},
    {DIK_5, tileMineTop},  {DIK_6, tileBrickTop},    {DIK_7, tileGreenTop}, {DIK_8, tileRedTop},
    {DIK_9, tileYellowTop}, {DIK_0, tileCloud},
};

// Adding n before the remainder keeps the index from going negative: from index 0 a step of -1
// gives (0 - 1 + 8) % 8 = 7, the propeller. A tile outside the cycle enters it at one of the first
// two entries, depending on the direction.
int32_t stepInCycle(int32_t tile, int step) {
  const int32_t* end = std::end(tileCycle);
  const int32_t* at = std::find(std::begin(tileCycle), end, tile);
  if (at == end) return step > 0 ? tileTinyBricks : tileSpikes;
  const int n = static_cast<int>(std::size(tileCycle));
  return tileCycle[(static_cast<int>(at - tileCycle) + step + n) % n];
}

// The next member of the tile's three-tile family, or the tile itself when it has none.
int32_t nextInFamily(int32_t tile) {
  for (const auto& family : tileFamilies) {
    for (int k = 0; k < 3; ++k) {
      // The remainder leads from the third member back to the first.
      if (family[k] == tile) return family[(k + 1) % 3];
    }
  }
  return tile;
}

// The tile of the first key of the table that is held, given to the brush block.
template <class Keys>
bool tookHeldTile(block* b, const Keys& keys) {
  for (const TileKey& key : keys) {
    if (held(key.scanCode)) {
      b->setType(key.tile);
      return true;
    }
  }
  return false;
}

// The caller owns the block and still has to place it; replaceBrush and placeBrush do so by
// setting x and y.
block* newBlock(gameclass* game, int32_t piece, int32_t tile) {
  block* b = newObject<block>(game);
  b->piece = piece;
  b->setType(tile);
  return b;
}

const char* pieceLabel(int32_t piece) {
  switch (piece) {
    case block::middlePiece: return "M";
    case block::leftEnd: return "L";
    case block::rightEnd: return "R";
    case block::freeStanding: return "I";
    default: return "O";
  }
}

}  // namespace

// The new brush takes the old one's place under the mouse at once, not only from the next step:
// a click in the same step then lands where the player points.
void level::replaceBrush(gameobject* replacement) {
  // The position is copied first because the old brush is deleted here. Pointers callers took to
  // it are dead afterwards, so they must read brush again.
  replacement->x = brush->x;
  replacement->y = brush->y;
  delete brush;
  brush = replacement;
}

// Multiplies before dividing, since the integer quotient mouse / client would be 0 across the
// whole window: mouse 300 in a client width of 1280 with a view of 640 gives 150.
int level::mouseView(int mouse, int view, int client) {
  return client > 0 ? (mouse * view) / client : 0;
}

// The brush is moved first, so that a replacement made later in the step inherits the current
// mouse position. Keys are handled before the left button, so a click places what was just chosen.
void level::editorStep() {
  const int mx = mouseView(GameX.mouseX, GameX.screenWidth, GameX.clientWidth),
            my = mouseView(GameX.mouseY, GameX.screenHeight, GameX.clientHeight);
  positionBrush(mx, my);
  if (pressed(DIK_X)) save();
  if (clickDelay > 0) clickDelay -= 1;
  // Counted down before the keys are read: a key that sets the delay to 10 can act again on the
  // tenth step after. All repeat-limited keys share this one counter, so using one holds back the
  // others.
  if (keyDelay > 0) keyDelay -= 1;
  chooseEnemyKind();
  chooseTile();
  if (brush->getType() == classBlock && held(DIK_DELETE) && keyDelay == 0) {
    decorationMode = !decorationMode;
    keyDelay = 10;
  }
  choosePiece();
  if (clicked(0) && clickDelay == 0) {
    if (eraseMode) {
      eraseAt(mx, my);
    } else {
      placeBrush(mx, my);
    }
    clickDelay = 20;
  }
  // Comes after the left button, so with both down the old brush is placed before the next kind is
  // taken.
  if (clicked(1)) cycleBrush();
}

void level::positionBrush(int mx, int my) {
  if (held(DIK_LSHIFT) || held(DIK_RSHIFT)) {
    // Integer division snaps negative world coordinates toward zero too.
    const int32_t wx = truncatedToInt(mx - cameraX), wy = truncatedToInt(my - cameraY);
    brush->x = (wx / 10) * 10 + cameraX;
    brush->y = (wy / 10) * 10 + cameraY;
  } else {
    brush->x = static_cast<float>(mx);
    brush->y = static_cast<float>(my);
  }
}

void level::chooseEnemyKind() {
  if (brush->getType() != classEnemy) return;
  for (int32_t kind = enemy::forker; kind < enemy::kindCount; ++kind) {
    // The scan codes of the digit row are consecutive, so adding the kind to DIK_1 gives that
    // kind's key.
    if (held(DIK_1 + kind)) {
      replaceBrush(newObject<enemy>(game, kind));
      return;
    }
  }
}

// Key groups are tried in turn and the first one held ends the choice: digits, then minus and
// equals, then the fixed keys, then Q.
void level::chooseTile() {
  if (brush->getType() != classBlock) return;
  block* b = static_cast<block*>(brush);
  if (tookHeldTile(b, tileKeys)) return;
  // Returns even while the delay runs, so a held minus or equals shuts out the keys below. With
  // both held, minus wins.
  if (held(DIK_MINUS) || held(DIK_EQUALS)) {
    int32_t tile = b->type;
    if (keyDelay == 0) {
      tile = stepInCycle(tile, held(DIK_MINUS) ? -1 : 1);
      keyDelay = 10;
    }
    b->setType(tile);
    return;
  }
  const TileKey fixed[] = {{DIK_LBRACKET, tileVerticalWall}, {DIK_RBRACKET, tileShard}, {DIK_BACKSLASH, tileSteam}};
  if (tookHeldTile(b, fixed)) return;
  if (held(DIK_Q)) {
    b->setType(tileSteam);
    // Q picks the steam tile at once, but turns it only when the delay has run out: 0, 0.25, 0.5,
    // 0.75, then back to 0.
    if (keyDelay == 0) {
      b->angle = b->angle + 0.25f;
      if (b->angle >= 1.0f) b->angle = 0.0f;
      keyDelay = 10;
    }
  }
}

// A key for another piece swaps the brush and keeps its tile; a key for the piece the brush
// already has asks for the next tile of the family instead.
void level::choosePiece() {
  if (brush->getType() != classBlock) return;
  if (!held(DIK_INSERT) && !held(DIK_HOME) && !held(DIK_PRIOR) && !held(DIK_END)) return;
  // Copied now, because replaceBrush deletes the block it is read from.
  const int32_t tile = static_cast<block*>(brush)->type;
  bool variant = false;
  const struct { int scanCode; int32_t piece; } pieceKeys[] = {
      {DIK_INSERT, block::leftEnd}, {DIK_HOME, block::middlePiece}, {DIK_PRIOR, block::rightEnd}};
  for (const auto& key : pieceKeys) {
    if (!held(key.scanCode)) continue;
    if (static_cast<block*>(brush)->piece == key.piece) {
      variant = true;
    } else {
      replaceBrush(newBlock(game, key.piece, tile));
    }
    // Only the first held key of the table counts.
    break;
  }
  if (held(DIK_END)) replaceBrush(newBlock(game, block::freeStanding, tile));
  if (variant && keyDelay == 0) {
    const int32_t next = nextInFamily(tile);
    // The brush is read afresh, since End may just have replaced it.
    if (next != tile) static_cast<block*>(brush)->setType(next);
    keyDelay = 10;
  }
}

// Blocks are only marked dead, leaving their removal to the list update, so the indices nearBlocks
// holds into the list do not shift here. Decorations are not filed there and are deleted at once.
void level::eraseAt(int mx, int my) {
  const auto underMouse = [&](const block* b) {
    // Strict on each side: a block 40 wide centred at screen x 100 is hit from 81 to 119, not at
    // 80.
    return std::fabs(b->x + cameraX - mx) < b->width / 2 &&
           std::fabs(b->y + cameraY - my) < b->height / 2;
  };
  for (block* b : blocks) {
    if (underMouse(b)) b->kill();
  }
  size_t i = 0;
  while (i < decorations.size()) {
    if (!underMouse(decorations[i])) {
      ++i;
      continue;
    }
    delete decorations[i];
    // The last decoration fills the gap and i stays put, so that the moved one is tested too. This
    // changes the list's order, which is also the drawing order.
    decorations[i] = decorations.back();
    decorations.pop_back();
  }
}

// The brush object itself becomes part of the level. Every case must therefore set a new brush, or
// clear would delete the placed object twice.
void level::placeBrush(int mx, int my) {
  gameobject* placed = brush;
  const float screenX = placed->x, screenY = placed->y;
  // From screen to world coordinates, as screen position is world position plus camera.
  placed->x -= cameraX;
  placed->y -= cameraY;
  addObject(placed);
  switch (placed->getType()) {
    case classStar: {
      // addObject appends, so the new baby is the last.
      const size_t i = babies.size() - 1;
      babies[i]->babyColour = babyColourAt(i);
      brush = newObject<star>(game);
      break;
    }
    case classBlock: {
      const block* b = static_cast<block*>(placed);
      // After a left end or middle piece the mouse moves right by the block's width, ready for the
      // adjoining piece: from 200 to 240 for a block 40 wide.
      if (b->piece == block::middlePiece || b->piece == block::leftEnd) {
        GameX.SetMousePosition(truncatedToInt(mx + b->width), my);
      }
      brush = newBlock(game, b->piece, b->type);
      break;
    }
    case classEnemy: brush = newObject<enemy>(game, enemy::forker); break;
    case classSpawn: brush = newObject<spawn>(game, enemy::forker); break;
    default: brush = newBlock(game, block::freeStanding, tileTinyBricks); break;
  }
  brush->x = screenX;
  brush->y = screenY;
}

// The round is star, left end, middle, right end, free-standing block, eraser, enemy, spawn, then
// star again. The eraser is an enemy brush with eraseMode set, so leaving it only clears the flag.
// The tile is carried along through the block pieces.
void level::cycleBrush() {
  decorationMode = false;
  switch (brush->getType()) {
    case classStar: replaceBrush(newBlock(game, block::leftEnd, tileTinyBricks)); break;
    case classBlock: {
      const block* b = static_cast<block*>(brush);
      const int32_t tile = b->type;
      switch (b->piece) {
        case block::middlePiece: replaceBrush(newBlock(game, block::rightEnd, tile)); break;
        case block::leftEnd: replaceBrush(newBlock(game, block::middlePiece, tile)); break;
        case block::rightEnd: replaceBrush(newBlock(game, block::freeStanding, tile)); break;
        case block::freeStanding:
          replaceBrush(newObject<enemy>(game, enemy::forker));
          eraseMode = true;
          break;
        default: break;
      }
      break;
    }
    case classEnemy:
      if (eraseMode) {
        eraseMode = false;
      } else {
        replaceBrush(newObject<spawn>(game, enemy::forker));
      }
      break;
    case classSpawn: replaceBrush(newObject<star>(game)); break;
    default: break;
  }
}

// Writes the player's position at the moment of saving as the level's player position.
bool level::save() {
  const skorvin* p = players.front();
  return game->writeLevelFile(blocks, enemies, babies, spawns, decorations, levelWidth,
                              levelHeight, p->x, p->y, sangPositionX, sangPositionY);
}

void level::drawEditorBrush() {
  const float x = static_cast<float>(truncatedToInt(brush->x));
  const float y = static_cast<float>(truncatedToInt(brush->y));
  if (eraseMode) {
    GameX.SetDrawFlags(DrawCentered);
    GameX.DrawOutlinedText("X", x, y, 24.0f);
    return;
  }
  // The brush is already in screen coordinates, hence the zero camera.
  drawObject(brush, 0.0f, 0.0f);
  if (brush->getType() == classBlock) {
    const block* b = static_cast<block*>(brush);
    GameX.DrawOutlinedText(decorationMode ? "D" : pieceLabel(b->piece), x, y, 24.0f);
  }
}
