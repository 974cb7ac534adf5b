// The annotations that are made of plain curves: centre lines, intersection symbols and assorted parts.
#pragma once

#include <cstdint>
#include <vector>

#include "records/annotations.h"
#include "records/sets.h"

namespace ostrel {

class UgAnnotationPlane;
struct SheetCurveList;

// The object's lines and arcs, clipped to the view. A colour and a layer that are both 0 stand for the object's own.
// With a list of leaders, each arrow of the object that has a line adds one.
Ref<st_geometric_set> ConvertUgObjectCurves(int32_t object, int32_t colour = 0, int32_t layer = 0,
                                            std::vector<Ref<st_leader_terminator>>* leaders = nullptr);

// The same as a model entity, which has the object's identifier and always a layer.
Ref<st_geometric_set> ConvertUgObjectCurvesForModel(int32_t object);

// Adds a line for each stroke of a line object. On a sheet they are clipped to the view.
void AddUgStrokesToSheet(SheetCurveList& list, int32_t object, const UgAnnotationPlane& plane, int32_t colour,
                         int32_t layer);

// A set with an item for each of the curves, which has that curve's header.
Ref<st_geometric_set> MakeSetOfCurves(const SheetCurveList& list);

// Start and end of each stroke of a line object, on the sheet.
Ref<st_polyline> ReadUgSegmentPolyline(int32_t object, const UgAnnotationPlane& plane);

}  // namespace ostrel
