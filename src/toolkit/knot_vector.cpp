// The knots of a toolkit B-spline and its basis functions.
#include "toolkit/knot_vector.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "toolkit/result.h"

namespace ostrel {

std::optional<KnotVector> KnotVector::Make(int degree, bspline::DistinctKnots knots, std::size_t point_count) {
  const auto too_many = [](int multiplicity) { return multiplicity > kMaxMultiplicity; };
  if (degree < 1 || degree > kMaxDegree || point_count == 0 || std::ranges::any_of(knots.multiplicities, too_many)) {
    return std::nullopt;
  }
  auto flat = bspline::FlattenKnots(knots.values, knots.multiplicities, point_count + degree + 1);
  if (!flat) return std::nullopt;

  KnotVector made;
  made.degree_ = degree;
  made.distinct_ = std::move(knots);
  made.flat_ = std::move(*flat);
  return made;
}

ParameterRange KnotVector::Range() const {
  return flat_.empty() ? ParameterRange{0, 0} : ParameterRange{flat_.front(), flat_.back()};
}

// The recursion of Cox and de Boor, degree by degree. A basis function depends on its own knots only, so the end knots
// can be thought of as repeated without limit; the functions that this adds are dropped at the end.
KnotVector::Basis KnotVector::BasisAt(double t) const {
  const int last = static_cast<int>(flat_.size()) - 1;
  const auto knot = [&](int index) { return flat_[static_cast<std::size_t>(std::clamp(index, 0, last))]; };
  const bool at_end = t >= flat_.back();
  const auto beyond = std::ranges::partition_point(flat_, [&](double k) { return at_end ? k < t : k <= t; });
  const int span = static_cast<int>(beyond - flat_.begin()) - 1;

  Basis basis;
  basis.values[0] = 1;
  for (int level = 1; level <= degree_; ++level) {
    double carried_value = 0;
    double carried_slope = 0;
    for (int j = 0; j < level; ++j) {
      const double left = knot(span - level + j + 1);
      const double right = knot(span + j + 1);
      const double share = right > left ? basis.values[j] / (right - left) : 0;
      basis.values[j] = std::exchange(carried_value, (t - left) * share) + (right - t) * share;
      basis.slopes[j] = std::exchange(carried_slope, level * share) - level * share;
    }
    basis.values[level] = carried_value;
    basis.slopes[level] = carried_slope;
  }

  const int first = std::max(span - degree_, 0);
  const int count = std::max(std::min(span + 1, last - degree_) - first, 0);
  const int dropped = first - (span - degree_);
  for (int j = 0; j < count; ++j) {
    basis.values[j] = basis.values[j + dropped];
    basis.slopes[j] = basis.slopes[j + dropped];
  }
  basis.first = static_cast<std::size_t>(first);
  basis.count = static_cast<std::size_t>(count);
  return basis;
}

void KnotVector::MapOnto(ParameterRange range) {
  const ParameterRange old = Range();
  if (old == range) return;
  const RangeMap map{old, range};
  for (double& value : distinct_.values) value = value == old.end ? range.end : map(value);
  Flatten();
}

void KnotVector::Mirror() {
  const ParameterRange range = Range();
  std::ranges::reverse(distinct_.values);
  std::ranges::reverse(distinct_.multiplicities);
  // The ends are exchanged as they are, so that rounding leaves the range alone.
  for (double& value : distinct_.values) {
    value = value == range.start ? range.end : value == range.end ? range.start : range.start + range.end - value;
  }
  Flatten();
}

void KnotVector::Flatten() { flat_ = *bspline::FlattenKnots(distinct_.values, distinct_.multiplicities, flat_.size()); }

bool AreRational(std::span<const double> weights) {
  return std::ranges::any_of(weights, [](double weight) { return std::abs(weight - 1) > kParameterTolerance; });
}

}  // namespace ostrel
