// props.h -- the tools the enemies carry, drawn between two points so hands can hold them.
#pragma once
#include "draw/canvas.h"
#include "draw/palette.h"

namespace props {

// Shaft from `butt` to `head`; the tines carry on past the head.
void pitchfork(Canvas& c, const Palette& pal, Point butt, Point head, const Color& shaft);
// Handle from `butt` to `head`; the blade sits at the head, its edge facing `edgeSide` (+1 or -1
// across the handle's direction).
void axe(Canvas& c, const Palette& pal, Point butt, Point head, double edgeSide, double size);
void pick(Canvas& c, const Palette& pal, Point butt, Point head, double size);
// The flame nozzle: a short gun from `grip` toward `muzzle`.
void nozzle(Canvas& c, const Palette& pal, Point grip, Point muzzle);
// The plunger gun: stock at `stock`, barrel toward `muzzle`, a plunger loaded in it.
void plungerGun(Canvas& c, const Palette& pal, Point stock, Point muzzle, bool loaded);
// Flames from `from` toward `to`, `spread` wide at the far end; `flicker` varies the licks.
void flames(Canvas& c, const Palette& pal, Point from, Point to, double spread, int flicker);
// Short strokes behind a moving thing.
void speedLines(Canvas& c, const Color& color, double x, double y, double length, int count, double gap);
// Drops of sweat or tears.
void drop(Canvas& c, const Palette& pal, Point at, double size, const Color& color);

}  // namespace props
