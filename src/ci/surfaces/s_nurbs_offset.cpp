// The approximation of an offset surface. Each pair of spans gets the Bezier patch that interpolates offset points at
// Chebyshev parameters; spans whose error between those points is too large are halved, and the fit is made again.
// A pass costs O(spans in u x spans in v), in time and in memory, and halving can double the spans of each direction,
// so the work of all passes is bounded by an allowance.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ci/core/tcheby.h"
#include "ci/surfaces/s_nurbs.h"

namespace ostrel::ci {
namespace {

// The last fit stands even when it is not within the tolerance: a crease never gets there.
constexpr int kMostPasses = 6;

// The work of one approximation, counted in evaluations of a bicubic surface: the basis's or the fit's. Each takes
// about half a microsecond, and a pass holds about 50 bytes for each of its own while it runs. A pass is granted before
// it begins, so that one that would run over takes neither its time nor its memory.
class Allowance {
 public:
  bool Grant(std::int64_t steps) {
    if (steps > kMostInOnePass || steps > steps_left_) return false;
    steps_left_ -= steps;
    return true;
  }

 private:
  // About 0.7 s in all, and about 24 MiB in the largest pass: a part that holds such a face still converts within 1 s
  // and 32 MiB. A bicubic pass costs 64 evaluations for each pair of spans, so that the largest has 7,500 pairs, as
  // one of 87 x 87 spans has.
  static constexpr std::int64_t kTotal = 1'500'000;
  static constexpr std::int64_t kMostInOnePass = 480'000;

  std::int64_t steps_left_ = kTotal;
};

// One parameter direction of the fit.
class Direction {
 public:
  explicit Direction(const ReducedKnots& knots)
      : degree_(knots.degree),
        breaks_(bspline::GatherKnots(knots.Domain()).values),
        nodes_(degree_ + 1, 1),
        segment_knots_(BezierKnots(degree_)),
        inverse_(Ci_TCHEBY::InverseCollocation(degree_)) {
    for (int k = 0; k <= degree_; ++k) nodes_(k + 1) = Ci_TCHEBY::para(degree_, k);
  }

  int degree() const { return degree_; }
  int span_count() const { return static_cast<int>(breaks_.size()) - 1; }
  int point_count() const { return span_count() * degree_ + 1; }

  // Spans are counted from 0 here, nodes from 1.
  double Node(int span, int k) const { return std::lerp(breaks_[span], breaks_[span + 1], nodes_(k)); }
  double BetweenNodes(int span, int k) const { return (Node(span, k) + Node(span, k + 1)) / 2; }

  // Replaces each column of samples by the control points of the segment through them.
  bool InterpolateColumns(Ci_MAT_MPOINT& samples) {
    for (int j = 1; j <= samples.cols() && degree_ >= 2; ++j) {
      const auto segment = interpole_courbe(samples.Column(j), nodes_, segment_knots_, degree_, inverse_);
      if (!segment) return false;
      samples.SetColumn(j, segment->points());
    }
    return true;
  }

  Ci_MAT_DOUBLE Knots() const {
    std::vector<double> knots;
    for (const double value : breaks_) knots.insert(knots.end(), degree_, value);
    return Ci_MAT_DOUBLE(knots);
  }

  void HalveSpans(const std::vector<double>& errors, double tolerance) {
    std::vector<double> refined{breaks_.front()};
    for (int span = 0; span < span_count(); ++span) {
      if (errors[span] > tolerance) refined.push_back((breaks_[span] + breaks_[span + 1]) / 2);
      refined.push_back(breaks_[span + 1]);
    }
    breaks_ = std::move(refined);
  }

