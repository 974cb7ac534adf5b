// B-spline records to and from IRIT, which clamps them and cuts them into cubic pieces.
#pragma once

#include <optional>
#include <vector>

#include "ci/irit/irit.h"
#include "records/surfaces.h"

namespace ostrel {

// Nothing unless the multiplicities add up to the number of points + the degree + 1.
std::optional<IritCurve> CurveToIrit(const st_b_spline_curve& curve);
std::optional<IritSurface> SurfaceToIrit(const st_b_spline_surface& surface);

Ref<st_b_spline_curve> IritCurveToEntity(const IritCurve& curve);
Ref<st_b_spline_surface> IritSurfaceToEntity(const IritSurface& surface);
// The coordinates are taken as they stand: the curve is meant to be Euclidean.
Ref<st_b_spline_curve> IritCurveToBezierRecord(const IritCurve& curve);

// Of a B-spline with knots, also under trims. Only the start of the curve is looked at.
bool IsBsplineCurveUnclamped(const st_curve_select& select);
// Of a B-spline with knots, also under rectangular trims and replicas. All four sides are looked at.
bool IsBsplineSurfaceUnclamped(const st_surface_select& select);

enum class ClampResult {
  Done = 0,  // also when the geometry has no B-spline form, and was left alone
  NoIritObject = -1,
  OpenEndFailed = -2,
};

// Gives the select a clamped rational B-spline, with the select's header, in place of what it holds. A curve that IRIT
// cannot clamp becomes a polyline. A spline that fails `st_bspline_holds_numbers` is left alone.
ClampResult ClampBsplineCurve(st_curve_select& select);
// The same; of a rectangular trimmed surface the whole basis is taken.
ClampResult ClampBsplineSurface(st_surface_select& select);

// Cubic Bezier curves along the curve, in its order; none when its data is unusable.
std::vector<Ref<st_b_spline_curve>> BsplineCurveToCubicBeziers(const st_b_spline_curve& curve);

}  // namespace ostrel
