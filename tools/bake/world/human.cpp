// human.cpp -- drawing the jointed figure.
#include "world/human.h"

#include <cmath>

#include "world/shading.h"

namespace {

// Works in the boot's own frame: the origin is the ankle, so toe pitches the boot about it. Drawn
// after the limb by drawLeg, it covers the end of the shin.
void drawBoot(Canvas& c, const HumanLook& look, Point ankle, double toe, const Color& color) {
  c.save();
  c.translate(ankle.x, ankle.y);
  c.rotate(toe);
  double L = look.bootLength, H = look.bootHeight;
  // The ankle sits about a third of the way along: a length of 13 runs from -4.16 at the heel to
  // 8.84 at the tip.
  double heel = -L * 0.32, tip = L * 0.68;
  c.newPath();
  c.moveTo(heel, -H * 0.55);
  c.lineTo(tip - H * 0.5, -H * 0.45);
  c.curveTo(tip + 1, -H * 0.4, tip + 1, H * 0.45, tip - 1, H * 0.45);
  c.lineTo(heel, H * 0.45);
  c.closePath();
  c.fillAndOutline(shade::lit(color, heel, -H * 0.55, L, H), look.ink, shade::kInk);
  c.line(Point{heel + 1, H * 0.2}, Point{tip - 1.5, H * 0.2}, color.darker(0.45), 1.2);
  c.restore();
}

// Upper and lower limb as one piece: the joint's inner outline covered.
void drawLimb(Canvas& c, const HumanLook& look, Point root, Point joint, Point end, double width, const Color& cloth) {
  c.limb(root, joint, width, cloth, look.ink, shade::kInk * 0.75);
  c.limb(joint, end, width * 0.9, cloth, look.ink, shade::kInk * 0.75);
  // Both ends are the joint, so this only leaves a dot of cloth there. It has to follow both
  // limbs, whose outlines cross at that point.
  c.line(joint, joint, cloth, width * 0.9);
}

void drawLeg(Canvas& c, const HumanLook& look, Point hip, Point ankle, double toe, double dark) {
  double thigh = look.legLength * 0.5, shin = look.legLength * 0.5;
  // The last point lies 12 ahead of the middle of the leg, so the knee bends forward; drawArm puts
  // its point behind and a little below, for an elbow that bends back.
  Point knee = limbJoint(hip, ankle, thigh, shin, lerp(hip, ankle, 0.5) + Point{12, 0});
  drawLimb(c, look, hip, knee, ankle, look.legWidth, look.pants.darker(dark));
  drawBoot(c, look, ankle, toe, look.boot.darker(dark));
}

void drawArm(Canvas& c, const HumanLook& look, Point shoulder, Point hand, double dark) {
  Point elbow = limbJoint(shoulder, hand, look.upperArm, look.foreArm,
                          lerp(shoulder, hand, 0.5) + Point{-10, 6});
  drawLimb(c, look, shoulder, elbow, hand, look.armWidth, look.sleeve.darker(dark));
  c.newPath();
  c.circle(hand.x, hand.y, look.handRadius);
  c.fillAndOutline(look.hand.darker(dark), look.ink, shade::kInk * 0.75);
}

// Only builds the path, in the torso frame with up as negative y, so the caller sets the transform
// and paints. Belly moves just two front points: with hipWidth 17 and belly 4, the one at half
// height goes from x 7.65 to 11.65.
void torsoPath(Canvas& c, const HumanLook& look) {
  double L = look.torsoLength, hw = look.hipWidth / 2, sw = look.shoulderWidth / 2;
  c.newPath();
  c.smoothPath({{-hw, 3},
                {hw * 0.6, 3.5},
                {hw + look.belly * 0.6, -L * 0.2},
                {hw * 0.9 + look.belly, -L * 0.5},
                {sw, -L * 0.88},
                {sw * 0.4, -L - 1},
                {-sw * 0.6, -L - 1},
                {-sw, -L * 0.85},
                {-hw - 1, -L * 0.4}},
               true);
}

}  // namespace

double ankleHeight(const HumanLook& look) { return look.bootHeight * 0.55; }

Point shoulderOf(const HumanLook& look, const HumanPose& pose) {
  // The offset is turned about the hip just as drawHuman turns the torso, so the arms stay
  // attached at any lean. pose.hip and pose.lean must be final before this is called.
  return pose.hip + rotated(Point{0, -look.torsoLength + 3.5}, pose.lean);
}

Point headCentreOf(const HumanLook& look, const HumanPose& pose) {
  // Using 0.85 of the radius sinks the head into the collar: with the default sizes its centre is
  // 32.5 above the hip and its lower edge 22.5, while the torso's top points are at 23.
  return pose.hip +
         rotated(Point{1.5, -(look.torsoLength + look.neck + look.headRadius * 0.85)}, pose.lean);
}

