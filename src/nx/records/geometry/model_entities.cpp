#include "nx/records/geometry/model_entities.h"

#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/layer_visibility.h"
#include "runtime/config.h"
#include "util/scoped.h"

namespace ostrel {
namespace {

// A line whose owner is not found goes by the first object of the occurrence block, if that has an entry.
const UgObjectEntry* FindTlineOwner(const UgObjectRecord& line) {
  if (const UgObjectEntry* owner = FindUgOccurrenceEntry(LookupUgExtraObjectOwner(line.anchorPoint).id)) return owner;
  const UgObjectList& occurrences = CurrentObjectTables().layout_list;
  return occurrences.empty() ? nullptr : occurrences.front().get();
}

bool IsShownModelView(UgPartContext& part, int32_t view) {
  if (!IsUgObjectOfKind(view, ObjectKind::VIEW_base)) return false;
  const ScopedValue without_blanking(part.view_state, -1);
  const UgObjectRecord record = ReadUgObject(view);
  return (part.view_member_mode || record.headerClass != kUgHeaderGroupHidden) && IsUgModelViewType(record.viewType);
}

// A view of the current layout can only hide the line. Any other view leaves it to the configuration, afresh.
bool IsLayerShownByViews(const UgObjectEntry& owner, int32_t layer) {
  bool shown = true;
  for (const int32_t view : owner.refs) {
    if (!IsShownModelView(CurrentPart(), view)) continue;
    const UgLayerInView answer = IsUgLayerVisibleInView(view, view, layer);
    if (answer == UgLayerInView::Hidden) shown = false;
    if (answer == UgLayerInView::NotFound) shown = CurrentOptions().attribute.visibility >= 0;
  }
  return shown;
}

}  // namespace

Ref<st_b_spline_curve> ReadUgTlineEntity(int32_t object) {
  if (!IsUgObjectOfKind(object, ObjectKind::TLINE_automatic)) return nullptr;
  const UgObjectRecord line = ReadUgObject(object);
  Ref<st_b_spline_curve> curve = ReadUgBCurve(line.targetRef);
  if (!curve) return nullptr;

  st_header header = MakeUgEntityHeader(object, line);
  header.id = object;
  header.view_id = curve->header.view_id;
  if (header.name.empty()) header.name = curve->header.name;
  if (!header.values) header.values = curve->header.values;
  const UgObjectEntry* owner = FindTlineOwner(line);
  header.blanked = owner == nullptr || IsLayerShownByViews(*owner, line.layer) ? 0 : 1;
  if (line.statusFlag == 1 && IsUgObjectVisibleInView(object, line)) MarkShownInModelView(header);
  curve->header = std::move(header);
  return curve;
}

}  // namespace ostrel
