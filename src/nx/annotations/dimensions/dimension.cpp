/*
 * Converts a dimension object into a linear dimension record, plus a set for the geometry that has
 * no place in it. The contents are positional: text first, then the two terminators, then the
 * extension lines, so the steps must run in that order. The geometry set is handed by reference
 * from step to step, and it can be filled even when no dimension results.
 */
#include "nx/annotations/dimensions/dimension.h"

#include <initializer_list>
#include <span>
#include <vector>

#include "nx/annotations/curves/annotation_pieces.h"
#include "nx/annotations/dimensions/dimension_line.h"
#include "nx/annotations/dimensions/extension_line.h"
#include "nx/annotations/dimensions/leader_points.h"
#include "nx/annotations/dimensions/leader_terminators.h"
#include "nx/annotations/symbols/symbol_parts.h"
#include "nx/annotations/text/annotation_object.h"
#include "nx/annotations/text/line_groups.h"
#include "nx/partfile/part_context.h"
#include "nx/records/object_counts.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"

namespace ostrel {
namespace {

using enum ObjectKind;

// The values of `annotationValue6`: the sides on which the dimension line is shown.
constexpr int32_t kBothSides = 1;
constexpr int32_t kOneSide = 2;
constexpr int32_t kOtherSide = 3;

// Looks for the terminators by trying combinations of line kind, arc kind and arrow index, chosen
// by the sides that are shown. A single result is put in `first`, whichever side it came from,
// because AppendTerminators takes an empty `first` to mean that there are none.
UgLeaderTerminators BuildDimensionEnds(const UgObjectRecord& record, Ref<st_geometric_set>& geometry) {
  constexpr ObjectKind kLine1 = ANN_LINE_dimension_line1, kLine2 = ANN_LINE_dimension_line2;
  constexpr ObjectKind kArc1 = ANN_ARC_dimension_arc1, kArc2 = ANN_ARC_dimension_arc2;
  // Shared by all attempts for both ends, so it must not be reset between them.
  int32_t last_line = 0;
  const auto first_of = [&](std::initializer_list<UgDimensionEnd> attempts) -> Ref<st_leader_terminator> {
    for (const UgDimensionEnd& end : attempts) {
      if (auto terminator = BuildDimensionLineTerminator(record, end, last_line, geometry)) return terminator;
    }
    return nullptr;
  };
  const int32_t sides = record.annotationValue6;
  // A single arrow has index 0, so an attempt for the second line has to use that one.
  const size_t last_arrow = CountUgArrows(record) == 1 ? 0 : 1;

  UgLeaderTerminators ends;
  if (sides == kBothSides || sides == kOneSide) ends.first = first_of({{kLine1, kArc1, 0}});
  if (ends.first) {
    if (sides == kBothSides && last_arrow == 1) {
      // The later attempts cover a second arrow that shares the first line, or both the first line
      // and the first arc.
      ends.second = first_of({{kLine2, kArc2, 1}, {kLine1, kArc2, 1}, {kLine1, kArc1, 1}});
    }
  } else if (sides == kBothSides || sides == kOtherSide) {
    // Reached when the first end is not shown or could not be built. The second line is tried with
    // the last arrow, then the first line with arrow 0.
    ends.first = first_of({{kLine2, kArc2, last_arrow}, {kLine1, kArc2, 0}});
  } else if (sides == kOneSide) {
    ends.first = first_of({{kLine2, kArc2, 1}});
  }
  return ends;
}

// A dimension has two terminators or none, so a single one is given twice.
void AppendTerminators(st_dimension& dimension, const UgObjectRecord& record, Ref<st_geometric_set>& geometry) {
  UgLeaderTerminators ends = HasTwoPartDimensionArc(record) ? BuildLeaderTerminators(record, UgArrowDirection::Stored)
                                                            : BuildDimensionEnds(record, geometry);
  if (!ends.first) return;
  if (!ends.second) {
    // The second end is a record of its own, not another reference to the first, and is counted as
    // a leader too.
    ends.second = CopyRecord(ends.first);
    CountUgObjectType(LEADER);
  }
  dimension.contents.insert(dimension.contents.end(), {ends.first, ends.second});
}

// Their places are behind the terminators. Without those they are loose geometry.
void AppendExtensionLines(st_dimension& dimension, const UgObjectRecord& record, Ref<st_geometric_set>& geometry) {
  // The text fills one place, so a second entry means terminators. This is decided before the
  // loop: an extension line added in the first round would otherwise pass for one in the second.
  const bool has_terminators = dimension.contents.size() > 1;
  for (const UgExtensionLine which : {UgExtensionLine::First, UgExtensionLine::Second}) {
    const Ref<st_dimension_curve> line = BuildExtensionLineElement(record, which, geometry);
    if (!line) continue;
    if (has_terminators) {
      dimension.contents.push_back(line);
    } else {
      AddSymbolItem(geometry, line);
    }
  }
}

OutputEntityList ConvertOwnLines(std::span<const double> coordinates) {
  constexpr size_t kLineValues = 6;
  OutputEntityList lines;
  const auto append = [&lines](std::span<const double> v) {
    AppendOutputEntity(lines, st_new_tagged_select(st_new_line_from_coordinates(v[0], v[1], v[2], v[3], v[4], v[5])));
  };
  // Six values make one line and exactly twelve make two. Nine values give only the first line,
  // and fewer than six give none.
  if (coordinates.size() >= kLineValues) append(coordinates);
  if (coordinates.size() == 2 * kLineValues) append(coordinates.subspan(kLineValues));
  return lines;
}

}  // namespace

bool HasTwoPartDimensionArc(const UgObjectRecord& record) {
  const std::vector<UgArcPiece> arcs = ListUgArcPieces(record, ANN_ARC_dimension_arc1);
  // Each stretch has two angles, so four mean two stretches. Only the first arc piece is looked
  // at.
  return !arcs.empty() && arcs.front().stretches.angles.size() == 4;
}

void AddDimensionExtraLines(const UgObjectRecord& record, Ref<st_geometric_set>& geometry) {
  OutputEntityList lines = ConvertOwnLines(record.lineCoords);
  for (const int32_t object : record.objectArrays.objects) {
    const ObjectKind kind = GetUgObjectKind(object);
    if (kind != ANN_LINE_dual_bracket && kind != ANN_LINE_tolerance_line) continue;
    UgObjectRecord piece = ReadUgObject(object);
    // Brackets take over the view and anchor of the dimension in every case, a tolerance line only
    // when it names no view itself. `piece` is a copy, so the stored object is unaffected.
    if (kind == ANN_LINE_dual_bracket || piece.viewId == 0) {
      piece.viewId = record.viewId;
      piece.anchorPoint = record.anchorPoint;
    }
    AddUgLineGroupLines(object, piece, lines);
  }
  for (const Ref<st_tagged_select>& line : lines) AddSymbolItem(geometry, line->entity);
}

UgConvertedDimension ConvertUgDimension(int32_t object) {
  if (!FindUgObjectEntry(object)) return {};
  const UgObjectRecord record = ReadUgObject(object);
  // A dimension in the hidden group gives neither record nor geometry, except in view member mode.
  if (record.headerClass == kUgHeaderGroupHidden && !CurrentPart().view_member_mode) return {};

  auto [text, geometry] = ConvertUgAnnotation(object);
  // Done before the text is checked, so that a dimension without text still returns its lines.
  AddDimensionExtraLines(record, geometry);
  if (!text) return {.geometry = geometry};

  const Ref<st_dimension> dimension = st_new_dimension(ZEL_TYPE_LINEAR_DIMENSION);
  dimension->header.layer = record.layer;
  dimension->header.use = record.headerClass;
  dimension->contents = {text};
  // Without terminators the contents hold just the text, so the extension lines of a PMILW_DATUM
  // go to the geometry.
  if (!IsUgObjectOfKind(object, PMILW_DATUM)) AppendTerminators(*dimension, record, geometry);
  AppendExtensionLines(*dimension, record, geometry);
  return {dimension, geometry};
}

}  // namespace ostrel
