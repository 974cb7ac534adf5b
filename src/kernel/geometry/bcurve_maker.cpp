#include "kernel/geometry/bcurve_maker.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "kernel/error.h"
#include "kernel/geometry/analytic_curves.h"

namespace ostrel::kernel {
namespace {

using bspline::Homogeneous;
using bspline::Weighted;
using Form = BCurve::Form;

// The share of a range by which rounding may carry an interval beyond it.
constexpr double kRangeSlack = 1e-6;

void AddKnots(Form& form, double knot, int count) {
  form.axis.knots.insert(form.axis.knots.end(), static_cast<std::size_t>(count), knot);
}

Form LineSegment(const Curve& line, Interval interval) {
  return {{1, {interval.low, interval.low, interval.high, interval.high}},
          {Weighted(line.Evaluate(interval.low).position), Weighted(line.Evaluate(interval.high).position)}};
}

// Equal quadratic arcs of at most a quarter turn.
Form ConicArc(const Conic& conic, Interval interval) {
  const int arcs = std::max(1, TruncateToInt(std::ceil(interval.Length() / (kPi / 2) - 4 * kRangeSlack)));
  const double weight = std::cos(interval.Length() / (2 * arcs));
  const Vector& centre = conic.frame().origin;

  Form form{.axis = {2}, .rational = true};
  form.axis.knots.reserve(2 * static_cast<std::size_t>(arcs) + 4);
  form.vertices.reserve(2 * static_cast<std::size_t>(arcs) + 1);
  AddKnots(form, interval.low, 3);
  form.vertices.push_back(Weighted(conic.Evaluate(interval.low).position));
  for (int arc = 1; arc <= arcs; ++arc) {
    const double end = arc == arcs ? interval.high : interval.At(static_cast<double>(arc) / arcs);
    const Vector middle = conic.Evaluate(interval.At((arc - 0.5) / arcs)).position;
    form.vertices.push_back(Weighted(centre + (middle - centre) / weight, weight));
    form.vertices.push_back(Weighted(conic.Evaluate(end).position));
    AddKnots(form, end, arc == arcs ? 3 : 2);
  }
  return form;
}

// The polar form of the polynomial on one span: de Boor's algorithm with another argument at each level.
Homogeneous Blossom(const Form& form, int span, std::span<const double> arguments) {
  const bspline::Knots knots = form.axis.View();
  const int degree = knots.degree;
  std::array<Homogeneous, bspline::kMaxDegree + 1> row;
  std::copy_n(form.vertices.begin() + (span - degree), degree + 1, row.begin());
  for (int level = 1; level <= degree; ++level) {
    for (int j = degree; j >= level; --j) {
      const double from = knots[span - degree + j];
      const double share =
          (arguments[static_cast<std::size_t>(level) - 1] - from) / (knots[span + 1 + j - level] - from);
      Homogeneous mixed;
      mixed.AddScaled(1 - share, row[static_cast<std::size_t>(j) - 1]);
      mixed.AddScaled(share, row[static_cast<std::size_t>(j)]);
      row[static_cast<std::size_t>(j)] = mixed;
    }
  }
  return row[static_cast<std::size_t>(degree)];
}

// Each vertex of the segment is the blossom of its own knots, which clamps and cuts in one go.
Form SplineSegment(const Form& whole, Interval interval) {
  const int degree = whole.axis.degree;
  const double margin = 1e-10 * interval.Length();  // A knot this near to an end would leave a sliver.
  Form form{.axis = {degree}, .rational = whole.rational, .planar = whole.planar};
  AddKnots(form, interval.low, degree + 1);
  for (const double knot : whole.axis.knots) {
    if (knot > interval.low + margin && knot < interval.high - margin) AddKnots(form, knot, 1);
  }
  AddKnots(form, interval.high, degree + 1);

  const bspline::Knots knots = form.axis.View();
  for (int i = 0; i < knots.PointCount(); ++i) {
    // Any span on which the vertex has weight will do, and the widest is the best conditioned.
    int widest = i;
    for (int span = i + 1; span <= i + degree; ++span) {
      if (knots[span + 1] - knots[span] > knots[widest + 1] - knots[widest]) widest = span;
    }
    const int source = bspline::FindSpan(whole.axis.View(), Interval{knots[widest], knots[widest + 1]}.At(0.5));
    form.vertices.push_back(Blossom(whole, source, knots.values.subspan(static_cast<std::size_t>(i) + 1)));
  }
  return form;
}

// The two meet in a point, with one weight.
void Append(Form& form, const Form& next, double knot_shift) {
  const double factor = form.vertices.back().w / next.vertices.front().w;
  for (std::size_t i = 1; i < next.vertices.size(); ++i)
    form.vertices.emplace_back().AddScaled(factor, next.vertices[i]);
  form.axis.knots.pop_back();
  for (auto knot = next.axis.knots.begin() + next.axis.degree + 1; knot != next.axis.knots.end(); ++knot) {
    AddKnots(form, *knot + knot_shift, 1);
  }
}

// On a periodic curve the interval may begin outside the range, and cross the seam.
Form SplineStretch(const BCurve& curve, Interval interval) {
  const Domain range = curve.Range();
  if (!range.periodic) return SplineSegment(curve.form(), interval);

  const double slack = 1e-9 * interval.Length();
  const double shift = interval.low + slack - range.Reduce(interval.low + slack);
  const Interval within{interval.low - shift, interval.high - shift};
  const bool crosses_seam = within.high > range.high + slack;
  Form form = SplineSegment(curve.form(), {within.low, crosses_seam ? range.high : within.high});
  if (crosses_seam)
    Append(form, SplineSegment(curve.form(), {range.low, within.high - range.Length()}), range.Length());
  for (double& knot : form.axis.knots) knot += shift;
  return form;
}

std::optional<Form> ExactForm(const Curve& curve, Interval interval) {
  switch (curve.Class()) {
    case CurveClass::Line:
      return LineSegment(curve, interval);
    case CurveClass::Circle:
    case CurveClass::Ellipse:
      return ConicArc(static_cast<const Conic&>(curve), interval);
    case CurveClass::BCurve:
      return SplineStretch(static_cast<const BCurve&>(curve), interval);
    default:
      return std::nullopt;
  }
}

// Cubic pieces through points and derivatives of the curve, halved until the middle of each is on it. A piece costs two
// evaluations, and where the curve is smooth so is the result.
class HermiteFit {
 public:
  HermiteFit(const Curve& curve, double tolerance) : curve_(curve), tolerance_(tolerance) {}

