/*
 * Collects the views of the current part's drawings and maps extra objects of the occurrence block
 * to them. The two sides meet in the object identifier, which an extra object stands for and a
 * view carries. The current part and its object tables must be set before any of this is called.
 */
#include "nx/records/tables/drawing_members.h"

#include <algorithm>

#include "nx/records/read_object.h"
#include "nx/records/tables/extra_objects.h"
#include "nx/records/tables/object_table.h"

namespace ostrel {

size_t CountUgDrawings() { return GetUgObjectCount() > 0 ? CurrentObjectTables().sheets.size() : 0; }

std::vector<int32_t> GetUgDrawingMembers(int32_t drawing) {
  const UgObjectEntry* entry = FindUgObjectEntry(drawing);
  if (entry == nullptr) return {};
  // A drawing with identifier 0 is not read as an object; its views are kept in the entry itself.
  return entry->id != 0 ? ReadUgObject(drawing).textList4 : entry->members;
}

std::vector<int32_t> CollectDrawingMembers() {
  std::vector<int32_t> members;
  if (CountUgDrawings() == 0) return members;
  for (const int32_t drawing : CurrentObjectTables().sheets) {
    const std::vector<int32_t> views = GetUgDrawingMembers(drawing);
    members.insert(members.end(), views.begin(), views.end());
  }
  return members;
}

UgViewsByExtraObject MapUgDrawingViews() {
  const UgExtraObjects& extra = GetUgExtraObjects(CurrentPart(), UgClassBlock::Occurrences);
  UgViewsByExtraObject views;
  if (extra.ids.empty()) return views;

  std::vector<int32_t> members = CollectDrawingMembers();
  // Of several views with one identifier, `emplace` keeps the first, which after sorting is the
  // one with the lowest index.
  std::ranges::sort(members);
  std::unordered_map<int32_t, int32_t> unclaimed_by_id;
  for (const int32_t member : members) {
    if (IsUgObjectOfKind(member, ObjectKind::VIEW_base)) unclaimed_by_id.emplace(GetUgObjectId(member), member);
  }
  for (size_t i = 0; i < extra.ids.size(); ++i) {
    // A view goes to the first extra object that names it. If 500 and 501 both stand for
    // identifier 77, only 500 is mapped.
    if (const auto view = unclaimed_by_id.extract(extra.values[i])) views.emplace(extra.ids[i], view.mapped());
  }
  return views;
}

int32_t FindUgDrawingView(const UgViewsByExtraObject& views, int32_t reference) {
  const auto found = views.find(reference);
  return found != views.end() ? found->second : reference;
}

}  // namespace ostrel
