// Derivatives of a quotient of two functions of (u, v), from those of its numerator and denominator.
#pragma once

#include "nurbs/basis.h"

namespace ostrel::bspline {

// The NURBS Book, A4.4. value_at(a, b) refers to the numerator's derivative of order a in u and b in v, and is left
// with the quotient's. weight_at(a, b) gives the denominator's. A function of one variable has a `v_order` of 0.
// Nothing is changed where the denominator is zero.
template <typename ValueAt, typename WeightAt>
void ApplyQuotientRule(int u_order, int v_order, const ValueAt& value_at, const WeightAt& weight_at) {
  const double weight = weight_at(0, 0);
  if (weight == 0.0) return;
  for (int a = 0; a <= u_order; ++a) {
    for (int b = 0; b <= v_order; ++b) {
      auto& value = value_at(a, b);
      for (int i = 0; i <= a; ++i) {
        for (int j = i == 0 ? 1 : 0; j <= b; ++j) {
          value = value - value_at(a - i, b - j) * (Binomial(a, i) * Binomial(b, j) * weight_at(i, j));
        }
      }
      value = value / weight;
    }
  }
}

}  // namespace ostrel::bspline
