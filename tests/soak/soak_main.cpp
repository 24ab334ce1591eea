// soak_main.cpp -- frostmaw_soak: a long seeded run of random play over the real game, headless.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/gamexhost.h"
#include "soak_driver.h"

namespace {

// Turns the command line into soak options, plays one driver run over the headless game and
// reports the outcome as a summary line on stdout and an exit code. The code is 0 for a passed
// run, 1 for a failed one and 2 for arguments it cannot use. Numbers are range-checked as they are
// read, before the driver is built. The driver outlives the stop of the host, because its tally is
// read afterwards for the summary.
const char* const usage =
    "usage: frostmaw_soak [--steps N] [--seed S] [--steps-per-pass K] [--verbose]\n"
    "  N steps of random play (default 20000) from seed S (default 1), drawn once every K\n"
    "  steps (1 to 12, default 2); --verbose prints a line per episode\n";

bool readNumber(const char* text, unsigned long long lo, unsigned long long hi,
                unsigned long long& out) {
  // The null test covers an option given last with no value after it. A leading minus is refused
  // because strtoull would accept it and wrap, turning -1 into 18446744073709551615.
  if (!text || !*text || *text == '-') return false;
  char* end = nullptr;
  out = std::strtoull(text, &end, 10);
  // For 12x, end stops at the x and the text is refused. By now out has been overwritten, so a
  // caller may use it only when the result is true.
  return *end == '\0' && out >= lo && out <= hi;
}

}  // namespace

int main(int argc, char** argv) {
  soak::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
    unsigned long long n = 0;
    if (arg == "--steps" && readNumber(value, 1, 1ull << 40, n)) {
      options.steps = n;
    } else if (arg == "--seed" && readNumber(value, 0, ~0ull, n)) {
      options.seed = n;
    } else if (arg == "--steps-per-pass" && readNumber(value, 1, 12, n)) {
      options.stepsPerPass = static_cast<int>(n);
    } else if (arg == "--verbose") {
      options.verbose = true;
      // This option has no value, so it must not reach the extra step at the foot of the loop,
      // which would swallow the next argument.
      continue;
    } else {
      std::fputs(usage, stderr);
      return 2;
    }
    // Skips the value just used; the loop's own increment then moves to the next option.
    ++i;
  }

  const auto start = std::chrono::steady_clock::now();
  soak::Driver driver(options);
  const bool ok = driver.run();
  // Taken before the host stops, so shutdown time is not counted.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  gamex::HostStop();

  const soak::Tally& t = driver.tally();
  std::printf(
      "soak: %s seed %llu: %llu steps (%d a pass) in %llu episodes; entered tutorial %llu, one "
      "%llu, two %llu, three %llu, four %llu, five %llu, six %llu; deaths %llu, starved %llu, "
      "gave up %llu, restarts %llu, completed %llu, pauses %llu, editor toggles %llu (%llu "
      "clicks, %llu exports), saves %llu, leak scans %llu, most objects %zu, heap on the title "
      "%.1f MB then at most %.1f MB; %.1f s\n",
      ok ? "passed" : "FAILED", static_cast<unsigned long long>(options.seed),
      static_cast<unsigned long long>(t.steps), options.stepsPerPass,
      static_cast<unsigned long long>(t.episodes), static_cast<unsigned long long>(t.entered[0]),
      static_cast<unsigned long long>(t.entered[1]), static_cast<unsigned long long>(t.entered[2]),
      static_cast<unsigned long long>(t.entered[3]), static_cast<unsigned long long>(t.entered[4]),
      static_cast<unsigned long long>(t.entered[5]), static_cast<unsigned long long>(t.entered[6]),
      static_cast<unsigned long long>(t.deaths), static_cast<unsigned long long>(t.starvations),
      static_cast<unsigned long long>(t.giveUps), static_cast<unsigned long long>(t.restarts),
      static_cast<unsigned long long>(t.completions), static_cast<unsigned long long>(t.pauses),
      static_cast<unsigned long long>(t.editorToggles),
      static_cast<unsigned long long>(t.editorPlacements),
      static_cast<unsigned long long>(t.exports), static_cast<unsigned long long>(t.saves),
      static_cast<unsigned long long>(t.leakChecks), t.mostObjects, t.titleHeapFirst / 1048576.0,
      t.titleHeapMost / 1048576.0, seconds);
  // Before the exit's leak check, which ends the program at once if it finds one.
  std::fflush(stdout);
  return ok ? 0 : 1;
}
