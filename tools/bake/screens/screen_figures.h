// screen_figures.h -- the cast at illustration size: the frostmaw, her babies, the thieves, the crystal.
#pragma once
#include "screens/screen_draw.h"

namespace screens {

enum class Arms { Down, Up, Hold, Wave, Hug };
enum class Face { Smile, Open, Roar, Worried, Sleep, Happy, Determined };

// The mother: about 200 units tall, standing on (x, y), units scaled by `scale`.
struct Frostmaw {
  double x = 0, y = 0, scale = 1;
  int dir = 1;  // 1 faces right
  Arms arms = Arms::Down;
  Face face = Face::Smile;
  bool pouchFull = false;  // babies peeking out of the pouch
};
void drawFrostmaw(Draw& d, const Frostmaw& f);

enum class Mood { Happy, Crying, Hungry, Sleeping, Full, Cheering, Surprised };

// A baby: about 70 units tall. `colour` indexes palette::babyColours.
struct Baby {
  double x = 0, y = 0, scale = 1;
  int colour = 0;
  int dir = 1;
  Mood mood = Mood::Happy;
};
void drawBaby(Draw& d, const Baby& b);

enum class Kind { Forker, Flamer, Lumberjack, Miner, Plugger, Coolforker };
enum class Carry { Tool, Sack, Crystal, Jar };
enum class Look { Grin, Scared, Sorry, Munching };

// A lowlander: about 170 units tall, each kind known by its tool and hat.
struct Thief {
  double x = 0, y = 0, scale = 1;
  Kind kind = Kind::Forker;
  int dir = 1;
  Carry carry = Carry::Tool;
  Look look = Look::Grin;
  bool striding = false;
};
void drawThief(Draw& d, const Thief& t);

// A cluster of Sanguinite `size` tall growing from (x, y), with its red light around it.
void drawCrystal(Draw& d, double x, double y, double size, double glowStrength);
// A burlap sack of food, `size` tall, sitting on (x, y).
void drawSack(Draw& d, double x, double y, double size, double tilt);
// A jar of frost-moss jam, `size` tall, on (x, y); `empty` shows it licked clean.
void drawJar(Draw& d, double x, double y, double size, bool empty);
// A tuft of glowing frost-moss on (x, y).
void drawMoss(Draw& d, double x, double y, double size, bool withered);

}  // namespace screens
