// world_jobs.cpp -- placeholder until this family of assets is baked.
#include "bake.h"

void addWorldImageJobs(std::vector<BakeJob>& jobs) { (void)jobs; }
