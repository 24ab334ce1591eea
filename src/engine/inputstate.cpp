// inputstate.cpp -- the key and mouse refresh that runs before each step.
#include "engine/inputstate.h"

#include "engine/gamex.h"

void InputState::Reset() { *this = InputState(); }

void InputState::SetKey(int scanCode, bool down) { down_[scanCode & 0xff] = down; }

bool InputState::KeyDown(int scanCode) const { return down_[scanCode & 0xff]; }

void InputState::SetMouse(int viewX, int viewY) {
  mouseX_ = viewX;
  mouseY_ = viewY;
}

void InputState::Click(int button) { clicked_[button & 1] = true; }

void InputState::Refresh(GameXEngine& engine) {
  for (int k = 0; k < 256; ++k) {
    engine.keyHeld[k] = down_[k] ? 0x80 : 0;
    engine.keyPressed[k] = (down_[k] && !downAtLastRefresh_[k]) ? 0x80 : 0;
    downAtLastRefresh_[k] = down_[k];
  }
  for (int b = 0; b < 2; ++b) {
    engine.mousePressed[b] = clicked_[b] ? 0x80 : 0;
    clicked_[b] = false;
  }
  // The client area is the view: positions are already in view pixels.
  engine.clientWidth = engine.screenWidth > 0 ? engine.screenWidth : 800;
  engine.clientHeight = engine.screenHeight > 0 ? engine.screenHeight : 600;
  engine.mouseX = mouseX_;
  engine.mouseY = mouseY_;
}
