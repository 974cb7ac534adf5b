// Points of curves of any kind: at a parameter and at the ends; and the parameter of a point.
#pragma once

#include <optional>

#include "records/curves.h"
#include "records/geometry/curves/bspline_evaluation.h"
#include "records/geometry/held.h"

namespace ostrel {

// Evaluates one curve at many parameters, without allocating. The curve must outlive it, unchanged.
//
// It takes lines (0 to 1), conics, quasi-uniform and Bezier curves and B-splines with knots, also under a trimmed curve
// or as the only segment of a composite. A hyperbola's parameter is its y coordinate; a parabola's is close to y near
// the vertex and close to x far from it. Other kinds give nothing, and so does a point that is not finite.
class CurveEvaluator {
 public:
  explicit CurveEvaluator(AnyCurve curve);

  std::optional<Zel_Point3D> operator()(double t) const;

 private:
  void Prepare(AnyCurve curve);

  const st_record* analytic_ = nullptr;
  Ref<st_b_spline_curve> bspline_;
  std::optional<BsplineEvaluator> bspline_evaluator_;
};

// A single evaluation.
std::optional<Zel_Point3D> st_evaluate_curve(AnyCurve curve, double t);

// Nothing for the kinds that have no ends. Those of a B-spline are its first and last control point; those of a pcurve
// lie in the parameter space of its surface.
std::optional<Zel_Point3D> st_curve_start_point(AnyCurve curve);
std::optional<Zel_Point3D> st_curve_end_point(AnyCurve curve);

double st_line_parameter_of_point(const st_line& line, const Zel_Point3D& point);

// For lines, circles, ellipses, hyperbolas and B-splines with knots, also under a trimmed curve; else nothing.
// The parameter on a circle or an ellipse may be kAngleOnReference.
std::optional<CurveProjection> st_project_point_on_curve(const Zel_Point3D& point, AnyCurve curve);

}  // namespace ostrel
