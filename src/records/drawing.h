// A drawing sheet with its views, and the container of placed annotations.

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/surfaces.h"

namespace ostrel {

struct st_view : RecordOf<st_record, ZEL_TYPE_VIEW> {
  std::array<Ref<st_plane>, 6> planes;  // those that bound the view; any may be absent
  double scale = 1.0;
  double rotation = 0.0;  // radians, about the view's point on the sheet
  std::optional<st_transformation> transformation;
  std::optional<st_transformation> second_transformation;
  int32_t member_object = 0;
  std::vector<Ref<st_tagged_select>> entries;
};

// The size of the sheet is in the `lengths` of its header's info.
struct st_drawing : RecordOf<st_record, ZEL_TYPE_DRAWING> {
  std::vector<Ref<st_view>> views;
  std::vector<Zel_Point3D> view_points;            // where each view lies on the sheet
  std::vector<Ref<st_tagged_select>> annotations;  // the entities that belong to no view
};

// Annotations in space: each entry is, as a rule, a drawing replica of a symbol.
struct st_fdt : RecordOf<st_record, ZEL_TYPE_FDT> {
  bool blanked = false;
  std::wstring name;
  std::vector<Ref<st_tagged_select>> entries;
  std::optional<st_transformation> transformation;
  std::vector<int32_t> ids;  // the objects that the annotations refer to
};

inline Ref<st_view> st_new_view() { return MakeRecord<st_view>(); }
inline Ref<st_drawing> st_new_drawing() { return MakeRecord<st_drawing>(); }
inline Ref<st_fdt> st_new_fdt() { return MakeRecord<st_fdt>(); }

}  // namespace ostrel
