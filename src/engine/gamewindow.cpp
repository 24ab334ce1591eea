// gamewindow.cpp -- the window, its events and the exit question.
#include "engine/gamewindow.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/enginecore.h"
#include "engine/keymap.h"

// Last: it brings Xlib's macros.
#include <SDL_syswm.h>

namespace {

// Without a window manager nobody gives a full-screen window the desktop's size, yet SDL counts on
// it: the letterbox was made for a size the window never got, and the view showed cropped and
// enlarged. The X server knows the real size; where it differs, the window is given the size
// SDL counts on, which with no window manager the server grants at once.
void GiveTheSizeSdlCountsOn(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  // SDL itself loads Xlib at run time; so do we, and the game links nothing of X.
  static void* xlib = SDL_LoadObject("libX11.so.6");
  if (!xlib) return;
  using GetGeometry = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*,
                                 unsigned*);
  using MoveResize = int (*)(Display*, Window, int, int, unsigned, unsigned);
  using Sync = int (*)(Display*, Bool);
  const auto getGeometry = reinterpret_cast<GetGeometry>(SDL_LoadFunction(xlib, "XGetGeometry"));
  const auto moveResize = reinterpret_cast<MoveResize>(SDL_LoadFunction(xlib, "XMoveResizeWindow"));
  const auto sync = reinterpret_cast<Sync>(SDL_LoadFunction(xlib, "XSync"));
  if (!getGeometry || !moveResize || !sync) return;
  Display* display = info.info.x11.display;
  const Window xwindow = info.info.x11.window;
  Window root;
  int x = 0, y = 0;
  unsigned w = 0, h = 0, border = 0, depth = 0;
  if (!getGeometry(display, xwindow, &root, &x, &y, &w, &h, &border, &depth)) return;
  int expectedW = 0, expectedH = 0;
  SDL_GetWindowSize(window, &expectedW, &expectedH);
  if (static_cast<int>(w) == expectedW && static_cast<int>(h) == expectedH) return;
  SDL_Rect bounds = {0, 0, expectedW, expectedH};
  SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds);
  moveResize(display, xwindow, bounds.x, bounds.y, static_cast<unsigned>(expectedW),
             static_cast<unsigned>(expectedH));
  sync(display, False);
}

}  // namespace

bool GameWindow::Open(const std::string& title, int width, int height) {
  title_ = title;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  // A message box over a full screen window must not minimise it.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // The window's close asks its own question; SDL_QUIT is then left to signals, which end at once.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  const Uint32 flags = windowed_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return false;
  }
  SDL_ShowCursor(SDL_ENABLE);
  // The lock keys' state is known once the window has the keyboard focus.
  for (Uint32 start = SDL_GetTicks(); SDL_GetKeyboardFocus() != window_ && SDL_GetTicks() - start < 250;) {
    SDL_PumpEvents();
    SDL_Delay(5);
  }
  const bool capsLock = (SDL_GetModState() & KMOD_CAPS) != 0;
  GameX.Core().input.SetCapsLock(capsLock);
  if (capsLock && !windowed_) {
    windowed_ = true;
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  if (!windowed_) GiveTheSizeSdlCountsOn(window_);
  return true;
}

void GameWindow::Close() {
  if (!window_) return;
  SDL_DestroyWindow(window_);
  window_ = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool GameWindow::IsExitKey(const SDL_Event& event) const {
  const SDL_Keymod mods = static_cast<SDL_Keymod>(event.key.keysym.mod);
  const bool ctrl = (mods & KMOD_CTRL) != 0, shift = (mods & KMOD_SHIFT) != 0, alt = (mods & KMOD_ALT) != 0;
  switch (event.key.keysym.scancode) {
    case SDL_SCANCODE_ESCAPE: return !(shift && ctrl);
    case SDL_SCANCODE_Q: return ctrl;
    case SDL_SCANCODE_F4: return alt;
    default: return false;
  }
}

bool GameWindow::ConfirmExit() {
  if (windowed_) return true;
  EngineCore& core = GameX.Core();
  core.DrawFrame();
  core.canvas.Present(true);
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
  };
  const SDL_MessageBoxData box = {SDL_MESSAGEBOX_INFORMATION, window_, title_.c_str(),
                                  "Are you sure you want to exit?", 2, buttons, nullptr};
  int answer = 1;
  // With no way to ask, the player's request to leave stands.
  if (SDL_ShowMessageBox(&box, &answer) != 0) {
    GameX.Report("cannot ask before exiting: %s", SDL_GetError());
    answer = 1;
  }
  SDL_RaiseWindow(window_);
  // Keys that went up while the box had the focus never reached us.
  for (int k = 0; k < 256; ++k) core.input.SetKey(k, false);
  core.Loop().Restart();
  return answer == 1;
}

