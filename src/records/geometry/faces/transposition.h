// Exchanges u and v on a face whose surface is parametrised the other way round than its boundaries.
#pragma once

#include "records/surfaces.h"

namespace ostrel {

// Transposes the surface and, when that could be done, the boundaries.
void st_exchange_face_uv(st_curve_bounded_surface& face);

// Replaces a rational B-spline surface with knots, trimmed or not, by its transpose. False for any other kind.
bool st_transpose_face_surface(st_curve_bounded_surface& face);

// Exchanges x and y of the boundaries' curves in parameter space.
void st_swap_face_boundaries_xy(st_curve_bounded_surface& face);

}  // namespace ostrel
