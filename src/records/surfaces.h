// The surface records, after ISO 10303-42, and their constructors. A grid is a list of u rows of v entries.

#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "records/curves.h"

namespace ostrel {

// What the plane, the cylinder, the cone, the sphere and the torus share.
struct st_elementary_surface : st_record {
  st_axis2_placement position;

  static constexpr bool Covers(TypeCode type) { return type >= ZEL_TYPE_PLANE && type <= ZEL_TYPE_TOROIDAL_SURFACE; }

 protected:
  st_elementary_surface() = default;
};

struct st_plane : RecordOf<st_elementary_surface, ZEL_TYPE_PLANE> {
  int32_t first_value = 0;          // meaning not known; -3 on the planes that bound a view
  std::array<double, 2> extents{};  // 0 when unbounded
};

struct st_cylindrical_surface : RecordOf<st_elementary_surface, ZEL_TYPE_CYLINDRICAL_SURFACE> {
  double radius = 0.0;
};

struct st_conical_surface : RecordOf<st_elementary_surface, ZEL_TYPE_CONICAL_SURFACE> {
  double radius = 0.0;
  double semi_angle = 0.0;
};

struct st_spherical_surface : RecordOf<st_elementary_surface, ZEL_TYPE_SPHERICAL_SURFACE> {
  double radius = 0.0;
};

struct st_toroidal_surface : RecordOf<st_elementary_surface, ZEL_TYPE_TOROIDAL_SURFACE> {
  double major_radius = 0.0;
  double minor_radius = 0.0;
};

struct st_swept_surface : RecordOf<st_record, ZEL_TYPE_SWEPT_SURFACE> {
  Ref<st_record> specific;  // an extrusion or a revolution
  Ref<st_curve_select> swept_curve;
};

struct st_surface_of_linear_extrusion : RecordOf<st_record, ZEL_TYPE_SURFACE_OF_LINEAR_EXTRUSION> {
  Ref<st_curve_select> swept_curve;
  st_vector extrusion_axis;
};

struct st_surface_of_revolution : RecordOf<st_record, ZEL_TYPE_SURFACE_OF_REVOLUTION> {
  Ref<st_curve_select> swept_curve;
  st_axis1_placement axis_position;
};

struct st_ruled_surface : RecordOf<st_record, ZEL_TYPE_RULED_SURFACE> {
  std::array<Ref<st_curve_select>, 2> rails;
};

struct st_blend_surface : RecordOf<st_record, ZEL_TYPE_BLEND_SURFACE> {
  std::array<Ref<st_surface_select>, 2> supports;
  Ref<st_curve_select> spine;
};

struct st_rectangular_trimmed_surface : RecordOf<st_record, ZEL_TYPE_RECTANGULAR_TRIMMED_SURFACE> {
  Ref<st_surface_select> basis_surface;
  double u_min = 0.0;
  double u_max = 1.0;
  double v_min = 0.0;
  double v_max = 1.0;
  bool usense = true;
  bool vsense = true;
};

struct st_curve_bounded_surface : RecordOf<st_record, ZEL_TYPE_CURVE_BOUNDED_SURFACE> {
  Ref<st_surface_select> basis_surface;
  std::vector<Ref<st_boundary_curve>> boundaries;
  bool implicit_outer = false;  // a copy does not take it
};

struct st_surface_patch : RecordOf<st_record, ZEL_TYPE_SURFACE_PATCH> {
  Ref<st_record> parent_surface;  // a bounded surface
  int32_t u_transition = 1;
  int32_t v_transition = 1;
  bool u_sense = true;
  bool v_sense = true;
};

struct st_rectangular_composite_surface : RecordOf<st_record, ZEL_TYPE_RECTANGULAR_COMPOSITE_SURFACE> {
  std::vector<std::vector<Ref<st_surface_patch>>> segments;
};

inline constexpr int32_t kUnspecifiedSurfaceForm = 12;

// Every B-spline surface; type() tells which. The arrays that a kind does not have stay empty.
struct st_b_spline_surface
    : RecordOf<st_record, ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE_WITH_KNOTS, ZEL_TYPE_B_SPLINE_SURFACE,
               ZEL_TYPE_B_SPLINE_SURFACE_WITH_KNOTS, ZEL_TYPE_UNIFORM_SURFACE, ZEL_TYPE_QUASI_UNIFORM_SURFACE,
               ZEL_TYPE_BEZIER_SURFACE, ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE> {
  int32_t u_degree = 0;
  int32_t v_degree = 0;
  int32_t surface_form = kUnspecifiedSurfaceForm;
  int32_t knot_spec = kUnspecifiedKnots;
  Logical u_closed = Logical::Unknown;
  Logical v_closed = Logical::Unknown;
  Logical u_periodic = Logical::False;
  Logical v_periodic = Logical::False;
  Logical self_intersect = Logical::Unknown;
  std::vector<std::vector<Zel_Point3D>> control_points_list;
  std::vector<int32_t> u_multiplicities;
  std::vector<int32_t> v_multiplicities;
  std::vector<double> u_knots;  // the distinct values
  std::vector<double> v_knots;
  std::vector<std::vector<double>> weights_data;
  // ZEL_TYPE_B_SPLINE_SURFACE only: the surface of a definite kind that it stands for, if any.
  Ref<st_b_spline_surface> specific;

  std::size_t u_count() const { return control_points_list.size(); }
  std::size_t v_count() const { return control_points_list.empty() ? 0 : control_points_list.front().size(); }
};

struct st_offset_surface : RecordOf<st_record, ZEL_TYPE_OFFSET_SURFACE> {
  Ref<st_surface_select> basis_surface;
  double distance = 0.0;
  Zel_Vector3D direction;
  Logical self_intersect = Logical::Unknown;
};

struct st_circular_blend_surface : RecordOf<st_record, kCircularBlendSurfaceType> {
  std::array<Ref<st_curve_select>, 3> curves;
};

// One polynomial in the power basis: coefficients[r][s] holds the x, y and z terms of u^r v^s.
struct st_parametric_surface_patch {
  std::vector<std::vector<Zel_Vector3D>> coefficients;
  double u_start = 0.0;
  double u_end = 0.0;
  double v_start = 0.0;
  double v_end = 0.0;
};

struct st_parametric_surface : RecordOf<st_record, ZEL_TYPE_PARAMETRIC_SURFACE> {
  // The `second_id` in the header of a surface whose patches are stored with u and v exchanged.
  static constexpr int32_t kTransposedPatches = -999;

