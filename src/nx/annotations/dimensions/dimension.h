// The entrance to this folder: every kind of NX dimension becomes a linear dimension record.
//
// NX stores the finished lines, arcs and arrow tips, so nothing is measured here. An end with its arrowhead comes from
// dimension_line or, for an arc in two parts, from leader_terminators; the rest from extension_line.
#pragma once

#include <cstdint>

#include "records/annotations.h"
#include "records/sets.h"

namespace ostrel {

struct UgObjectRecord;

struct UgConvertedDimension {
  Ref<st_dimension> dimension;     // Null for a dimension that is hidden or has no text.
  Ref<st_geometric_set> geometry;  // What has no place in the dimension; null when that is nothing.
};

UgConvertedDimension ConvertUgDimension(int32_t object);

// Whether the first dimension arc is stored as two stretches, one on each side of the text.
bool HasTwoPartDimensionArc(const UgObjectRecord& record);

// Adds the dimension's own lines, its tolerance lines and its brackets. The set is made when it is needed.
void AddDimensionExtraLines(const UgObjectRecord& record, Ref<st_geometric_set>& geometry);

}  // namespace ostrel
