// The list in which the curves of a view are collected before they become its entities.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "records/placement.h"
#include "records/select.h"

namespace ostrel {

struct UgObjectRecord;

struct SheetCurveList {
  std::vector<Ref<st_curve_select>> curves;
  // In the lists of component curves these two run parallel to `curves`; elsewhere they stay empty.
  std::vector<std::optional<st_transformation>> placements;
  std::vector<int32_t> occurrenceIds;
};

enum class SheetCurveMode {
  AsItIs,
  Flattened,      // The curve is put on z = 0.
  ClippedToView,  // Only what lies inside the current view is added, flattened.
};

// Appends a deep copy. On the way the curve itself takes the select's attributes and a running number as its name,
// and a trimmed curve gets a B-spline for its basis. A line without length is dropped.
void AddCurveToSheet(SheetCurveList& list, st_curve_select& curve, SheetCurveMode mode);

// Puts a line, a polyline or a B-spline on z = 0.
void FlattenCurve(st_record& curve);

// Stores a colour index, or the index of a user colour id.
void SetEntityColour(int32_t colour, st_record& entity);

// These give the line type of an NX line font.
void ApplyLineFont(int32_t font, st_header& header);
void ApplyRecordFontToEntity(const UgObjectRecord& record, st_record& entity);

}  // namespace ostrel
