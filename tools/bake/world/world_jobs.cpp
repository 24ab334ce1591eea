// world_jobs.cpp -- every picture of the world: objects, blocks, level backgrounds and the HUD.
#include "bake.h"
#include "world/world_pictures.h"

void addWorldImageJobs(std::vector<BakeJob>& jobs, const BabyNames& names) {
  std::vector<Picture> pictures;
  addPlayerPictures(pictures);
  addBabyPictures(pictures);
  addEnemyPictures(pictures);
  addBlockPictures(pictures);
  addObjectPictures(pictures);
  addBackgroundPictures(pictures);
  addHudPictures(pictures, names.personal);
  addPictureJobs(jobs, pictures);
  addIconJob(jobs);
}
