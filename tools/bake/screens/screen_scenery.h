// screen_scenery.h -- places and props of the cut-scenes' illustrations, all 800 x 600.
#pragma once
#include "screens/screen_figures.h"
#include "screens/screen_paint.h"

namespace screens {

// Shorthands for placing the cast.
TextStyle comic(const Draw& d, double size, Color fill);
Baby baby(double x, double y, double scale, int colour, Mood mood, int dir = 1);
Thief thief(Kind kind, double x, double y, double scale, int dir, Carry carry, Look look, bool striding);
Frostmaw mom(double x, double y, double scale, int dir, Arms arms, Face face);
// A grown-up asleep for the winter, snoring.
void sleeper(Draw& d, double x, double y, double scale);

enum class Sky { Day, Dusk, Night, Grey, Spring };

// Sky, far and near peaks, and snow from `groundY` down.
void peaks(Draw& d, Rng& rng, Sky sky, double groundY);
// A rock chamber seen from inside, lit by a light at (lightX, lightY).
void cave(Draw& d, Rng& rng, Color rock, double lightX, double lightY, Color light, double floorY);
// Houses and chimneys in the evening, lit windows, the street at `groundY`.
void city(Draw& d, Rng& rng, double groundY, bool night);
// A row of houses from x0 to x1 standing on groundY; `far` ones are paler and taller.
void skyline(Draw& d, Rng& rng, double x0, double x1, double groundY, double scale, bool night, bool far);
// Timbered tunnel with rails along `floorY`.
void mine(Draw& d, Rng& rng, double floorY);
// Shelves from (x, y), `w` x `h`, stocked to `stock` (0 empty, 1 full).
void larder(Draw& d, Rng& rng, double x, double y, double w, double h, double stock);
// One peak rising from the picture's bottom edge to (apexX, apexY), its right flank in shade and its
// top under ragged snow.
void lonePeak(Draw& d, double apexX, double apexY, double leftX, double rightX, double baseY, Color rock, Color snow);
// Clouds lying as a sea below the peaks.
void cloudBank(Draw& d, Rng& rng, double y, double height, Color colour);

void zzz(Draw& d, double x, double y, double size);
// A small speech bubble with its tail pointing at (tipX, tipY); `text` inside it.
void talk(Draw& d, double x, double y, double w, double h, double tipX, double tipY, const char* text, double size);
void stunStars(Draw& d, double x, double y, double r);
void motionLines(Draw& d, double x, double y, double length, double angle, int count);
void footprints(Draw& d, double x0, double y0, double x1, double y1, int count);
// A soft vignette that darkens the picture's edges.
void vignette(Draw& d, double strength);
// A drawn frame around an inset picture, with a number badge.
void panel(Draw& d, double x, double y, double w, double h, int badge);
void spikes(Draw& d, double x, double y, double w);
void steamVent(Draw& d, double x, double y, double height);

}  // namespace screens
