// gamewindow.h -- the real window: full screen desktop or a window, its events, the exit question.
#pragma once

#include <string>

struct SDL_Window;
union SDL_Event;

class GameWindow {
 public:
  explicit GameWindow(bool windowed) : windowed_(windowed) {}
  bool Open(const std::string& title, int width, int height);
  void Close();
  SDL_Window* Sdl() const { return window_; }
  bool Windowed() const { return windowed_; }

  // Handles the pending events: keys and mouse into the engine's input, the exit keys and the
  // window's close. False once the game is to end.
  bool HandleEvents();
  // Moves the pointer to a view pixel.
  void WarpMouse(int viewX, int viewY);
  // The loading display: "Loading Images %d%%..." on black.
  void ShowProgress(int percent);

 private:
  bool IsExitKey(const SDL_Event& event) const;
  // Full screen: one last frame dimmed, then the yes/no question; windowed: yes at once.
  bool ConfirmExit();
  void SaveScreenshot();

  bool windowed_;
  SDL_Window* window_ = nullptr;
  std::string title_;
  bool quit_ = false;
  bool toldReady_ = false;
};
