// biquad.cpp -- filter coefficients after the usual analog prototypes (bilinear transform).
#include "biquad.h"

#include <algorithm>
#include <cmath>

#include "audio_buffer.h"

void Biquad::set(Kind kind, double hz, double q, double gainDb) {
  // Keep the corner inside the audible band: near Nyquist the coefficients blow up.
  hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
  q = std::max(q, 0.05);
  const double w = 2.0 * M_PI * hz / kSampleRate;
  const double cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
  double b0, b1, b2, a0, a1, a2;
  switch (kind) {
    case LowPass:
      b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case HighPass:
      b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case BandPass:  // unity gain at the centre
      b0 = alpha, b1 = 0, b2 = -alpha;
      a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
      break;
    case Peak:
    default: {
      const double a = std::pow(10.0, gainDb / 40.0);
      b0 = 1 + alpha * a, b1 = -2 * cw, b2 = 1 - alpha * a;
      a0 = 1 + alpha / a, a1 = -2 * cw, a2 = 1 - alpha / a;
      break;
    }
  }
  b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}
