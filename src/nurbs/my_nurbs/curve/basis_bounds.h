// Single basis functions N(index, degree): their values, their maximum and their bounds on each span.
// An index for which the knots have no function fails with error BadIndex.
#pragma once

#include <optional>
#include <span>

#include "nurbs/basis.h"
#include "nurbs/my_nurbs/status.h"

namespace ostrel {

std::optional<double> my_N_one_basis(const bspline::Knots& knots, int index, double u, bspline::Side side);

// derivatives[k] receives the k-th derivative.
MyNurbsStatus my_N_ders_one_basis(const bspline::Knots& knots, int index, double u, bspline::Side side,
                                  std::span<double> derivatives);

struct MyNurbsBasisPeak {
  double value = 1.0;
  double parameter = 0.0;
};

// The search ends where the slope is below `tolerance`.
std::optional<MyNurbsBasisPeak> my_N_basis_max(const bspline::Knots& knots, int index, double tolerance);

// Entry k holds for the span index + k.
struct MyNurbsBasisBounds {
  bspline::BasisRow least{};
  bspline::BasisRow greatest{};
  double peak_parameter = 0.0;
};
std::optional<MyNurbsBasisBounds> my_N_basis_bounds(const bspline::Knots& knots, int index, double tolerance);

}  // namespace ostrel
