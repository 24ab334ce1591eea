// commandline.cpp -- parsing the program's options.
#include "engine/commandline.h"

#include <cstring>

namespace {

// Ties an option's spelling to the member it sets through a pointer to member, so a new flag needs
// a table row and no new branch in Parse.
struct flagOption {
  const char* name;
  bool CommandLine::*field;
};
constexpr flagOption flagOptions[] = {{"--help", &CommandLine::help},
                                      {"-h", &CommandLine::help},
                                      {"--version", &CommandLine::version},
                                      {"--window", &CommandLine::window},
                                      {"--headless", &CommandLine::headless}};

struct valueOption {
  const char* name;
  std::string CommandLine::*field;
};
constexpr valueOption valueOptions[] = {{"--script", &CommandLine::script},
                                        {"--data", &CommandLine::dataDir},
                                        {"--user-dir", &CommandLine::userDir}};

// Matches the whole name, so "--win" does not find "--window". The result points into the table
// itself; null means no match.
template <class Option, size_t N>
const Option* named(const Option (&options)[N], const std::string& arg) {
  for (const Option& o : options) {
    if (arg == o.name) return &o;
  }
  return nullptr;
}

}  // namespace

// Errors come back in the result's error field, beside whatever was set before the failure, so
// check error before using the other fields.
CommandLine CommandLine::Parse(int argc, char** argv) {
  CommandLine cl;
  // Starts past the program name and stops at the first error, so a later argument cannot
  // overwrite its message.
  for (int i = 1; i < argc && cl.error.empty(); ++i) {
    std::string arg = argv[i];
    std::string value;
    bool hasValue = false;
    const size_t eq = arg.find('=');
    // Splits at the first '=' only: "--data=a=b" gives "--data" and "a=b". "-h=1" is not split and
    // ends as an unknown option.
    if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = arg.substr(eq + 1);
      arg = arg.substr(0, eq);
      hasValue = true;
    }
    // Without an inline value this takes the next argument and advances the loop's i, so that
    // argument is not parsed as an option.
    auto takeValue = [&](std::string& into) {
      if (!hasValue) {
        if (i + 1 >= argc) {
          cl.error = "option " + arg + " needs a value";
          return;
        }
        value = argv[++i];
      }
      // Catches both "--data=" and an empty next argument.
      if (value.empty()) cl.error = "option " + arg + " needs a value";
      into = value;
    };
    const flagOption* flag = named(flagOptions, arg);
    const valueOption* option = named(valueOptions, arg);
    if (flag) {
      cl.*(flag->field) = true;
    } else if (option) {
      takeValue(cl.*(option->field));
    } else {
      cl.error = "unknown option " + arg;
    }
    // Rejects "--window=1"; an unknown "--foo=1" keeps its earlier message.
    if (cl.error.empty() && hasValue && !option) cl.error = "option " + arg + " takes no value";
  }
  // Help and version skip these checks, so "--help --headless" passes.
  if (cl.error.empty() && !cl.help && !cl.version) {
    if (cl.headless && cl.script.empty()) cl.error = "--headless needs --script FILE";
    if (!cl.headless && !cl.script.empty()) cl.error = "--script needs --headless";
    // Runs last, so "--headless --window" without a script reports this conflict, not the absent
    // script.
    if (cl.headless && cl.window) cl.error = "--window and --headless exclude each other";
  }
  return cl;
}

// Written by hand, apart from the option tables: a change there needs one here too.
const char* CommandLine::Usage() {
  return "Usage: frostmaw [--window] [--data DIR] [--user-dir DIR]\n"
         "       frostmaw --headless --script FILE [--data DIR] [--user-dir DIR]\n"
         "       frostmaw --help | --version\n"
         "\n"
         "  --window         play in a window instead of full screen (also: Caps Lock on at start)\n"
         "  --headless       run with no window, no sound device and no clock, driven by a script\n"
         "  --script FILE    the script the headless run follows\n"
         "  --data DIR       read the game's data from DIR\n"
         "  --user-dir DIR   keep saved progress and exported levels in DIR\n"
         "  --help           show this text\n"
         "  --version        show the version\n";
}
