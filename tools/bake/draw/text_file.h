// text_file.h -- the baker's text inputs read whole, then taken a line at a time.
#pragma once
#include <functional>
#include <string>

// The whole file; throws "cannot read PATH" when it cannot be opened.
std::string readTextFile(const std::string& path);
// Calls `each` with every line of `text` and its number, counting from 1.
void forEachLine(const std::string& text, const std::function<void(int number, std::string& line)>& each);
