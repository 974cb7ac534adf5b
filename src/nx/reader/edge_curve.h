// The curve that the drawing gets for one edge of a body.
#pragma once

#include <cstdint>

#include "kernel/pk/types.h"
#include "nx/records/tables/component_instance.h"
#include "records/curves.h"

namespace ostrel {

// Sets the `curve` of a reference to a line, or to a B-spline over 0 to 1, that runs as the edge does: the edits of a
// view count from the edge's start. False, and no curve, for an edge that does not convert.
// READ_SPLINE_CRV and TRIMMED_CURVE must be 1.
bool ResolveUgEdgeCurve(UgComponentInstance& reference, PK_ENTITY_t edge, std::int32_t layer);

// Whether the two trims are points, and the same one: the curve is closed.
bool AreTrimsCoincident(const st_trimmed_curve& trimmed);

// The direction from the centre of a full circle to where NX lets it start, whatever the kernel's own circle says.
// The edge runs counterclockwise about `normal`; `turns` is the second value of its range.
Zel_Vector3D ComputeUgConicRefDirection(const Zel_Vector3D& normal, double turns);

}  // namespace ostrel
