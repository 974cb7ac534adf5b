// Chebyshev parameters and Bernstein polynomials.
#include "ci/core/tcheby.h"

#include <cmath>
#include <map>

namespace ostrel::ci {

// Sample parameters and Bernstein values combine here into a collocation matrix, whose inverse
// turns samples of a Bezier segment into control points. Rows follow the samples and columns the
// polynomials. A map keeps one inverse per degree, and its references stay valid as other degrees
// are added.
double binomial(int n, int k) { return k < 0 || k > n ? 0 : bspline::Binomial(n, std::min(k, n - k)); }

double bernstein(int n, int k, double t) {
  double value = binomial(n, k);
  for (int i = 0; i < n; ++i) value *= i < k ? t : 1 - t;
  return value;
}

double Ci_TCHEBY::para(int degre, int ipt) {
  if (degre < 1) throw Zel_Ci_ERR_FS_TYPE("double Ci_TCHEBY::para(int degre, int ipt)");
  if (ipt < 1) return 0;
  if (ipt >= degre) return 1;
  if (ipt == degre - ipt) return 0.5;
  // The upper half mirrors the lower, so the samples are symmetric about 0.5. For degree 3, sample
  // 1 is about 0.293 and sample 2 is 1 minus that, 0.707.
  if (ipt > degre / 2) return 1 - para(degre, degre - ipt);
  const double angle = kPi / (2.0 * degre + 2);
  return (1 - std::cos((2.0 * ipt + 1) * angle) / std::cos(angle)) / 2;
}

const Ci_MAT_DOUBLE& Ci_TCHEBY::InverseCollocation(int degre) {
  static std::map<int, Ci_MAT_DOUBLE> inverses;
  if (const auto known = inverses.find(degre); known != inverses.end()) return known->second;
  Ci_MAT_DOUBLE matrix(degre + 1, degre + 1);
  for (int i = 0; i <= degre; ++i) {
    for (int j = 0; j <= degre; ++j) matrix(i + 1, j + 1) = bernstein(degre, j, para(degre, i));
  }
  matrix.inverse();
  return inverses[degre] = matrix;
}

}  // namespace ostrel::ci
