// enginecore.cpp -- the engine's run: start and stop, directories, images and their queue, handles.
#include "engine/enginecore.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <malloc.h>
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <thread>

#include <pwd.h>
#include <unistd.h>

#include "engine/gamewindow.h"
#include "engine/imagedecode.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* fontFile = "fonts/DejaVuSans-Bold.ttf";
constexpr int maxImageSide = 16384;
// The heap's own defaults: pictures above this size get pages of their own, handed back when freed.
constexpr int pictureMmapThreshold = 128 << 10;
// A quarter of a 60 Hz period: what a picture's texture adds to a frame lighter than this keeps it
// within one.
constexpr std::chrono::microseconds lightFrame{4000};

// The cores this process may run on, which a `taskset` narrows, rather than the machine's.
unsigned UsableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::thread::hardware_concurrency();
}

bool HoldsData(const std::string& dir) {
  std::error_code ec;
  return !dir.empty() && fs::is_directory(dir, ec) && !fs::is_empty(dir, ec);
}

std::string MakeTempDir() {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/frostmaw-user-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) return "";
  return buffer.data();
}

// "" when the directory exists or was made, else why not.
std::string MakeUserDir(const std::string& dir) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) return "cannot be made (" + ec.message() + ")";
  if (!fs::is_directory(dir, ec)) return "is not a directory";
  return "";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Start and stop

void EngineCore::EnsureLibraries() {
  if (librariesUp_) return;
  // Each decoding thread would get an arena of its own that keeps the pictures it freed resident
  // (a start peaked 35 MB higher for it); two arenas decode as fast.
  mallopt(M_ARENA_MAX, 2);
  SDL_Init(0);
  IMG_Init(IMG_INIT_JPG | IMG_INIT_TIF | IMG_INIT_PNG);
  TTF_Init();
  librariesUp_ = true;
}

std::string EngineCore::DefaultDataDir() {
  char* base = SDL_GetBasePath();
  const std::string dir = FindDataDir(base ? base : "");
  SDL_free(base);
  return dir;
}

std::string EngineCore::FindDataDir(const std::string& executableDir) {
  std::vector<std::string> candidates;
  if (const char* env = std::getenv("FROSTMAW_DATA_DIR")) candidates.push_back(env);
  if (!executableDir.empty()) {
    const fs::path base(executableDir);
    candidates.push_back((base / "data").string());
    candidates.push_back((base / ".." / "share" / "frostmaw").string());
  }
  candidates.push_back(FROSTMAW_INSTALL_DATA_DIR);
  candidates.push_back(FROSTMAW_BUILD_DATA_DIR);
  for (const std::string& dir : candidates) {
    if (HoldsData(dir)) return fs::weakly_canonical(dir).string();
  }
  return FROSTMAW_BUILD_DATA_DIR;
}

std::string EngineCore::DefaultUserDir() {
  char* pref = SDL_GetPrefPath("", "frostmaw");
  if (pref) {
    std::string dir = pref;
    SDL_free(pref);
    return dir;
  }
  // SDL could not make it: the same directory, so that Start can say why progress is not kept.
  std::string base;
  const char* data = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  if (data && *data) {
    base = data;
  } else if (home && *home) {
    base = std::string(home) + "/.local/share";
  } else if (const passwd* user = getpwuid(getuid())) {
    base = std::string(user->pw_dir) + "/.local/share";
  }
  return base.empty() ? "" : base + "/frostmaw/";
}

