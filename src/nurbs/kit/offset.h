// Offset curves of the NURBS kit.
#pragma once

#include "nurbs/kit/context.h"
#include "nurbs/kit/curve.h"

namespace ostrel {

// The tolerance with which the converter offsets its curves.
inline constexpr double kKitOffsetTolerance = 1e-6;

// A cubic curve within `tolerance` of the curve moved by `distance` along reference x tangent (as in ISO 10303-42),
// with the same parameters. It goes round a corner in an arc; loops are not cut out. BadArgument without a reference
// direction; Failure where the curve runs along that direction or turns back on itself inside a span.
KitResult<KitBSplineCurve> KitOffsetCurve(const NurbsKitContext& context, const KitBSplineCurve& curve,
                                          double tolerance, const Zel_Vector3D& reference, double distance);

}  // namespace ostrel
