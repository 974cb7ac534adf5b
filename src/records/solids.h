// The solid records, after ISO 10303-42: boundary representations, replicas and constructive solids.

#pragma once

#include <vector>

#include "records/topology.h"

namespace ostrel {

struct st_manifold_solid_brep
    : RecordOf<st_record, ZEL_TYPE_MANIFOLD_SOLID_BREP, ZEL_TYPE_BREP_WITH_VOIDS, ZEL_TYPE_FACETTED_BREP> {
  Ref<st_connected_face_set> outer;
  std::vector<Ref<st_oriented_shell>> voids;
  // ZEL_TYPE_MANIFOLD_SOLID_BREP only: the brep with voids or facetted brep that it stands for, if any.
  Ref<st_manifold_solid_brep> specific;
};

// Holds a brep, a solid replica or a constructive solid.
struct st_solid_model : RecordOf<st_select, ZEL_TYPE_SOLID_MODEL> {};

struct st_solid_replica : RecordOf<st_record, ZEL_TYPE_SOLID_REPLICA> {
  Ref<st_solid_model> parent_solid;
  st_transformation transformation;
};

// A node of a constructive solid's tree.
struct st_csg_solid : RecordOf<st_record, ZEL_TYPE_CSG_SOLID, ZEL_TYPE_SPHERE, ZEL_TYPE_BLOCK,
                               ZEL_TYPE_RIGHT_ANGULAR_WEDGE, ZEL_TYPE_TORUS, ZEL_TYPE_RIGHT_CIRCULAR_CYLINDER,
                               ZEL_TYPE_RIGHT_CIRCULAR_CONE, ZEL_TYPE_HALF_SPACE_SOLID, ZEL_TYPE_BOOLEAN_RESULT> {
  st_axis2_placement position;  // of a primitive
  // The root expression of a solid, the two operands of a boolean result, or the base surface of a half space.
  std::vector<Ref<st_record>> operands;
};

struct st_shape_representation : RecordOf<st_record, ZEL_TYPE_ADVANCED_BREP_SHAPE_REPRESENTATION> {
  std::vector<Ref<st_record>> items;
};

inline Ref<st_manifold_solid_brep> st_new_brep_with_voids() {
  return MakeRecord<st_manifold_solid_brep>(ZEL_TYPE_BREP_WITH_VOIDS);
}
inline Ref<st_manifold_solid_brep> st_new_facetted_brep() {
  return MakeRecord<st_manifold_solid_brep>(ZEL_TYPE_FACETTED_BREP);
}

}  // namespace ostrel
