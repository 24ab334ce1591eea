// levelstate.h -- the level's fields and lists as JSON, for the headless runner's state dump.
#pragma once

#include <nlohmann/json_fwd.hpp>

class level;

void levelState(level& l, nlohmann::json& out);