void drawFace(Canvas& c, double r, Face face, const Color& skin, const Color& ink) {
  // Ear, behind the eye line.
  c.newPath();
  c.ellipse(-r * 0.12, r * 0.08, r * 0.16, r * 0.22);
  c.fillAndOutline(skin.darker(0.1), ink, shade::kFineInk);
  // Nose.
  c.newPath();
  c.circle(r * 0.93, r * 0.1, r * 0.24);
  c.fillAndOutline(shade::lit(skin, r * 0.7, -r * 0.14, r * 0.48, r * 0.48), ink, shade::kFineInk);

  Point eye{r * 0.45, -r * 0.15};
  double ew = r * 0.17, eh = r * 0.22;
  switch (face) {
    case Face::Dazed: {
      // The two passes flip the sign of the slope, which crosses the strokes into an X.
      for (int k = 0; k < 2; ++k) {
        double s = k ? 1 : -1;
        c.line(Point{eye.x - ew, eye.y - eh * s}, Point{eye.x + ew, eye.y + eh * s}, ink, 1.6);
      }
      break;
    }
    case Face::Strain:
      c.line(Point{eye.x - ew, eye.y}, Point{eye.x + ew, eye.y - 1}, ink, 1.8);
      break;
    default: {
      // Fright widens the eye while the pupil below shrinks: at r = 10 the half-width goes from
      // 1.7 to about 2.3 and the pupil radius from 1 to 0.7.
      double grow = face == Face::Scared ? 1.35 : 1.0;
      c.newPath();
      c.ellipse(eye.x, eye.y, ew * grow, eh * grow);
      c.fillAndOutline(Color(1, 1, 1), ink, 1.1);
      c.newPath();
      double pr = face == Face::Scared ? r * 0.07 : r * 0.1;
      c.circle(eye.x + ew * 0.35, eye.y + eh * 0.1, pr);
      c.fill(ink);
    }
  }
  // Brows say the mood.
  switch (face) {
    case Face::Angry:
    case Face::Shout:
    case Face::Strain:
      // y grows downward, so this brow drops toward the nose; the scared one rises toward it.
      c.line(Point{eye.x - ew * 1.3, eye.y - eh * 1.7}, Point{eye.x + ew * 1.4, eye.y - eh * 0.9}, ink, 2.0);
      break;
    case Face::Scared:
      c.line(Point{eye.x - ew * 1.2, eye.y - eh * 1.6}, Point{eye.x + ew * 1.3, eye.y - eh * 2.2}, ink, 1.6);
      break;
    default:
      c.line(Point{eye.x - ew * 1.1, eye.y - eh * 1.6}, Point{eye.x + ew * 1.2, eye.y - eh * 1.6}, ink, 1.5);
  }
  // Mouth.
  Point m{r * 0.62, r * 0.52};
  // Unlike the two switches above, this one has no default: a new Face value would get an eye and
  // a brow but no mouth.
  switch (face) {
    case Face::Calm:
      c.curvePath({m.x - r * 0.2, m.y}, {m.x - r * 0.05, m.y + r * 0.08},
                  {m.x + r * 0.1, m.y + r * 0.05}, {m.x + r * 0.16, m.y - r * 0.04}, false);
      c.stroke(ink, 1.3);
      break;
    case Face::Angry:
    case Face::Strain:
      c.newPath();
      c.rect(m.x - r * 0.22, m.y - r * 0.07, r * 0.4, r * 0.16);
      c.fillAndOutline(Color(1, 1, 1), ink, 1.1);
      break;
    case Face::Scared:
    case Face::Shout:
      c.newPath();
      c.ellipse(m.x, m.y + r * 0.02, r * 0.15, r * 0.2);
      c.fillAndOutline(Color::rgb8(0x7a, 0x1f, 0x33), ink, 1.1);
      break;
    case Face::Dazed:
      c.curvePath({m.x - r * 0.2, m.y + r * 0.04}, {m.x - r * 0.1, m.y - r * 0.08},
                  {m.x, m.y + r * 0.12}, {m.x + r * 0.16, m.y}, false);
      c.stroke(ink, 1.3);
      break;
  }
}

