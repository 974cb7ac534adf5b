// The records that group other entities: sets, their replicas, and the piping entity.

#pragma once

#include <array>
#include <optional>
#include <vector>

#include "records/placement.h"
#include "records/select.h"

namespace ostrel {

struct st_geometric_curve_set : RecordOf<st_record, ZEL_TYPE_GEOMETRIC_CURVE_SET> {
  std::vector<Ref<st_tagged_select>> elements;
};

struct st_geometric_set : RecordOf<st_record, ZEL_TYPE_GEOMETRIC_SET> {
  std::vector<Ref<st_tagged_select>> elements;
  // The curve set or the set replica that this set stands for, if any; `elements` is then not used.
  Ref<st_record> specific;
  std::array<bool, 2> flags{};  // meaning not known
};

struct st_geometric_set_replica : RecordOf<st_record, ZEL_TYPE_GEOMETRIC_SET_REPLICA> {
  Ref<st_geometric_set> parent_set;
  std::optional<st_transformation> transformation;
  bool flag = false;  // the second flag of the set that the replica expands to
};

struct st_piping_entity : RecordOf<st_record, ZEL_TYPE_PIPING_ENTITY> {
  struct End {
    Zel_Point3D position;
    std::array<Zel_Vector3D, 3> directions;
    double size = 0.0;
  };

  std::array<End, 2> ends;
  Ref<st_curve_select> centre_curve;
  Ref<st_geometric_set> geometry;
};

inline Ref<st_geometric_set> st_new_geometric_set() { return MakeRecord<st_geometric_set>(); }
inline Ref<st_geometric_set_replica> st_new_geometric_set_replica() { return MakeRecord<st_geometric_set_replica>(); }

}  // namespace ostrel
