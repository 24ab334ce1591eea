// gameclass_tally.cpp -- the babies-saved tally between levels: marquee, slots, phrases, the walk.
#include "engine/gamex.h"
#include "level/level.h"
#include "objects/skorvin.h"
#include "objects/star.h"
#include "shell/gameclass.h"

namespace {

// Marquee drawing order by colour, with each colour's picture in tallyRects.
struct marqueeRect {
  marqueeColours position;  // index into tallyRectPos
  rectangleColours picture;  // index into tallyRects
};
constexpr marqueeRect marqueeOrder[colourCount] = {
    {marqueeRed, rectangleRed},     {marqueeOrange, rectangleOrange}, {marqueeYellow, rectangleYellow},
    {marqueeGreen, rectangleGreen}, {marqueeBlue, rectangleBlue},     {marqueePink, rectanglePink}};

constexpr int noLabel = -1;
constexpr int nameLabel[7][colourCount] = {
    {1, 12, 11, noLabel, noLabel, noLabel},    {1, 12, 11, noLabel, noLabel, noLabel},
    {16, 4, 5, 3, noLabel, noLabel},           {13, 10, 6, 2, noLabel, noLabel},
    {8, 18, 9, 14, noLabel, noLabel},          {25, 28, 26, 27, 29, noLabel},
    {22, 20, 21, 19, 24, 23},
};

constexpr int thanksMom = 5;
constexpr int phraseA[7] = {16, 9, 7, 10, 10, 12, 7};
constexpr int phraseB[7] = {8, 14, 4, 13, 10, 6, 4};
constexpr int phraseC = 10;  // level 3 only

// Babies saved by the end of each level: the screen shows these totals, not a count.
constexpr int savedSoFar[7] = {3, 6, 10, 14, 17, 22, 28};

// The tables cover the levels that reach the tally; any other index shows nothing from them.
bool inTables(int32_t levelIndex) { return levelIndex >= 0 && levelIndex <= 6; }

void drawCentred(ImageX* image, float x, float y, float scale = 1.0f) {
  if (scale != 1.0f) GameX.SetDrawScale(scale);
  GameX.SetDrawFlags(DrawCentered);
  GameX.DrawImage(image, x, y);
}

}  // namespace

void gameclass::runTally() {
  if (!GameX.IsMusicPlaying(levelCompleteMusic)) {
    GameX.PlayMusic(levelCompleteMusic, 1.0f, 1.0f, 1.0f, 1.0f);
  }
  if (tallyRectPos[marqueeRed] == 5) tallyIntro = false;
  if (GameX.runCounter % 10 == 0) moveMarquee();
  if (tallyDone) {
    tallyPlayer->walkOffscreen();
    tallyBaby->walkOffscreen();
  }
}

// While the rectangles enter they trail red; once in, each moves on by itself and wraps.
void gameclass::moveMarquee() {
  tallyRectPos[marqueeRed] = (tallyRectPos[marqueeRed] + 1) % colourCount;
  if (tallyIntro) {
    tallyRectPos[marqueeOrange] = tallyRectPos[marqueeRed] - 1;
    tallyRectPos[marqueeYellow] = tallyRectPos[marqueeRed] - 2;
    tallyRectPos[marqueeGreen] = tallyRectPos[marqueeRed] - 3;
    tallyRectPos[marqueeBlue] = tallyRectPos[marqueeRed] - 4;
    tallyRectPos[marqueePink] = tallyRectPos[marqueeRed] - 5;
  } else {
    for (marqueeColours colour : {marqueeOrange, marqueeYellow, marqueeGreen, marqueeBlue, marqueePink}) {
      tallyRectPos[colour] = (tallyRectPos[colour] + 1) % colourCount;
    }
  }
}

// The timed decisions are made here, once per frame, against the step counter.
void gameclass::drawTally() {
  drawMarquee();
  if (tallyIntro) return;
  if (!tallyDone) drawRescue();
  if (tallyDone) drawNowEntering();
}

void gameclass::drawMarquee() {
  for (const marqueeRect& rect : marqueeOrder) {
    GameX.DrawImage(tallyRects[rect.picture],
                    static_cast<float>(133 * tallyRectPos[rect.position] + 2), 0);
  }
  // From position 0 the rectangles start at x 2: once none enters from the left any more, the two
  // columns before it would keep whatever the entry left there.
  if (!tallyIntro && tallyRects[rectangleOrange]) {
    GameX.SetDrawColor(ColorX{0, 0, 0, 255});
    GameX.FillRect(0, 0, 2, tallyRects[rectangleOrange]->GetHeight());
  }
}

