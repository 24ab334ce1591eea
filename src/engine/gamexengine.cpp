// gamexengine.cpp -- GameX: start-up, one-shot settings, randomness, files, reporting, inspection.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdarg>
#include <cstdio>

#include <unistd.h>

#include "engine/enginecore.h"
#include "engine/gamewindow.h"

// Holds the one GameX object and passes its calls to an EngineCore, which owns the input, random
// sequences, files, canvas and trace. The draw setters only fill in the core's pending settings,
// which the next drawing call takes. File calls look at the user's files and the game's data as
// separate places, and the functions in namespace gamex let a host inspect the same core.
GameXEngine GameX;

EngineCore& GameXEngine::Core() {
  // Made on first use, so a setter or file call works even before Initialize.
  if (!core_) core_ = new EngineCore();
  return *core_;
}

short GetKeyState(int virtualKey) {
  if (virtualKey != VK_CAPITAL) return 0;
  const InputState& input = GameX.Core().input;
  // Bit 0 is the toggle and bit 15 the key being down; with both set the result is 0x8001, which
  // as a short is -32767, so a test for "down" can check for a negative value.
  unsigned short state = input.CapsLock() ? 0x0001 : 0;
  if (input.KeyDown(DIK_CAPITAL)) state |= 0x8000;
  return static_cast<short>(state);
}

bool GameXEngine::Initialize(const char* title, int flags, int width, int height) {
  // The client area starts as the whole screen.
  clientWidth = screenWidth = width;
  clientHeight = screenHeight = height;
  cyclesPerSecond = 60;
  // The sizes above are already set when this fails, so only the return value tells whether there
  // is a screen.
  return Core().OpenScreen(title ? title : "", width, height);
}

// ---- one-shot draw settings

void GameXEngine::SetSourcePart(int x1, int y1, int x2, int y2) {
  DrawSettings& s = Core().Settings();
  // The second corner is exclusive: x from 32 to 64 is 32 pixels wide. A part with no width or
  // height makes an image draw nothing.
  s.hasSource = true;
  s.srcX1 = x1;
  s.srcY1 = y1;
  s.srcX2 = x2;
  s.srcY2 = y2;
}

void GameXEngine::SetDrawScale(float scale) { SetDrawScale(scale, scale); }

void GameXEngine::SetDrawScale(float scaleX, float scaleY) {
  DrawSettings& s = Core().Settings();
  s.scaleX = scaleX;
  s.scaleY = scaleY;
}

void GameXEngine::SetDrawAngle(float degrees) { Core().Settings().angle = degrees; }

void GameXEngine::SetDrawColor(ColorX all) { SetDrawColors(all, all, all, all); }

void GameXEngine::SetDrawColors(ColorX topLeft, ColorX topRight, ColorX bottomRight, ColorX bottomLeft) {
  DrawSettings& s = Core().Settings();
  // Clockwise from the top left, the order in which the parameters come.
  s.colors[0] = topLeft;
  s.colors[1] = topRight;
  s.colors[2] = bottomRight;
  s.colors[3] = bottomLeft;
}

void GameXEngine::SetDrawFlags(int flags) { Core().Settings().flags = flags; }

void GameXEngine::SetTileOffset(float dx, float dy) {
  DrawSettings& s = Core().Settings();
  s.tileDX = dx;
  s.tileDY = dy;
}

// ---- input, randomness

void GameXEngine::SetMousePosition(int x, int y) {
  EngineCore& core = Core();
  core.MoveMouse(x, y);
  // Read back from the input state, so the public fields agree with what the core kept rather than
  // with the raw arguments.
  mouseX = core.input.MouseX();
  mouseY = core.input.MouseY();
  if (core.Window()) core.Window()->WarpMouse(mouseX, mouseY);
}

int GameXEngine::GetRandomInt(int lo, int hi) {
  EngineCore& core = Core();
  // Drawing has its own sequence, so the number of frames drawn between steps cannot change what
  // the game logic rolls.
  return (core.DrawingPhase() ? core.drawRandom : core.runRandom).InRange(lo, hi);
}

