// Toolkit NURBS curves to and from IRIT, which makes two of them compatible.
#pragma once

#include <optional>

#include "ci/irit/irit.h"
#include "toolkit/curves/nurbs_curve.h"

namespace ostrel {

// Throws "NULL Pointer" for a null curve.
std::optional<IritCurve> NurbsCurveToIrit(const Zel_SmartPtr<Zel_NurbsCurve>& curve);
Zel_SmartPtr<Zel_NurbsCurve> IritCurveToNurbsCurve(const IritCurve& curve);

// Replaces both by curves of one degree and knot vector, over the domain of the first; by null when IRIT fails.
void MakeCurvesCompatibleInIrit(Zel_SmartPtr<Zel_NurbsCurve>& a, Zel_SmartPtr<Zel_NurbsCurve>& b);

}  // namespace ostrel
