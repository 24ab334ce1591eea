// main.cpp -- the baker's command line: collects every job and runs them in parallel.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <mutex>
#include <thread>

#include "bake.h"
#include "draw/contact_sheet.h"

namespace {

// Reads the arguments, collects the image and audio jobs, narrows them by prefix, then lists them,
// bakes them or lays them out on a contact sheet. Baking threads take jobs from one shared
// counter, and a sheet that follows a bake is made only when no job failed. The exit status is 2
// for a usage error, 1 when loading the names, baking or the sheet fails, and 0 on success.
void usage() {
  std::fprintf(stderr,
               "usage: bake [--assets DIR] --out DIR [--jobs N] [--only PREFIX]... [--list]\n"
               "       bake [--assets DIR] --out DIR --contact-sheet FILE.png [--match TEXT,...] [--zoom Z]\n"
               "  writes every picture, sound and music file of the game under --out, drawn from\n"
               "  --assets (the source tree's assets/ when not given);\n"
               "  --contact-sheet also lays every baked picture (or those whose path holds one of\n"
               "  the TEXTs) out on one labelled PNG; without --assets it only reads what --out holds;\n"
               "  --only keeps just the files whose path starts with a PREFIX\n");
}

// Returns the number of jobs that failed.
int runJobs(const std::vector<BakeJob>& jobs, const BakeContext& ctx, unsigned threads) {
  std::atomic<size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex errLock;
  auto worker = [&] {
    // The atomic counter gives each index to one thread, and a thread stops once its index is past
    // the end: 3 jobs on 2 threads leave the counter at 5.
    for (size_t i = next++; i < jobs.size(); i = next++) {
      try {
        jobs[i].run(ctx);
      } catch (const std::exception& e) {
        // A failed job is reported and counted, and the thread goes on to the next, so one run can
        // show several failures.
        std::lock_guard<std::mutex> lock(errLock);
        std::fprintf(stderr, "bake: %s: %s\n", jobs[i].path.c_str(), e.what());
        ++failures;
      }
    }
  };
  std::vector<std::thread> pool;
  // The count can be 0, from --jobs 0 or from hardware_concurrency() when it cannot tell; one
  // thread still runs then.
  for (unsigned t = 0; t < (threads ? threads : 1); ++t) pool.emplace_back(worker);
  for (std::thread& t : pool) t.join();
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  BakeContext ctx;
  unsigned threads = std::thread::hardware_concurrency();
  bool listOnly = false;
  std::vector<std::string> only;
  std::string sheetPath;
  ContactSheetOptions sheet;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--assets") && i + 1 < argc) {
      ctx.assetsDir = argv[++i];
    } else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) {
      ctx.outDir = argv[++i];
    } else if (!std::strcmp(argv[i], "--jobs") && i + 1 < argc) {
      threads = static_cast<unsigned>(std::atoi(argv[++i]));
    } else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) {
      only.push_back(argv[++i]);
    } else if (!std::strcmp(argv[i], "--list")) {
      listOnly = true;
    } else if (!std::strcmp(argv[i], "--contact-sheet") && i + 1 < argc) {
      sheetPath = argv[++i];
    } else if (!std::strcmp(argv[i], "--match") && i + 1 < argc) {
      sheet.match = argv[++i];
    } else if (!std::strcmp(argv[i], "--zoom") && i + 1 < argc) {
      sheet.zoom = std::atof(argv[++i]);
      // Written as a negation so that NaN, which fails both comparisons, is turned away too; text
      // that is not a number reads as 0 and also ends here.
      if (!(sheet.zoom > 0 && sheet.zoom <= 16)) {
        usage();
        return 2;
      }
    } else {
      usage();
      return 2;
    }
  }
  // Without --assets the names of the files still come from the source tree's assets.
  bool bakeNow = !ctx.assetsDir.empty() || sheetPath.empty();
  // Must stay below bakeNow, which depends on whether the folder was still empty.
  if (ctx.assetsDir.empty()) ctx.assetsDir = FROSTMAW_ASSETS_DIR;
  std::vector<BakeJob> jobs;
  try {
    BabyNames names = BabyNames::load(ctx.assetsDir);
    addWorldImageJobs(jobs, names);
    addScreenImageJobs(jobs, names);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bake: %s\n", e.what());
    return 1;
  }
  addAudioJobs(jobs);
  if (!only.empty()) {
    auto wanted = [&](const BakeJob& job) {
      for (const std::string& prefix : only)
        if (job.path.compare(0, prefix.size(), prefix) == 0) return true;
      return false;
    };
    std::vector<BakeJob> kept;
    for (BakeJob& job : jobs)
      if (wanted(job)) kept.push_back(std::move(job));
    jobs.swap(kept);
  }
  // Listing comes before the --out check, so it needs no output folder, and it shows what --only
  // has left.
  if (listOnly) {
    for (const BakeJob& job : jobs) std::printf("%s\n", job.path.c_str());
    return 0;
  }
  if (ctx.outDir.empty()) {
    usage();
    return 2;
  }

  if (bakeNow && runJobs(jobs, ctx, threads) != 0) return 1;
  if (!sheetPath.empty()) {
    std::vector<std::string> paths;
    // Taken from the narrowed job list, so --only limits the sheet as well.
    for (const BakeJob& job : jobs) paths.push_back(job.path);
    try {
      int placed = writeContactSheet(ctx.outDir, paths, sheetPath, sheet);
      std::printf("bake: %d pictures on %s\n", placed, sheetPath.c_str());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "bake: %s\n", e.what());
      return 1;
    }
  }
  return 0;
}
