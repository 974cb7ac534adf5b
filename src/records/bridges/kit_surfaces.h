// Surface records cut by the NURBS kit.
#pragma once

#include "records/geometry/parameter_range.h"
#include "records/surfaces.h"

namespace ostrel {

// The part of a rational B-spline surface with knots inside the box; the surface itself when nothing is cut off.
Ref<st_b_spline_surface> RestrictBsplineSurfaceToBox(const Ref<st_b_spline_surface>& surface, const ParameterBox& box);

}  // namespace ostrel
