// levelhud.cpp -- the heads-up display: baby dials, portraits, starving marks, hearts, radar arrow.
#include <cmath>
#include <cstdint>

#include "engine/gamex.h"
#include "level/geometry.h"
#include "level/level.h"
#include "objects/skorvin.h"
#include "objects/star.h"

namespace {

const ColorX faint = {255, 255, 255, 90};
constexpr float dialScale = 0.8f;

// Colours come from the level, but a table is never read outside its six entries.
int32_t colourOf(const star* baby) {
  return baby->babyColour >= 0 && baby->babyColour < colourCount ? baby->babyColour : colourRed;
}

// Integer division drops any remainder: a screen 800 wide gives 100 pixels per slot, one 1023 wide
// gives 127.
int slotWidth() { return GameX.screenWidth / 8; }

void drawSection(ImageX* section, int slot, float degrees, bool isFaint) {
  if (isFaint) GameX.SetDrawColor(faint);
  GameX.DrawImageRotated(section, static_cast<float>(slot * slotWidth() + 20), 9.0f, degrees,
                         dialScale);
}

void drawScaled(ImageX* image, float x, float y, float scale) {
  GameX.SetDrawScale(scale, scale);
  GameX.DrawImage(image, x, y);
}

}  // namespace

// The arrow stays null when radarTarget is out of range, as with no babies, and this is the check
// that lets drawRadarArrow index babies directly. All dials are drawn before the first portrait,
// so portraits and frames lie on top.
void level::drawHud() {
  ImageX* arrow = nullptr;
  if (radarTarget >= 0 && radarTarget < static_cast<int32_t>(babies.size())) {
    arrow = radarArrows[colourOf(babies[radarTarget])];
  }
  for (size_t i = 0; i < babies.size(); ++i) drawDial(static_cast<int>(i));
  for (size_t j = 0; j < babies.size(); ++j) drawPortrait(static_cast<int>(j));
  drawHearts();
  if (arrow) drawRadarArrow(arrow);
}

// Besides drawing, this advances dialShown, so the dial's speed follows how often the HUD is
// drawn.
void level::drawDial(int slot) {
  star* baby = babies[slot];
  ImageX* section = dialSections[colourOf(baby)];
  const float target = baby->fullness * 323.0f;
  const int32_t whole = truncatedToInt(target);
  // Lines the faint sections up with the faint leading one at 363 - limit, in steps of 34. At
  // fullness 0.5 whole is 161, the offset is 38 - 165 % 34 = 9, and the faint sections sit at 342,
  // 308, 274 and 240, with the leading one at 205.5. The sum is 64-bit so that adding 4 cannot
  // overflow.
  const float faintOffset = static_cast<float>(38 - (static_cast<int64_t>(whole) + 4) % 34);
  if (baby->dialShown < target) {
    // A step may overshoot by less than 3; the next call then snaps back to target. A drop in
    // fullness shows at once.
    baby->dialShown = baby->dialShown + 3.0f;
  } else {
    baby->dialShown = target;
  }
  // A full baby gets 360, past the last threshold of 336, so the tenth section appears too, though
  // faint because dialShown settles at 323.
  const float limit = baby->fullness >= 1.0f ? 360.0f : target - 4.0f;
  for (int k = 0; k < 10; ++k) {
    const float threshold = static_cast<float>(30 + 34 * k);
    const float angle = static_cast<float>(333 - 34 * k);
    if (baby->dialShown > threshold) {
      drawSection(section, slot, angle, false);
    } else if (limit >= threshold) {
      drawSection(section, slot, faintOffset + angle, true);
    }
  }
  if (baby->dialShown < limit) drawSection(section, slot, 363.0f - limit, true);
  drawSection(section, slot, 363.0f - baby->dialShown, false);
}

void level::drawPortrait(int slot) {
  const star* baby = babies[slot];
  const int s = slotWidth();
  // The number is an offset into babyPortraits and must follow the order of moods: crying, normal,
  // happy. Happy needs a fullness of exactly 1.
  const int mood = baby->fullness == 1.0f ? 2 : (baby->fullness >= 0.2f ? 1 : 0);
  drawScaled(babyPortraits[3 * colourOf(baby) + mood], static_cast<float>(slot * s + 36), 30.0f,
             dialScale);
  // Every slot's mark is drawn again for each portrait, so a mark also covers the frames
  // of the slots before its own.
  if ((GameX.runCounter / 5) % 8 == 0) {
    for (size_t m = 0; m < babies.size(); ++m) {
      if (babies[m]->fullness < 0.1f) {
        drawScaled(starvingImage, static_cast<float>(static_cast<int>(m) * s + 38), 30.0f, 0.47f);
      }
    }
  }
  drawScaled(dialFrameImage, static_cast<float>(slot * s + 20), 6.0f, dialScale);
}

void level::drawHearts() {
  const skorvin* p = players.front();
  for (int k = 0; k < p->health; ++k) {
    drawScaled(heartImage, static_cast<float>(600 + 38 * k), 10.0f, 0.2f);
  }
  const int stripWidth = heartGoneStrip->GetWidth();
  const int frameWidth = stripWidth / 8;
  const int h = heartGoneStrip->GetHeight();
  // Lost hearts fill from the right end, 752 being the fifth place (600 + 4 * 38). With health 3
  // and two lost, hearts stand at 600, 638 and 676, lost ones at 752 and 714.
  for (int k = 0; k < p->heartsLost; ++k) {
    GameX.SetSourcePart(7 * frameWidth, 0, stripWidth, h);
    drawScaled(heartGoneStrip, static_cast<float>(752 - 38 * k), 7.0f, 0.45f);
  }
  if (p->heartAnim >= 0 && p->heartAnim <= 8) {
    GameX.SetSourcePart(frameWidth * p->heartAnim, 0, frameWidth * (p->heartAnim + 1), h);
    drawScaled(heartGoneStrip, static_cast<float>(600 + 38 * p->health), 7.0f, 0.45f);
  }
}

void level::drawRadarArrow(ImageX* arrow) {
  const skorvin* p = players.front();
  const star* b = babies[radarTarget];
  const float dx = p->x - b->x;
  const float dy = (p->y - 65.0f) - b->y;
  float degrees = 0.0f;  // a baby right at the reference point: point up
  if (dx != 0.0f || dy != 0.0f) {
    // Straight above or below: the ratio is infinite with the sign of dy, whatever the sign
    // of the zero dx happens to carry.
    const float ratio = dx == 0.0f ? std::copysign(INFINITY, dy) : dy / dx;
    const double a = std::atan(static_cast<double>(ratio)) * 57.29746936176985;
    // Zero points up and positive angles turn left: a baby level with the reference point gives 90
    // on the left and -90 on the right; one straight below gives about 180.
    degrees = static_cast<float>(dx >= 0.0f ? 90.0 - a : -a - 90.0);
  }
  GameX.SetDrawFlags(DrawCentered);
  GameX.SetDrawScale(0.5f, 0.5f);
  GameX.SetDrawAngle(degrees);
  // Adding the camera offset turns world coordinates into view coordinates.
  GameX.DrawImage(arrow, p->x + cameraX, p->y + cameraY - 100.0f);
}
