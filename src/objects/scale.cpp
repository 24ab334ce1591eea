// scale.cpp -- the balance scale: three class-wide pictures that nothing loads, drawn when present.
#include "objects/scale.h"

#include <cmath>

#include "engine/gamex.h"
#include "objects/sprite.h"

namespace {

// Nothing ever loads the scale's pictures: an empty handle draws nothing.
void drawPart(ImageX* picture, float screenX, float screenY) {
  if (!picture) return;
  GameX.SetDrawAngle(0.0f);
  drawUpright(picture, screenX, screenY, DrawCentered);
}

}  // namespace

void scale::draw(float cameraX, float cameraY) {
  drawPart(scaleLeftPanImage, x + cameraX - 40, y + cameraY - 45 * tilt);
  drawPart(scaleRightPanImage, x + cameraX + 40, y + cameraY + 45 * tilt);
  drawPart(scaleBodyImage, x + cameraX, y + cameraY);
}
