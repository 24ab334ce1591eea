// objectstate.h -- the world objects' fields as JSON, for the headless runner's state dump.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "objects/worldclasses.h"

void objectState(const skorvin& o, nlohmann::json& out);
void objectState(const star& o, nlohmann::json& out);
void objectState(const enemy& o, nlohmann::json& out);
void objectState(const block& o, nlohmann::json& out);
void objectState(const bullet& o, nlohmann::json& out);
void objectState(const spawn& o, nlohmann::json& out);
// The editor brush: {class: block|baby|enemy|spawn, x, y, and type piece / kind as it has them}.
void brushState(gameobject* brush, nlohmann::json& out);