// ---- files

std::string GameXEngine::ResolveReadPath(const std::string& name) { return Core().files.Resolve(name); }

std::string GameXEngine::UserPath(const std::string& name) { return Core().files.UserPath(name); }

GameXEngine::FileKind GameXEngine::FindFile(const std::string& name) {
  const FileLookup& files = Core().files;
  // A user file hides a data file of the same name. Passing the kind found to ResolveReadPath then
  // looks in that place alone, with no fallback to the other.
  if (!files.ResolveUser(name).empty()) return FileKind::User;
  return files.ResolveData(name).empty() ? FileKind::None : FileKind::Data;
}

std::string GameXEngine::ResolveReadPath(const std::string& name, FileKind kind) {
  const FileLookup& files = Core().files;
  if (kind == FileKind::User) return files.ResolveUser(name);
  if (kind == FileKind::Data) return files.ResolveData(name);
  return "";
}

bool GameXEngine::WriteUserFile(const std::string& name, const std::string& contents) {
  std::string error;
  // The three-argument overload stays silent and hands back the reason; this one reports it.
  if (WriteUserFile(name, contents, error)) return true;
  Report("cannot write \"%s\": %s", UserPath(name).c_str(), error.c_str());
  return false;
}

bool GameXEngine::WriteUserFile(const std::string& name, const std::string& contents,
                                std::string& why) {
  return Core().files.WriteUserFile(name, contents, why);
}

bool GameXEngine::KeepUserFileAside(const std::string& name, std::string& keptAs,
                                    std::string& why) {
  return Core().files.KeepAside(name, keptAs, why);
}

GameXEngine::UserFileLock::UserFileLock(const std::string& name) {
  fd_ = GameX.Core().files.Lock(name, why_);
}

GameXEngine::UserFileLock::~UserFileLock() {
  // A negative descriptor means no lock was obtained, so there is nothing to close.
  if (fd_ >= 0) ::close(fd_);
}

void GameXEngine::Report(const char* format, ...) {
  char message[1024];
  va_list args;
  va_start(args, format);
  // Cuts the text at 1023 characters plus the terminator; the prefix and newline are added
  // afterwards and are never lost.
  std::vsnprintf(message, sizeof message, format, args);
  va_end(args);
  // One write, so lines from two processes sharing stderr never interleave.
  std::fprintf(stderr, "frostmaw: %s\n", message);
}

// ---- inspection

namespace gamex {

bool IsDrawingPhase() { return GameX.Core().DrawingPhase(); }

void SetDrawTrace(bool on) { GameX.Core().SetTracing(on); }

const std::vector<DrawTraceEntry>& DrawTrace() { return GameX.Core().Trace(); }

void ClearDrawTrace() { GameX.Core().Trace().clear(); }

bool SaveScreenshot(const std::string& file) {
  EngineCore& core = GameX.Core();
  std::vector<uint32_t> pixels;
  const int w = core.canvas.Width(), h = core.canvas.Height();
  if (!core.canvas.ReadPixels(nullptr, w, h, pixels)) {
    GameX.Report("cannot write the screenshot \"%s\": no screen", file.c_str());
    return false;
  }
  // RGB without alpha: the screen has none, and a PNG that says so is smaller.
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  // Source rows are packed at 4 bytes a pixel, while the surface's own pitch is used for the
  // target because its rows may be padded. A null surface skips the conversion and the save.
  bool ok = rgb && SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4,
                                     SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) == 0;
  ok = ok && IMG_SavePNG(rgb, file.c_str()) == 0;
  // Each stage runs only if the one before succeeded, so the SDL error still describes the first
  // failure.
  if (!ok) GameX.Report("cannot write the screenshot \"%s\": %s", file.c_str(), SDL_GetError());
  if (rgb) SDL_FreeSurface(rgb);
  return ok;
}

}  // namespace gamex
