// The B-spline form of an offset surface, which is approximated through the Ci classes.
#pragma once

#include <memory>
#include <optional>

#include "records/geometry/parameter_range.h"
#include "records/surfaces.h"

namespace ostrel {

namespace ci {
class S_NURBS;
}

// A rational B-spline surface with knots and the offset record's header, over at least the box where one is given.
// Null when the basis does not convert or no approximation is found within the work allowed; a basis or distance that
// is no number is refused. A warning tells of each such loss but of a basis that does not convert. No exception
// leaves it.
Ref<st_b_spline_surface> ApproximateOffsetSurface(const st_offset_surface& offset,
                                                  const std::optional<ParameterBox>& box = std::nullopt);

// Null for a record whose degrees, net and knots do not fit together.
std::unique_ptr<ci::S_NURBS> BsplineSurfaceToSNurbs(const st_b_spline_surface& surface);
Ref<st_b_spline_surface> SNurbsToBsplineSurface(const ci::S_NURBS& surface);

}  // namespace ostrel
