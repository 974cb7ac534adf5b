#include "nx/drawings/sheet_walk.h"

#include <algorithm>

#include "nx/drawings/sheet_annotations.h"
#include "nx/drawings/sheet_geometry.h"
#include "nx/drawings/view_boundary.h"
#include "nx/partfile/part_context.h"
#include "nx/records/class_kind.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/layer_visibility.h"

namespace ostrel {
namespace {

bool IsVisible(const UgObjectEntry& object, const SheetView& view) {
  // A SOLVIEW has no display values; those of its body count.
  if (object.kind == ObjectKind::SOLVIEW) return true;
  return object.blanked == 0 && IsDrawingEntityKind(object.kind) &&
         IsUgLayerOn(view.record.layerVisible, object.layer) && object.headerClass != kUgHeaderGroupHidden;
}

bool NamesView(int32_t reference, const SheetView& view) {
  const bool names_whole_view = IsUgBrokenViewRegion(view.record) && reference == view.record.relatedObject;
  if (reference == view.object || names_whole_view) return true;
  const UgObjectEntry* entry = CurrentPart().packed_coding ? FindUgObjectEntry(view.object) : nullptr;
  return entry != nullptr && reference == entry->indexInClass;
}

// How often the object is listed for the view. One that lists no view is the model's, which every view shows but
// the sheet's own; a view that shows only what is listed for it still shows the model's points.
size_t CountShowings(const UgObjectEntry& object, const SheetView& view) {
  if (std::ranges::count(object.refs2, view.object) > 0) return 0;
  if (object.refs.empty()) {
    const bool shows_model = view.record.shortValue <= 0 || object.kind == ObjectKind::POINT;
    return shows_model && !view.is_sheet_view ? 1 : 0;
  }
  // The second reference of a SOLVIEW is its body.
  if (object.kind == ObjectKind::SOLVIEW) return NamesView(object.refs.front(), view) ? 1 : 0;
  return static_cast<size_t>(std::ranges::count_if(object.refs, [&view](int32_t ref) { return NamesView(ref, view); }));
}

void ConvertObject(const UgObjectEntry& object, SheetView& view) {
  using enum ObjectKind;
  switch (object.kind) {
    case SOLVIEW:
    case SOLID_body:
      return AddSheetBody(object, view);
    case POINT:
      return AddSheetPoint(object, view);
    // The origin of a pattern is there to build on: NX's own picture of a sheet has no mark for it.
    case PAT:
      return;
    case LINE:
      return AddSheetLine(object, view);
    case BCURVE:
      return AddSheetSpline(object, view);
    case ARC:
    case ELLIPSE:
    case PARABOLA:
      return AddSheetConic(object, view);
    default:
      return AddSheetAnnotation(object, view);
  }
}

}  // namespace

void WalkSheetObjects(SheetView& view, const std::function<bool()>& must_end) {
  UgPartContext& part = CurrentPart();
  for (const UgObjectEntry* object : part.objects->drawing_list) {
    if (must_end()) return;
    part.view_state = 0;
    if (IsViewBoundaryCircle(view, object->objectIndex) || !IsVisible(*object, view)) continue;
    for (size_t left = CountShowings(*object, view); left > 0; --left) ConvertObject(*object, view);
  }
}

}  // namespace ostrel
