// Curve records offset, cut and raised by the NURBS kit. Each result is a new rational B-spline curve with knots, or
// null. A spline is cut and raised piece by piece where it may break, at a knot inside that comes more often than its
// degree, and its pieces share one control point where they meet: the kit would close the break by averaging the
// points there.
#pragma once

#include "records/curves.h"

namespace ostrel {

// The offset of the basis in its exact form, or in its interpolated one.
Ref<st_b_spline_curve> OffsetCurveEntity(const st_offset_curve& offset);
Ref<st_b_spline_curve> OffsetCurveEntityAlt(const st_offset_curve& offset);

// The piece of the basis between the trim parameters, in either order.
Ref<st_b_spline_curve> ExtractCurveInterval(const st_trimmed_curve& trimmed);

// Replaces the basis by the B-spline of the trimmed piece, however short. The trims stay.
void RestrictTrimmedCurveBasis(st_trimmed_curve& trimmed);
// The same piece as a record of its own, for a basis of any B-spline kind, cut from it as it is: a refit would smooth
// a break at a knot. A piece too short to cut is the line between its ends. Null for a basis of another kind, and
// when the piece cannot be cut, as for a trim that is no number.
Ref<st_b_spline_curve> TrimmedCurveToBspline(const st_trimmed_curve& trimmed);

// The same curve, with the same header, `rise` degrees higher and clamped.
Ref<st_b_spline_curve> ElevatedCurveEntity(const st_b_spline_curve& spline, int rise);

}  // namespace ostrel
