// Knot vectors and B-spline basis functions: the ground on which every spline evaluation in the library stands.
// Nothing here allocates, except the two conversions between flat and distinct knots.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace ostrel::bspline {

inline constexpr int kMaxDegree = 32;
inline constexpr int kMaxDerivative = 5;

// Knots that lie closer than this to the first of their run are one knot: so a spline is read from a part.
inline constexpr double kKnotMergeDistance = 1e-7;
// Knots that lie closer than this share of the knot range to the first of their run are one knot where a curve is cut
// where it may break apart: at the reader's distance over a unit, and as far at any scale of the knots.
inline constexpr double kKnotMergeShare = 1e-7;

// Which of the two spans that meet at a knot a parameter on that knot belongs to.
enum class Side {
  Right = 1,  // U[i] <= u < U[i+1]
  Left = 2,   // U[i] < u <= U[i+1]
};

// A view of a flat knot vector, every knot repeated by its multiplicity. It need not be clamped.
struct Knots {
  std::span<const double> values;
  int degree = 0;

  double operator[](int index) const { return values[static_cast<std::size_t>(index)]; }
  int LastIndex() const { return static_cast<int>(values.size()) - 1; }
  int PointCount() const { return LastIndex() - degree; }

  // The domain, which is narrower than the range of the knots when an end is not clamped.
  double Start() const { return (*this)[degree]; }
  double End() const { return (*this)[PointCount()]; }

  // Whether the degree is within 0..kMaxDegree and there are knots for `point_count` > degree control points.
  // Every evaluation requires this, and is then safe whatever the values of the knots are.
  bool Fits(std::size_t point_count) const {
    const auto order = static_cast<std::size_t>(degree) + 1;
    return degree >= 0 && degree <= kMaxDegree && point_count >= order && values.size() == point_count + order;
  }

  // Whether the knots are finite and never decrease.
  bool Ascend() const;
};

// Knots as files and records store them.
struct DistinctKnots {
  std::vector<double> values;
  std::vector<int> multiplicities;
};

// Repeats each value by its multiplicity. Gives nothing, before allocating, unless the multiplicities are positive,
// one for each value, and add up to `expected_count`.
std::optional<std::vector<double>> FlattenKnots(std::span<const double> values, std::span<const int> multiplicities,
                                                std::size_t expected_count);

// The share of the range from the first of the flat knots to the last; 0 for none.
double ShareOfKnotRange(std::span<const double> flat, double share);
// kKnotMergeShare of that range.
double KnotMergeDistance(std::span<const double> flat);

// Gathers runs of knots that equal the first of the run or lie closer to it than `tolerance`.
DistinctKnots GatherKnots(std::span<const double> flat, double tolerance = 0.0);

// Calls `visit(first, end)` for each knot inside the domain that comes more often than the degree, where a curve may
// break apart: `first` is the index of its first copy, and `end` that of the knot after its last. Each run holds at
// least its first knot, so that the walk moves on also where a knot is not a number and equals nothing, not even
// itself.
template <typename Visit>
void ForEachBreakKnot(const Knots& knots, Visit visit) {
  const std::size_t count = knots.values.size();
  const auto degree = static_cast<std::size_t>(knots.degree);
  for (std::size_t run = 0; run < count;) {
    std::size_t run_end = run + 1;
    while (run_end < count && knots.values[run_end] == knots.values[run]) ++run_end;
    if (run_end - run > degree && knots.Start() < knots.values[run] && knots.values[run] < knots.End())
      visit(run, run_end);
    run = run_end;
  }
}

// The index i of the non-empty span [U[i], U[i+1]] that holds u; the nearest one for a u outside the domain.
int FindSpan(const Knots& knots, double u, Side side = Side::Right);

// One value for each of the degree + 1 basis functions that are not zero on a span: entry j goes with control point
// span - degree + j.
using BasisRow = std::array<double, kMaxDegree + 1>;
// Row k holds the k-th derivatives.
using BasisRows = std::array<BasisRow, kMaxDerivative + 1>;

// The basis functions of a span at u (The NURBS Book, A2.2). Outside the span their polynomials are continued.
void BasisValues(const Knots& knots, int span, double u, BasisRow& values);

// Rows 0..order of their derivatives, order <= kMaxDerivative. Rows above the degree are zero.
void BasisDerivatives(const Knots& knots, int span, double u, int order, BasisRows& rows);

// The single basis function N(index, degree) at u (A2.4), 0 outside its support. The ends of the domain get no
// special treatment: ask for Side::Left at the last knot. Requires 0 <= index < PointCount().
double OneBasisValue(const Knots& knots, int index, double u, Side side = Side::Right);

// The same function and its derivatives (A2.5): derivatives[k] receives the k-th.
void OneBasisDerivatives(const Knots& knots, int index, double u, Side side, std::span<double> derivatives);

// "n choose k" for 0 <= k <= n, exact for every n up to kMaxDegree.
constexpr double Binomial(int n, int k) {
  double value = 1.0;
  for (int i = 1; i <= k; ++i) value = value * (n - k + i) / i;
  return value;
}

}  // namespace ostrel::bspline
