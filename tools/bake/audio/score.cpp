// score.cpp -- reads the score notation (see score.h) into notes, with a clear message for every fault.
#include "score.h"

#include <cctype>
#include <cmath>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "draw/text_file.h"
#include "instrument.h"

namespace {

// Turns score text into a checked Score, or throws at the first fault it meets. Score::parse first
// walks the lines, reading settings and instruments at once but keeping pattern and part bodies as
// raw words. Only then does it read the patterns, and after them the parts, which lay patterns end
// to end along the loop. A part may therefore stand above the patterns and instruments it names,
// and the meter may follow a pattern. Rendering leans on these checks: renderScore uses each
// part's instrument without testing for null.
constexpr double kLongestLoopSeconds = 600.0;  // far past any track; keeps a typo from eating memory

struct Line {
  int number;
  std::vector<std::string> words;
};

struct Pattern {
  std::vector<ScoreNote> notes;
  double beats = 0.0;
  bool drums = false, tones = false;
};

struct Block {  // a pattern or part body, kept until every pattern is known
  std::string name;
  int line;
  std::vector<std::pair<int, std::string>> words;  // line number, word
};

// Callers count on this not returning: after a failed check they go straight on to use the value
// or pointer that was checked.
[[noreturn]] void fail(const std::string& origin, int line, const std::string& what) {
  throw std::runtime_error(origin + ":" + std::to_string(line) + ": " + what);
}

std::vector<Line> splitLines(const std::string& text) {
  std::vector<Line> lines;
  forEachLine(text, [&lines](int number, std::string& raw) {
    std::istringstream words(raw);
    Line line{number, {}};
    // A comment ends the line here. Lines left without words are dropped below, so `words[0]`
    // exists in every Line that is returned.
    for (std::string w; words >> w && w[0] != '#';) line.words.push_back(w);
    if (!line.words.empty()) lines.push_back(line);
  });
  return lines;
}

bool parseNumber(const std::string& text, double* value) {
  // Stricter than std::stod, which would also take exponents, "inf", "nan" and a number with other
  // text after it.
  static const std::regex number(R"(^-?(\d+\.?\d*|\.\d+)$)");
  if (!std::regex_match(text, number)) return false;
  *value = std::stod(text);
  return true;
}

// "2", "0.5" or "1/3" beats.
bool parseLength(const std::string& text, double* beats) {
  std::string::size_type slash = text.find('/');
  double a, b = 1.0;
  if (slash == std::string::npos) {
    if (!parseNumber(text, &a)) return false;
  } else if (!parseNumber(text.substr(0, slash), &a) || !parseNumber(text.substr(slash + 1), &b) ||
             b <= 0.0) {
    return false;
  }
  *beats = a / b;
  // Zero and negative lengths are refused, since each note or rest has to move the beat forward.
  return *beats > 0.0;
}

// "c4", "f#3", "bb5" to a MIDI number; C4 is 60.
bool parsePitch(const std::string& text, int* pitch) {
  static const std::regex note(R"(^([a-g])([#b]?)(-?\d)$)");
  static const int steps[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  std::smatch m;
  if (!std::regex_match(text, m, note)) return false;
  // "bb5" is 11 + 12 * 6 = 83, less one for the flat: 82. The letter steps count from c, so the
  // octave number changes at c and not at a.
  int p = steps[m[1].str()[0] - 'a'] + 12 * (std::stoi(m[3].str()) + 1);
  if (m[2] == "#") ++p;
  if (m[2] == "b") --p;
  *pitch = p;
  // The limits are c0 = 12 and c9 = 120, the same range that readPart enforces after transposing.
  return p >= 12 && p <= 120;
}

// Lengths such as 1/3 have no exact binary form, so sums of them are compared with a small
// tolerance.
bool nearWhole(double x) { return std::fabs(x - std::round(x)) < 1e-6; }

std::string beatsText(double beats) {
  std::ostringstream text;
  text << std::round(beats * 1000.0) / 1000.0;
  return text.str();
}

Pattern readPattern(const Block& block, int meter, const std::string& origin) {
  Pattern pattern;
  // Both carry on from word to word until changed, and start afresh in each pattern. "c4:2 e4 r:1"
  // puts c4 at beat 0 and e4 at beat 2, both 2 beats long, then rests from 4 to 5.
  double length = 1.0, velocity = 0.8;
  for (const auto& [line, word] : block.words) {
    if (word == "|") {
      // The bar line only checks and adds no time. In a meter of 4 it passes at beat 8 (8 / 4 = 2)
      // and fails at beat 7 (1.75).
      if (!nearWhole(pattern.beats / meter))
        fail(origin, line, "bar line at beat " + beatsText(pattern.beats) + " of pattern '" +
                               block.name + "' does not end a bar");
      continue;
    }
    if (word.size() > 1 && word[0] == 'v' && (std::isdigit(static_cast<unsigned char>(word[1])) || word[1] == '.')) {
      if (!parseNumber(word.substr(1), &velocity) || velocity < 0.0 || velocity > 1.0)
        fail(origin, line, "velocity '" + word + "' is not between v0 and v1");
      continue;
    }
    std::string head = word;
    std::string::size_type colon = word.find(':');
    if (colon != std::string::npos) {
      head = word.substr(0, colon);
      if (!parseLength(word.substr(colon + 1), &length))
        fail(origin, line, "length in '" + word + "' is not a positive number of beats");
    }
    if (head != "r") {
      // Every note of a chord starts at the same beat with the same length and velocity; the beat
      // moves on once, after the whole word.
      std::stringstream chord(head);
      for (std::string one; std::getline(chord, one, '+');) {
        int pitch;
        if (parsePitch(one, &pitch)) {
          pattern.tones = true;
        } else if (drumPitches().count(one)) {
          pitch = drumPitches().at(one);
          pattern.drums = true;
        } else {
          fail(origin, line, "'" + one + "' is neither a note, a rest nor a drum");
        }
        pattern.notes.push_back({pattern.beats, length, pitch, velocity});
      }
    }
    pattern.beats += length;
  }
  // A pattern of rests alone sets neither flag, so it suits drum parts and tuned parts alike.
  if (pattern.drums && pattern.tones)
    fail(origin, block.line, "pattern '" + block.name + "' mixes drums and notes");
  return pattern;
}

ScorePart readPart(const Block& block, const Score& score, const std::map<std::string, Pattern>& patterns,
                   const std::string& origin) {
  // `entry` checks the whole word, a name or "." and then modifiers in any order; `modifier` then
  // picks them out one by one. The two must accept the same modifier forms, or a word could pass
  // the check with part of it ignored.
  static const std::regex entry(R"(^(\.|[A-Za-z_]\w*)((?:[+-]\d+|@\d*\.?\d+|\*\d+)*)$)");
  static const std::regex modifier(R"(([+-]\d+)|@(\d*\.?\d+)|\*(\d+))");
  const ScoreInstrument* instrument = score.findInstrument(block.name);
  if (!instrument) fail(origin, block.line, "part for unknown instrument '" + block.name + "'");
  const bool drumKit = instrument->kind == "drums";
  ScorePart part{block.name, {}};
  double beat = 0.0;
  for (const auto& [line, word] : block.words) {
    std::smatch m;
    if (!std::regex_match(word, m, entry)) fail(origin, line, "cannot read '" + word + "' in a part");
    int transpose = 0, repeat = 1;
    double gain = 1.0;
    std::string mods = m[2].str();
    for (std::sregex_iterator it(mods.begin(), mods.end(), modifier), end; it != end; ++it) {
      if ((*it)[1].matched) transpose += std::stoi((*it)[1].str());
      if ((*it)[2].matched) gain *= std::stod((*it)[2].str());
      if ((*it)[3].matched) repeat *= std::stoi((*it)[3].str());
    }
    // Stands in for "." as one bar without notes. With neither flag set it passes the suitability
    // check for every kind, and repeats work on it too: ".*2" is two bars.
    Pattern silence;
    silence.beats = score.meter;
    const Pattern* pattern = &silence;
    if (m[1] != ".") {
      auto found = patterns.find(m[1].str());
      if (found == patterns.end()) fail(origin, line, "unknown pattern '" + m[1].str() + "'");
      pattern = &found->second;
    }
    if ((drumKit && pattern->tones) || (!drumKit && pattern->drums))
      fail(origin, line, "pattern '" + m[1].str() + "' does not suit " + instrument->kind + " '" +
                             block.name + "'");
    // A drum's pitch selects the drum, so shifting it would name another drum or none.
    if (drumKit && transpose != 0) fail(origin, line, "drums cannot be transposed: '" + word + "'");
    for (int r = 0; r < repeat; ++r) {
      // The note is copied, because the pattern itself is shared by other repeats and parts and
      // must keep its own beats and pitches.
      for (ScoreNote note : pattern->notes) {
        note.beat += beat;
        note.pitch += transpose;
        if (note.pitch < 12 || note.pitch > 120) fail(origin, line, "'" + word + "' moves a note out of c0..c9");
        note.velocity = std::min(1.0, note.velocity * gain);
        part.notes.push_back(note);
      }
      beat += pattern->beats;
    }
  }
  // Too short is as much a fault as too long. With 8 bars of 4 beats, the patterns, repeats and
  // silent bars must add up to 32.
  if (std::fabs(beat - score.loopBeats()) > 1e-6)
    fail(origin, block.line, "part '" + block.name + "' fills " + beatsText(beat) + " beats; the loop has " +
                                 beatsText(score.loopBeats()));
  return part;
}

// `i` counts words with the key as 0, so the place named in the message is the position after the
// key.
double numberAt(const Line& line, size_t i, const std::string& origin) {
  double value;
  if (i >= line.words.size() || !parseNumber(line.words[i], &value))
    fail(origin, line.number, "'" + line.words[0] + "' needs a number in place " + std::to_string(i));
  return value;
}

// The numbers after the key, in order, into `fields`.
void numbersInto(const Line& line, const std::string& origin, std::initializer_list<double*> fields) {
  size_t i = 1;
  for (double* field : fields) *field = numberAt(line, i++, origin);
}

}  // namespace

const std::map<std::string, int>& drumPitches() {
  static const std::map<std::string, int> drums = {
      {"kick", Instrument::Kick},       {"rim", Instrument::Rim},       {"snare", Instrument::Snare},
      {"clap", Instrument::Clap},       {"hat", Instrument::Hat},       {"tom", Instrument::LowTom},
      {"open", Instrument::OpenHat},    {"hitom", Instrument::HighTom}, {"crash", Instrument::Crash},
      {"clank", Instrument::Clank},     {"shaker", Instrument::Shaker}};
  return drums;
}

// The pointer leads into `instruments`, so adding to that vector may invalidate it. Names are
// unique, as parse refuses a second declaration.
const ScoreInstrument* Score::findInstrument(const std::string& name) const {
  for (const ScoreInstrument& i : instruments)
    if (i.name == name) return &i;
  return nullptr;
}

Score Score::parse(const std::string& text, const std::string& origin) {
  Score score;
  std::vector<Block> patternBlocks, partBlocks;
  // Points into one of the block vectors. While it is set, every line goes to `feed`, so no block
  // is added that could move the one it points to.
  Block* open = nullptr;
  // A body runs to the word "end", on its own line or at the end of the opening one.
  auto feed = [&](const Line& line, size_t from) {
    for (size_t i = from; i < line.words.size(); ++i) {
      if (line.words[i] == "end") {
        if (i + 1 != line.words.size()) fail(origin, line.number, "words after 'end'");
        open = nullptr;
        return;
      }
      open->words.push_back({line.number, line.words[i]});
    }
  };
  for (const Line& line : splitLines(text)) {
    const std::string& key = line.words[0];
    // Inside a body nothing is read as a statement: a line starting with "tempo" there just adds
    // words to the body.
    if (open) {
      feed(line, 0);
      continue;
    }
    if (key == "tempo") {
      score.tempo = numberAt(line, 1, origin);
      if (score.tempo < 20 || score.tempo > 300) fail(origin, line.number, "tempo out of 20..300");
    } else if (key == "meter" || key == "bars") {
      double v = numberAt(line, 1, origin);
      if (v < 1 || !nearWhole(v)) fail(origin, line.number, key + " must be a whole number, 1 or more");
      (key == "meter" ? score.meter : score.bars) = static_cast<int>(std::lround(v));
    } else if (key == "reverb") {
      numbersInto(line, origin, {&score.reverbRoom, &score.reverbDamp, &score.reverbLevel});
      // Reverb turns the room into its feedback, so this bound also keeps the tail from growing.
      if (score.reverbRoom < 0 || score.reverbRoom > 0.98)
        fail(origin, line.number, "reverb room out of 0..0.98");
    } else if (key == "echo") {
      numbersInto(line, origin, {&score.echoBeats, &score.echoFeedback, &score.echoLevel});
      if (score.echoBeats <= 0 || score.echoFeedback < 0 || score.echoFeedback > 0.9)
        fail(origin, line.number, "echo needs a length above 0 and feedback in 0..0.9");
    } else if (key == "instrument") {
      // The key, name and kind make three words and each pair adds two, so a well-formed line has
      // an odd count.
      if (line.words.size() < 3 || line.words.size() % 2 == 0)
        fail(origin, line.number, "instrument NAME KIND, then PARAM VALUE pairs");
      ScoreInstrument inst{line.words[1], line.words[2], {}, line.number};
      if (score.findInstrument(inst.name)) fail(origin, line.number, "instrument '" + inst.name + "' twice");
      for (size_t i = 3; i < line.words.size(); i += 2) inst.params[line.words[i]] = numberAt(line, i + 1, origin);
      std::string problem = Instrument::check(inst.kind, inst.params);
      if (!problem.empty()) fail(origin, line.number, problem);
      score.instruments.push_back(inst);
    } else if ((key == "pattern" || key == "part") && line.words.size() >= 2) {
      std::vector<Block>& blocks = key == "pattern" ? patternBlocks : partBlocks;
      blocks.push_back({line.words[1], line.number, {}});
      open = &blocks.back();
      // Starts after the key and name, so a body can open and close on one line: "pattern hook c4
      // d4 end".
      feed(line, 2);
    } else {
      fail(origin, line.number, "cannot read '" + key + "'");
    }
  }
  if (open) fail(origin, open->line, "'" + open->name + "' has no 'end'");
  // 0 can only mean that no "bars" line was read, since that statement refuses values below 1.
  if (score.bars == 0) fail(origin, 1, "no 'bars': the loop length is missing");
  // At tempo 120 and meter 4 a bar lasts 2 seconds, so 300 bars pass and 301 do not.
  if (score.loopBeats() * score.secondsPerBeat() > kLongestLoopSeconds)
    fail(origin, 1, "the loop is longer than " + beatsText(kLongestLoopSeconds) + " seconds");

  std::map<std::string, Pattern> patterns;
  // Patterns are read only now, when the meter is final, and all of them before the first part
  // looks one up.
  for (const Block& block : patternBlocks) {
    if (patterns.count(block.name)) fail(origin, block.line, "pattern '" + block.name + "' twice");
    patterns[block.name] = readPattern(block, score.meter, origin);
  }
  // Parts keep their written order, and renderScore seeds each part's variations from its
  // position, so reordering them changes the sound slightly.
  for (const Block& block : partBlocks) score.parts.push_back(readPart(block, score, patterns, origin));
  if (score.parts.empty()) fail(origin, 1, "no parts: nothing to play");
  return score;
}
