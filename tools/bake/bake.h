// bake.h -- the baker's job model: every output file is one job, run on a pool of threads.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "draw/baby_names.h"

struct BakeContext {
  std::string assetsDir;  // what the baker reads: palettes, texts, scores
  std::string outDir;     // the data directory it writes
};

// One output file. `path` is relative to the data directory, with forward slashes.
struct BakeJob {
  std::string path;
  std::function<void(const BakeContext&)> run;
};

// Each family of assets adds its jobs; the order of jobs never changes their bytes. Portraits and
// name labels take their file names from the babies' names, read from the assets folder beforehand.
void addWorldImageJobs(std::vector<BakeJob>& jobs, const BabyNames& names);   // world/: objects, blocks, level, HUD
void addScreenImageJobs(std::vector<BakeJob>& jobs, const BabyNames& names);  // screens/: menus, tally, cut-scenes
void addAudioJobs(std::vector<BakeJob>& jobs);        // audio/: sounds and music