// Later paint covers earlier, so the order of calls is the depth order, from the far arm and leg
// to the near arm. The far limbs are also darkened to set them back.
void drawHuman(Canvas& c, const HumanLook& look, const HumanPose& pose) {
  // An unset layer is an empty std::function, and calling one throws, hence the test before each
  // layer.
  if (look.behind) look.behind(c, look, pose);
  Point shoulder = shoulderOf(look, pose);
  Point hipBack = pose.hip + rotated(Point{-2, 0}, pose.lean);
  Point hipFront = pose.hip + rotated(Point{2, 0}, pose.lean);

  drawArm(c, look, shoulder + Point{-2, 0}, pose.handBack, 0.28);
  drawLeg(c, look, hipBack, pose.footBack, pose.toeBack, 0.25);
  if (look.backpack) look.backpack(c, look, pose);
  drawLeg(c, look, hipFront, pose.footFront, pose.toeFront, 0.0);

  c.save();
  c.translate(pose.hip.x, pose.hip.y);
  c.rotate(pose.lean);
  torsoPath(c, look);
  // The path is kept after filling because clipPath below takes it as the clip for torsoDetail.
  c.fillPreserve(shade::lit(look.shirt, -look.shoulderWidth / 2, -look.torsoLength, look.shoulderWidth,
                            look.torsoLength));
  c.save();
  c.clipPath();
  if (look.torsoDetail) look.torsoDetail(c, look, pose);
  c.restore();
  // The detail layer may have replaced the current path, so it is built again. Stroking after the
  // clip is lifted keeps the outline's full width and lays it over the detail.
  torsoPath(c, look);
  c.stroke(look.ink, shade::kInk);
  c.restore();

  Point head = headCentreOf(look, pose);
  c.save();
  c.translate(head.x, head.y);
  // The head's centre follows the whole lean but its angle only half: lean 20 with headTilt 5
  // turns it by 15 degrees.
  c.rotate(pose.lean * 0.5 + pose.headTilt);
  if (look.headBack) look.headBack(c, look, pose);
  double r = look.headRadius;
  c.newPath();
  c.circle(0, 0, r);
  c.fillAndOutline(shade::lit(look.skin, -r, -r, 2 * r, 2 * r), look.ink, shade::kInk);
  drawFace(c, r, pose.face, look.skin, look.ink);
  if (look.headFront) look.headFront(c, look, pose);
  c.restore();

  if (look.tool) look.tool(c, look, pose);
  drawArm(c, look, shoulder + Point{1, 0}, pose.handFront, 0.0);
  if (look.front) look.front(c, look, pose);
}

HumanPose gaitPose(const HumanLook& look, double phase, double stride, double lift, double stance,
                   double bob) {
  HumanPose p;
  double ah = ankleHeight(look);
  auto foot = [&](double q, double& toe) {
    // Wraps any phase into one cycle, so the back foot's 0.75 + 0.5 becomes 0.25 and negative
    // phases work too.
    q -= std::floor(q);
    if (q < stance) {
      double t = q / stance;
      toe = 0;
      // On the ground the foot moves back at a constant rate, as it must to stay put on ground
      // passing at a steady speed.
      return Point{stride / 2 - stride * t, -ah};
    }
    double t = (q - stance) / (1 - stance);
    // Smoothstep: the swing starts and ends with no forward speed, and runs from -stride / 2 to
    // stride / 2, the points where the ground part ends and begins.
    double s = t * t * (3 - 2 * t);
    // Halfway through the swing this gives 20 degrees, toe down; at landing it is 0, matching the
    // flat boot on the ground.
    toe = 25 * std::sin(kPi * t) - 10 * (1 - t);
    return Point{-stride / 2 + stride * s, -ah - lift * std::sin(kPi * t)};
  };
  p.footFront = foot(phase, p.toeFront);
  p.footBack = foot(phase + 0.5, p.toeBack);
  double c2 = std::cos(2 * kPi * phase);
  // The squared cosine peaks twice a cycle, once for each foot's landing. A positive bob therefore
  // lowers the hip most at phases 0 and 0.5, when a foot is furthest forward, and not at all at
  // 0.25 and 0.75.
  p.hip = Point{0, -(ah + look.legLength * 0.97) + bob * c2 * c2};
  return p;
}

HumanPose standPose(const HumanLook& look, double phase, double spread) {
  HumanPose p;
  double ah = ankleHeight(look);
  // Goes from 0 up to 1 at half phase and back to 0, so the loop closes without a jump.
  double breath = 0.5 - 0.5 * std::cos(2 * kPi * phase);
  p.footBack = Point{-spread, -ah};
  p.footFront = Point{spread, -ah};
  // The feet stay fixed while the hip rises by up to 0.8, so the knees straighten slightly. With
  // the default sizes and spread the ankle is at most about 29.8 from its hip joint, within the
  // leg's reach of 30.
  p.hip = Point{0, -(ah + look.legLength * 0.96) - breath * 0.8};
  // Needs p.hip from the line above. The lean is still 0 here, so a caller that leans the figure
  // afterwards must place the hands again.
  Point sh = shoulderOf(look, p);
  p.handBack = sh + Point{-3, look.upperArm + look.foreArm - 2 - breath};
  p.handFront = sh + Point{3, look.upperArm + look.foreArm - 2 - breath};
  return p;
}
