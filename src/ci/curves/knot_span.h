// One span of a reduced knot vector, and what can be computed from its p + 1 control points alone.
// Curves and both directions of a surface share this, so no evaluation touches more of a net than its window.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "ci/curves/courbe.h"
#include "nurbs/basis.h"

namespace ostrel::ci {

// A view of a reduced knot vector with its degree.
struct ReducedKnots {
  const Ci_MAT_DOUBLE& knots;
  int degree;

  // Whether the degree is one that can be evaluated, and the knots are those of `point_count` control points.
  bool Fits(int point_count) const;

  // [0, 1] without knots or without a degree.
  double Start() const { return HasDomain() ? knots(degree) : 0; }
  double End() const { return HasDomain() ? knots(knots.rows() - degree + 1) : 1; }
  double At(double normalised) const { return Start() + normalised * (End() - Start()); }

  // The knots from the start of the domain to its end.
  std::span<const double> Domain() const { return knots.cells().subspan(degree - 1, knots.rows() - 2 * degree + 2); }

  // The k with knot(k) <= t <= knot(k + 1); an end span for a t outside the domain.
  int Span(double t, bspline::Side side = bspline::Side::Left) const;

 private:
  bool HasDomain() const { return degree > 0 && knots.rows() >= 2 * degree; }
};

using SpanPoints = std::array<Homogeneous, bspline::kMaxDegree + 1>;

class KnotSpan {
 public:
  // The knots must fit their control points.
  KnotSpan(const ReducedKnots& knots, int span);

  // The span of a parameter; nothing when that is no number, or the knots are out of order there.
  static std::optional<KnotSpan> Of(const ReducedKnots& knots, double t);

  // The span's control points; point_at(i) gives point i of the whole curve.
  template <typename PointAt>
  SpanPoints Gather(const PointAt& point_at) const {
    SpanPoints points;
    for (int j = 0; j <= degree_; ++j) points[j] = point_at(first_point_ + j);
    return points;
  }

  Homogeneous PointAt(double t, const SpanPoints& points) const;
  void Evaluate(double t, const SpanPoints& points, const CurveOutputs& outputs) const;

  // The Bezier control points of the span, by inserting its two ends into the knots.
  SpanPoints ToBezier(SpanPoints points) const;

 private:
  bspline::Knots Window() const { return {std::span(window_).first(2 * degree_ + 2), degree_}; }

  int degree_;
  int first_point_;
  double range_;                                            // of the whole domain
  std::array<double, 2 * bspline::kMaxDegree + 2> window_;  // in the full form
};

// (1 - fraction) a + fraction b
Homogeneous Blend(const Homogeneous& a, const Homogeneous& b, double fraction);

}  // namespace ostrel::ci
