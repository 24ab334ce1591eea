// commandline.h -- the program's options.
#pragma once

#include <string>

struct CommandLine {
  bool help = false;
  bool version = false;
  bool window = false;
  bool headless = false;
  std::string script;
  std::string dataDir;
  std::string userDir;
  std::string error;  // set when the command line cannot be used

  static CommandLine Parse(int argc, char** argv);
  static const char* Usage();
};
