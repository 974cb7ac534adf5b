// B-spline surfaces that come with a thousand knots along a direction in which they are all but straight.
#pragma once

#include <optional>

#include "records/geometry/parameter_range.h"
#include "records/surfaces.h"

namespace ostrel {

// Whether the first points of the rows never turn by more than about 25 degrees.
bool st_bspline_rows_straight(const st_b_spline_surface& surface);

// The ruled surface between the first and the last row of such a surface; null for any other.
Ref<st_b_spline_surface> st_simplify_dense_bspline_surface(const st_b_spline_surface& surface);

// The simplified surface, cut to the box where the NURBS kit can do it. Any other surface is copied whole.
Ref<st_b_spline_surface> st_simplify_and_restrict_bspline_surface(const st_b_spline_surface& surface,
                                                                  const std::optional<ParameterBox>& box);

}  // namespace ostrel
