// libraryerror.h -- why a library call failed: the library's own words, or ours when it has none.
#pragma once

#include <string>

inline std::string LibraryError(const char* said, const char* otherwise) {
  return said && *said ? std::string(said) : std::string(otherwise);
}