bool EngineCore::Start(const StartOptions& options) {
  Stop();
  if (options.mode == Mode::Headless) {
    // Left alone, SDL would pick whatever drivers this machine has; the environment still wins.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_DEFAULT);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_DEFAULT);
  } else {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
  EnsureLibraries();
  mode_ = options.mode;
  windowed_ = options.windowed;
  std::string userDir = options.userDir;
  if (!userDir.empty()) {
    const std::string why = MakeUserDir(userDir);
    if (!why.empty()) {
      // Said once here rather than at every save, and the stand-in goes at exit.
      GameX.Report("progress will not be kept: the user directory \"%s\" %s; this run keeps its "
                   "files in a temporary directory, removed at exit", userDir.c_str(), why.c_str());
      userDir.clear();
    }
  }
  if (userDir.empty()) {
    tempUserDir_ = MakeTempDir();
    userDir = tempUserDir_;
    if (userDir.empty()) {
      GameX.Report("no temporary directory can be made either (%s): nothing can be written",
                   std::strerror(errno));
    }
  }
  files.SetDirectories(userDir, options.dataDir.empty() ? DefaultDataDir() : options.dataDir);
  if (!HoldsData(files.DataDir())) GameX.Report("the data directory \"%s\" is missing or empty", files.DataDir().c_str());

  std::memset(GameX.keyHeld, 0, sizeof GameX.keyHeld);
  std::memset(GameX.keyPressed, 0, sizeof GameX.keyPressed);
  std::memset(GameX.mousePressed, 0, sizeof GameX.mousePressed);
  GameX.mouseX = GameX.mouseY = 0;
  GameX.clientWidth = 800;
  GameX.clientHeight = 600;
  GameX.runCounter = 0;
  GameX.cyclesPerSecond = 60;
  GameX.screenWidth = GameX.screenHeight = 0;

  input.Reset();
  runRandom.Seed(1);
  drawRandom.Seed(2);
  settings_ = DrawSettings();
  destination_ = nullptr;
  drawing_ = queueing_ = false;
  audio.Open(options.openAudio || mode_ == Mode::Window, mode_ != Mode::Window);
  return true;
}

void EngineCore::Stop() {
  // Pictures freed while their decodes ran leave those behind: none may outlive the engine.
  ReapAbandoned(true);
  if (mode_ == Mode::None) return;
  for (ImageX::Impl* image : queue_) image->queued = false;
  queue_.clear();
  // Keeps what the game can still ask of a handle (name, size); only SDL's part goes.
  for (ImageX::Impl* image : images_) {
    DropPrepared(*image, true);
    canvas.DestroyTexture(image->texture);
    if (image->pending) SDL_FreeSurface(image->pending);
    image->texture = nullptr;
    image->pending = nullptr;
  }
  for (SoundX::Impl* sound : sounds_) audio.FreeSound(*sound);
  for (MusicX::Impl* music : musics_) audio.FreeMusic(*music);
  text.Close();
  canvas.Close();
  audio.Close();
  if (window_) {
    window_->Close();
    delete window_;
    window_ = nullptr;
  }
  if (!tempUserDir_.empty()) {
    std::error_code ec;
    fs::remove_all(tempUserDir_, ec);
    tempUserDir_.clear();
  }
  input.Reset();
  settings_ = DrawSettings();
  destination_ = nullptr;
  drawing_ = queueing_ = tracing_ = false;
  trace_.clear();
  reportedImages_.clear();
  title_.clear();
  mode_ = Mode::None;
}

namespace {
bool LogExit() {
  const char* log = std::getenv("FROSTMAW_LOG_EXIT");
  return log && *log && std::strcmp(log, "0") != 0;
}
}  // namespace

void EngineCore::EndRun() {
  if (game.cleanup) game.cleanup();
  runEnded_ = true;
  if (LogExit()) GameX.Report("exit: the loop has ended, GameCleanup has run");
}

void EngineCore::Shutdown() {
  if (runEnded_ && LogExit()) {
    GameX.Report("exit: the engine shuts down; freed since the loop ended: %d pictures, %d sounds, %d music tracks",
                 lateFrees_[0], lateFrees_[1], lateFrees_[2]);
  }
  runEnded_ = false;
  Stop();
  if (!librariesUp_) return;
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  librariesUp_ = false;
}

bool EngineCore::OpenScreen(const std::string& title, int width, int height) {
  title_ = title;
  if (mode_ == Mode::None) Start(StartOptions());
  if (canvas.IsOpen() && canvas.Width() == width && canvas.Height() == height) return true;
  bool opened = false;
  if (mode_ == Mode::Window) {
    if (!window_) window_ = new GameWindow(windowed_);
    opened = window_->Open(title, width, height) && canvas.OpenWindow(window_->Sdl(), width, height, true);
  } else {
    opened = canvas.OpenHeadless(width, height);
  }
  if (!opened) {
    GameX.Report("cannot open the screen: %s", SDL_GetError());
    return false;
  }
  const std::string font = files.Resolve(fontFile);
  if (font.empty()) GameX.Report("cannot find the font \"%s\": text is not drawn", fontFile);
  std::string fontError;
  if (!text.Open(canvas.Renderer(), font, fontError)) {
    GameX.Report("cannot open the font \"%s\" (%s): text is not drawn", fontFile, fontError.c_str());
  }
  for (ImageX::Impl* image : images_) ReadyImage(*image);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Images

void EngineCore::Unregister(ImageX::Impl* image) {
  if (runEnded_) ++lateFrees_[0];
  ReleaseImage(*image);
  images_.erase(image);
}

void EngineCore::ReportImageOnce(const std::string& name, const std::string& reason) {
  if (!reportedImages_.insert(name).second) return;
  GameX.Report("cannot load image \"%s\": %s; showing a placeholder", name.c_str(), reason.c_str());
}

void EngineCore::UsePlaceholder(ImageX::Impl& image) {
  image.placeholder = true;
  SDL_Surface* surface = imagedecode::Placeholder();
  image.width = surface ? surface->w : 0;
  image.height = surface ? surface->h : 0;
  image.pending = surface;
}

void EngineCore::FinishImage(ImageX::Impl& image, SDL_Surface* surface, const std::string& error) {
  if (surface) {
    image.width = surface->w;
    image.height = surface->h;
    image.pending = surface;
  } else {
    ReportImageOnce(image.name, error);
    UsePlaceholder(image);
  }
  ReadyImage(image);
}

namespace {

// A queued picture read as the queue reads it: one parked at load is only read through, for any
// complaint to come now, and keeps its size alone.
DecodedPicture ReadQueued(const ImageX::Impl& image) {
  DecodedPicture read;
  if (image.parkOnLoad) {
    imagedecode::Check(image.path, read.width, read.height, read.error);
  } else {
    read.surface = imagedecode::Decode(image.path, image.keepAlpha, read.error);
  }
  return read;
}

}  // namespace

void EngineCore::FinishQueued(ImageX::Impl& image, const DecodedPicture& read) {
  const bool parkedAtLoad = image.parkOnLoad && read.error.empty();
  image.parkOnLoad = false;
  if (!parkedAtLoad) {
    FinishImage(image, read.surface, read.error);
    return;
  }
  image.width = read.width;
  image.height = read.height;
  image.parked = true;
}

void EngineCore::Unpark(ImageX::Impl& image) {
  DecodedPicture decoded;
  if (image.prepared.valid()) {
    decoded = image.prepared.get();
  } else {
    decoded.surface = imagedecode::Decode(image.path, image.keepAlpha, decoded.error);
  }
  image.parked = false;
  // The file read at start has changed or gone since: the engine's answer to any picture that
  // will not load.
  FinishImage(image, decoded.surface, decoded.error);
}

void EngineCore::LoadImage(ImageX::Impl& image) {
  ReleaseImage(image);
  image.path = files.Resolve(image.name);
  if (queueing_) {
    image.queued = true;
    queue_.push_back(&image);
    return;
  }
  std::string error;
  SDL_Surface* surface = imagedecode::Decode(image.path, image.keepAlpha, error);
  FinishImage(image, surface, error);
}

void EngineCore::ReadyImage(ImageX::Impl& image, bool toDraw) {
  if (image.queued) {
    image.queued = false;
    queue_.erase(std::remove(queue_.begin(), queue_.end(), &image), queue_.end());
    FinishQueued(image, ReadQueued(image));
    if (!toDraw || !image.parked) return;
  }
  if (!canvas.IsOpen()) return;
  if (toDraw) image.lastDrawn = frames_;
  if (image.parked && toDraw) {
    Unpark(image);
    return;
  }
  if (image.pending) {
    ++texturesMade_;
    image.texture = canvas.CreateStatic(image.pending);
    SDL_FreeSurface(image.pending);
    image.pending = nullptr;
  } else if (image.isTarget && !image.texture && image.width > 0 && image.height > 0) {
    image.texture = canvas.CreateTarget(image.width, image.height, image.rgb565);
  }
}

void EngineCore::SizeImage(ImageX::Impl& image, int width, int height, bool rgb565) {
  ReleaseImage(image);
  image.name.clear();
  image.path.clear();
  if (width <= 0 || height <= 0 || width > maxImageSide || height > maxImageSide) return;
  image.width = width;
  image.height = height;
  image.rgb565 = rgb565;
  image.isTarget = true;
  ReadyImage(image);
}

void EngineCore::DropPrepared(ImageX::Impl& image, bool wait) {
  if (image.prepared.valid()) abandoned_.push_back(std::move(image.prepared));
  ReapAbandoned(wait);
}

void EngineCore::ReapAbandoned(bool wait) {
  for (auto it = abandoned_.begin(); it != abandoned_.end();) {
    if (!wait && it->wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    DecodedPicture unused = it->get();
    if (unused.surface) SDL_FreeSurface(unused.surface);
    it = abandoned_.erase(it);
  }
}

void EngineCore::ParkImage(ImageX::Impl& image) {
  // Only what the file gives again can go: not a blank image, a placeholder or one drawn into.
  if (image.isTarget || image.placeholder || image.path.empty()) return;
  if (image.queued) {
    image.parkOnLoad = true;
    return;
  }
  DropPrepared(image);
  if (image.parked || (!image.texture && !image.pending)) return;
  canvas.DestroyTexture(image.texture);
  if (image.pending) SDL_FreeSurface(image.pending);
  image.texture = nullptr;
  image.pending = nullptr;
  image.parked = true;
}

void EngineCore::PrepareImage(ImageX::Impl& image) {
  if (!image.parked || image.prepared.valid()) return;
  image.prepared = std::async(std::launch::async, [path = image.path, keepAlpha = image.keepAlpha] {
    DecodedPicture decoded;
    decoded.surface = imagedecode::Decode(path, keepAlpha, decoded.error);
    return decoded;
  });
}

void EngineCore::ReleaseImage(ImageX::Impl& image) {
  if (image.queued) queue_.erase(std::remove(queue_.begin(), queue_.end(), &image), queue_.end());
  DropPrepared(image);
  canvas.DestroyTexture(image.texture);
  if (image.pending) SDL_FreeSurface(image.pending);
  if (destination_ == &image) destination_ = nullptr;
  image.texture = nullptr;
  image.pending = nullptr;
  image.queued = image.placeholder = image.rgb565 = image.isTarget = image.parked = image.parkOnLoad = false;
  image.width = image.height = 0;
}

bool EngineCore::MakeTarget(ImageX::Impl& image) {
  ReadyImage(image);
  if (!image.texture) return false;
  if (image.isTarget) return true;
  SDL_Texture* target = canvas.CreateTarget(image.width, image.height, false);
  if (!target) return false;
  canvas.UseTarget(target);
  SDL_SetRenderDrawBlendMode(canvas.Renderer(), SDL_BLENDMODE_NONE);
  canvas.CopyExact(image.texture, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)});
  SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
  canvas.DestroyTexture(image.texture);
  image.texture = target;
  image.isTarget = true;
  Aim();
  return true;
}

void EngineCore::CompleteQueue(const std::function<void(int)>& progress) {
  std::vector<ImageX::Impl*> items;
  items.swap(queue_);
  for (ImageX::Impl* image : items) image->queued = false;
  const size_t n = items.size();
  if (n == 0) return;
  struct Decoded {
    DecodedPicture picture;
    bool ready = false;
  };
  std::vector<Decoded> decoded(n);
  std::mutex lock;
  std::condition_variable changed;
  size_t next = 0, finished = 0;  // under `lock`, as are the `ready` flags
  std::atomic<size_t> done{0};
  // The main thread takes each picture in the game's order as soon as it is decoded and makes its
  // texture, while the helpers decode; no picture is decoded further ahead than this of the last one
  // taken, so the decoded copies never pile up beside their textures. The messages come in the order
  // the game asked. On one core there are no helpers, and the main thread decodes too.
  const size_t helpers = std::min<size_t>(n, std::clamp<unsigned>(UsableCores(), 1, 8)) - 1;
  const size_t ahead = 4 * (helpers + 1);
  auto mayTake = [&] { return next < n && next < finished + ahead; };
  auto decodeOne = [&](size_t i) {
    Decoded result{ReadQueued(*items[i]), true};
    {
      std::lock_guard<std::mutex> held(lock);
      decoded[i] = std::move(result);
    }
    ++done;
    changed.notify_all();
  };
  auto work = [&] {
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
      changed.wait(held, [&] { return next >= n || mayTake(); });
      if (next >= n) return;
      const size_t i = next++;
      held.unlock();
      decodeOne(i);
      held.lock();
    }
  };
  // One after another, each decoded copy reuses the pages the one before it freed, rather than pages
  // of its own that the kernel must clear anew: page faults took a fifth of a start on one core.
  // Decoded side by side, the freed copies would stay resident instead, scattered between textures.
  if (helpers == 0) {
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
  }
  std::vector<std::thread> threads;
  for (size_t t = 0; t < helpers; ++t) threads.emplace_back(work);
  auto shown = std::chrono::steady_clock::now();
  if (progress) progress(0);
  for (size_t i = 0; i < n; ++i) {
    for (;;) {
      // A shown frame may wait for the display: a few a second are enough for a progress line.
      const auto now = std::chrono::steady_clock::now();
      if (progress && now - shown >= std::chrono::milliseconds(15)) {
        progress(static_cast<int>(done * 100 / n));
        shown = now;
      }
      std::unique_lock<std::mutex> held(lock);
      if (decoded[i].ready) break;
      if (helpers == 0 && mayTake()) {
        const size_t mine = next++;
        held.unlock();
        decodeOne(mine);
        continue;
      }
      changed.wait_for(held, std::chrono::milliseconds(15), [&] { return decoded[i].ready; });
    }
    FinishQueued(*items[i], decoded[i].picture);
    {
      std::lock_guard<std::mutex> held(lock);
      finished = i + 1;
    }
    changed.notify_all();
  }
  for (std::thread& t : threads) t.join();
  // The decoded copies are gone, but the heap would keep their pages resident for the whole run;
  // from now on a big picture freed in play hands its pages back at once.
  malloc_trim(0);
  mallopt(M_MMAP_THRESHOLD, pictureMmapThreshold);
  mallopt(M_TRIM_THRESHOLD, 2 * pictureMmapThreshold);
  if (progress) progress(100);
}

