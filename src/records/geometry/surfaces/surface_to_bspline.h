// Any surface as a rational B-spline surface with knots. Null for a surface that does not convert.
#pragma once

#include <optional>

#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/held.h"
#include "records/geometry/parameter_range.h"
#include "records/surfaces.h"

namespace ostrel {

// The whole surface, exactly; no elementary surface converts this way. A new record takes the header of the select or
// bare surface. One that has the form already is given as it is, with one more holder.
Ref<st_b_spline_surface> st_surface_to_bspline(AnySurface surface);
BsplineConversion<st_b_spline_surface> st_surface_to_bspline_status(AnySurface surface);

// Always a new record, and for any kind but the plane. What the box means depends on the kind (elementary.h, swept.h),
// and several ignore it; cylinders and spheres need one. An extrusion's direction is left scaled by its magnitude.
Ref<st_b_spline_surface> st_surface_to_bspline_in_box(MutableSurface surface, const std::optional<ParameterBox>& box);

// Exchanges u and v in place. False, and no change, unless the net and the weights are rectangles.
bool st_transpose_bspline_surface(st_b_spline_surface& surface);

}  // namespace ostrel
