// Polynomials in the power basis and their conversion to Bezier form.
#include "ci/numerics/power_basis.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "nurbs/basis.h"

namespace ostrel {
namespace {

// Below this a coefficient is rounding noise of the re-expansion.
constexpr double kZeroCoefficient = 1e-10;
constexpr double kUnitLengthTolerance = 1e-10;

// Makes every row, a polynomial over [0, length], run over [0, 1].
DenseMatrix ScaleRowsToUnitRange(DenseMatrix polynomials, double length) {
  if (std::abs(length - 1.0) > kUnitLengthTolerance) {
    for (std::size_t row = 0; row < polynomials.Rows(); ++row) {
      RestrictPowerPolynomial(0.0, length, polynomials.Row(row));
    }
  }
  return polynomials;
}

}  // namespace

double Factorial(int n) {
  double product = 1.0;
  for (int factor = n; factor > 1 && std::isfinite(product); --factor) product *= factor;
  return product;
}

double BinomialCoefficient(int n, int k) { return bspline::Binomial(n, std::min(k, n - k)); }

void RestrictPowerPolynomial(double start, double end, std::span<double> coefficients) {
  // Repeated synthetic division moves the origin to `start`: pass i leaves the i-th Taylor coefficient.
  double stretch = 1.0;
  for (std::size_t i = 0; i < coefficients.size(); ++i) {
    for (std::size_t j = coefficients.size() - 1; j > i; --j) coefficients[j - 1] += start * coefficients[j];
    const double coefficient = coefficients[i] * stretch;
    coefficients[i] = std::abs(coefficient) <= kZeroCoefficient ? 0.0 : coefficient;
    stretch *= end - start;
  }
}

DenseMatrix PowerToBezierMatrix(std::size_t order) {
  DenseMatrix matrix(order, order);
  const int degree = static_cast<int>(order) - 1;
  for (int row = 0; row <= degree; ++row) {
    for (int column = 0; column <= row; ++column) {
      matrix(row, column) = BinomialCoefficient(row, column) / BinomialCoefficient(degree, column);
    }
  }
  return matrix;
}

DenseMatrix PowerPatchToBezier(DenseMatrix coefficients, double u_length, double v_length) {
  const DenseMatrix along_u = PowerToBezierMatrix(coefficients.Rows());
  const DenseMatrix along_v = TransposeMatrix(PowerToBezierMatrix(coefficients.Columns()));
  DenseMatrix unit_patch = ScaleRowsToUnitRange(std::move(coefficients), v_length);
  unit_patch = TransposeMatrix(ScaleRowsToUnitRange(TransposeMatrix(unit_patch), u_length));
  return *MultiplyMatrices(*MultiplyMatrices(along_u, unit_patch), along_v);
}

}  // namespace ostrel