// ---------------------------------------------------------------------------------------------
// Sounds and music

void EngineCore::Unregister(SoundX::Impl* sound) {
  if (runEnded_) ++lateFrees_[1];
  audio.FreeSound(*sound);
  sounds_.erase(sound);
}

void EngineCore::Unregister(MusicX::Impl* music) {
  if (runEnded_) ++lateFrees_[2];
  audio.FreeMusic(*music);
  musics_.erase(music);
}

// ---------------------------------------------------------------------------------------------
// Drawing state

DrawSettings EngineCore::TakeSettings() {
  DrawSettings taken = settings_;
  settings_ = DrawSettings();
  return taken;
}

void EngineCore::Record(const DrawTraceEntry& entry) {
  if (tracing_) trace_.push_back(entry);
}

bool EngineCore::ReadyToDraw() {
  if (!canvas.IsOpen() || (destination_ && !destination_->texture)) return false;
  Aim();
  return true;
}

const std::string& EngineCore::TargetName() const {
  static const std::string screen = "VIEWPORT";
  return destination_ ? destination_->name : screen;
}

void EngineCore::Aim() { canvas.UseTarget(destination_ ? destination_->texture : nullptr); }

void EngineCore::SetDestination(ImageX* image) {
  // An image that cannot take drawing stays the destination, so its draws do not land on the screen.
  destination_ = image ? image->impl() : nullptr;
  if (image) MakeTarget(*image->impl());
  if (canvas.IsOpen()) Aim();
}

