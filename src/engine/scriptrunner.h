// scriptrunner.h -- the headless runner's script: parsed whole first, then run command by command.
#pragma once

#include <string>
#include <vector>

class ScriptRunner {
 public:
  enum Status { Passed = 0, Failed = 1, Unusable = 2 };

  // Reads and parses the script; false (and `error` naming the line) when it cannot be used.
  bool Load(const std::string& file, std::string& error);
  bool Parse(const std::string& text, std::string& error);
  // Runs the commands against the started game; Failed at the first `expect` that does not hold or
  // the first command that cannot be carried out (stderr says which and why).
  Status Run();

 private:
  struct Command {
    int line = 0;
    std::vector<std::string> words;  // the command and its arguments
    std::string rest;                // `write`: the text after the file name
    std::vector<int> keys;           // hold, press, down, up
    int count = 1;                   // step, hold, steps-per-pass
  };

  bool ParseLine(int line, const std::string& text, std::string& error);
  bool RunCommand(const Command& command);
  void Fail(const Command& command, const std::string& message) const;
  void Passes(int passes);
  void SetKeys(const std::vector<int>& keys, bool down);

  std::string file_ = "script";
  std::vector<Command> commands_;
  int stepsPerPass_ = 1;
};
