// keymap.h -- DirectInput scan codes: from SDL's scancodes, and from the names the runner's scripts use.
#pragma once

#include <string>

namespace keymap {

// The DirectInput scan code of an SDL scancode; 0 for a key the game has no code for.
int FromSdlScancode(int sdlScancode);
// The scan code of a key name without its "DIK_" prefix ("SPACE", "LEFT"); -1 when unknown.
int FromName(const std::string& name);

}  // namespace keymap