  std::vector<std::vector<st_parametric_surface_patch>> patches;
  double u_start = 0.0;
  double u_end = 0.0;
  double v_start = 0.0;
  double v_end = 0.0;
  // The breakpoints, one more than there are patches; empty until they are filled from the patches.
  std::vector<double> u_knots;
  std::vector<int32_t> u_multiplicities;
  std::vector<double> v_knots;
  std::vector<int32_t> v_multiplicities;
};

struct st_surface_replica : RecordOf<st_record, ZEL_TYPE_SURFACE_REPLICA> {
  Ref<st_surface_select> parent_surface;
  st_transformation transformation;
};

// Two forms of one surface. Either may be absent.
struct st_super_surface : RecordOf<st_record, ZEL_TYPE_SUPER_SURFACE> {
  Ref<st_surface_select> exact_surface;     // the first
  Ref<st_surface_select> b_spline_surface;  // the second
};

// Unlike the other B-spline surfaces, it starts with u_periodic unknown and self_intersect false.
Ref<st_b_spline_surface> st_new_rational_b_spline_surface_with_knots();
// A uniform, quasi-uniform or Bezier surface.
inline Ref<st_b_spline_surface> st_new_uniform_surface(TypeCode type) { return MakeRecord<st_b_spline_surface>(type); }
inline Ref<st_b_spline_surface> st_new_b_spline_surface_with_knots() {
  return MakeRecord<st_b_spline_surface>(ZEL_TYPE_B_SPLINE_SURFACE_WITH_KNOTS);
}
inline Ref<st_b_spline_surface> st_new_rational_b_spline_surface() {
  return MakeRecord<st_b_spline_surface>(ZEL_TYPE_RATIONAL_B_SPLINE_SURFACE);
}
inline Ref<st_b_spline_surface> st_new_generic_b_spline_surface() {
  return MakeRecord<st_b_spline_surface>(ZEL_TYPE_B_SPLINE_SURFACE);
}
inline Ref<st_plane> st_new_plane() { return MakeRecord<st_plane>(); }
inline Ref<st_cylindrical_surface> st_new_cylindrical_surface() { return MakeRecord<st_cylindrical_surface>(); }
inline Ref<st_conical_surface> st_new_conical_surface() { return MakeRecord<st_conical_surface>(); }
inline Ref<st_surface_of_revolution> st_new_surface_of_revolution() { return MakeRecord<st_surface_of_revolution>(); }
inline Ref<st_ruled_surface> st_new_ruled_surface() { return MakeRecord<st_ruled_surface>(); }
inline Ref<st_rectangular_trimmed_surface> st_new_rectangular_trimmed_surface() {
  return MakeRecord<st_rectangular_trimmed_surface>();
}
inline Ref<st_curve_bounded_surface> st_new_curve_bounded_surface() { return MakeRecord<st_curve_bounded_surface>(); }
inline Ref<st_surface_patch> st_new_surface_patch() { return MakeRecord<st_surface_patch>(); }
inline Ref<st_offset_surface> st_new_offset_surface() { return MakeRecord<st_offset_surface>(); }
inline Ref<st_circular_blend_surface> st_new_record_244() { return MakeRecord<st_circular_blend_surface>(); }
inline Ref<st_parametric_surface> st_new_parametric_surface() { return MakeRecord<st_parametric_surface>(); }

}  // namespace ostrel
