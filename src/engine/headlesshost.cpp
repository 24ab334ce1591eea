// headlesshost.cpp -- the real game in process with no window and virtual time: what the runner,
// the tests and the benchmarks drive.
#include <nlohmann/json.hpp>

#include "engine/enginecore.h"

namespace gamex {

// Drives the game through the same core, loop and canvas as a windowed run, with the caller
// deciding when steps and frames happen. HostStart must come first and HostStop last; between them
// the calls forward to the core that GameX holds, so there is one host at a time. Input set here
// waits in the core for a step to refresh it. Lifetime counts its own objects and shuts the core
// down with the last.
bool HostStart(const HostOptions& options) {
  EngineCore& core = GameX.Core();
  EngineCore::StartOptions start;
  start.mode = EngineCore::Mode::Headless;
  start.dataDir = options.dataDir;
  start.userDir = options.userDir;
  start.openAudio = options.openAudio;
  core.Start(start);
  // Without a game the entry points are empty, which is what the later tests of init, dumpState
  // and cleanup rely on.
  core.game = options.game ? *options.game : GameEntryPoints();
  // With no init to run, the engine is initialized here and nothing is queued.
  if (!core.game.init) return GameX.Initialize("Frostmaw", VIDEO_ALLOWREFRESHSYNC | VIDEO_16BIT, 800, 600);
  core.SetQueueing(true);
  core.game.init();
  core.SetQueueing(false);
  core.CompleteQueue();
  return core.canvas.IsOpen();
}

void HostPass(int steps) {
  EngineCore& core = GameX.Core();
  // Cleared by a pass but not by HostStep, so soundsStarted in the dump reaches back to the start
  // of the latest HostPass.
  core.audio.ClearStarted();
  core.Loop().RunSteps(steps);
}

void HostStep() { GameX.Core().Loop().Step(); }

void HostDraw() { GameX.Core().DrawFrame(); }

void HostSetKey(int scanCode, bool down) { GameX.Core().input.SetKey(scanCode, down); }

void HostSetMouse(int viewX, int viewY) { GameX.Core().MoveMouse(viewX, viewY); }

void HostClick(int button) { GameX.Core().input.Click(button); }

void HostSetCapsLock(bool on) { GameX.Core().input.SetCapsLock(on); }

void HostSetDrawingPhase(bool on) { GameX.Core().SetDrawingPhase(on); }

void HostDumpState(nlohmann::json& state) {
  const Audio& audio = GameX.Core().audio;
  nlohmann::json& engine = state["engine"];
  engine["runCounter"] = GameX.runCounter;
  engine["cyclesPerSecond"] = GameX.cyclesPerSecond;
  const MusicX::Impl* music = audio.CurrentMusic();
  engine["music"] = music ? nlohmann::json(music->name) : nlohmann::json(nullptr);
  // The null test comes first because the next operand dereferences music.
  engine["musicPlaying"] = music && audio.IsMusicPlaying(*music);
  engine["soundsPlaying"] = audio.PlayingSounds();
  engine["soundsStarted"] = audio.StartedSounds();
  engine["mouseX"] = GameX.mouseX;
  engine["mouseY"] = GameX.mouseY;
  engine["capsLock"] = GameX.Core().input.CapsLock();
  if (GameX.Core().game.dumpState) GameX.Core().game.dumpState(state);
}

void HostStop() {
  EngineCore& core = GameX.Core();
  if (core.game.cleanup) core.game.cleanup();
  // Emptied once cleanup has run, so a second HostStop does not call it again.
  core.game = GameEntryPoints();
  core.Stop();
}

bool HostReadPixels(ImageX* image, std::vector<uint32_t>& pixels, int& width, int& height) {
  EngineCore& core = GameX.Core();
  if (!image) {
    width = core.canvas.Width();
    height = core.canvas.Height();
    return core.canvas.ReadPixels(nullptr, width, height, pixels);
  }
  ImageX::Impl& picture = *image->impl();
  // Must succeed before the texture and size are used; on failure the caller's width and height
  // stay as they were.
  if (!core.MakeTarget(picture)) return false;
  width = picture.width;
  height = picture.height;
  return core.canvas.ReadPixels(picture.texture, width, height, pixels);
}

Lifetime::Lifetime() { ++GameX.Core().lifetimes; }

Lifetime::~Lifetime() {
  EngineCore& core = GameX.Core();
  // With two objects alive, the first destructor leaves 1 and the second reaches 0 and shuts down.
  if (--core.lifetimes == 0) core.Shutdown();
}

}  // namespace gamex
