// path_filter.cpp -- matching paths against a comma-separated filter.
#include "draw/path_filter.h"

// Looks for each comma-separated part as a plain, case-sensitive substring.
bool pathMatches(const std::string& path, const std::string& filter) {
  if (filter.empty()) return true;
  size_t start = 0;
  while (start <= filter.size()) {
    size_t end = filter.find(',', start);
    if (end == std::string::npos) end = filter.size();
    std::string part = filter.substr(start, end - start);
    // Every path contains the empty string, so an unchecked gap in "a,,b" would match everything.
    if (!part.empty() && path.find(part) != std::string::npos) return true;
    start = end + 1;
  }
  return false;
}
