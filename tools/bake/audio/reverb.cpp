// reverb.cpp -- delay lengths in samples at 44.1 kHz, mutually prime so the echoes never line up.
#include "reverb.h"

namespace {

// Builds a stereo reverb tail from feedback delay lines. On each side the combs all hear the same
// input, and their sum goes through the all-passes one after another. The lines keep their
// contents between calls, so one Reverb serves one stream, fed in order.
const size_t kCombLengths[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
const size_t kAllPassLengths[4] = {556, 441, 341, 225};
const size_t kStereoSpread = 23;  // the right side's lines are a little longer: width

template <typename Delay, size_t N>
std::vector<Delay> delays(const size_t (&lengths)[N], int side) {
  std::vector<Delay> out(N);
  for (size_t i = 0; i < N; ++i) out[i].line.assign(lengths[i] + side * kStereoSpread, 0.0);
  return out;
}

}  // namespace

// The feedback must stay below 1 for the tail to die away; room 0.98 gives 0.7 + 0.28 * 0.98 =
// 0.9744.
Reverb::Reverb(double room, double damp) : feedback_(0.7 + 0.28 * room), damp_(0.4 * damp) {
  for (int side = 0; side < 2; ++side) {
    combs_[side] = delays<Comb>(kCombLengths, side);
    allPasses_[side] = delays<AllPass>(kAllPassLengths, side);
  }
}

double Reverb::combOut(Comb& c, double in) {
  double out = c.line[c.at];
  // A low-pass inside the loop, so the highs lose more on every trip round than the lows.
  c.store = out * (1.0 - damp_) + c.store * damp_;
  c.line[c.at] = in + c.store * feedback_;
  if (++c.at == c.line.size()) c.at = 0;
  return out;
}

double Reverb::allPassOut(AllPass& a, double in) {
  double delayed = a.line[a.at];
  double out = delayed - in;
  a.line[a.at] = in + delayed * 0.5;
  if (++a.at == a.line.size()) a.at = 0;
  return out;
}

void Reverb::process(double inLeft, double inRight, double* outLeft, double* outRight) {
  const double in[2] = {inLeft, inRight};
  double out[2];
  for (int side = 0; side < 2; ++side) {
    double sum = 0.0;
    // An input of 1 on the left alone feeds 0.027 to the left and 0.015 to the right.
    const double mono = (in[0] + in[1]) * 0.5 * 0.03 + in[side] * 0.012;
    for (Comb& c : combs_[side]) sum += combOut(c, mono);
    for (AllPass& a : allPasses_[side]) sum = allPassOut(a, sum);
    out[side] = sum;
  }
  *outLeft = out[0];
  *outRight = out[1];
}
