// block.cpp -- a block's set-up, its tile type, and its step: steam cycle, wall break, platform travel.
#include "objects/block.h"

#include "engine/gamex.h"
#include "objects/sprite.h"

namespace {

// Where a type finds its picture in the load order: one picture, or a family chosen by piece.
enum pictureKind { single, family, cloud };
struct typePicture {
  pictureKind kind;
  int index;  // the picture, or the family's left end (then middle, then right end)
};

constexpr typePicture typePictures[tileTypeCount] = {
    {single, 0},  {single, 27}, {family, 3},  {family, 6},  {family, 9},  {family, 12},
    {family, 15}, {family, 18}, {family, 21}, {family, 24}, {single, 1},  {single, 2},
    {single, 28}, {single, 28}, {single, 31}, {single, 30}, {family, 32}, {family, 35},
    {family, 38}, {single, 42}, {single, 41}, {family, 43}, {family, 46}, {family, 49},
    {family, 52}, {family, 55}, {family, 58}, {family, 61}, {family, 64}, {family, 67},
    {single, 70}, {family, 71}, {family, 74}, {family, 77}, {single, 89}, {cloud, 90},
    {family, 80}, {family, 83}, {family, 86}, {single, 94}, {single, 95},
};

constexpr int32_t counterAtRest = 25;

// A moving platform heads back at 3 pixels per update once past either bound of an axis.
void turnAtBounds(float position, float low, float high, float& velocity) {
  if (position < low) {
    velocity = 3;
  } else if (position > high) {
    velocity = -3;
  }
}

int pictureIndex(int32_t type, int32_t piece) {
  const typePicture& p = typePictures[type];
  if (p.kind == single) return p.index;
  if (piece == block::leftEnd) return p.index;
  if (p.kind == cloud) {
    if (piece == block::rightEnd) return p.index + 2;
    return piece == block::middlePiece ? p.index + 1 : p.index + 3;  // a lone cloud is a bird
  }
  return piece == block::rightEnd ? p.index + 2 : p.index + 1;
}

}  // namespace

void block::init(gameclass* owner) {
  classObject::init(owner);
  fitBoxToPicture();
  // Unlike the other classes, init also puts back a used block's starting values.
  type = tileTinyBricks;
  piece = freeStanding;
  moving = hurts = destructible = false;
  minX = minY = -200;
  maxX = maxY = 30000;
  counter = counterAtRest;
  frame = angle = 0;
}

void block::fitBoxToPicture() {
  const int h = imageHeight(image);
  radius = h * 0.5;
  height = h;
  width = imageWidth(image);
}

void block::setType(int32_t newType) {
  type = newType;
  // A type outside the table keeps the picture it has.
  if (type >= 0 && type < tileTypeCount) image = images[pictureIndex(type, piece)];
  if (type == tileVerticalWall || type == tileHorizontalWall) destructible = true;
  hurts = type == tileSpikes;

  fitBoxToPicture();
  const int w = imageWidth(image);
  const int h = imageHeight(image);
  switch (type) {
    case tileVerticalWall:  // the two halves stand one above the other
      radius = w;
      height = 2 * w;
      width = h;
      break;
    case tileHorizontalWall: width = 2 * w; break;
    case tileSteam:
      height = w / 14;
      width = w / 14;
      break;
    case tilePropeller: width = w / 3; break;
    default: break;
  }
}

void block::update() {
  if (type == tileSteam) updateSteam();
  if (type == tileVerticalWall || type == tileHorizontalWall) updateBreak();
  motionStep();
  if (moving) travel();
}

void block::updateSteam() {
  // In frame 0 the vent pauses: each 0.2 step of the frame waits while the counter runs down to 18.
  if (static_cast<int>(frame) == 0 && counter > 18) {
    counter -= 1;
  } else {
    counter = counterAtRest;
    frame = frame + 0.2;
  }
  if (frame > 14) frame = frame - 14;

  const int f = static_cast<int>(frame);
  const int h = imageHeight(image);
  float jet = 40;
  if (f >= 9 && f <= 11) {
    jet = h + 40;
  } else if (f == 8 || f == 12) {
    jet = (2 * h) / 3;
  }
  if (angle == 0.0f || angle == 0.5f) {
    height = jet;
  } else {
    width = jet;
  }
  hurts = f >= 8 && f <= 12;
}

void block::updateBreak() {
  const int32_t c = counter;
  if (c == 15 || c == -15) vx = c / 10.0f;
  if (c > 0) counter = c - 1;
  if (c < 0) counter = c + 1;
  if (counter == 0) kill();
  // At rest the counter only dips to 24 and comes back: a wall never breaks by itself.
  if (counter < -15 || counter > 15) counter = counterAtRest;
}

void block::travel() {
  turnAtBounds(y, minY, maxY, vy);
  turnAtBounds(x, minX, maxX, vx);
}

void block::hit(float speed) {
  if (type == tileVerticalWall || type == tileHorizontalWall) playSound(shatterSound, 1.0f);
  // A blow of no speed (or none at all) has no direction: a wall at rest must not start to break.
  if (!(speed > 0 || speed < 0)) return;
  counter = speed > 0 ? 15 : -15;
}