void EngineCore::DrawFrame() {
  if (HasQueue()) CompleteQueue();
  const auto drawStart = std::chrono::steady_clock::now();
  texturesMade_ = 0;
  drawing_ = true;
  if (game.draw) game.draw();
  drawing_ = false;
  if (!abandoned_.empty()) ReapAbandoned(false);
  // A picture's texture costs a few milliseconds, and the level or slide that needs it is usually
  // some frames off: made after a light frame that made none, one a frame, a heavy one (a
  // cross-fade, a level's or a cut-scene's first) is not made heavier.
  if (texturesMade_ == 0 && std::chrono::steady_clock::now() - drawStart < lightFrame) TakeOnePrepared();
  // Five seconds unseen, looked for once a second.
  if (++frames_ % 60 == 0) ParkUnused(300);
}

void EngineCore::TakeOnePrepared() {
  for (ImageX::Impl* image : images_) {
    if (!image->parked || !image->prepared.valid() ||
        image->prepared.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      continue;
    }
    Unpark(*image);
    return;
  }
}

void EngineCore::ParkUnused(uint64_t frames) {
  for (ImageX::Impl* image : images_) {
    if (image->parkWhenUnused && !image->parked && frames_ - image->lastDrawn >= frames) ParkImage(*image);
  }
}

void EngineCore::MoveMouse(int viewX, int viewY) {
  const int w = GameX.screenWidth > 0 ? GameX.screenWidth : GameX.clientWidth;
  const int h = GameX.screenHeight > 0 ? GameX.screenHeight : GameX.clientHeight;
  input.SetMouse(std::clamp(viewX, 0, std::max(0, w - 1)), std::clamp(viewY, 0, std::max(0, h - 1)));
}

void EngineCore::RunStep() {
  if (game.run) game.run();
  audio.AdvanceStep();
}
