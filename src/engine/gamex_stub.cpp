// gamex_stub.cpp -- a stand-in engine with no window, no pictures and no sound, so the game links
// and its logic runs until the real engine replaces this file.
#include <cstdarg>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/gamex.h"

// Stands in for the engine by keeping only the state that game logic can observe: names, sizes,
// keys, mouse, random numbers and a step counter. Input set through the Host functions waits in
// shared arrays until HostStep turns it into key and button state and calls GameRun, while
// HostDraw calls GameDraw with the drawing flag raised. Drawing and sound calls do nothing, so the
// trace stays empty. HostStart belongs before the first step and HostStop after the last.
GameXEngine GameX;

namespace {
std::vector<DrawTraceEntry> trace;
bool drawing = false;
// One sequence for steps and one for drawing, each from a fixed seed, so the same calls give the
// same numbers on every run.
unsigned int randomState[2] = {1, 7};
// The key state wanted for the next step; comparing it with lastKeys, the state the previous step
// saw, tells a new press from a held key.
unsigned char nextKeys[256] = {};
unsigned char lastKeys[256] = {};
bool capsOn = false;
const std::string emptyName;
}  // namespace

struct ImageX::Impl { std::string name; int w = 32, h = 32; };
struct SoundX::Impl { std::string name; };
struct MusicX::Impl { std::string name; };

short GetKeyState(int virtualKey) { return (virtualKey == VK_CAPITAL && capsOn) ? 1 : 0; }

ImageX::ImageX() : impl_(new Impl) {}
ImageX::~ImageX() { delete impl_; }
// Keeps the name for Name() but reads nothing, hence false; the size stays 32 by 32 until Size
// changes it.
bool ImageX::Load(const char* file, int) { impl_->name = file; return false; }
bool ImageX::Size(int w, int h, int) { impl_->w = w; impl_->h = h; return true; }
// The Impl lives until the destructor, so name and size can still be read after this.
void ImageX::Destroy() {}
int ImageX::GetWidth() { return impl_->w; }
int ImageX::GetHeight() { return impl_->h; }
void ImageX::AdjustSaturation(float, float, float) {}
const std::string& ImageX::Name() const { return impl_->name; }

SoundX::SoundX() : impl_(new Impl) {}
SoundX::~SoundX() { delete impl_; }
bool SoundX::Load(const char* file) { impl_->name = file; return false; }
void SoundX::Destroy() {}
const std::string& SoundX::Name() const { return impl_->name; }

MusicX::MusicX() : impl_(new Impl) {}
MusicX::~MusicX() { delete impl_; }
bool MusicX::Load(const char* file) { impl_->name = file; return false; }
void MusicX::Destroy() {}
const std::string& MusicX::Name() const { return impl_->name; }

bool GameXEngine::Initialize(const char*, int, int width, int height) {
  screenWidth = width;
  screenHeight = height;
  cyclesPerSecond = 60;
  return true;
}
void GameXEngine::SetSourcePart(int, int, int, int) {}
void GameXEngine::SetDrawScale(float) {}
void GameXEngine::SetDrawScale(float, float) {}
void GameXEngine::SetDrawAngle(float) {}
void GameXEngine::SetDrawColor(ColorX) {}
void GameXEngine::SetDrawColors(ColorX, ColorX, ColorX, ColorX) {}
void GameXEngine::SetDrawFlags(int) {}
void GameXEngine::SetTileOffset(float, float) {}
void GameXEngine::DrawImage(ImageX*, float, float) {}
void GameXEngine::DrawImageRotated(ImageX*, float, float, float, float) {}
void GameXEngine::FillRect(int, int, int, int) {}
void GameXEngine::DrawOutlinedText(const char*, float, float, float) {}
void GameXEngine::DrawTiled(ImageX*) {}
void GameXEngine::ClearScreen() {}
void GameXEngine::SetDrawDestination(ImageX*) {}
void GameXEngine::PlaySound(SoundX*, float, float, float) {}
bool GameXEngine::IsSoundPlaying(SoundX*) { return false; }
void GameXEngine::PlayMusic(MusicX*, float, float, float, float) {}
void GameXEngine::StopMusic(MusicX*, float) {}
void GameXEngine::PauseMusic() {}
void GameXEngine::ResumeMusic() {}
bool GameXEngine::IsMusicPlaying(MusicX*) { return false; }
void GameXEngine::SetMousePosition(int x, int y) { mouseX = x; mouseY = y; }
// Needs hi >= lo, since the span hi - lo + 1 is a divisor; both ends can be returned.
int GameXEngine::GetRandomInt(int lo, int hi) {
  unsigned int& s = randomState[drawing ? 1 : 0];
  s = s * 214013u + 2531011u;
  // Takes 15 high bits, 0 to 32767. The first step call with lo 1 and hi 6 has s = 2745024, r =
  // 41, and returns 1 + 41 % 6 = 6.
  int r = static_cast<int>((s >> 16) & 0x7fff);
  return lo + r % (hi - lo + 1);
}
std::string GameXEngine::ResolveReadPath(const std::string& name) { return name; }
std::string GameXEngine::UserPath(const std::string& name) { return name; }
bool GameXEngine::WriteUserFile(const std::string&, const std::string&) { return false; }
void GameXEngine::Report(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::fputs("frostmaw: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputc('\n', stderr);
  va_end(args);
}
bool GameXEngine::IsDrawingPhase() const { return drawing; }
void GameXEngine::SetDrawTrace(bool) { trace.clear(); }
const std::vector<DrawTraceEntry>& GameXEngine::DrawTrace() const { return trace; }
void GameXEngine::ClearDrawTrace() { trace.clear(); }
bool GameXEngine::SaveScreenshot(const std::string&) { return false; }

namespace gamex {

bool HostStart(const HostOptions& options) {
  if (options.runGameInit) {
    GameInit();
  } else {
    GameX.Initialize("Frostmaw", 0, 800, 600);
  }
  return true;
}

void HostStep() {
  for (int k = 0; k < 256; ++k) {
    // Set for one step only: a key held over three steps reads 0x80, 0, 0 here and 0x80 each time
    // in keyHeld.
    GameX.keyPressed[k] = (nextKeys[k] && !lastKeys[k]) ? 0x80 : 0;
    GameX.keyHeld[k] = nextKeys[k] ? 0x80 : 0;
    lastKeys[k] = nextKeys[k];
  }
  GameRun();
  ++GameX.runCounter;
  // Cleared after GameRun, so a click is seen by exactly one step.
  GameX.mousePressed[0] = GameX.mousePressed[1] = 0;
}

void HostDraw() {
  drawing = true;
  GameDraw();
  drawing = false;
}

void HostPass(int steps) {
  // With steps at 0 this only draws, and pending input waits.
  for (int i = 0; i < steps; ++i) HostStep();
  HostDraw();
}

void HostSetKey(int scanCode, bool down) { nextKeys[scanCode & 0xff] = down ? 1 : 0; }
void HostSetMouse(int x, int y) { GameX.mouseX = x; GameX.mouseY = y; }
void HostClick(int button) { GameX.mousePressed[button & 1] = 0x80; }
void HostSetCapsLock(bool on) { capsOn = on; }
void HostDumpState(nlohmann::json& state) {
  state["engine"]["runCounter"] = GameX.runCounter;
  GameDumpState(state);
}
void HostStop() { GameCleanup(); }

}  // namespace gamex

int GameXMain(int, char**) {
  std::fputs("frostmaw: this build has no engine yet\n", stderr);
  return 1;
}
