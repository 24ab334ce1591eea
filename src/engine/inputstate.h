// inputstate.h -- the keyboard and mouse as the devices left them, turned into GameX's tables
// once before every step.
#pragma once

class GameXEngine;

class InputState {
 public:
  void Reset();
  void SetKey(int scanCode, bool down);
  bool KeyDown(int scanCode) const;
  void SetMouse(int viewX, int viewY);
  void Click(int button);
  void SetCapsLock(bool on) { capsLock_ = on; }
  bool CapsLock() const { return capsLock_; }
  int MouseX() const { return mouseX_; }
  int MouseY() const { return mouseY_; }

  // Held = down now; pressed = down now and not at the previous refresh, so one press is seen by
  // exactly one step. A click counts in the one step after it.
  void Refresh(GameXEngine& engine);

 private:
  bool down_[256] = {};
  bool downAtLastRefresh_[256] = {};
  bool clicked_[2] = {};
  int mouseX_ = 0, mouseY_ = 0;  // view pixels
  bool capsLock_ = false;
};
