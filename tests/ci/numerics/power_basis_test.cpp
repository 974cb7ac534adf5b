// Power-basis polynomials keep their values when they are re-expanded or brought into Bezier form.
#include "ci/numerics/power_basis.h"

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

namespace ostrel {
namespace {

using ::testing::ElementsAre;

TEST(PowerBasis, CountsExactly) {
  EXPECT_EQ(Factorial(0), 1);
  EXPECT_EQ(Factorial(12), 479001600);
  EXPECT_EQ(BinomialCoefficient(7, 7), 1);
  EXPECT_EQ(BinomialCoefficient(12, 5), 792);
  // 32! is far beyond 64 bits, so this value cannot come from a quotient of integer factorials.
  EXPECT_EQ(BinomialCoefficient(32, 16), 601080390);
}

TEST(PowerBasis, RestrictsToAnInterval) {
  const auto restricted = [](double start, double end, std::vector<double> coefficients) {
    RestrictPowerPolynomial(start, end, coefficients);
    return coefficients;
  };
  // Coefficients run from the constant term up, and t = start + (end - start) · s: here 1 + 2s +
  // (2s)² gives 1, 2, 4.
  EXPECT_THAT(restricted(0, 2, {1, 1, 1}), ElementsAre(1, 2, 4));
  EXPECT_THAT(restricted(1, 2, {1, 1, 1}), ElementsAre(3, 3, 1));
  // An interval may run backwards: (2 - 2s)³ = 8 - 24s + 24s² - 8s³.
  EXPECT_THAT(restricted(2, 0, {0, 0, 0, 1}), ElementsAre(8, -24, 24, -8));
  // A coefficient that is negligible comes back as an exact zero.
  EXPECT_THAT(restricted(0, 1, {1, 1e-11}), ElementsAre(1, 0));
}

TEST(PowerBasis, BezierNetDescribesThePatch) {
  const DenseMatrix power = {{1, -2, 0.5}, {3, 1, 0}, {0, 2, -1}, {0.25, 0, 1}};
  // The net covers the unit square, and 2.0 and 0.5 are the lengths of the power patch's ranges,
  // so net at (u, v) must equal power at (2u, 0.5v).
  const DenseMatrix net = PowerPatchToBezier(power, 2.0, 0.5);
  const auto bernstein = [](int degree, int i, double t) {
    return BinomialCoefficient(degree, i) * std::pow(t, i) * std::pow(1 - t, degree - i);
  };
  for (const double u : {0.0, 0.3, 1.0}) {
    for (const double v : {0.0, 0.8, 1.0}) {
      double difference = 0;
      for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j <= 2; ++j) {
          // Both forms go into one sum, which cancels if they describe the same point.
          difference += power(i, j) * std::pow(2.0 * u, i) * std::pow(0.5 * v, j);
          difference -= net(i, j) * bernstein(3, i, u) * bernstein(2, j, v);
        }
      }
      EXPECT_NEAR(difference, 0, 1e-12) << u << ", " << v;
    }
  }
}

}  // namespace
}  // namespace ostrel
