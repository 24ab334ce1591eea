// statequery.h -- the runner's `expect`: a dotted path into the state dump and a comparison.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace statequery {

// One to nine decimal digits and nothing else, so that the value fits an int; false otherwise.
bool ParseDigits(const std::string& word, int& out);

// The operators `expect` knows: == != < <= > >= contains.
bool IsOperator(const std::string& op);

// The value at `path` ("level.babies.0.x", "level.babies.length"); false when there is none.
bool Find(const nlohmann::json& root, const std::string& path, nlohmann::json& value);

// Whether `actual OP word` holds. `word` is a number, true, false, null or a word; numbers compare
// as numbers, == and != within 1e-4.
bool Holds(const nlohmann::json& actual, const std::string& op, const std::string& word);

}  // namespace statequery
