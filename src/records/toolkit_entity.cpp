// Reads a record header from a toolkit attribute dictionary.

#include "records/toolkit_entity.h"

#include <string>

namespace ostrel {
namespace {

// Both public functions start from a default header and finish in the same loop, which looks up
// decimal names in turn and appends each integer found to the header's values. The numbering must
// have no gaps: entries named 0, 1 and 3 yield two values, because the search for 2 ends the loop.
void TakeNumberedValues(const Zel_Info& info, st_header& header) {
  for (std::size_t number = 0;; ++number) {
    const auto found = info.entries().find(Zel_String(std::to_string(number)));
    if (found == info.entries().end()) return;
    // The list is created only once a value is found, so a dictionary without an entry 0 leaves
    // `values` untouched.
    header.values.GetOrCreate().integers.push_back(found->second.GetInt());
  }
}

}  // namespace

st_header st_header_from_info(const Zel_SmartPtr<Zel_Info>& info) {
  st_header header;
  if (!info) return header;
  header.material_id = info->GetMatId();
  header.view_id = info->GetViewId();
  header.form_flag = info->GetFormFlag();
  header.line_type = info->GetCurveLineType();
  header.colour = info->GetColorId();
  header.layer = info->GetLayer();
  header.thickness = info->GetCurveThickNess();
  header.blanked = info->GetBlankedStatus();
  header.subordinate_flag = info->GetSubordFlag();
  header.use = info->GetUse();
  header.hierarchy = info->GetHierarchy();
  header.id = info->GetId();
  header.name = info->GetName().narrow();
  TakeNumberedValues(*info, header);
  return header;
}

st_header st_header_values_from_entity(const Zel_SmartPtr<Zel_Entity>& entity) {
  st_header header;
  if (entity) TakeNumberedValues(*entity->GetInfo(), header);
  return header;
}

}  // namespace ostrel
