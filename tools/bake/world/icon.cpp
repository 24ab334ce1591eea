// icon.cpp -- the desktop icon: the standing frost creature before a snowy peak, with the glowing
// crystal, on a rounded tile. Built from the game's own sprites so the icon looks like the game.
#include <stdexcept>

#include "draw/image_files.h"
#include "world/world_pictures.h"

namespace {

constexpr int kIconSize = 256;

const Picture& pictureAt(const std::vector<Picture>& pictures, const std::string& path) {
  for (const Picture& p : pictures) {
    if (p.path == path) return p;
  }
  throw std::logic_error("the icon needs " + path);
}

void tile(Canvas& c, const Palette& pal) {
  c.newPath();
  c.roundedRect(4, 4, kIconSize - 8, kIconSize - 8, 40);
  c.fillAndOutline(Paint::linear(0, 0, 0, kIconSize, {{0, pal["sky-dusk-top"]}, {0.55, pal["sky-dusk-mid"]},
                                                       {1, pal["sky-dusk-low"]}}),
                   pal["ink"], 4);
  c.save();
  c.newPath();
  c.roundedRect(6, 6, kIconSize - 12, kIconSize - 12, 38);
  c.clipPath();
  c.newPath();
  c.polygon({{-10, 200}, {70, 96}, {104, 130}, {150, 58}, {266, 196}, {266, 266}, {-10, 266}});
  c.fillAndOutline(Paint::linear(0, 58, 0, 220, {{0, pal["snow"]}, {1, pal["snow-deep"]}}), pal["ink"], 3);
  c.newPath();
  c.rect(0, 214, kIconSize, 60);
  c.fillAndOutline(Paint::linear(0, 214, 0, 256, {{0, pal["snow"]}, {1, pal["snow-shade"]}}), pal["ink"], 3);
  c.restore();
}

void drawIcon(Canvas& icon, const Palette& pal) {
  std::vector<Picture> player, objects;
  addPlayerPictures(player);
  addObjectPictures(objects);
  Canvas creature = renderPicture(pictureAt(player, "images/standingsmall.tif"), pal);
  Canvas crystal = renderPicture(pictureAt(objects, "images/sanguinitestrip.tif"), pal);
  tile(icon, pal);
  // The crystal strip's second frame is the glinting one; only its left cell is drawn.
  icon.save();
  icon.clipRect(150, 118, 100, 110);
  icon.drawCanvas(crystal, 150, 118, 0.9);
  icon.restore();
  icon.drawCanvas(creature, 8, 24, 2.0);
}

}  // namespace

void addIconJob(std::vector<BakeJob>& jobs) {
  jobs.push_back(BakeJob{"icons/frostmaw.png", [](const BakeContext& ctx) {
                           Canvas icon(kIconSize, kIconSize);
                           drawIcon(icon, Palette::load(ctx.assetsDir));
                           imagefile::writePng(icon, ctx.outDir + "/icons/frostmaw.png");
                         }});
}