  Form Run(Interval interval) && {
    const std::vector<double> breaks = BreaksWithin(curve_, interval);
    CurveFoot from = At(interval.low);
    AddKnots(form_, from.t, 4);
    form_.vertices.push_back(Weighted(from.point.position));
    for (std::size_t i = 1; i < breaks.size(); ++i) {
      // At a break the curve answers for the side that follows; the other side's derivative is taken a hair before it.
      const CurveFoot next = At(breaks[i]);
      CurveFoot to = next;
      const Vector arriving = At(Interval{from.t, to.t}.At(1 - 1e-9)).point.derivative;
      if (Distance(arriving, to.point.derivative) > kKink * arriving.Length()) to.point.derivative = arriving;
      Fit(from, to, 0);
      from = next;
    }
    AddKnots(form_, interval.high, 1);
    return std::move(form_);
  }

 private:
  static constexpr double kKink = 1e-5;
  static constexpr int kMaxHalvings = 24;
  static constexpr std::size_t kMaxVertices = 60000;

  CurveFoot At(double t) const { return {t, curve_.Evaluate(t)}; }

  void Fit(const CurveFoot& from, const CurveFoot& to, int halvings) {
    const double length = to.t - from.t;
    const CurveFoot middle = At(from.t + length / 2);
    const CurvePoint cubic = HermiteCubic({from.point.position, from.point.derivative * length},
                                          {to.point.position, to.point.derivative * length}, 0.5);
    // A piece that crosses the curve at its middle is off by a seventh of the slope's error on either side.
    const double error = Distance(cubic.position, middle.point.position) +
                         Distance(cubic.derivative, middle.point.derivative * length) / 7;
    if (error <= tolerance_) return AddPiece(from, to);
    Require(halvings < kMaxHalvings && form_.vertices.size() < kMaxVertices, PK_ERROR_cant_make_bspline,
            "the curve cannot be followed");
    Fit(from, middle, halvings + 1);
    Fit(middle, to, halvings + 1);
  }

  void AddPiece(const CurveFoot& from, const CurveFoot& to) {
    // A joint with one derivative needs neither its vertex nor its third knot.
    if (last_derivative_ && last_derivative_->IsEqual(from.point.derivative, 0)) {
      form_.vertices.pop_back();
      form_.axis.knots.pop_back();
    }
    const double third = (to.t - from.t) / 3;
    form_.vertices.push_back(Weighted(from.point.position + from.point.derivative * third));
    form_.vertices.push_back(Weighted(to.point.position - to.point.derivative * third));
    form_.vertices.push_back(Weighted(to.point.position));
    AddKnots(form_, to.t, 3);
    last_derivative_ = to.point.derivative;
  }

  const Curve& curve_;
  double tolerance_;
  Form form_{.axis = {3}};
  std::optional<Vector> last_derivative_;
};

void CheckInterval(const Curve& curve, Interval interval) {
  const Domain range = curve.Range();
  const double slack = kRangeSlack * range.Length();
  const bool fits = range.periodic ? interval.Length() <= range.Length() + slack
                                   : interval.low >= range.low - slack && interval.high <= range.high + slack;
  // Far from zero, a short interval has no room for knots inside it.
  Require(fits && interval.Length() > 1e-12 * (std::abs(interval.low) + std::abs(interval.high)),
          PK_ERROR_bad_parameter, "the interval is not on the curve");
  Require(curve.Class() != CurveClass::Line || interval.Length() < kFar, PK_ERROR_bad_parameter,
          "the stretch is longer than any model");
}

BCurvePtr Finish(Form form) {
  form.axis.closed = Distance(form.vertices.front().Cartesian(), form.vertices.back().Cartesian()) <= kResolution;
  return std::make_shared<BCurve>(std::move(form));
}

}  // namespace

BCurveMaker::Made BCurveMaker::Make(const CurvePtr& curve, Interval interval, const Options& options) {
  CheckInterval(*curve, interval);
  std::optional<Form> exact = ExactForm(*curve, interval);
  if (exact && (options.rational || !exact->rational) && (!options.cubic || exact->axis.degree == 3)) {
    return {Finish(std::move(*exact)), true};
  }

  if (last_fit_.source != curve || last_fit_.interval.low != interval.low || last_fit_.interval.high != interval.high ||
      last_fit_.tolerance != options.tolerance) {
    last_fit_ = {curve, interval, options.tolerance, Finish(HermiteFit(*curve, options.tolerance).Run(interval))};
  }
  return {last_fit_.result, false};
}

}  // namespace ostrel::kernel
