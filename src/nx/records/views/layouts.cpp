/*
 * Lists the layouts of a part and decides which one is current. ReadUgLayouts fills the table that
 * ChooseCurrentUgLayout later searches, so it has to run first. The choice weighs two sources: the
 * pair of layouts in a parameter object, and the layout named by the display root. Objects are
 * checked for their kind before they are accepted from a pair, and 0 stands for no layout
 * throughout.
 */
#include "nx/records/views/layouts.h"

#include <string_view>
#include <utility>

#include "nx/records/read_object.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/display_root.h"
#include "nx/records/views/view_tables.h"
#include "util/text.h"

namespace ostrel {
namespace {

// The layouts that NX makes for itself.
constexpr std::string_view kModelLayout = "!MODEL";
constexpr std::string_view kDrawingLayout = "!DRAWING";

UgLayoutEntry ReadLayout(int32_t object) {
  UgObjectRecord record = ReadUgObject(object);
  UgLayoutEntry layout{object, std::move(record.name), std::move(record.textList4), record.textValue != 0};
  if (layout.views.size() == 1) {
    // Only a layout with a single view takes its view from the cache object; with several views,
    // or without a cached view, the stored list stays.
    if (const int32_t view = GetUgLayoutCacheTarget(record.textValue); view != 0) layout.views.front() = view;
  }
  return layout;
}

// A parameter object names two layouts, one for modelling and one for drafting.
int32_t ChooseOfPair(int32_t first, int32_t second) {
  // The order of the tests sets the rank: one base layout named twice, then a canned layout, the
  // first before the second. Otherwise the first is taken, unless it is "!MODEL", which gives way
  // to the second.
  if (first == second && IsUgObjectOfKind(first, ObjectKind::LAYOUT_base)) return first;
  if (IsUgObjectOfKind(first, ObjectKind::LAYOUT_canned)) return first;
  if (IsUgObjectOfKind(second, ObjectKind::LAYOUT_canned)) return second;
  const int32_t candidate = EqualNoCase(ReadUgObject(first).name, kModelLayout) ? second : first;
  return IsUgObjectOfKind(candidate, ObjectKind::LAYOUT_base) ? candidate : 0;
}

const UgClassDef* FindLayoutParameterClass(const UgClassTable& table) {
  // The first class present is used even if it has no objects; the later names are then not tried.
  for (const std::string_view name : {"DWG_control_parameter", "ACOM_parameter", "ES_base_parameter"}) {
    if (const UgClassDef* definition = table.FindClass(name)) return definition;
  }
  return nullptr;
}

}  // namespace

void ReadUgLayouts(UgPartContext& part) {
  const UgClassTable& table = GetUgClassTable(part, UgClassBlock::Main);
  // Without the base class the table stays empty, even if there are canned layouts.
  if (table.FindClass("LAYOUT_base") == nullptr) return;
  for (const std::string_view class_name : {"LAYOUT_base", "LAYOUT_canned"}) {
    for (const int32_t object : ListUgObjectsOfClass(table, class_name)) {
      // Entries are appended, so a second call for the same part would list each layout twice.
      part.views->layout_table.push_back(ReadLayout(object));
    }
  }
}

int32_t GetUgLayoutCacheTarget(int32_t object) {
  return IsUgObjectOfKind(object, ObjectKind::LAYOUT_layout_cache) ? ReadUgObject(object).textValue : 0;
}

int32_t FindCurrentUgLayout(const UgPartContext& part) {
  const UgClassDef* parameters = FindLayoutParameterClass(GetUgClassTable(part, UgClassBlock::Main));
  if (parameters == nullptr) return 0;
  for (const int32_t object : ListUgObjectsOfClass(*parameters)) {
    const std::vector<int32_t> layouts = ReadUgObject(object).textList4;
    // A list of another length is no pair, and the search goes on with the next object, as it does
    // when neither layout of a pair is suitable.
    if (layouts.size() != 2) continue;
    if (const int32_t layout = ChooseOfPair(layouts[0], layouts[1]); layout != 0) return layout;
  }
  return 0;
}

int32_t ChooseCurrentUgLayout(const UgPartContext& part) {
  const int32_t named = FindCurrentUgLayout(part);
  // A named layout that is not canned settles the matter, and the display root is not read.
  if (named != 0 && !IsUgObjectOfKind(named, ObjectKind::LAYOUT_canned)) return named;
  const int32_t displayed = ReadUgDisplayRoot(part);
  const UgLayoutEntry* layout = FindUgLayout(displayed);
  const bool is_automatic = layout != nullptr && (layout->name == kModelLayout || layout->name == kDrawingLayout);
  // With a canned layout named, a displayed "!DRAWING" leaves the canned one in place, while a
  // displayed layout with a name of its own replaces it. If none was named, the result may be 0.
  return displayed == 0 || is_automatic ? named : displayed;
}

}  // namespace ostrel
