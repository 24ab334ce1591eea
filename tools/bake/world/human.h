// human.h -- the enemies' body: a jointed figure drawn from a look (sizes, colours, clothes,
// tool) and a pose (hip, lean, where feet and hands go). Feet stand on y = 0, facing right.
#pragma once
#include <functional>

#include "draw/canvas.h"
#include "world/geometry.h"

enum class Face { Calm, Angry, Scared, Dazed, Strain, Shout };

struct HumanPose {
  Point hip{0, -30};
  double lean = 0;      // degrees, positive leans forward
  double headTilt = 0;  // degrees, positive nods forward
  Point footBack{-4, -3}, footFront{4, -3};  // ankles
  double toeBack = 0, toeFront = 0;          // boot pitch, degrees, positive toe down
  Point handBack{-6, -20}, handFront{8, -20};
  Face face = Face::Calm;
};

struct HumanLook;
using HumanLayer = std::function<void(Canvas&, const HumanLook&, const HumanPose&)>;

struct HumanLook {
  double legLength = 30, legWidth = 8;
  double bootLength = 13, bootHeight = 7;
  double torsoLength = 22, hipWidth = 17, shoulderWidth = 19, belly = 0;
  double headRadius = 10, neck = 2;
  double upperArm = 12, foreArm = 12, armWidth = 6.5, handRadius = 3.6;
  Color ink, skin, shirt, sleeve, pants, boot, hand;
  // Extra layers, each in the figure's own coordinates except where noted.
  HumanLayer behind;      // before everything (a tool held behind the back)
  HumanLayer backpack;    // between the back leg and the front leg
  HumanLayer torsoDetail; // torso frame: hip at (0, 0), shoulders at (0, -torsoLength); clipped
  HumanLayer headBack;    // head frame: centre (0, 0), before the head is drawn
  HumanLayer headFront;   // head frame, after the face
  HumanLayer tool;        // after the head, under the front arm
  HumanLayer front;       // after everything
};

// Where the joints of a pose fall, for tools that must meet the hands.
Point shoulderOf(const HumanLook& look, const HumanPose& pose);
Point headCentreOf(const HumanLook& look, const HumanPose& pose);
double ankleHeight(const HumanLook& look);

void drawHuman(Canvas& c, const HumanLook& look, const HumanPose& pose);

// Feet and hip for a point of a walk or run cycle (phase 0..1); hands are the caller's.
// `stance` is the share of the cycle a foot spends on the ground.
HumanPose gaitPose(const HumanLook& look, double phase, double stride, double lift, double stance,
                   double bob);
// Standing with a little breath: phase 0..1 lifts the chest and the hands.
HumanPose standPose(const HumanLook& look, double phase, double spread = 5);

// The face, in the head frame (radius r, facing right).
void drawFace(Canvas& c, double r, Face face, const Color& skin, const Color& ink);
