// The degree and the knots of one direction of a toolkit B-spline.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "nurbs/basis.h"
#include "records/geometry/parameter_range.h"

namespace ostrel {

// It admits more than the evaluators of nurbs/ do: any degree that a byte holds, and the whole range of the knots,
// also where an end is not clamped and some basis functions have no control point.
class KnotVector {
 public:
  static constexpr int kMaxDegree = 255;
  static constexpr int kMaxMultiplicity = 255;

  // A parameter this close to the first or the last knot stands for it.
  static constexpr double kEndTolerance = 1e-5;

  // The basis functions that may be other than zero at a parameter: entry j goes with control point first + j.
  struct Basis {
    std::size_t first = 0;
    std::size_t count = 0;
    std::array<double, kMaxDegree + 1> values;
    std::array<double, kMaxDegree + 1> slopes;
  };

  KnotVector() = default;

  // Nothing unless the degree and the multiplicities are in range, and add up to knots for `point_count` points.
  static std::optional<KnotVector> Make(int degree, bspline::DistinctKnots knots, std::size_t point_count);

  int Degree() const { return degree_; }
  const bspline::DistinctKnots& Distinct() const { return distinct_; }
  int DistinctCount() const { return static_cast<int>(distinct_.values.size()); }
  // From the first knot to the last.
  ParameterRange Range() const;
  bool Contains(double t) const { return !flat_.empty() && flat_.front() <= t && t <= flat_.back(); }
  bool IsClampedAtStart() const { return !flat_.empty() && distinct_.multiplicities.front() == degree_ + 1; }
  bool IsClampedAtEnd() const { return !flat_.empty() && distinct_.multiplicities.back() == degree_ + 1; }

  // Requires Contains(t). The last knot belongs to the span before it.
  Basis BasisAt(double t) const;

  // Maps the knots linearly onto the range, or mirrors them within their own.
  void MapOnto(ParameterRange range);
  void Mirror();

 private:
  void Flatten();

  int degree_ = 0;
  bspline::DistinctKnots distinct_;
  std::vector<double> flat_;
};

// The knots of a single span of degree 1.
inline bspline::DistinctKnots StraightKnots(ParameterRange range) { return {{range.start, range.end}, {2, 2}}; }

// Whether a weight differs from 1.
bool AreRational(std::span<const double> weights);

}  // namespace ostrel
