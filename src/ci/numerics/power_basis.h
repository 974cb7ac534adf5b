// Polynomials in the power basis, in which coefficient i belongs to t^i, and their conversion to Bezier form.
#pragma once

#include <cstddef>
#include <span>

#include "ci/numerics/dense_matrix.h"

namespace ostrel {

// n! for n >= 0.
double Factorial(int n);

// "n choose k" for n >= k >= 0.
double BinomialCoefficient(int n, int k);

// Replaces p(t) by q(s) = p(start + (end - start) s), so that [0, 1] covers what [start, end] did. Coefficients of
// 1e-10 and less become 0.
void RestrictPowerPolynomial(double start, double end, std::span<double> coefficients);

// The matrix that turns a column of `order` power coefficients into the Bezier coefficients over [0, 1].
DenseMatrix PowerToBezierMatrix(std::size_t order);

// One coordinate of a polynomial patch, the sum of coefficients(i, j) s^i t^j for s in [0, u_length] and t in
// [0, v_length], as the same coordinate of its Bezier control net. The net has the shape of `coefficients`.
DenseMatrix PowerPatchToBezier(DenseMatrix coefficients, double u_length, double v_length);

}  // namespace ostrel
