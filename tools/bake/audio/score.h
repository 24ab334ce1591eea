// score.h -- a piece of music as the baker reads it from assets/scores: tempo, instruments, notes.
#pragma once
#include <map>
#include <string>
#include <vector>

// One note to play. A drum part's pitch picks the drum (see Instrument).
struct ScoreNote {
  double beat;      // start, in beats from the top of the loop
  double beats;     // how long the key is held
  int pitch;        // MIDI note number
  double velocity;  // 0..1
};

struct ScoreInstrument {
  std::string name;
  std::string kind;
  std::map<std::string, double> params;  // as written; the instrument fills in its defaults
  int line = 0;                          // where it was declared, for messages
};

struct ScorePart {
  std::string instrument;
  std::vector<ScoreNote> notes;
};

// The notation, one statement per line; a word that begins with '#' starts a comment ("f#4" is a note):
//   tempo BPM | meter BEATS-PER-BAR | bars LOOP-LENGTH
//   reverb ROOM DAMP LEVEL | echo BEATS FEEDBACK LEVEL
//   instrument NAME KIND [PARAM VALUE]...
//   pattern NAME ... end        notes: c4 f#3 bb5, r (rest) or a drum name; ":2" or ":1/3" sets the
//                               length in beats (it carries on), "c4+e4+g4" is a chord, "v0.7"
//                               sets the velocity, "|" checks that a bar ends there
//   part INSTRUMENT ... end     the patterns in order: "hook", "hook+5" (transposed), "hook@0.6"
//                               (softer), "hook*4" (repeated), "." (a bar of silence)
// Every part must fill the loop exactly; the loop's last bar is meant to lead into its first.
class Score {
 public:
  // Throws std::runtime_error naming `origin` and the line of the first fault.
  static Score parse(const std::string& text, const std::string& origin);

  double tempo = 120.0;
  int meter = 4;
  int bars = 0;
  double reverbRoom = 0.0, reverbDamp = 0.5, reverbLevel = 0.0;
  double echoBeats = 0.75, echoFeedback = 0.0, echoLevel = 0.0;
  std::vector<ScoreInstrument> instruments;
  std::vector<ScorePart> parts;

  double secondsPerBeat() const { return 60.0 / tempo; }
  double loopBeats() const { return static_cast<double>(bars) * meter; }
  const ScoreInstrument* findInstrument(const std::string& name) const;
};

// Drum names that a pattern may use, with the pitch each stands for.
const std::map<std::string, int>& drumPitches();
