/*
 * Gathers the strokes of a hatch-like object into one geometric set. Each stroke object is drawn
 * in the plane, colour and layer of the hatch itself, and the collected curves then become the
 * items of the set.
 */
#include "nx/annotations/curves/hatch.h"

#include "nx/annotations/curves/object_curves.h"
#include "nx/annotations/text/output_lines.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/sheet_curve_list.h"
#include "nx/records/views/view_transforms.h"

namespace ostrel {
namespace {

bool IsHatchKind(ObjectKind kind) {
  using enum ObjectKind;
  return kind == ANN_XHATCH || kind == ANN_FILL || kind == ANN_SFILL || kind == ANN_TARGET;
}

}  // namespace

Ref<st_geometric_set> ConvertUgHatch(int32_t object) {
  constexpr size_t kValuesPerMember = 3;
  if (!IsHatchKind(GetUgObjectKind(object))) return st_new_geometric_set();
  const UgObjectRecord hatch = ReadUgObject(object);
  const std::vector<int32_t>& members = hatch.annotationList2;
  if (members.empty()) return st_new_geometric_set();

  const UgAnnotationPlane plane(hatch);
  SheetCurveList strokes;
  // Only the first of every three values names a stroke object: with six values, those at 0 and 3
  // are drawn.
  for (size_t member = 0; member < members.size(); member += kValuesPerMember) {
    AddUgStrokesToSheet(strokes, members[member], plane, hatch.colour, hatch.layer);
  }
  Ref<st_geometric_set> set = MakeSetOfCurves(strokes);
  SetEntityColourAndLayer(hatch.colour, hatch.layer, *set);
  return set;
}

}  // namespace ostrel
