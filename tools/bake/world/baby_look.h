// baby_look.h -- the one frostmaw baby: a round ball of fluff with two nubs of horn and a pale face,
// drawn the same in the world's sheet (pale, for every colour) and, in its colour, in the scenes.
#pragma once
#include "draw/canvas.h"
#include "draw/palette.h"

enum class BabyEyes { Open, Up, Shut, Squint };
enum class BabyMouth { Smile, Small, Open, Wide, Full, Chew, Grin };

struct BabyPose {
  double tilt = 0;                     // degrees, about the feet
  double bob = 0;                      // body raised
  double footBack = 0, footFront = 0;  // feet forward (+) or back, pixels
  double liftBack = 0, liftFront = 0;
  double armSwing = 0;                 // degrees; about -150 holds the arms up
  BabyEyes eyes = BabyEyes::Open;
  BabyMouth mouth = BabyMouth::Smile;
  bool tears = false;
};

struct BabyLook {
  Color fur, shade, deep, face;
};

// The world's baby: one pale sheet serves every colour.
BabyLook paleBaby(const Palette& pal);
// The baby of one colour, its face as pale as the world's baby.
BabyLook colouredBaby(const Palette& pal, const Color& colour);

// About 62 wide and 84 tall, its feet at the origin, facing right.
void drawFluffBaby(Canvas& c, const Palette& pal, const BabyPose& pose, const BabyLook& look, unsigned seed);
