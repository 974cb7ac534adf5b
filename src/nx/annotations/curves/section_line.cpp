/*
 * Draws the cutting line of a section view as one symbol, made of segment curves and arrow
 * terminators. While the segments are converted, the view transform of the current sheet is
 * replaced, so that the shared helpers place the curves through it. The arrows come afterwards,
 * outside that replacement, from leader records put together from values of the line.
 */
#include "nx/annotations/curves/section_line.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "nx/annotations/curves/drawing_curve.h"
#include "nx/annotations/dimensions/leader_terminators.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/drawing_members.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/record_links.h"
#include "nx/records/tables/units.h"
#include "nx/records/views/body_edges.h"
#include "nx/records/views/sheet_state.h"
#include "nx/records/views/view_transforms.h"
#include "records/transform/transform.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// From the model to the axes of the view that the line is drawn in.
st_transformation MakeParentViewTransform(const UgObjectRecord& view) {
  const double unit_scale = GetUgUnitScale();
  st_transformation to_view = MakeUgViewTransform(GetUgViewMatrix(view.viewId));
  to_view.scale = view.scale;
  Zel_Point3D model_point = view.viewPoint * unit_scale;
  st_transform_cartesian_point(to_view, model_point);
  to_view.local_origin = -model_point;
  // The unit scale joins last because the view point already contains it. With a view scale of 0.5
  // and a unit scale of 1000, the point is transformed at 0.5, and the finished transform has 500.
  // Multiplied in earlier, the units would count twice in the origin.
  to_view.scale *= unit_scale;
  return to_view;
}

// `line` stands in for the view whose edits the edges are drawn with.
void AddCutBodies(SheetCurveList& curves, const UgObjectRecord& segment, const UgObjectRecord& line) {
  for (const int32_t body : segment.refs) {
    if (!IsUgObjectOfKind(body, ObjectKind::SOLID_body)) continue;
    if (const std::optional<int32_t> key = FindUgSectionRecord(body)) AddBodyEdgesToView(curves, *key, line);
  }
}

void AddSegmentCurve(SheetCurveList& curves, int32_t object, const UgObjectRecord& line) {
  constexpr int32_t kNoUse = -1;
  // A 0 names no curve. An object whose own list contains the current sheet state is left out as
  // well.
  if (object == 0 || std::ranges::count(ReadUgObject(object).textList3, CurrentPart().sheet_state) > 0) return;
  const Ref<st_curve_select> curve = ConvertUgCurve(object);
  curve->header.use = kNoUse;
  // ConvertUgCurve has filled the header from the curve itself; the record of the section line is
  // applied over that.
  ApplyRecordFontToEntity(line, *curve);
  st_transform_entity(st_transformation{.scale = GetUgUnitScale()}, *curve);
  if (st_line* straight = curve->Get<st_line>()) straight->extra_value = 1.0;
  AddCurveToSheet(curves, *curve, SheetCurveMode::Flattened);
}

SheetCurveList ConvertSegments(UgObjectRecord line) {
  // `line` is taken by value, so `secondRef` can be pointed at the section view for the calls
  // below while the caller's record stays as it was.
  const int32_t section_view = line.secondRef = line.textValue;
  st_transformation placement = MakeParentViewTransform(ReadUgObject(line.linkedRef));
  // Scale and axes come from the view in `linkedRef`, but the offset is that of the view in
  // `textValue`, on the sheet that its record names.
  placement.local_origin += GetUgViewOffset(ReadUgObject(section_view).annotationValue1, section_view);
  // Has to stay in force for the whole loop, since the helpers take the transform from the sheet
  // and not as an argument.
  const ScopedValue in_parent_view(CurrentPart().sheet->view_transform, placement);

  SheetCurveList curves;
  for (const int32_t member : line.refs) {
    const ObjectKind kind = GetUgObjectKind(member);
    if (kind != ObjectKind::SX_cut_segment && kind != ObjectKind::SX_bend_segment) continue;
    const UgObjectRecord segment = ReadUgObject(member);
    AddCutBodies(curves, segment, line);
    AddSegmentCurve(curves, segment.labelValue4, line);
  }
  return curves;
}

