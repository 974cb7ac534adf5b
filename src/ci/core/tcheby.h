// Where to sample a Bezier segment, and how to get its control points from the samples.
#pragma once

#include "ci/core/matrices.h"

namespace ostrel::ci {

// "n choose k"; 0 for a k outside 0..n.
double binomial(int n, int k);
double bernstein(int n, int k, double t);

class Ci_TCHEBY {
 public:
  // Sample `ipt` of 0..degre: the roots of the Chebyshev polynomial of degree `degre` + 1, stretched so that the
  // outer two fall on 0 and 1. Interpolation at these parameters does not swing as it does at even ones.
  static double para(int degre, int ipt);

  // The matrix that turns the samples into the control points. It is computed once and kept for the process.
  static const Ci_MAT_DOUBLE& InverseCollocation(int degre);
};

}  // namespace ostrel::ci
