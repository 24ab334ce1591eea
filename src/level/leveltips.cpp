// leveltips.cpp -- the tutorial's owls: each talks, with two lines of text, while the player is near.
#include <iterator>

#include "engine/gamex.h"
#include "level/level.h"
#include "objects/overlap.h"
#include "objects/skorvin.h"

namespace {

struct TextLine {
  float x;
  const char* text;
};

struct Tip {
  float x1, y1, x2, y2;  // trigger rectangle, world pixels
  float owlX, owlY;      // the owl's centre, world pixels
  bool mirrored;
  TextLine lines[2];
};

// clang-format off
// Where an owl stands, it keeps clear of the lines the other owls speak at the top of the view:
// the one by the babies' shelf stands on the box, the one over the forkers on the cloud above.
const Tip tutorialTips[11] = {
    {0, 1900, 300, 2300, 210, 2200, false,
     {{215, "Yo, this is a Sanguinite deposit. Come"}, {200, "back here once you've fed all your babies!"}}},
    {740, 1900, 980, 2400, 970, 2266, true,
     {{200, "Yo, to get over to me you will need to"}, {200, "jump. You do that by tapping on space!"}}},
    {1450, 2000, 1700, 2400, 1625, 2263, true,
     {{212, "Yo, this is a pretty tricky jump. The longer"}, {200, "you hold the space bar, the higher your jump!"}}},
    {1880, 1830, 2140, 2200, 2100, 1910, false,
     {{230, "Yo, these are spikes. Don't fall"}, {227, "on them or you could get hurt!"}}},
    {2200, 1900, 2600, 2200, 2376, 2017, true,
     {{120, "Yo, we almost forgot to tell you. Press TAB to switch"}, {120, "which baby you are pointing to with your baby radar!"}}},
    {1900, 2650, 2100, 2900, 2130, 2910, false,
     {{150, "Yo, here come some enemies. You can only jump"}, {150, "on these ones when they are charging you!"}}},
    {1300, 2650, 1750, 2900, 1400, 2910, true,
     {{210, "Yo, you can throw the enemies you are"}, {200, "holding by tapping space while in the air!"}}},
    {1120, 2000, 1370, 2200, 1040, 2186, true,
     {{215, "Yo, your babies are starving. You need to"}, {200, "throw enemies into their mouths to feed them!"}}},
    {3100, 1300, 3300, 1600, 3230, 1615, true,
     {{200, "Yo, you can roar by pressing ENTER to stun enemies."}, {215, "Try roaring at different types of enemies!"}}},
    {2300, 1550, 2470, 1700, 2230, 1540, false,
     {{215, "Yo, some enemies are coming up."}, {200, "Jump on them when they are vulnerable!"}}},
    {2250, 970, 2400, 1170, 2355, 1130, false,
     {{150, "Yo, you may need to jump a few times while holding"}, {180, "these enemies in order to throw to your baby!"}}},
};
// clang-format on

constexpr int idleFrame = 4;

bool isTalking(skorvin* p, const Tip& tip) {
  return objectOverlapsRect(p, tip.x1, tip.y1, tip.x2, tip.y2);
}

}  // namespace

std::vector<int32_t> level::talkingTips() {
  std::vector<int32_t> numbers;
  if (!tutorial || players.empty()) return numbers;
  for (size_t i = 0; i < std::size(tutorialTips); ++i) {
    if (isTalking(players.front(), tutorialTips[i])) numbers.push_back(static_cast<int32_t>(i + 1));
  }
  return numbers;
}

void level::drawTutorialTips() {
  skorvin* p = players.front();
  const float frameWidth = static_cast<float>(owlStrip->GetWidth()) / 5.0f;
  const int h = owlStrip->GetHeight();
  for (const Tip& tip : tutorialTips) {
    const bool talking = isTalking(p, tip);
    GameX.SetDrawFlags(DrawCentered | DrawAlphaBlend | (tip.mirrored ? DrawMirrored : 0));
    const int f = talking ? (GameX.runCounter / 6) % 4 : idleFrame;
    GameX.SetSourcePart(static_cast<int>(f * frameWidth), 0, static_cast<int>((f + 1) * frameWidth),
                        h);
    GameX.DrawImage(owlStrip, tip.owlX + cameraX, tip.owlY + cameraY);
    if (!talking) continue;
    GameX.SetDrawFlags(DrawCentered | DrawAlphaBlend);
    GameX.DrawOutlinedText(tip.lines[0].text, tip.lines[0].x, 110.0f, 24.0f);
    GameX.SetDrawFlags(DrawCentered | DrawAlphaBlend);
    GameX.DrawOutlinedText(tip.lines[1].text, tip.lines[1].x, 140.0f, 24.0f);
  }
}
