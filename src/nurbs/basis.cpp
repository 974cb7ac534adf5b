// Knot vectors and B-spline basis functions.
#include "nurbs/basis.h"

#include <algorithm>
#include <cmath>

namespace ostrel::bspline {
namespace {

// A basis function over an empty interval is zero, and so is its share in the functions built on it.
double Share(double value, double interval) { return interval == 0.0 ? 0.0 : value / interval; }

// Turns the `degree` functions of degree - 1 on a span into the degree + 1 functions of `degree`.
void RaiseValues(const double* knots, int span, int degree, double u, double* values) {
  double carried = 0.0;
  for (int j = 0; j < degree; ++j) {
    const double right = knots[span + j + 1] - u;
    const double left = u - knots[span + j + 1 - degree];
    const double share = Share(values[j], right + left);
    values[j] = carried + right * share;
    carried = left * share;
  }
  values[degree] = carried;
}

// The same step for derivatives: k-th derivatives of degree - 1 become (k + 1)-th derivatives of `degree`.
void RaiseDerivatives(const double* knots, int span, int degree, double* values) {
  double carried = 0.0;
  for (int j = 0; j < degree; ++j) {
    const double share = degree * Share(values[j], knots[span + j + 1] - knots[span + j + 1 - degree]);
    values[j] = carried - share;
    carried = share;
  }
  values[degree] = carried;
}

// N(index + j, degree) at u for the j = 0..knots.degree - degree from which N(index, knots.degree) is built.
BasisRow LowerFunctions(const Knots& knots, int index, int degree, double u, Side side) {
  BasisRow values;
  for (int j = 0; j <= knots.degree; ++j) {
    const double start = knots[index + j];
    const double end = knots[index + j + 1];
    values[j] = (side == Side::Right ? start <= u && u < end : start < u && u <= end) ? 1.0 : 0.0;
  }
  for (int k = 1; k <= degree; ++k) {
    for (int j = 0, i = index; j <= knots.degree - k; ++j, ++i) {
      values[j] = Share((u - knots[i]) * values[j], knots[i + k] - knots[i]) +
                  Share((knots[i + k + 1] - u) * values[j + 1], knots[i + k + 1] - knots[i + 1]);
    }
  }
  return values;
}

}  // namespace

bool Knots::Ascend() const {
  return std::ranges::all_of(values, [](double knot) { return std::isfinite(knot); }) && std::ranges::is_sorted(values);
}

double ShareOfKnotRange(std::span<const double> flat, double share) {
  return flat.empty() ? 0.0 : share * (flat.back() - flat.front());
}

double KnotMergeDistance(std::span<const double> flat) { return ShareOfKnotRange(flat, kKnotMergeShare); }

std::optional<std::vector<double>> FlattenKnots(std::span<const double> values, std::span<const int> multiplicities,
                                                std::size_t expected_count) {
  if (values.size() != multiplicities.size()) return std::nullopt;
  std::size_t missing = expected_count;
  for (const int multiplicity : multiplicities) {
    if (multiplicity < 1 || static_cast<std::size_t>(multiplicity) > missing) return std::nullopt;
    missing -= static_cast<std::size_t>(multiplicity);
  }
  if (missing != 0) return std::nullopt;

  std::vector<double> flat;
  flat.reserve(expected_count);
  for (std::size_t i = 0; i < values.size(); ++i) {
    flat.insert(flat.end(), static_cast<std::size_t>(multiplicities[i]), values[i]);
  }
  return flat;
}

DistinctKnots GatherKnots(std::span<const double> flat, double tolerance) {
  DistinctKnots distinct;
  for (const double knot : flat) {
    if (!distinct.values.empty() &&
        (knot == distinct.values.back() || std::abs(knot - distinct.values.back()) < tolerance)) {
      ++distinct.multiplicities.back();
    } else {
      distinct.values.push_back(knot);
      distinct.multiplicities.push_back(1);
    }
  }
  return distinct;
}

int FindSpan(const Knots& knots, double u, Side side) {
  // On and beyond an end of the domain only one side has a span.
  if (u >= knots.End()) {
    u = knots.End();
    side = Side::Left;
  } else if (u <= knots.Start()) {
    u = knots.Start();
    side = Side::Right;
  }
  int low = knots.degree;
  int high = knots.PointCount();
  while (high - low > 1) {
    const int middle = low + (high - low) / 2;
    const bool reached = side == Side::Right ? knots[middle] <= u : knots[middle] < u;
    (reached ? low : high) = middle;
  }
  return low;
}

void BasisValues(const Knots& knots, int span, double u, BasisRow& values) {
  values[0] = 1.0;
  for (int degree = 1; degree <= knots.degree; ++degree)
    RaiseValues(knots.values.data(), span, degree, u, values.data());
}

// The k-th derivatives of degree p follow from the values of degree p - k in k differencing steps, so one pass through
// the degrees serves every row, without the triangular table of A2.3.
void BasisDerivatives(const Knots& knots, int span, double u, int order, BasisRows& rows) {
  for (int k = knots.degree + 1; k <= order; ++k) std::fill_n(rows[k].begin(), knots.degree + 1, 0.0);
  rows[0][0] = 1.0;
  for (int degree = 1; degree <= knots.degree; ++degree) {
    if (const int k = knots.degree - degree + 1; k <= order) {
      std::copy_n(rows[0].begin(), degree, rows[k].begin());
      for (int higher = degree; higher <= knots.degree; ++higher) {
        RaiseDerivatives(knots.values.data(), span, higher, rows[k].data());
      }
    }
    RaiseValues(knots.values.data(), span, degree, u, rows[0].data());
  }
}

double OneBasisValue(const Knots& knots, int index, double u, Side side) {
  return LowerFunctions(knots, index, knots.degree, u, side)[0];
}

void OneBasisDerivatives(const Knots& knots, int index, double u, Side side, std::span<double> derivatives) {
  std::ranges::fill(derivatives, 0.0);
  const int highest = std::min(static_cast<int>(derivatives.size()) - 1, knots.degree);
  for (int order = 0; order <= highest; ++order) {
    BasisRow values = LowerFunctions(knots, index, knots.degree - order, u, side);
    for (int k = knots.degree - order + 1; k <= knots.degree; ++k) {
      for (int j = 0, i = index; j <= knots.degree - k; ++j, ++i) {
        values[j] =
            k * (Share(values[j], knots[i + k] - knots[i]) - Share(values[j + 1], knots[i + k + 1] - knots[i + 1]));
      }
    }
    derivatives[order] = values[0];
  }
}

}  // namespace ostrel::bspline
