// Kernel curves as toolkit curves, in the model's unit. A result is null unless its code is 0. No interval means the
// whole curve.
#pragma once

#include <optional>

#include "parasolid/spline_conversion.h"
#include "toolkit/curves/curve.h"

namespace ostrel {

using BuiltCurve = PkResult<Zel_SmartPtr<Zel_Curve>>;

// Gives a toolkit object a new dictionary that holds only its "Zel_Id". Throws "NULL Pointer" for null.
template <typename T>
Zel_SmartPtr<T> WithIdentity(Zel_SmartPtr<T> entity, PK_ENTITY_t tag) {
  entity->SetInfo(Zel_Info::Create());
  entity->GetInfo()->SetId(tag);
  return entity;
}

// A NURBS curve over 0 to 1. Its identity is the B-curve that the kernel made for it, which stays in the session; 0
// when the curve is a B-curve that had to be taken whole. kPkNothingMade when the toolkit refuses the data.
BuiltCurve BuildBrepNurbsCurve(PK_ENTITY_t curve, std::optional<PK_INTERVAL_t> interval,
                               PkCurveSpace space = PkCurveSpace::Model);

// The same for a curve that can only be approximated. These four have the curve as their identity.
BuiltCurve BuildBrepProceduralCurve(PK_ENTITY_t curve, std::optional<PK_INTERVAL_t> interval);
BuiltCurve BuildBrepLine(PK_ENTITY_t line, PK_INTERVAL_t interval);
BuiltCurve BuildBrepCircle(PK_ENTITY_t circle);
BuiltCurve BuildBrepEllipse(PK_ENTITY_t ellipse);

// Both run with the kernel curve. Either may be null.
struct BrepEdgeCurves {
  Zel_SmartPtr<Zel_Curve> nurbs;
  Zel_SmartPtr<Zel_Curve> exact;
};
// While there is a configuration no exact curve is made, and ANY_CURVE_TO_NURBC and READ_SPLINE_CRV are switched on.
BrepEdgeCurves BuildBrepEdgeCurves(PK_ENTITY_t edge);

}  // namespace ostrel
