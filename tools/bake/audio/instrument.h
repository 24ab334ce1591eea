// instrument.h -- the synthesiser's voices: bell, pluck, pad, bass, lead, keys and a soft drum kit.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "audio_buffer.h"

class Instrument {
 public:
  enum Kind { Bell, Pluck, Pad, Bass, Lead, Keys, Drums };

  // Drum pitches (what the drum names of a score stand for).
  enum Drum { Kick = 36, Rim = 37, Snare = 38, Clap = 39, Hat = 42, LowTom = 45, OpenHat = 46,
              HighTom = 48, Crash = 49, Clank = 56, Shaker = 70 };

  // An empty result means the kind and parameters are fine; else it says what is wrong.
  static std::string check(const std::string& kind, const std::map<std::string, double>& params);
  // `kind` and `params` as `check` accepts them; parameters not given take the kind's defaults.
  Instrument(const std::string& kind, const std::map<std::string, double>& params);

  Kind kind() const { return kind_; }
  double param(const std::string& name) const { return params_.at(name); }

  // One note, from its onset to the end of its ring or release. `held` is in seconds; `seed`
  // varies the noise of one note from the next while keeping every bake the same.
  AudioBuffer render(int pitch, double held, double velocity, uint64_t seed) const;

 private:
  AudioBuffer renderBell(double hz, double held, double velocity, uint64_t seed) const;
  AudioBuffer renderPluck(double hz, double held, double velocity, uint64_t seed) const;
  AudioBuffer renderPad(double hz, double held, double velocity, uint64_t seed) const;
  AudioBuffer renderBass(double hz, double held, double velocity) const;
  AudioBuffer renderLead(double hz, double held, double velocity, uint64_t seed) const;
  AudioBuffer renderKeys(double hz, double held, double velocity) const;
  AudioBuffer renderDrum(int drum, double velocity, uint64_t seed) const;

  Kind kind_;
  std::map<std::string, double> params_;
};
