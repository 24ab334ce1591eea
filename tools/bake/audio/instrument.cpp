// instrument.cpp -- the instrument kinds, their parameters and defaults.
#include "instrument.h"

#include <algorithm>
#include <cmath>

#include "oscillators.h"

namespace {

struct KindInfo {
  const char* name;
  Instrument::Kind kind;
  std::map<std::string, double> defaults;  // beyond the ones every kind has
};

// gain: level; pan: -1 left .. 1 right; reverb, delay: how much goes to each effect; octave: shifts
// every note; gate: the part of a note's length that its key is held.
const std::map<std::string, double>& commonDefaults() {
  static const std::map<std::string, double> common = {
      {"gain", 1.0}, {"pan", 0.0}, {"reverb", 0.2}, {"delay", 0.0}, {"octave", 0.0}, {"gate", 0.9}};
  return common;
}

// decay: seconds to ring down by 60 dB; bright: 0 dull .. 1 bright; attack and release in seconds;
// detune: cents between a pad's voices; width: stereo spread; vibrato: cents; shape: 0 flute .. 1 reed.
const std::vector<KindInfo>& kinds() {
  static const std::vector<KindInfo> table = {
      {"bell", Instrument::Bell, {{"decay", 2.0}, {"bright", 0.6}}},
      {"pluck", Instrument::Pluck, {{"decay", 1.2}, {"bright", 0.5}}},
      {"pad", Instrument::Pad, {{"attack", 0.5}, {"release", 1.2}, {"bright", 0.4}, {"detune", 9.0},
                                {"width", 0.7}}},
      {"bass", Instrument::Bass, {{"decay", 0.4}, {"sustain", 0.6}, {"bright", 0.4}, {"release", 0.08}}},
      {"lead", Instrument::Lead, {{"attack", 0.03}, {"release", 0.15}, {"vibrato", 12.0}, {"shape", 0.0}}},
      {"keys", Instrument::Keys, {{"decay", 2.5}, {"bright", 0.5}}},
      {"drums", Instrument::Drums, {{"bright", 0.5}}},
  };
  return table;
}

const KindInfo* findKind(const std::string& name) {
  for (const KindInfo& k : kinds())
    if (name == k.name) return &k;
  return nullptr;
}

}  // namespace

std::string Instrument::check(const std::string& kind, const std::map<std::string, double>& params) {
  const KindInfo* info = findKind(kind);
  if (!info) return "unknown instrument kind '" + kind + "'";
  for (const auto& [name, value] : params) {
    if (!commonDefaults().count(name) && !info->defaults.count(name))
      return "instrument kind '" + kind + "' has no parameter '" + name + "'";
    if (value < -100.0 || value > 20000.0) return "parameter '" + name + "' is out of range";
  }
  return "";
}

Instrument::Instrument(const std::string& kind, const std::map<std::string, double>& params) {
  const KindInfo* info = findKind(kind);
  kind_ = info->kind;
  params_ = commonDefaults();
  for (const auto& [name, value] : info->defaults) params_[name] = value;
  for (const auto& [name, value] : params) params_[name] = value;
}

AudioBuffer Instrument::render(int pitch, double held, double velocity, uint64_t seed) const {
  if (kind_ == Drums) return renderDrum(pitch, velocity, seed);
  const double hz = noteHz(pitch + 12.0 * param("octave"));
  held = std::max(held, 0.01);
  switch (kind_) {
    case Bell: return renderBell(hz, held, velocity, seed);
    case Pluck: return renderPluck(hz, held, velocity, seed);
    case Pad: return renderPad(hz, held, velocity, seed);
    case Bass: return renderBass(hz, held, velocity);
    case Lead: return renderLead(hz, held, velocity, seed);
    case Keys:
    default: return renderKeys(hz, held, velocity);
  }
}
