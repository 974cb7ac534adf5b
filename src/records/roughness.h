// The surface roughness mark that a composite text may hold among its other items.

#pragma once

#include <array>
#include <string>
#include <vector>

#include "records/record.h"

namespace ostrel {

struct st_roughness_text {
  std::array<std::string, 2> texts;
  std::array<std::wstring, 2> wide_texts;
  std::array<double, 5> lengths{};
  double angle = 0.0;
  Zel_Vector3D direction;
};

struct st_roughness_item {
  std::string text;
  std::wstring wide_text;
  double size = 0.0;
  Zel_Point3D point;  // an offset from the mark's position; in an entry, a position
};

struct st_roughness_entry {
  std::vector<Zel_Point3D> points;
  st_roughness_item item;
};

struct st_annotation_roughness : RecordOf<st_record, ZEL_TYPE_ANNOTATION_ROUGHNESS> {
  st_roughness_text text;
  double angle = 0.0;
  Zel_Point3D position;
  std::vector<st_roughness_item> items;
  std::vector<st_roughness_entry> entries;
};

inline Ref<st_annotation_roughness> st_new_annotation_roughness() { return MakeRecord<st_annotation_roughness>(); }

}  // namespace ostrel
