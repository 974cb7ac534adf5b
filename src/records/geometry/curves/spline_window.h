// The stretch of a long B-spline that a short piece of it rests on.
#pragma once

#include "records/curves.h"
#include "records/geometry/parameter_range.h"

namespace ostrel {

// A basis for a curve that is trimmed to `piece`: a run of the spline's own knots and control points, unclamped, which
// is the same curve over the piece and some way beyond it. A trimmed curve owns its basis, so without this every dash
// of a screw thread would carry the whole helix. Gives the spline itself where little would be saved.
Ref<st_b_spline_curve> NarrowSplineToPiece(const Ref<st_b_spline_curve>& spline, const ParameterRange& piece);

}  // namespace ostrel
