// The list into which the converters of a view put what they produce.

#pragma once

#include <vector>

#include "records/select.h"

namespace ostrel {

using OutputEntityList = std::vector<Ref<st_tagged_select>>;

// Appends the entity, or its pieces where `SplitBSplineOutputCurve` cuts it. A line without length gets a little, so
// that it is still drawn. An empty handle is left out.
void AppendOutputEntity(OutputEntityList& list, Ref<st_tagged_select> entity);

// When BSPLINEC_TO_BEZIER is set and the entity is a curve whose B-spline has a corner, appends one entity for each
// knot span; the first is the given one, changed. False, and nothing appended, otherwise.
bool SplitBSplineOutputCurve(OutputEntityList& list, const Ref<st_tagged_select>& entity);

}  // namespace ostrel
