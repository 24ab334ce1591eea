// reverb.h -- a room for the music: parallel damped combs into all-passes, one set per side.
#pragma once
#include <cstddef>
#include <vector>

class Reverb {
 public:
  // room 0..0.98: how long the tail; damp 0..1: how fast its top dies away.
  Reverb(double room, double damp);
  // Stereo in, stereo out, sample by sample.
  void process(double inLeft, double inRight, double* outLeft, double* outRight);

 private:
  struct Comb {
    std::vector<double> line;
    size_t at = 0;
    double store = 0.0;
  };
  struct AllPass {
    std::vector<double> line;
    size_t at = 0;
  };
  double combOut(Comb& c, double in);
  static double allPassOut(AllPass& a, double in);

  double feedback_, damp_;
  std::vector<Comb> combs_[2];
  std::vector<AllPass> allPasses_[2];
};