// Each arrow is built as the leader of an annotation that has this one arrow and the shaft as its line.
std::vector<Ref<st_leader_terminator>> ConvertArrows(const UgObjectRecord& line, size_t most_arrows) {
  constexpr size_t kFirstArrowX = 9;
  constexpr size_t kLaterArrowX = 12;
  UgObjectRecord arrow = line;
  arrow.lineStyle1.colour = arrow.lineStyle2.colour = arrow.lineStyle3.colour = line.colour;

  std::vector<Ref<st_leader_terminator>> arrows;
  bool is_first = true;
  for (const int32_t member : line.refs) {
    if (arrows.size() == most_arrows) break;
    if (!IsUgObjectOfKind(member, ObjectKind::SX_arrow_segment)) continue;
    // The first arrow segment has its x at 9, a later one at 12, each followed by y. The flag is
    // used up even when no terminator results, so the second arrow keeps its own position. With 11
    // values the first arrow is read and the second skipped.
    const size_t x = std::exchange(is_first, false) ? kFirstArrowX : kLaterArrowX;
    if (x + 1 >= line.segments.size()) continue;
    arrow.objectArrays.objects = {0, ReadUgObject(member).labelValue4};
    arrow.segments = {line.segments[x], line.segments[x + 1], 0, 0, 0, 0};
    if (auto terminator = BuildLeaderTerminators(arrow, UgArrowDirection::AlongLeader).first) {
      arrows.push_back(terminator);
    }
  }
  return arrows;
}

bool IsUgSectionLine(int32_t object) {
  using enum ObjectKind;
  constexpr ObjectKind kKinds[] = {SX_stepped_line, SX_simple_line, SX_aligned_line, SX_unfolded_line, SX_half_line};
  return std::ranges::count(kKinds, GetUgObjectKind(object)) > 0;
}

}  // namespace

Zel_Point3D GetUgViewOffset(int32_t sheet, int32_t view) {
  const std::vector<int32_t> members = GetUgDrawingMembers(sheet);
  const auto member = std::ranges::find(members, view);
  if (member == members.end()) return {};

  const std::vector<UgLayoutPlacement>& layout = CurrentPart().sheet->layoutPlacements;
  const auto placed = std::ranges::find(layout, view, &UgLayoutPlacement::objectIndex);
  // A placement in the layout takes precedence over the positions stored with the sheet.
  if (placed != layout.end()) return {placed->x, placed->y, 0.0};

  // The positions start at the second member.
  const std::vector<double> positions = ReadUgObject(sheet).viewList;
  const auto place = static_cast<size_t>(member - members.begin());
  // Member 0 has no stored position and stays at the origin. Member 2 reads the values 2 and 3, so
  // it needs at least four; a shorter list also gives the origin.
  if (place == 0 || 2 * place > positions.size()) return {};
  return {positions[2 * place - 2], positions[2 * place - 1], 0.0};
}

Ref<st_symbol> ConvertUgSectionLine(int32_t object) {
  Ref<st_symbol> symbol = st_new_symbol();
  if (!IsUgSectionLine(object)) return symbol;
  const UgObjectRecord line = ReadUgObject(object);
  SetEntityColourAndLayer(line.colour, line.layer, *symbol);
  symbol->text = st_new_composite_text();

  for (const Ref<st_curve_select>& curve : ConvertSegments(line).curves) {
    // Only straight curves take the line's colour and layer on the entity itself. For other curves
    // just the item around them gets these values.
    if (st_line* straight = curve->Get<st_line>()) SetEntityColourAndLayer(line.colour, line.layer, *straight);
    symbol->elements.push_back(st_new_tagged_select(curve));
    SetEntityColourAndLayer(line.colour, line.layer, *symbol->elements.back());
  }
  symbol->leaders = ConvertArrows(line, IsUgObjectOfKind(object, ObjectKind::SX_half_line) ? 1 : 2);
  return symbol;
}

}  // namespace ostrel