bool GameWindow::HandleEvents() {
  EngineCore& core = GameX.Core();
  // The first frame is on the screen and keys are read from here on: what a driving script waits
  // for before it types.
  if (!toldReady_ && core.canvas.Presented() > 0) {
    toldReady_ = true;
    const char* log = std::getenv("FROSTMAW_LOG_READY");
    if (log && *log && std::strcmp(log, "0") != 0) GameX.Report("ready: the first frame is shown");
  }
  SDL_Event event;
  while (!quit_ && SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) quit_ = ConfirmExit();
        // Presentation letterboxes anew for the size in every frame; a size it never got is put right.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !windowed_) GiveTheSizeSdlCountsOn(window_);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          for (int k = 0; k < 256; ++k) core.input.SetKey(k, false);
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        core.input.SetCapsLock((event.key.keysym.mod & KMOD_CAPS) != 0);
        const bool down = event.type == SDL_KEYDOWN;
        if (down && IsExitKey(event)) {
          if (!event.key.repeat) quit_ = ConfirmExit();
          break;
        }
        if (down && windowed_ && !event.key.repeat && event.key.keysym.scancode == SDL_SCANCODE_PRINTSCREEN) {
          SaveScreenshot();
        }
        const int code = keymap::FromSdlScancode(event.key.keysym.scancode);
        if (code) core.input.SetKey(code, down);
        break;
      }
      case SDL_MOUSEMOTION: {
        int vx, vy;
        core.canvas.WindowToView(event.motion.x, event.motion.y, vx, vy);
        core.input.SetMouse(vx, vy);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) core.input.Click(0);
        if (event.button.button == SDL_BUTTON_RIGHT) core.input.Click(1);
        break;
      default:
        break;
    }
  }
  return !quit_;
}

// The window mode's Print Screen: one more frame, then the screen into the user directory.
void GameWindow::SaveScreenshot() {
  EngineCore& core = GameX.Core();
  core.DrawFrame();
  core.canvas.Present(false);
  for (int n = 1; n < 1000; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "screenshot-%03d.png", n);
    const std::string path = core.files.UserPath(name);
    if (SDL_RWops* existing = SDL_RWFromFile(path.c_str(), "rb")) {
      SDL_RWclose(existing);
      continue;
    }
    if (gamex::SaveScreenshot(path)) GameX.Report("saved %s", path.c_str());
    return;
  }
}

void GameWindow::WarpMouse(int viewX, int viewY) {
  if (!window_) return;
  int wx, wy;
  GameX.Core().canvas.ViewToWindow(viewX, viewY, wx, wy);
  SDL_WarpMouseInWindow(window_, wx, wy);
}

void GameWindow::ShowProgress(int percent) {
  EngineCore& core = GameX.Core();
  SDL_Renderer* renderer = core.canvas.Renderer();
  if (!renderer || !window_) return;
  char line[64];
  std::snprintf(line, sizeof line, "Loading Images %d%%...", percent);
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  const TextPainter::Rendered text = core.text.Render(line, 24);
  if (text.texture) {
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    SDL_SetTextureColorMod(text.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(text.texture, 255);
    SDL_SetTextureBlendMode(text.texture, SDL_BLENDMODE_BLEND);
    const SDL_Rect at = {(ow - text.width) / 2, (oh - text.height) / 2, text.width, text.height};
    SDL_RenderCopy(renderer, text.texture, nullptr, &at);
  }
  SDL_RenderPresent(renderer);
  SDL_PumpEvents();
  core.Aim();
}
