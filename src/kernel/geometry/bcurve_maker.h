// A stretch of any curve as a clamped B-curve: exactly where that can be, else within a tolerance.
#pragma once

#include "kernel/geometry/spline.h"

namespace ostrel::kernel {

class BCurveMaker {
 public:
  struct Options {
    bool cubic = false;    // The result must be of degree 3.
    bool rational = true;  // It may be rational.
    double tolerance = 1e-7;
  };
  struct Made {
    BCurvePtr curve;
    bool exact = false;
  };

  // The result's range is the interval. Throws PK_ERROR_bad_parameter for an interval that does not rise or is not on
  // the curve, and PK_ERROR_cant_make_bspline when the tolerance cannot be met.
  Made Make(const CurvePtr& curve, Interval interval, const Options& options);

 private:
  // An edge is converted twice in a row, to its "exact" form and to its spline form, so the last fit is kept.
  struct Fit {
    CurvePtr source;
    Interval interval;
    double tolerance = 0;
    BCurvePtr result;
  };
  Fit last_fit_;
};

}  // namespace ostrel::kernel
