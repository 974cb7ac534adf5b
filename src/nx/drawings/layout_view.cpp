/*
 * Walks the part's VIEW_base objects, entering each in the reference lists of the solid bodies it
 * names, until it meets the layout view, which also needs an annotationValue2 of 1. That view's
 * name and the placements read from its owner go into the sheet data of the part context. The walk
 * ends there, so views listed later reach no body's lists.
 */
#include "nx/drawings/layout_view.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "nx/records/read_object.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/sheet_state.h"

namespace ostrel {
namespace {

void AddViewToBodyViewLists(int32_t view, const UgObjectRecord& record) {
  for (const int32_t body : record.textList1) {
    if (IsUgObjectOfKind(body, ObjectKind::SOLID_body)) FindUgObjectEntry(body)->refs.push_back(view);
  }
  for (const int32_t body : record.textList3) {
    if (IsUgObjectOfKind(body, ObjectKind::SOLID_body)) FindUgObjectEntry(body)->refs2.push_back(view);
  }
}

std::vector<UgLayoutPlacement> BuildUgViewOffsetTable(int32_t owner) {
  const UgObjectRecord layout = ReadUgObject(owner);
  const std::vector<int32_t>& views = layout.textList4;
  // The first entry alone carries the sheet's size and unit. It is made even when the owner lists
  // no views, so the table is never empty.
  std::vector<UgLayoutPlacement> placements{{.objectIndex = views.empty() ? 0 : views.front(),
                                             .sheetHeight = layout.sheetHeight,
                                             .sheetWidth = layout.sheetWidth,
                                             .unit = layout.unit}};
  // The coordinate pairs start with the second view: view 1 takes elements 0 and 1, view 2 takes 2
  // and 3. A view without a full pair ends the table.
  for (size_t i = 1; i < views.size() && 2 * i <= layout.viewList.size(); ++i) {
    placements.push_back({.objectIndex = views[i], .x = layout.viewList[2 * i - 2], .y = layout.viewList[2 * i - 1]});
  }
  return placements;
}

}  // namespace

void PrepareUgViewTables(UgPartContext& part) {
  for (const int32_t view : ListUgObjectsOfKind(ObjectKind::VIEW_base)) {
    const UgObjectRecord record = ReadUgObject(view);
    AddViewToBodyViewLists(view, record);
    if (record.name.find('@') != std::string::npos && record.annotationValue2 == 1) {
      part.sheet->at_view_name = record.name;
      part.sheet->layoutPlacements = BuildUgViewOffsetTable(record.annotationValue1);
      return;
    }
  }
}

}  // namespace ostrel