 private:
  int degree_;
  std::vector<double> breaks_;
  Ci_MAT_DOUBLE nodes_;
  Ci_MAT_DOUBLE segment_knots_;
  std::optional<Ci_MAT_DOUBLE> inverse_;
};

M_POINT OffsetSample(S_NURBS& basis, double u, double v, double offset) {
  POINT point;
  U_VECTEUR normal;
  double weight = 1;
  basis.evalue_robuste(u, v, {.point = &point, .normal = &normal, .weight = &weight});
  return M_POINT::Control(point.xyz() + offset * normal.xyz(), weight);
}

std::unique_ptr<S_NURBS> Fit(S_NURBS& basis, double offset, Direction& u, Direction& v) {
  Ci_MAT_MPOINT net(u.point_count(), v.point_count());
  for (int i = 0; i < u.span_count(); ++i) {
    for (int j = 0; j < v.span_count(); ++j) {
      Ci_MAT_MPOINT patch(v.degree() + 1, u.degree() + 1);
      for (int k = 1; k <= patch.cols(); ++k) {
        for (int l = 1; l <= patch.rows(); ++l) patch(l, k) = OffsetSample(basis, u.Node(i, k), v.Node(j, l), offset);
      }
      if (!v.InterpolateColumns(patch)) return nullptr;
      patch = patch.Transposed();
      if (!u.InterpolateColumns(patch)) return nullptr;
      // A later patch overwrites the edge that it shares with an earlier one.
      for (int k = 1; k <= patch.rows(); ++k) {
        for (int l = 1; l <= patch.cols(); ++l) net(i * u.degree() + k, j * v.degree() + l) = patch(k, l);
      }
    }
  }
  // A basis whose normal cannot be taken somewhere gives points that are no numbers.
  const bool finite = std::ranges::all_of(
      net.cells(), [](const M_POINT& point) { return IsFinite(point.xyz()) && std::isfinite(point.w()); });
  if (!finite) return nullptr;
  return S_NURBS::new_nurbs(u.degree(), v.degree(), std::move(net), u.Knots(), v.Knots());
}

// What a pass spends: the samples of its patches, and the points of both errors on the basis and on the fit. A
// surface of higher degree costs more for each evaluation.
std::int64_t CostOfPass(const Direction& u, const Direction& v) {
  const std::int64_t spans_u = u.span_count(), spans_v = v.span_count();
  const std::int64_t samples_u = spans_u * (u.degree() + 1), samples_v = spans_v * (v.degree() + 1);
  const std::int64_t evaluations =
      samples_u * samples_v + 2 * (spans_u * u.degree() * samples_v + spans_v * v.degree() * samples_u);
  constexpr int kBicubicCells = 16;
  return evaluations * std::max(1, (u.degree() + 1) * (v.degree() + 1) / kBicubicCells);
}

// The largest error of each span of `along`: between its nodes, on the nodes of the other direction.
template <typename ErrorAt>
std::vector<double> SpanErrors(const Direction& along, const Direction& across, const ErrorAt& error_at) {
  std::vector<double> errors(along.span_count());
  for (int span = 0; span < along.span_count(); ++span) {
    for (int k = 1; k <= along.degree(); ++k) {
      for (int other = 0; other < across.span_count(); ++other) {
        for (int l = 1; l <= across.degree() + 1; ++l) {
          errors[span] = std::max(errors[span], error_at(along.BetweenNodes(span, k), across.Node(other, l)));
        }
      }
    }
  }
  return errors;
}

}  // namespace

std::unique_ptr<S_NURBS> S_NURBS::approx_offset(double offset) {
  RequireFit();
  if (!std::isfinite(offset)) return nullptr;
  Direction u(U()), v(V());
  // Asked before the first evaluation, which cuts the whole basis into patches.
  Allowance allowance;
  if (!allowance.Grant(CostOfPass(u, v))) return nullptr;
  const double tolerance = kEpsilon * std::max(std::min(extent_along_u(), extent_along_v()), std::abs(offset));
  for (int pass = 1;; ++pass) {
    std::unique_ptr<S_NURBS> fit = Fit(*this, offset, u, v);
    if (!fit || pass == kMostPasses) return fit;

    const auto error_at = [&](double at_u, double at_v) {
      POINT on_basis, on_fit;
      evalue(at_u, at_v, {&on_basis});
      fit->evalue(at_u, at_v, {&on_fit});
      return std::abs(std::abs(offset) - distance(on_basis, on_fit));
    };
    const std::vector<double> errors_u = SpanErrors(u, v, error_at);
    const std::vector<double> errors_v =
        SpanErrors(v, u, [&](double at_v, double at_u) { return error_at(at_u, at_v); });
    if (std::max(std::ranges::max(errors_u), std::ranges::max(errors_v)) < tolerance) return fit;
    u.HalveSpans(errors_u, tolerance);
    v.HalveSpans(errors_v, tolerance);
    // A fit that is not within the tolerance when the allowance is spent is not given.
    if (!allowance.Grant(CostOfPass(u, v))) return nullptr;
  }
}

}  // namespace ostrel::ci
