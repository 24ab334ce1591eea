// eye.h -- an open eye as the furry creatures have it: the white inked round, the pupil, its glint.
#pragma once
#include "draw/canvas.h"
#include "draw/palette.h"

inline void openEye(Canvas& c, const Palette& pal, Point at, double rx, double ry, double outline, Point pupil,
                    double pupilR, Point glint, double glintR) {
  c.newPath();
  c.ellipse(at.x, at.y, rx, ry);
  c.fillAndOutline(pal["eye"], pal["ink"], outline);
  c.newPath();
  c.circle(pupil.x, pupil.y, pupilR);
  c.fill(pal["pupil"]);
  c.newPath();
  c.circle(glint.x, glint.y, glintR);
  c.fill(pal["highlight"]);
}
