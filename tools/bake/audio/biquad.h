// biquad.h -- the two-pole filter behind the synthesiser's tone shaping, formants and drums.
#pragma once

class Biquad {
 public:
  enum Kind { LowPass, HighPass, BandPass, Peak };

  Biquad() = default;
  Biquad(Kind kind, double hz, double q, double gainDb = 0.0) { set(kind, hz, q, gainDb); }

  // Coefficients may change from sample to sample; the state carries over, so a sweep stays smooth.
  void set(Kind kind, double hz, double q, double gainDb = 0.0);
  double process(double x) {
    double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return y;
  }
  void reset() { z1_ = z2_ = 0.0; }

 private:
  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double z1_ = 0.0, z2_ = 0.0;
};
