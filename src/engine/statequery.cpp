// statequery.cpp -- path lookup and the comparisons of `expect`.
#include "engine/statequery.h"

#include <cmath>
#include <cstdlib>

namespace statequery {

// Finds a value in a JSON tree by dotted path and compares it with a word from a script. Find
// walks down to the value and Holds applies the operator, with Equal behind `==`, `!=` and
// `contains` on arrays. ParseDigits serves both array indexes and script counts; its limit of nine
// digits, at most 999999999, keeps std::stoi from throwing.
bool ParseDigits(const std::string& word, int& out) {
  if (word.empty() || word.size() > 9) return false;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
  }
  out = std::stoi(word);
  return true;
}

namespace {

// Lets a float widened to double match its decimal: 0.1f is about 0.1000000015, yet equals 0.1.
constexpr double tolerance = 1e-4;

// The whole word must be a number: "12px" stops at the p and is refused, as are infinity and NaN.
bool ParseNumber(const std::string& word, double& out) {
  if (word.empty()) return false;
  char* end = nullptr;
  out = std::strtod(word.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

bool ParseIndex(const std::string& segment, size_t& index) {
  int digits = 0;
  if (!ParseDigits(segment, digits)) return false;
  index = static_cast<size_t>(digits);
  return true;
}

// The word decides the type compared, so a string "5" in the state does not equal the word 5.
bool Equal(const nlohmann::json& actual, const std::string& word) {
  double number = 0;
  if (word == "null") return actual.is_null();
  if (word == "true" || word == "false") return actual.is_boolean() && actual.get<bool>() == (word == "true");
  if (ParseNumber(word, number)) return actual.is_number() && std::fabs(actual.get<double>() - number) <= tolerance;
  return actual.is_string() && actual.get<std::string>() == word;
}

}  // namespace

bool IsOperator(const std::string& op) {
  return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=" || op == "contains";
}

bool Find(const nlohmann::json& root, const std::string& path, nlohmann::json& value) {
  const nlohmann::json* at = &root;
  // Declared outside the loop because `at` may point to it until the final copy.
  nlohmann::json length;
  size_t start = 0;
  // `<=` lets a trailing dot yield one more, empty segment, so "level." does not pass for "level".
  while (start <= path.size()) {
    const size_t dot = path.find('.', start);
    const std::string segment = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
    size_t index = 0;
    if (at->is_array() && segment == "length") {
      length = at->size();
      at = &length;
    } else if (at->is_array() && ParseIndex(segment, index) && index < at->size()) {
      at = &(*at)[index];
    } else if (at->is_object() && at->contains(segment)) {
      at = &(*at)[segment];
    } else {
      return false;
    }
    if (dot == std::string::npos) break;
    start = dot + 1;
  }
  value = *at;
  return true;
}

bool Holds(const nlohmann::json& actual, const std::string& op, const std::string& word) {
  if (op == "==") return Equal(actual, word);
  if (op == "!=") return !Equal(actual, word);
  if (op == "contains") {
    if (actual.is_array()) {
      for (const nlohmann::json& element : actual) {
        if (Equal(element, word)) return true;
      }
      return false;
    }
    return actual.is_string() && actual.get<std::string>().find(word) != std::string::npos;
  }
  double number = 0;
  // Ordering needs numbers on both sides; otherwise `<` and `>=` are both false. No tolerance
  // applies here.
  if (!actual.is_number() || !ParseNumber(word, number)) return false;
  const double a = actual.get<double>();
  if (op == "<") return a < number;
  if (op == "<=") return a <= number;
  if (op == ">") return a > number;
  if (op == ">=") return a >= number;
  return false;
}

}  // namespace statequery
