// scriptrunner.cpp -- parsing and running the runner's scripts.
#include "engine/scriptrunner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/filelookup.h"
#include "engine/gamexhost.h"
#include "engine/keymap.h"
#include "engine/statequery.h"

namespace {

// Turns a text script into a list of commands and plays them against the running game through the
// gamex host calls. Load reads the file with a size limit and hands the text to Parse, which
// checks it line by line, so a mistake on the last line is found before the first command runs.
// Run then takes the commands in order and stops at `quit` or the first failure. RunCommand trusts
// the words, keys and counts that ParseLine has checked, so a new command needs a branch in both.
// stepsPerPass_ carries over from one command to the next.
constexpr int maxCount = 100000000;
// Far beyond any play a script describes; keeps a runaway file (a device, say) from filling memory.
constexpr size_t maxScriptBytes = 16u << 20;

// Wherever it stands, `#` begins a comment.
std::string WithoutComment(const std::string& line) { return line.substr(0, line.find('#')); }

// Splits at whitespace, which includes the carriage return of a CRLF line, so that never sticks to
// the last word.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The text after the first `skip` words, from its first non-blank character.
std::string After(const std::string& text, int skip) {
  // Each turn skips blanks, then one word. For "write a.txt  hi there" and a skip of 2, `at` ends
  // after "a.txt" and the result is "hi there", inner spacing kept. Text that runs out early gives
  // "".
  size_t at = 0;
  for (int i = 0; i < skip; ++i) {
    at = text.find_first_not_of(" \t", at);
    at = text.find_first_of(" \t", at);
    if (at == std::string::npos) return "";
  }
  at = text.find_first_not_of(" \t", at);
  if (at == std::string::npos) return "";
  const size_t end = text.find_last_not_of(" \t\r");
  return text.substr(at, end - at + 1);
}

// `\n` becomes a newline and `\\` one backslash; any other backslash, one at the very end
// included, stays as written. Skipping the second character makes `\\n` a backslash and an n, not
// a newline.
std::string Unescape(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == '\\')) {
      out += text[i + 1] == 'n' ? '\n' : '\\';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

// `out` may already be changed when the range check fails, so use it only after true.
bool ParseCount(const std::string& word, int lo, int hi, int& out) {
  return statequery::ParseDigits(word, out) && out >= lo && out <= hi;
}

// The sign is cut off and the magnitude checked, so the range is -maxCount to maxCount. A lone "-"
// leaves an empty word, which ParseDigits refuses, and a leading "+" is refused too.
bool ParseInt(const std::string& word, int& out) {
  const bool negative = !word.empty() && word[0] == '-';
  if (!ParseCount(negative ? word.substr(1) : word, 0, maxCount, out)) return false;
  if (negative) out = -out;
  return true;
}

// Names joined by `+`; an empty name, a `+` at either end included, makes the word unusable.
bool ParseKeys(const std::string& word, std::vector<int>& keys) {
  // For "LEFT+SPACE" the first turn takes "LEFT" and moves `start` to 5; the second finds no `+`,
  // takes the rest and ends. On false, `keys` may hold the names before the bad one.
  for (size_t start = 0;;) {
    const size_t plus = word.find('+', start);
    const int code = keymap::FromName(word.substr(start, plus == std::string::npos ? plus : plus - start));
    if (code < 0) return false;
    keys.push_back(code);
    if (plus == std::string::npos) return true;
    start = plus + 1;
  }
}

}  // namespace

bool ScriptRunner::Load(const std::string& file, std::string& error) {
  file_ = file;
  std::FILE* in = std::fopen(file.c_str(), "rb");
  if (!in) {
    error = file + ": cannot read the script (" + std::strerror(errno) + ")";
    return false;
  }
  std::string text;
  char buffer[65536];
  size_t got = 0;
  // Reading goes on until the text is over the limit, not just at it, so a file of exactly 16 MiB
  // passes and a larger one is recognised below without being read whole.
  while (text.size() <= maxScriptBytes && (got = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
    text.append(buffer, got);
  }
  // A directory opens like a file and fails only when read.
  const bool failed = std::ferror(in) != 0;
  // Saved now because fclose may change errno before the message is built.
  const int readErrno = errno;
  std::fclose(in);
  if (failed) {
    error = file + ": cannot read the script (" + std::strerror(readErrno) + ")";
    return false;
  }
  if (text.size() > maxScriptBytes) {
    error = file + ": cannot read the script (it is larger than " + std::to_string(maxScriptBytes >> 20) + " MiB)";
    return false;
  }
  return Parse(text, error);
}

// Replaces the earlier commands and stops at the first bad line, putting file and line number
// before ParseLine's message. Commands ahead of that line stay in commands_, so call Run only
// after true.
bool ScriptRunner::Parse(const std::string& text, std::string& error) {
  commands_.clear();
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!ParseLine(number, line, error)) {
      error = file_ + ":" + std::to_string(number) + ": " + error;
      return false;
    }
  }
  return true;
}

