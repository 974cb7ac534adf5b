// Points and derivatives of B-spline curve records, and the parameter of a point on one.
#include "records/geometry/curves/bspline_evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "records/geometry/curves/control_points.h"

namespace ostrel {
namespace {

// How far from an open seam the curve is evaluated instead.
constexpr double kSeamStep = 1e-4;
constexpr double kEmptySpan = 1e-10;

// Newton's method has converged when a step is no longer than this, or than the same share of a shorter domain: the
// parameters of a spline may span a millionth.
constexpr double kConvergedStep = 1e-6;
constexpr int kStepsBetweenChecks = 11;
constexpr int kMaxNewtonSteps = 1000;

double HeldTo(double t, const ParameterRange& range) { return std::min(std::max(t, range.start), range.end); }

// The flat knots of a curve of a degree that the evaluator takes.
std::optional<std::vector<double>> FlatKnots(const st_b_spline_curve& curve) {
  if (curve.degree < 0 || curve.degree > bspline::kMaxDegree) return std::nullopt;
  return st_bspline_flat_knots(curve);
}

ParameterRange DomainOfKnots(const std::vector<double>& flat, int degree) {
  const bspline::Knots knots{flat, degree};
  return {knots.Start(), knots.End()};
}

// The knot in the middle of the support of the control point that is nearest to the point.
double NearestControlKnot(const Zel_Point3D& point, const st_b_spline_curve& curve) {
  const auto& points = curve.control_points_list;
  const auto nearest = std::ranges::min_element(points, {}, [&](const Zel_Point3D& p) { return Distance(p, point); });
  int64_t flat_index = (nearest - points.begin()) + (int64_t{curve.degree} + 1) / 2;
  for (std::size_t i = 0; i < std::min(curve.knots.size(), curve.knot_multiplicities.size()); ++i) {
    flat_index -= curve.knot_multiplicities[i];
    if (flat_index <= 0) return curve.knots[i];
  }
  return 0.0;
}

CurveProjection IterateTowards(const Zel_Point3D& point, const BsplineEvaluator& evaluator, double t) {
  auto at = evaluator.WithDerivative(t);
  const double converged = kConvergedStep * std::min(1.0, evaluator.Domain().Length());
  double previous_step = 0.0;
  for (int count = 1; at && count <= kMaxNewtonSteps; ++count) {
    const double step = at->derivative.Dot(point - at->point) / at->derivative.SquaredLength();
    if (!std::isfinite(t + step)) break;
    t += step;
    // Steps that no longer shrink mean a cycle, or, when they repeat, a point beyond an end of the curve.
    if (count % kStepsBetweenChecks == 0 && std::abs(step) >= std::abs(std::abs(previous_step) - kPointTolerance)) {
      return {t, std::abs(step - previous_step) < kPointTolerance};
    }
    at = evaluator.WithDerivative(t);
    if (at && std::abs(step) <= converged) return {t, true};
    previous_step = step;
  }
  return {t, false};
}

}  // namespace

std::optional<std::vector<double>> st_bspline_flat_knots(const st_b_spline_curve& curve) {
  const std::size_t count = curve.control_points_list.size();
  auto flat = bspline::FlattenKnots(curve.knots, curve.knot_multiplicities,
                                    count + static_cast<std::size_t>(std::max(curve.degree, 0)) + 1);
  if (!flat || !bspline::Knots{*flat, curve.degree}.Fits(count)) return std::nullopt;
  return flat;
}

std::optional<ParameterRange> st_bspline_domain(const st_b_spline_curve& curve) {
  const auto flat = FlatKnots(curve);
  if (!flat) return std::nullopt;
  return DomainOfKnots(*flat, curve.degree);
}

BsplineEvaluator::BsplineEvaluator(const st_b_spline_curve& curve) : curve_(&curve) {
  // A damaged spline gives no point at all, so that no road samples the stretch of it that looks sound and passes that
  // off as the curve.
  if (!st_bspline_holds_numbers(curve)) return;
  const std::size_t count = curve.control_points_list.size();
  if (!curve.weights_data.empty() && curve.weights_data.size() < count) return;
  auto flat = FlatKnots(curve);
  if (!flat) return;
  domain_ = DomainOfKnots(*flat, curve.degree);
  knots_ = std::move(*flat);
}

std::optional<Zel_Point3D> BsplineEvaluator::operator()(double t) const {
  const auto result = Evaluate(t, 0);
  if (!result) return std::nullopt;
  return result->point;
}

std::optional<CurvePointAndDerivative> BsplineEvaluator::WithDerivative(double t) const { return Evaluate(t, 1); }

std::optional<CurvePointAndDerivative> BsplineEvaluator::Evaluate(double t, int order) const {
  if (!CanEvaluate()) return std::nullopt;
  if (!IsOnOpenSeam(t)) return EvaluateOffSeam(t, order);
  const auto after = EvaluateOffSeam(knots_.front() + kSeamStep, order);
  const auto before = EvaluateOffSeam(knots_.back() - kSeamStep, order);
  if (!after || !before) return std::nullopt;
  return CurvePointAndDerivative{(after->point + before->point) / 2, (after->derivative + before->derivative) / 2};
}

std::optional<CurvePointAndDerivative> BsplineEvaluator::EvaluateOffSeam(double t, int order) const {
  t = HeldTo(t, domain_);
  const bspline::Knots knots{knots_, curve_->degree};
  // At the end of the domain, the span that ends there.
  const int span = bspline::FindSpan(knots, t);
  bspline::BasisRows rows;
  bspline::BasisDerivatives(knots, span, t, order, rows);

  const auto point_at = [this](int index) { return WeightedPoint(index); };
  const bspline::Homogeneous sum = bspline::Combine(rows[0], knots.degree, span, point_at);
  CurvePointAndDerivative result{sum.Cartesian(), {}};
  if (!(sum.w > kLeastWeightSum) || !IsFinite(result.point)) return std::nullopt;
  if (order > 0) {
    const bspline::Homogeneous slope = bspline::Combine(rows[1], knots.degree, span, point_at);
    result.derivative = (Zel_Point3D(slope.x, slope.y, slope.z) - slope.w * result.point) / sum.w;
  }
  return result;
}

bool BsplineEvaluator::IsOnOpenSeam(double t) const {
  const auto is_open_end = [&](double knot, int multiplicity) {
    return std::abs(t - knot) < kPointTolerance && multiplicity < curve_->degree;
  };
  return curve_->closed_curve == Logical::True && (is_open_end(knots_.front(), curve_->knot_multiplicities.front()) ||
                                                   is_open_end(knots_.back(), curve_->knot_multiplicities.back()));
}

bspline::Homogeneous BsplineEvaluator::WeightedPoint(int index) const {
  const auto i = static_cast<std::size_t>(index);
  const double weight = curve_->weights_data.empty() ? 1.0 : curve_->weights_data[i];
  return bspline::Weighted(curve_->control_points_list[i], weight);
}

std::optional<CurvePointAndDerivative> st_evaluate_bspline_curve(const st_b_spline_curve& curve, double t) {
  return BsplineEvaluator(curve).WithDerivative(t);
}

CurveProjection st_project_point_on_bspline_curve(const Zel_Point3D& point, const st_b_spline_curve& curve) {
  if (curve.knots.empty()) return {0.0, false};
  const BsplineEvaluator evaluator(curve);
  CurveProjection projection = IterateTowards(point, evaluator, NearestControlKnot(point, curve));
  const ParameterRange knots{curve.knots.front(), curve.knots.back()};
  projection.parameter = HeldTo(projection.parameter, evaluator.CanEvaluate() ? evaluator.Domain() : knots);
  return projection;
}

double st_bspline_basis(std::size_t index, std::size_t order, double t, std::span<const double> knots,
                        std::size_t last_knot) {
  bspline::BasisRow values;
  if (order == 0 || order > values.size() || index >= knots.size() || order >= knots.size() - index) return 0.0;
  const auto own = knots.subspan(index, order + 1);
  for (std::size_t j = 0; j < order; ++j) {
    const double end = own[j + 1] + (index + j + 1 == last_knot ? kEmptySpan : 0.0);
    values[j] = own[j] <= t && t <= end ? 1.0 : 0.0;
  }
  const auto ramp = [t](double from, double to) {
    return std::abs(to - from) > kEmptySpan ? (t - from) / (to - from) : 0.0;
  };
  for (std::size_t degree = 1; degree < order; ++degree) {
    for (std::size_t j = 0; j + degree < order; ++j) {
      values[j] = ramp(own[j], own[j + degree]) * values[j] + ramp(own[j + degree + 1], own[j + 1]) * values[j + 1];
    }
  }
  return values[0];
}

}  // namespace ostrel
