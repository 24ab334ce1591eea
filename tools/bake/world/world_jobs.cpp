// world_jobs.cpp -- every picture of the world: objects, blocks, level backgrounds and the HUD.
#include "bake.h"
#include "world/baby_names.h"
#include "world/world_pictures.h"

void addWorldImageJobs(std::vector<BakeJob>& jobs, const BakeContext& ctx) {
  std::vector<Picture> pictures;
  addPlayerPictures(pictures);
  addBabyPictures(pictures);
  addEnemyPictures(pictures);
  addBlockPictures(pictures);
  addObjectPictures(pictures);
  addBackgroundPictures(pictures);
  addHudPictures(pictures, readPersonalNames(ctx.assetsDir));
  addPictureJobs(jobs, pictures);
}