// Checks one line and appends at most one command. In each branch the argument count is tested
// first, so the short-circuit keeps c.words[1] and later from being read when they are not there.
bool ScriptRunner::ParseLine(int line, const std::string& text, std::string& error) {
  const std::string code = WithoutComment(text);
  Command c;
  c.line = line;
  c.words = Words(code);
  // Blank lines and lines with only a comment are valid and add nothing.
  if (c.words.empty()) return true;
  const std::string& name = c.words[0];
  const size_t args = c.words.size() - 1;
  const std::string counts = std::to_string(maxCount);
  auto usage = [&](const std::string& form) {
    error = "expected `" + form + "`";
    return false;
  };
  auto escapes = [&](const char* command, const std::string& names) {
    error = std::string(command) + " " + names + ": files are named inside the data and user directories";
    return false;
  };
  if (name == "step") {
    // Without N the count keeps its default of 1; `step 0` is accepted and runs no pass.
    if (args > 1 || (args == 1 && !ParseCount(c.words[1], 0, maxCount, c.count))) {
      return usage("step [N] (N from 0 to " + counts + ")");
    }
  } else if (name == "hold") {
    if (args < 1 || args > 2 || !ParseKeys(c.words[1], c.keys) ||
        (args == 2 && !ParseCount(c.words[2], 0, maxCount, c.count))) {
      return usage("hold KEY[+KEY...] [N] (N from 0 to " + counts + ")");
    }
  } else if (name == "press" || name == "down" || name == "up") {
    if (args != 1 || !ParseKeys(c.words[1], c.keys)) return usage(name + " KEY[+KEY...]");
  } else if (name == "mouse") {
    // The numbers are only checked here; RunCommand converts the same words again, and this check
    // is why its std::stoi cannot throw.
    int x, y;
    if (args != 2 || !ParseInt(c.words[1], x) || !ParseInt(c.words[2], y)) return usage("mouse X Y");
  } else if (name == "click") {
    if (args != 1 || (c.words[1] != "left" && c.words[1] != "right")) return usage("click left|right");
  } else if (name == "caps") {
    if (args != 1 || (c.words[1] != "on" && c.words[1] != "off")) return usage("caps on|off");
  } else if (name == "steps-per-pass") {
    if (args != 1 || !ParseCount(c.words[1], 1, 12, c.count)) return usage("steps-per-pass K (1 to 12)");
  } else if (name == "shot" || name == "dump") {
    if (args != 1) return usage(name + " FILE");
  } else if (name == "expect") {
    if (args != 3 || !statequery::IsOperator(c.words[2])) return usage("expect PATH OP VALUE");
  } else if (name == "copy") {
    if (args != 2) return usage("copy SRC DEST");
    if (!FileLookup::StaysInside(c.words[1]) || !FileLookup::StaysInside(c.words[2])) {
      return escapes("copy", c.words[1] + " " + c.words[2]);
    }
  } else if (name == "write") {
    if (args < 1) return usage("write FILE TEXT...");
    if (!FileLookup::StaysInside(c.words[1])) return escapes("write", c.words[1]);
    // Taken from `code`, so the text ends at a `#`. Escapes are resolved after the cut, and the
    // spacing between words survives, which joining c.words would lose.
    c.rest = Unescape(After(code, 2));
    c.words.resize(2);  // the text is kept once, in `rest`
  } else if (name == "quit") {
    if (args != 0) return usage("quit");
  } else {
    error = "unknown command `" + name + "`";
    return false;
  }
  commands_.push_back(c);
  return true;
}

