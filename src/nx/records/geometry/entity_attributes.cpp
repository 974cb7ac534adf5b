/*
 * Builds entity headers from display values and decides from them which entities are left out.
 * MakeUgEntityHeader does not set view_id; GetUgViewKindCode supplies a value for it and
 * MarkShownInModelView writes one, which has to happen before DecideEntityVisibility weighs it
 * with group, blanking and layer. That function may rewrite blanked and view_id, so its result and
 * the changed header belong together.
 */
#include "nx/records/geometry/entity_attributes.h"

#include "nx/partfile/sections.h"
#include "nx/records/object_record.h"
#include "nx/records/record_colours.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/view_tables.h"
#include "runtime/config.h"

namespace ostrel {
namespace {

// The values of VISIBILITY.
constexpr int kLeaveOutHidden = -1;
constexpr int kKeepHiddenAsBlanked = 0;
constexpr int kShowHidden = 1;
constexpr int kShownOnly = 2;

}  // namespace

st_header MakeUgEntityHeader(int32_t object, std::string_view name, const UgDisplayHeader& display) {
  st_header header;
  header.id = GetUgObjectId(object);
  header.name = name;
  header.colour = ResolveUgColourId(UgColourId(display.colour));
  header.layer = display.layer;
  header.blanked = display.blanked ? 1 : 0;
  header.use = display.header_group;
  header.line_type = display.font;
  header.form_flag = display.width;
  return header;
}

st_header MakeUgEntityHeader(int32_t object, const UgObjectRecord& record) {
  st_header header = MakeUgEntityHeader(object, record.name,
                                        {.layer = record.layer,
                                         .blanked = record.blanked != 0,
                                         .header_group = record.headerClass,
                                         .font = record.lineFont,
                                         .width = record.lineWidth});
  // The call above resolved a default display colour, because none was passed. The record's colour
  // is already an index into the shared table and replaces it.
  header.colour = record.colour;
  if (const UgObjectEntry* entry = FindUgObjectEntry(object)) CopyUgIdList(entry->refSets, header);
  return header;
}

int32_t GetUgViewKindCode(int32_t view) { return view != 0 && IsUgDrawingView(view) ? kUgOnDrawing : kUgInModel; }

void MarkShownInModelView(st_header& header) {
  header.view_id = kUgShownInModelView;
  header.blanked = 0;
}

void CopyUgIdList(std::span<const int32_t> ids, st_header& header) {
  if (!ids.empty()) header.values = st_header_values{.integers = {ids.begin(), ids.end()}};
}

bool DecideEntityVisibility(st_header& header) {
  const bool stands_alone = header.use == kUgHeaderGroupShown;
  // Being shown by its model view outweighs a hidden layer and both options. The mark is used up
  // here, as view_id goes back to kUgInModel.
  if (stands_alone && header.blanked == 0 && header.view_id == kUgShownInModelView) {
    header.view_id = kUgInModel;
    return false;
  }
  const bool would_show = stands_alone && header.view_id == kUgInModel && !IsUgLayerHidden(header.layer);
  if (would_show && header.blanked == 0) return false;

  // What gets this far is blanked, or hidden by its group, view or layer.
  const ConverterConfig& options = CurrentOptions();
  if (options.suppression.ug_blanked != 0) return true;
  switch (options.attribute.visibility) {
    case kLeaveOutHidden:
    case kShownOnly:
      return true;
    case kShowHidden:
      // Blanking is worked out afresh, so an entity that was only blanked or on a hidden layer
      // comes back shown.
      header.blanked = header.use == kUgHeaderGroupHidden || header.view_id != kUgInModel ? 1 : 0;
      return header.IsBlanked();
    case kKeepHiddenAsBlanked:
      if (!would_show) header.blanked = 1;
      return false;
    default:
      // An entity held back by its blanked flag alone is kept, with the flag still set.
      return !would_show;
  }
}

// A header still marked kUgShownInModelView counts as left out here.
bool DecideHeaderVisibility(const st_header& header) {
  return header.use != kUgHeaderGroupShown || header.blanked != 0 || header.view_id != kUgInModel;
}

}  // namespace ostrel
