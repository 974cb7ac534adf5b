// Knot removal under an error bound (The NURBS Book, A5.8 and A9.8). Each removal moves the curve by its removal
// distance times one or two basis functions; the greatest values of those are added up span by span.
#include "nurbs/my_nurbs/curve/knot_removal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <utility>

#include "nurbs/my_nurbs/checks.h"
#include "nurbs/my_nurbs/curve/basis_bounds.h"
#include "nurbs/my_nurbs/work_area.h"

namespace ostrel {
namespace {

using bspline::Knots;

constexpr double kNotRemovable = std::numeric_limits<double>::max();
constexpr double kRelativeParametricTolerance = 1e-5;

// The share of control point i in the point that takes its place when the knot u is inserted.
double InsertionShare(const Knots& knots, int i, double u) {
  return (u - knots[i]) / (knots[i + knots.degree + 1] - knots[i]);
}

// The control points `first`..`last` as they would be without one knot, with their two neighbours.
struct Removal {
  Removal(const MyNurbsCurveRecord& curve, int index, int multiplicity)
      : first(index - curve.Degree()), last(index - multiplicity), middle((first + last) / 2) {
    const Knots knots = curve.knots;
    const double u = knots[index];
    At(first - 1) = curve.points[first - 1];
    At(last + 1) = curve.points[last + 1];
    for (int i = first, j = last; i < j; ++i, --j) {
      const double left = InsertionShare(knots, i, u);
      const double right = InsertionShare(knots, j, u);
      At(i) = Between(At(i - 1), curve.points[i], 1.0 / left);
      At(j) = Between(At(j + 1), curve.points[j], 1.0 / (1.0 - right));
    }
    if (MeetsInTwoPoints()) {
      distance = my_N_point_distance(At(middle), At(middle + 1));
    } else {
      At(middle) = curve.points[middle];
      distance =
          my_N_point_distance(At(middle), Between(At(middle - 1), At(middle + 1), InsertionShare(knots, middle, u)));
    }
  }

  // Then the points `middle` and middle + 1 are two versions of one. Else point `middle` is simply left over.
  bool MeetsInTwoPoints() const { return (last - first) % 2 != 0; }
  MyNurbsPoint& At(int i) { return points[i - first + 1]; }

  int first;
  int last;
  int middle;
  std::array<MyNurbsPoint, bspline::kMaxDegree + 2> points;
  double distance = 0.0;
};

struct KnotState {
  double distance;   // of removing the run that ends at this knot once
  int multiplicity;  // of that run
  double error;      // the bound so far on the span that starts at this knot
};

class KnotRemover {
 public:
  KnotRemover(MyNurbsCurveRecord& curve, double tolerance, std::span<KnotState> states)
      : curve_(curve),
        degree_(curve.Degree()),
        tolerance_(tolerance),
        parametric_tolerance_(curve.knots.Domain().Length() * kRelativeParametricTolerance),
        states_(states) {
    if (curve.IsRational()) {
      // The distances are measured between homogeneous points.
      const MyNurbsPolygonBounds bounds = my_N_crv_polygon_bounds(curve);
      tolerance_ *= bounds.min_weight / (1.0 + bounds.max_distance);
      min_weight_ = bounds.min_weight;
    }
    for (KnotState& state : states_) state.distance = kNotRemovable;
    for (int i = degree_ + 1, run = 1; i < curve_.PointCount(); ++i, ++run) {
      if (EndsRun(i)) states_[i].multiplicity = std::exchange(run, 0);
    }
    MeasureRuns(degree_ + 1, curve_.PointCount() - 1);
  }

  void Run() {
    while (curve_.PointCount() > degree_ + 1) {
      const auto cheapest = std::ranges::min_element(states_.begin() + degree_ + 1,
                                                     states_.begin() + curve_.PointCount(), {}, &KnotState::distance);
      if (cheapest->distance == kNotRemovable) return;
      if (!TryToRemove(static_cast<int>(cheapest - states_.begin()))) cheapest->distance = kNotRemovable;
    }
  }

 private:
  using SpanFactors = std::array<double, bspline::kMaxDegree + 2>;

  bool EndsRun(int index) const { return curve_.knots.values[index] != curve_.knots.values[index + 1]; }

  void MeasureRuns(int first, int last) {
    for (int i = std::max(first, degree_ + 1); i <= std::min(last, curve_.PointCount() - 1); ++i) {
      if (!EndsRun(i)) continue;
      const double distance = my_N_removal_bound(curve_, i, states_[i].multiplicity);
      states_[i].distance = std::isfinite(distance) ? distance : kNotRemovable;
    }
  }