void ScriptRunner::Fail(const Command& command, const std::string& message) const {
  std::fprintf(stderr, "%s:%d: %s\n", file_.c_str(), command.line, message.c_str());
}

// Counts are passes, not steps: `step 3` after `steps-per-pass 4` calls HostPass(4) three times.
void ScriptRunner::Passes(int passes) {
  for (int i = 0; i < passes; ++i) gamex::HostPass(stepsPerPass_);
}

void ScriptRunner::SetKeys(const std::vector<int>& keys, bool down) {
  for (int key : keys) gamex::HostSetKey(key, down);
}

ScriptRunner::Status ScriptRunner::Run() {
  for (const Command& command : commands_) {
    // `quit` ends the script as passed, whatever follows it; RunCommand has no branch for it.
    if (command.words[0] == "quit") break;
    if (!RunCommand(command)) return Failed;
  }
  return Passed;
}

bool ScriptRunner::RunCommand(const Command& c) {
  const std::string& name = c.words[0];
  if (name == "step") {
    Passes(c.count);
  } else if (name == "hold" || name == "press") {
    // `press` takes no count, so it is a hold of the default one pass. The keys must go down
    // before the passes and up after them, or the game would never see them held. `hold KEY 0`
    // sets and releases them with no pass between.
    SetKeys(c.keys, true);
    Passes(c.count);
    SetKeys(c.keys, false);
  } else if (name == "down" || name == "up") {
    // Keys put down here stay down through later commands until an `up`, or the end of a `hold` or
    // `press`, names them.
    SetKeys(c.keys, name == "down");
  } else if (name == "mouse") {
    gamex::HostSetMouse(std::stoi(c.words[1]), std::stoi(c.words[2]));
  } else if (name == "click") {
    gamex::HostClick(c.words[1] == "left" ? 0 : 1);
  } else if (name == "caps") {
    gamex::HostSetCapsLock(c.words[1] == "on");
  } else if (name == "steps-per-pass") {
    stepsPerPass_ = c.count;
  } else if (name == "shot") {
    if (!gamex::SaveScreenshot(c.words[1])) {
      Fail(c, "shot " + c.words[1] + ": cannot write the file");
      return false;
    }
  } else if (name == "dump") {
    nlohmann::json state;
    gamex::HostDumpState(state);
    std::ofstream out(c.words[1], std::ios::binary | std::ios::trunc);
    out << state.dump(2) << '\n';
    // One test covers both a file that did not open and a write that failed, since either leaves
    // the stream in error.
    if (!out) {
      Fail(c, "dump " + c.words[1] + ": cannot write the file");
      return false;
    }
  } else if (name == "expect") {
    nlohmann::json state, actual;
    // The state is dumped afresh for each `expect`, so it shows the effect of the commands before
    // it.
    gamex::HostDumpState(state);
    const std::string& path = c.words[1];
    const bool found = statequery::Find(state, path, actual);
    // A path that leads nowhere fails with any operator, `!=` included.
    if (!found || !statequery::Holds(actual, c.words[2], c.words[3])) {
      Fail(c, "expect " + path + " " + c.words[2] + " " + c.words[3] + ": got " +
                  (found ? actual.dump() : std::string("no such field")));
      return false;
    }
  } else if (name == "copy") {
    const std::string source = GameX.ResolveReadPath(c.words[1]);
    std::ifstream in(source, std::ios::binary);
    if (source.empty() || !in) {
      Fail(c, "copy " + c.words[1] + " " + c.words[2] + ": no such file in the data or user directory");
      return false;
    }
    std::ostringstream bytes;
    // An empty source sets the fail bit on `bytes`, but str() still gives "", so an empty file is
    // copied as one.
    bytes << in.rdbuf();
    if (!GameX.WriteUserFile(c.words[2], bytes.str())) {
      Fail(c, "copy " + c.words[1] + " " + c.words[2] + ": cannot write the file");
      return false;
    }
  } else if (name == "write") {
    if (!GameX.WriteUserFile(c.words[1], c.rest)) {
      Fail(c, "write " + c.words[1] + ": cannot write the file");
      return false;
    }
  }
  return true;
}
