// echo.h -- a tempo-locked echo that bounces between the sides, darker on every repeat.
#pragma once
#include <cstddef>
#include <vector>

class Echo {
 public:
  Echo(double seconds, double feedback);
  void process(double inLeft, double inRight, double* outLeft, double* outRight);

 private:
  std::vector<double> line_[2];
  size_t at_ = 0;
  double feedback_;
  double tone_[2] = {0.0, 0.0};
};
