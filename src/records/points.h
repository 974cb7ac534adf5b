// The points that are entities of their own. A point inside another record is a plain Zel_Point3D.

#pragma once

#include <cstdint>
#include <optional>

#include "records/curves.h"

namespace ostrel {

struct st_point : RecordOf<st_record, ZEL_TYPE_CARTESIAN_POINT_WITH_INFOS, ZEL_TYPE_CARTESIAN_POINT> {
  int32_t dimension = 3;
  Zel_Point3D coordinates;
};

struct st_point_on_curve : RecordOf<st_record, ZEL_TYPE_POINT_ON_CURVE> {
  Ref<st_curve_select> basis_curve;
  double point_parameter = 0.0;
};

struct st_point_on_surface : RecordOf<st_record, ZEL_TYPE_POINT_ON_SURFACE> {
  Ref<st_surface_select> basis_surface;
  double point_parameter_u = 0.0;
  double point_parameter_v = 0.0;
};

struct st_degenerate_pcurve : RecordOf<st_record, ZEL_TYPE_DEGENERATE_PCURVE, ZEL_TYPE_EVALUATED_DEGENERATE_PCURVE> {
  Ref<st_surface_select> basis_surface;
  st_definitional_representation reference_to_curve;
  std::optional<Zel_Point3D> equivalent_point;  // of the evaluated kind
};

struct st_point_replica : RecordOf<st_record, ZEL_TYPE_POINT_REPLICA> {
  Ref<st_record> parent_pt;  // a point of any of these kinds
  std::optional<st_transformation> transformation;
};

inline Ref<st_point> st_new_cartesian_point_with_infos(const Zel_Point3D& coordinates = {}) {
  Ref<st_point> point = MakeRecord<st_point>();
  point->coordinates = coordinates;
  return point;
}

// The same under the code ZEL_TYPE_CARTESIAN_POINT.
inline Ref<st_point> st_new_cartesian_point_from_zel_point(const Zel_Point3D& coordinates) {
  Ref<st_point> point = st_new_cartesian_point_with_infos(coordinates);
  point->ChangeType(ZEL_TYPE_CARTESIAN_POINT);
  return point;
}

inline Ref<st_point> st_new_cartesian_point() { return st_new_cartesian_point_from_zel_point({}); }

}  // namespace ostrel
