// startup_bench.cpp -- start-up to the first title frame, every picture read (those let go at once
// only read through, the rest decoded), against decoding the same files whole with SDL_image alone;
// the goal is within 1.2 x. Each start runs in a child process of its own, so that every one of
// them begins from nothing, as a real start does.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL_image.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "engine/enginecore.h"
#include "shell/gamecallbacks.h"
#include "shell/gameclass.h"
#include "shell/gameresources.h"

namespace {

using Clock = std::chrono::steady_clock;

// The files a start reads: every picture its resource tables name, as the engine finds them.
std::vector<std::string> picturesOfAStart() {
  std::vector<std::string> files;
  for (const OwnedTable& owned : everyResourceTable(theGame)) {
    for (const Resource& r : owned.table.entries()) {
      if (r.picture && !r.file.empty()) files.push_back(GameX.Core().files.Resolve(r.file));
    }
  }
  return files;
}

// Runs `work` in a child process and returns what it wrote; empty when the child failed.
template <class Work>
std::string inChild(Work work) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return "";
  const pid_t child = fork();
  if (child < 0) return "";
  if (child == 0) {
    close(pipeEnds[0]);
    const std::string out = work();
    for (size_t sent = 0; sent < out.size();) {
      const ssize_t n = write(pipeEnds[1], out.data() + sent, out.size() - sent);
      if (n <= 0) _exit(1);
      sent += static_cast<size_t>(n);
    }
    _exit(0);
  }
  close(pipeEnds[1]);
  std::string in;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) in.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? in : "";
}

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Start {
  double seconds = -1;
  std::vector<std::string> files;  // the pictures it read
};

// The real start: engine and game up, the queue decoded, the first pass drawn on the title.
Start startGame() {
  std::istringstream in(inChild([] {
    const auto start = Clock::now();
    gamex::HostOptions options;
    options.game = &frostmawGame;
    options.dataDir = FROSTMAW_TEST_DATA_DIR;
    const bool started = gamex::HostStart(options);
    gamex::HostPass(1);
    const double seconds = secondsSince(start);
    if (!started || theGame.state != stateTitle) return std::string();
    std::string out = std::to_string(seconds) + "\n";
    for (const std::string& file : picturesOfAStart()) out += file + "\n";
    gamex::HostStop();
    return out;
  }));
  Start result;
  if (!(in >> result.seconds)) return {};
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) result.files.push_back(line);
  }
  return result;
}

// SDL_image alone, one file after another, each picture freed once decoded.
double decodeAlone(const std::vector<std::string>& files) {
  const std::string out = inChild([&files] {
    const auto start = Clock::now();
    IMG_Init(IMG_INIT_JPG | IMG_INIT_TIF | IMG_INIT_PNG);
    for (const std::string& file : files) {
      SDL_Surface* picture = IMG_Load(file.c_str());
      if (!picture) return std::string();
      SDL_FreeSurface(picture);
    }
    return std::to_string(secondsSince(start));
  });
  return out.empty() ? -1 : std::stod(out);
}

// Both in turn within each iteration, so a busy machine slows both alike. The time is the
// start's; `ratio` is the start's time over SDL_image's.
void StartupOverSdlImage(benchmark::State& state) {
  if (GameX.Core().CurrentMode() != EngineCore::Mode::None) {
    state.SkipWithError("the engine already runs here: measure start-up alone (--benchmark_filter=Startup)");
    return;
  }
  double startSeconds = 0, decodeSeconds = 0;
  size_t files = 0;
  for (auto _ : state) {
    const Start start = startGame();
    const double decode = start.files.empty() ? -1 : decodeAlone(start.files);
    if (start.seconds < 0 || decode < 0) {
      state.SkipWithError("a start or a decode failed");
      return;
    }
    state.SetIterationTime(start.seconds);
    startSeconds += start.seconds;
    decodeSeconds += decode;
    files = start.files.size();
  }
  state.counters["files"] = static_cast<double>(files);
  state.counters["decode_ms"] = benchmark::Counter(decodeSeconds * 1000, benchmark::Counter::kAvgIterations);
  state.counters["ratio"] = decodeSeconds > 0 ? startSeconds / decodeSeconds : 0;
}
BENCHMARK(StartupOverSdlImage)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
