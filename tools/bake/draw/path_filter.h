// path_filter.h -- choosing baked files by parts of their paths, for the command line's filters.
#pragma once
#include <string>

// True when `path` holds any of the comma-separated parts of `filter`; an empty filter takes all.
bool pathMatches(const std::string& path, const std::string& filter);