void gameclass::drawRescue() {
  const int32_t now = GameX.runCounter;
  const int32_t babies = level->babyCount;
  const int32_t levelNo = levelIndex;
  drawCentred(youRescuedImage, 400, 75);
  if (tallyStartTick == 0) tallyStartTick = now;
  const int32_t start = tallyStartTick;
  // Without babies there is no slot to space out.
  const int32_t spacing = babies > 0 ? 800 / (2 * babies) : 0;

  for (int32_t k = 1; k <= 6; ++k) {
    if (babies < k || now <= start + 50 * k) continue;
    SoundX* bell = dongSounds[k - 1];
    // The bell rings again each time it ends, as long as its slot is shown.
    if (!GameX.IsSoundPlaying(bell)) GameX.PlaySound(bell, 1.0f, 0.0f, 1.0f);
    const float x = static_cast<float>((2 * k - 1) * spacing);
    drawCentred(tallyCircles[k - 1], x, 190, 0.8f);
    drawCentred(happyFaces[babyColourOrder[k - 1]], x, 192, 0.8f);
    drawCentred(babyDialImage, x, 187, 0.8f);
    const int label = inTables(levelNo) ? nameLabel[levelNo][k - 1] : noLabel;
    if (label != noLabel) drawCentred(babyNameImages[label], x, 260, 0.8f);
  }

  if (now > start + 325) {
    if (!GameX.IsSoundPlaying(cheerSound)) GameX.PlaySound(cheerSound, 0.3f, 0.0f, 1.0f);
    drawCentred(babies == 6 ? speechBubble6 : speechBubble, 400, 473);
    for (int32_t i = 0; i < babies; ++i) {
      drawCentred(speechTail, static_cast<float>((2 * i + 1) * spacing), 346, 0.7f);
    }
  }

  // Each phrase window is open at both ends.
  if (now > start + 340 && now < start + 380) drawCentred(phraseImages[thanksMom], 400, 473);
  if (inTables(levelNo)) {
    if (now > start + 380 && now < start + 480) drawCentred(phraseImages[phraseA[levelNo]], 400, 473);
    if (now > start + 480 && now < start + 580) drawCentred(phraseImages[phraseB[levelNo]], 400, 473);
  }

  if (levelNo != 3) {
    if (now > start + 580) tallyDone = true;
    return;
  }
  if (now > start + 580 && now < start + 680) drawCentred(phraseImages[phraseC], 400, 473);
  if (now > start + 680) {
    // Level 3's extra phrase pushes the rest of its timeline 100 steps later.
    tallyStartTick = start + 100;
    tallyDone = true;
  }
}

void gameclass::drawNowEntering() {
  const int32_t now = GameX.runCounter;
  const int32_t start = tallyStartTick;
  const int32_t levelNo = levelIndex;
  const bool known = inTables(levelNo);
  if (levelNo == 6) {
    drawCentred(congratulationsImage, 400, 100);
  } else {
    drawCentred(nowEnteringImage, 400, 75);
    if (levelNo >= 0 && levelNo <= 5) drawCentred(levelTitles[levelNo], 400, 135);
  }
  drawCentred(babiesSavedImage, 350, 400);
  tallyPlayer->draw(0.0f, 0.0f);
  const int saved = known ? savedSoFar[levelNo] : 0;
  if (known) drawCentred(babyNumbers[levelNo], 700, 410);
  // The row follows the walking player: the first baby 100 pixels behind tallyBaby.
  for (int i = 0; i < saved; ++i) tallyBaby->draw(-100.0f * static_cast<float>(i + 1), 0.0f);

  const bool timeUp = now > start + 777 + 27 * saved;
  const bool skipped = now > start + 650 && keyIsDown(DIK_RETURN);
  if (timeUp || skipped) endTally();
}

void gameclass::endTally() {
  GameX.StopMusic(levelCompleteMusic, 2.0f);
  tallyDone = false;
  tallyIntro = true;
  for (int32_t& position : tallyRectPos) position = 0;
  tallyPlayer->x = 50;
  tallyPlayer->y = 300;
  tallyBaby->x = 50;
  tallyBaby->y = 270;
  if (levelIndex != 6) {
    loadLevel(1);
    return;
  }
  leaveLevel();
  enterOutro();
}
