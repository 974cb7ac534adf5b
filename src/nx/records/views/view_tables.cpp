/*
 * Turns the MATRIX and VIEW_base records of the main class block into the part's lists of
 * orientations and named views, and answers questions about views from them. The readers fill the
 * part that is handed to them, while the look-ups go to the current part. Matrices and views are
 * found by binary search, so their lists must stay sorted by object index; view caches and layouts
 * are scanned from the front.
 */
#include "nx/records/views/view_tables.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "nx/records/field_keys.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/tables/class_records.h"
#include "runtime/reports.h"

namespace ostrel {
namespace {

// Only the first two axes are stored.
UgMatrix ReadUgMatrix(const UgPartContext& part, RecordCursor in) {
  // A field list whose end cannot be skipped leaves the matrix all zeros. Each read moves the
  // cursor on, so X must be read before Y. The third row is their cross product: X (0, 1, 0) and Y
  // (0, 0, 1) give Z (1, 0, 0).
  ReadUgFieldTypeList(part, in);
  if (!SkipUgFieldListEnd(in)) return {};
  in.SkipItems(2, 2, GetPackedValueSize);
  in.SkipItems(2, 2, GetPackedUintSize);
  const Zel_Vector3D x = ReadUgPoint3D(in);
  const Zel_Vector3D y = ReadUgPoint3D(in);
  const Zel_Vector3D z = x.Cross(y);
  return {x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z};
}

void ReportViews(const std::vector<UgViewEntry>& views) {
  constexpr std::string_view kRule = "\n********************************************************";
  WriteReadReportLine(kRule);
  WriteReadReportLine("\nNumber of View : " + std::to_string(views.size()) + " ");
  for (const UgViewEntry& view : views) {
    const std::string type = view.viewType == UgViewType::Drawing ? "UG_VIEW_DRAWING " : "UG_VIEW_SPACE   ";
    WriteReadReportLine("Type and Name of View : " + type + "\t" + view.viewName);
  }
  WriteReadReportLine(kRule);
}

template <typename Entry>
const Entry* FindInObjectOrder(const std::vector<Entry>& entries, int32_t object) {
  // The search stops at the first index that is not smaller, so equality must still be tested:
  // among 4 and 9, a search for 7 stops at 9 and gives null.
  const auto found = std::ranges::lower_bound(entries, object, {}, &Entry::objectIndex);
  return found != entries.end() && found->objectIndex == object ? &*found : nullptr;
}

template <typename Entry>
const Entry* FindFirst(const std::vector<Entry>& entries, int32_t Entry::*key, int32_t object) {
  const auto found = std::ranges::find(entries, object, key);
  return found != entries.end() ? &*found : nullptr;
}

}  // namespace

void ReadUgMatrixTable(UgPartContext& part) {
  const UgClassTable& table = GetUgClassTable(part, UgClassBlock::Main);
  for (const int32_t object : ListUgObjectsOfClass(table, "MATRIX")) {
    part.views->view_matrices.push_back({ReadUgMatrix(part, OpenUgClassRecord(part, table, object)), object,
                                         GetUgObjectIdAt(object, table).value_or(0)});
  }
}

void ReadUgViewTable(UgPartContext& part) {
  const UgClassTable& table = GetUgClassTable(part, UgClassBlock::Main);
  // Without the class nothing is reported; with it, a part whose views are all nameless still
  // reports a count of 0.
  if (table.FindClass("VIEW_base") == nullptr) return;
  for (const int32_t object : ListUgObjectsOfClass(table, "VIEW_base")) {
    RecordCursor in = OpenUgClassRecord(part, table, object);
    UgRecordHead head;
    ReadUgTypedRecordHead(part, in, UgObjectType::View, head);
    std::string name = GetUgFieldString(head.fields, field_key::kName);
    if (name.empty()) continue;
    // "TOP@3" is a drawing view, "TOP" a model view. The test comes before the entry takes the
    // name over by move.
    const UgViewType type = name.find('@') != std::string::npos ? UgViewType::Drawing : UgViewType::Model;
    part.views->view_table.push_back(
        {object, GetUgFieldRef(head.fields, field_key::kMatrix, object), std::move(name), type});
  }
  ReportViews(part.views->view_table);
}

const UgMatrixEntry* FindUgMatrixEntry(int32_t matrix_object) {
  return FindInObjectOrder(CurrentPart().views->view_matrices, matrix_object);
}

const UgViewEntry* FindUgViewEntry(int32_t view) { return FindInObjectOrder(CurrentPart().views->view_table, view); }

const UgViewCacheEntry* FindUgViewCache(int32_t view) {
  return FindFirst(CurrentPart().views->view_layer_settings, &UgViewCacheEntry::viewObject, view);
}

const UgLayoutEntry* FindUgLayout(int32_t layout) {
  return FindFirst(CurrentPart().views->layout_table, &UgLayoutEntry::objectIndex, layout);
}

bool IsUgDrawingView(int32_t view) {
  const UgViewEntry* entry = FindUgViewEntry(view);
  return entry == nullptr || entry->viewType == UgViewType::Drawing;
}

bool IsViewInCurrentLayout(int32_t view) {
  const UgLayoutEntry* layout = FindUgLayout(CurrentPart().views->current_layout);
  // When `current_layout` matches no entry, no view counts as being in it.
  return layout != nullptr && std::ranges::count(layout->views, view) > 0;
}

}  // namespace ostrel