  // Where the search for the maximum fails, 0 and 1 still bound the function.
  MyNurbsBasisBounds BoundsOf(int index) const {
    if (const auto bounds = my_N_basis_bounds(curve_.knots, index, parametric_tolerance_)) return *bounds;
    MyNurbsBasisBounds widest;
    widest.greatest.fill(1.0);
    return widest;
  }

  // Bounds of |left * N(index) - right * N(index + 1)| on the spans from `index` on.
  SpanFactors DifferenceBounds(int index, double left, double right) const {
    const MyNurbsBasisBounds first = BoundsOf(index);
    const MyNurbsBasisBounds second = right == 0.0 ? MyNurbsBasisBounds{} : BoundsOf(index + 1);
    SpanFactors factors{};
    factors[0] = left * first.greatest[0];
    for (int k = 1; k <= degree_; ++k) {
      factors[k] = std::max(std::abs(left * first.greatest[k] - right * second.least[k - 1]),
                            std::abs(right * second.greatest[k - 1] - left * first.least[k]));
    }
    factors[degree_ + 1] = right * second.greatest[degree_];
    return factors;
  }

  // Adds a removal's error to the spans from `first` on, unless one of them would exceed the tolerance.
  bool Spend(int first, double distance, const SpanFactors& factors) {
    for (int k = 0; k <= degree_ + 1; ++k) {
      if (EndsRun(first + k) && states_[first + k].error + distance * factors[k] > tolerance_) return false;
    }
    for (int k = 0; k <= degree_ + 1; ++k) {
      if (EndsRun(first + k)) states_[first + k].error += distance * factors[k];
    }
    return true;
  }

  // The smallest weight seen is held: after one removal that it forbids, no other is made.
  bool WeightsStayAdmissible(Removal& removal) {
    double max_weight = 0.0;
    for (int i = removal.first, j = removal.last; i < j; ++i, --j) {
      min_weight_ = std::min({min_weight_, removal.At(i).w, removal.At(j).w});
      max_weight = std::max({max_weight, removal.At(i).w, removal.At(j).w});
    }
    return min_weight_ >= kMyNurbsMinWeight && max_weight <= kMyNurbsMaxWeight;
  }

  bool TryToRemove(int index) {
    const int multiplicity = states_[index].multiplicity;
    Removal removal(curve_, index, multiplicity);
    const int middle = removal.middle;
    const double left = InsertionShare(curve_.knots, middle, curve_.knots.values[index]);
    const double right = InsertionShare(curve_.knots, middle + 1, curve_.knots.values[index]);
    const double blend = left / (left + right);

    const SpanFactors factors = removal.MeetsInTwoPoints()
                                    ? DifferenceBounds(middle, blend * left, (1.0 - blend) * (1.0 - right))
                                    : DifferenceBounds(middle, 1.0, 0.0);
    if (!Spend(middle, removal.distance, factors)) return false;
    if (curve_.IsRational() && !WeightsStayAdmissible(removal)) return false;

    if (removal.MeetsInTwoPoints()) removal.At(middle + 1) = Between(removal.At(middle), removal.At(middle + 1), blend);
    for (int i = removal.first; i <= removal.last; ++i) curve_.points[i] = removal.At(i);
    curve_.points.erase(curve_.points.begin() + middle);
    EraseKnot(index);
    MeasureRuns(index - degree_, index + degree_ - multiplicity);
    return true;
  }

  void EraseKnot(int index) {
    // The span that started at this knot now starts at the one before, and brings its error along.
    KnotState& before = states_[index - 1];
    before.error = std::max(before.error, states_[index].error);
    if (states_[index].multiplicity > 1) before.multiplicity = states_[index].multiplicity - 1;
    std::copy(states_.begin() + index + 1, states_.end(), states_.begin() + index);
    curve_.knots.values.erase(curve_.knots.values.begin() + index);
  }

  MyNurbsCurveRecord& curve_;
  const int degree_;
  double tolerance_;
  const double parametric_tolerance_;
  double min_weight_ = 1.0;
  std::span<KnotState> states_;
};

}  // namespace

double my_N_removal_bound(const MyNurbsCurveRecord& curve, int index, int multiplicity) {
  return Removal(curve, index, multiplicity).distance;
}

MyNurbsStatus my_N_crv_remove_knots(const MyNurbsCurveRecord& curve, double tolerance, MyNurbsCurveRecord& output) {
  if (Failed(my_N_knots_check(curve.knots)) || Failed(my_N_crv_copy(curve, output))) return MyNurbsStatus::Failed;
  MyNurbsWorkArea work = my_N_work_init();
  const auto states = work.Take<KnotState>(output.knots.values.size());
  if (states.empty()) return MyNurbsStatus::Failed;
  KnotRemover(output, tolerance, states).Run();
  my_N_crv_compact(output);
  return MyNurbsStatus::Ok;
}

}  // namespace ostrel
