// soak_checks.h -- what must hold of the running game between and during soak episodes.
#pragma once

#include <cstddef>
#include <string>

#include <nlohmann/json_fwd.hpp>

class gameclass;
class level;

namespace soak {

// Each check returns what failed, or an empty string when everything held.

// The screen state is one the game has, the level exists exactly on the screens that show one,
// menu selections are inside their menus, and slow motion is only ever on in play.
std::string checkScreen(const gameclass& game);

// Every object of the level: finite and bounded positions and speeds, one player, hearts and
// fullness in range, a carried enemy that is still in the enemy list, no more objects than
// `objectLimit`.
std::string checkLevel(const level& l, size_t objectLimit);

// The objects of the level, all lists together.
size_t objectCount(const level& l);

// Every number in the state dump is finite, and the dump agrees with the objects it was made from.
std::string checkDump(const nlohmann::json& dump, const gameclass& game);

// Best times of stages 1 to 6 as the progress file held them at the previous check.
struct SavedProgress {
  int level = -1;  // -1 before the first check
  long times[6] = {};
};

// "save.xml" in the user directory parses as a progress file whose stage never goes down and
// whose best times never get worse; no copy of it was moved aside as unreadable.
std::string checkSave(const std::string& userDir, SavedProgress& previous);

// The editor's export parses as a level of the current level's size, with a player position.
std::string checkExport(const std::string& path, const level& l);

}  // namespace soak
