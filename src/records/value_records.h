// Directions, vectors, placements and operators as records that stand alone, with a header. Other records hold these
// as plain values (placement.h); the forms here are what the operations by code take.

#pragma once

#include "records/placement.h"
#include "records/record.h"

namespace ostrel {

struct st_direction_record : RecordOf<st_record, ZEL_TYPE_DIRECTION> {
  Zel_Vector3D direction_ratios;
};

struct st_vector_record : RecordOf<st_record, ZEL_TYPE_VECTOR> {
  st_vector vector;
};

// An axis1 placement uses only the location and the axis.
struct st_placement_record : RecordOf<st_record, ZEL_TYPE_AXIS2_PLACEMENT_3D, ZEL_TYPE_AXIS2_PLACEMENT_2D,
                                      ZEL_TYPE_AXIS1_PLACEMENT, ZEL_TYPE_PLACEMENT, kAxis2PlacementSelectType> {
  st_axis2_placement placement;
};

struct st_transformation_record : RecordOf<st_record, ZEL_TYPE_CARTESIAN_TRANSFORMATION_OPERATOR_3D> {
  st_transformation transformation;
};

inline Ref<st_direction_record> st_new_direction() { return MakeRecord<st_direction_record>(); }
inline Ref<st_vector_record> st_new_vector() { return MakeRecord<st_vector_record>(); }
inline Ref<st_placement_record> st_new_axis2_placement_3d() { return MakeRecord<st_placement_record>(); }
inline Ref<st_transformation_record> st_new_cartesian_transformation_operator_3d() {
  return MakeRecord<st_transformation_record>();
}

}  // namespace ostrel
