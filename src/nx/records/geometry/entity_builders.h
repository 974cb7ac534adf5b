// Builders of circles and placements that the converters of sheets, annotations and model objects share.
#pragma once

#include <cstdint>
#include <optional>

#include "records/curves.h"

namespace ostrel {

struct st_drawing_replica;

// The scale applies to the centre and the radius.
Ref<st_circle> MakeCircleEntity(const Zel_Point3D& centre, const Zel_Vector3D& ref_direction, const Zel_Vector3D& axis,
                                double radius, double scale);

// Each trim gets both a parameter and a point. A missing parameter is that of the full turn, and a missing point is
// the circle's own at the parameter. Any other curve gives a trimmed curve with an empty basis and no trims.
Ref<st_trimmed_curve> MakeTrimmedCircle(Ref<st_record> circle, st_trim start = {}, st_trim end = {});

// Transposes the matrix of the axes.
void ExchangeEntityParameters(st_transformation& transformation);

// A transformation whose axes undo those of the placement; its origin and scale are the identity's. So are its axes
// when the placement's do not span the space.
st_transformation PlacementToMatrices(const st_transformation& placement);

// Moves a replica by a placement: its annotation takes the scale, its own transformation the turn and the shift.
void MergeEntityPlacement(const st_transformation& placement, st_drawing_replica& replica);

// Wide enough for the most negative integer, whose absolute value a 32-bit integer cannot hold.
constexpr std::int64_t AbsInt(std::int32_t value) { return value < 0 ? -std::int64_t{value} : value; }

}  // namespace ostrel
