// screen_jobs.cpp -- placeholder until this family of assets is baked.
#include "bake.h"

void addScreenImageJobs(std::vector<BakeJob>& jobs) { (void)jobs; }
