// Surface records cut by the NURBS kit.
#pragma once

#include "records/geometry/parameter_range.h"
#include "records/surfaces.h"

namespace ostrel {

// The part of a rational B-spline surface with knots inside the box; the surface itself when nothing is cut off; null
// when the kit refuses it. A side of the box without length is widened, and the box is clamped to the knots.
Ref<st_b_spline_surface> RestrictBsplineSurfaceToBox(const Ref<st_b_spline_surface>& surface, ParameterBox& box);

}  // namespace ostrel
