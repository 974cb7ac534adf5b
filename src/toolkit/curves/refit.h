// NURBS curves made by interpolation, and two curves brought onto one knot vector.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "nurbs/interpolation/plan.h"
#include "toolkit/curves/nurbs_curve.h"

namespace ostrel {

// Nothing when one evaluation fails.
std::optional<std::vector<Zel_Point3D>> EvaluateCurvePoints(const Zel_Curve& curve, std::span<const double> parameters);

// The curve without weights through samples[i] at plan.parameters[i]; null when there is none.
Zel_SmartPtr<Zel_NurbsCurve> InterpolateNurbsCurve(const InterpolationPlan& plan, std::vector<Zel_Point3D> samples);

// The plan by which the whole curve is refitted, each knot span cut into `subdivisions`.
InterpolationPlan PlanCurveRefit(const Zel_NurbsCurve& curve, int subdivisions = 1);

// The part between two parameters, as a curve without weights of degree 5 or more; the whole of a curve that has no
// weights is simply copied. Null for a null curve, and when the interpolation fails.
Zel_SmartPtr<Zel_NurbsCurve> RefitNurbsCurvePart(const Zel_SmartPtr<Zel_NurbsCurve>& curve, double start, double end);

bool HaveSameKnotStructure(const Zel_NurbsCurve& a, const Zel_NurbsCurve& b);

// Replaces both by curves of one degree and knot vector, unless they have that already. Null where that fails.
void MakeNurbsCurvesCompatible(Zel_SmartPtr<Zel_NurbsCurve>& a, Zel_SmartPtr<Zel_NurbsCurve>& b);

}  // namespace ostrel
