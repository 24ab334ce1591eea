// music_renderer.cpp -- renders each part onto its own bus, then the shared reverb and echo, in a loop.
#include "music_renderer.h"

#include <algorithm>
#include <cmath>

#include "echo.h"
#include "instrument.h"
#include "random.h"
#include "reverb.h"

namespace {

// Long enough for the longest reverb or echo tail to die away.
constexpr double kWarmUpSeconds = 20.0;

// Runs a stereo effect over the loop as if it had been playing round already: it first hears the
// loop's last seconds, so the tails of the end are in it when the top of the loop comes.
template <class Effect>
AudioBuffer processLooped(const AudioBuffer& in, Effect& effect) {
  const size_t n = in.frames();
  const size_t warm = std::min(n, static_cast<size_t>(kWarmUpSeconds * kSampleRate));
  const std::vector<float>& left = in.channel(0);
  const std::vector<float>& right = in.channel(1);
  double l, r;
  for (size_t i = n - warm; i < n; ++i) effect.process(left[i], right[i], &l, &r);
  AudioBuffer out(2, n);
  for (size_t i = 0; i < n; ++i) {
    effect.process(left[i], right[i], &l, &r);
    out.channel(0)[i] = static_cast<float>(l);
    out.channel(1)[i] = static_cast<float>(r);
  }
  return out;
}

AudioBuffer renderPart(const ScorePart& part, const Instrument& instrument, double secondsPerBeat,
                       size_t frames, uint64_t partSeed) {
  AudioBuffer bus(2, frames);
  const double gate = instrument.param("gate");
  const double pan = instrument.param("pan");
  Random humanise(partSeed);
  for (size_t n = 0; n < part.notes.size(); ++n) {
    const ScoreNote& note = part.notes[n];
    // Small, fixed variations in touch keep repeated notes from sounding stamped out.
    double velocity = std::clamp(note.velocity * (1.0 + 0.05 * humanise.bipolar()), 0.0, 1.0);
    AudioBuffer sound = instrument.render(note.pitch, note.beats * secondsPerBeat * gate, velocity,
                                          partSeed * 1000003ull + n);
    long offset = std::lround(note.beat * secondsPerBeat * kSampleRate);
    if (sound.channels() == 1) {
      bus.addMono(sound.channel(0), offset, 1.0, pan, true);
    } else {
      bus.addBuffer(sound, offset, 1.0, true);
    }
  }
  return bus;
}

}  // namespace

AudioBuffer renderScore(const Score& score) {
  const double spb = score.secondsPerBeat();
  const size_t frames = static_cast<size_t>(std::llround(score.loopBeats() * spb * kSampleRate));
  AudioBuffer mix(2, frames), reverbSend(2, frames), echoSend(2, frames);
  for (size_t p = 0; p < score.parts.size(); ++p) {
    const ScorePart& part = score.parts[p];
    const ScoreInstrument* declared = score.findInstrument(part.instrument);
    Instrument instrument(declared->kind, declared->params);
    AudioBuffer bus = renderPart(part, instrument, spb, frames, p + 1);
    const double gain = instrument.param("gain");
    mix.addBuffer(bus, 0, gain, false);
    reverbSend.addBuffer(bus, 0, gain * instrument.param("reverb"), false);
    echoSend.addBuffer(bus, 0, gain * instrument.param("delay"), false);
  }
  if (score.echoLevel > 0.0) {
    Echo echo(score.echoBeats * spb, score.echoFeedback);
    AudioBuffer wet = processLooped(echoSend, echo);
    mix.addBuffer(wet, 0, score.echoLevel, false);
    reverbSend.addBuffer(wet, 0, score.echoLevel * 0.5, false);  // echoes sit in the same room
  }
  if (score.reverbLevel > 0.0) {
    Reverb reverb(score.reverbRoom, score.reverbDamp);
    mix.addBuffer(processLooped(reverbSend, reverb), 0, score.reverbLevel, false);
  }
  return mix;
}
