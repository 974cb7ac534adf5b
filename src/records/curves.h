// The curve records, after ISO 10303-42, and their constructors.

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "records/placement.h"
#include "records/select.h"

namespace ostrel {

struct st_line : RecordOf<st_record, ZEL_TYPE_LINE> {
  Zel_Point3D pnt;
  Zel_Point3D end_pnt;
  st_vector dir;  // its magnitude is the length
  std::optional<Zel_Point3D> extra_pnt;
  double extra_value = 1.0;
};

struct st_polyline : RecordOf<st_record, ZEL_TYPE_POLYLINE> {
  std::vector<Zel_Point3D> points;
  // The dimension of the points. With 2 they lie at the height of the first, and are compared in x and y only.
  int32_t dimension = 3;
};

// What the four conics share.
struct st_conic : st_record {
  st_axis2_placement position;

  static constexpr bool Covers(TypeCode type) { return type >= ZEL_TYPE_CIRCLE && type <= ZEL_TYPE_PARABOLA; }

 protected:
  st_conic() = default;
};

struct st_circle : RecordOf<st_conic, ZEL_TYPE_CIRCLE> {
  double radius = 0.0;
  double extra_value = 1.0;
};

struct st_ellipse : RecordOf<st_conic, ZEL_TYPE_ELLIPSE> {
  double semi_axis_1 = 0.0;  // along the reference direction
  double semi_axis_2 = 0.0;
};

struct st_hyperbola : RecordOf<st_conic, ZEL_TYPE_HYPERBOLA> {
  double semi_axis = 0.0;
  double semi_imag_axis = 0.0;
};

struct st_parabola : RecordOf<st_conic, ZEL_TYPE_PARABOLA> {
  double focal_dist = 0.0;
};

// Two forms of one curve. Either may be absent, and both may be the same select.
struct st_super_curve : RecordOf<st_record, ZEL_TYPE_SUPER_CURVE> {
  Ref<st_curve_select> exact_curve;     // the first
  Ref<st_curve_select> b_spline_curve;  // the second
};

inline constexpr int32_t kUnspecifiedCurveForm = 5;
inline constexpr int32_t kUnspecifiedKnots = 1;

// Every B-spline curve; type() tells which. The arrays that a kind does not have stay empty.
struct st_b_spline_curve
    : RecordOf<st_record, ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS, ZEL_TYPE_UNIFORM_CURVE,
               ZEL_TYPE_QUASI_UNIFORM_CURVE, ZEL_TYPE_BEZIER_CURVE, ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS,
               ZEL_TYPE_RATIONAL_B_SPLINE_CURVE, ZEL_TYPE_B_SPLINE_CURVE> {
  int32_t degree = 0;
  int32_t curve_form = kUnspecifiedCurveForm;
  int32_t knot_spec = kUnspecifiedKnots;
  Logical closed_curve = Logical::Unknown;
  Logical periodic = Logical::False;
  Logical self_intersect = Logical::Unknown;
  std::vector<Zel_Point3D> control_points_list;
  std::vector<int32_t> knot_multiplicities;  // one for each distinct knot
  std::vector<double> knots;                 // the distinct values
  std::vector<double> weights_data;          // one for each control point
  // ZEL_TYPE_B_SPLINE_CURVE only: the curve of a definite kind that it stands for, if any.
  Ref<st_b_spline_curve> specific;
};

// One end of a trimmed curve: a parameter, a point, both or neither.
struct st_trim {
  std::optional<double> parameter;
  std::optional<Zel_Point3D> point;
  // With both set: the point is the first of the two trimming selects.
  bool point_first = false;

  static st_trim AtParameter(double value) { return {.parameter = value}; }
  static st_trim AtPoint(const Zel_Point3D& value) { return {.point = value}; }

  bool empty() const { return !parameter && !point; }
  // Whether the first trimming select is the point.
  bool LeadsWithPoint() const { return point && (point_first || !parameter); }
};

struct st_trimmed_curve : RecordOf<st_record, ZEL_TYPE_TRIMMED_CURVE> {
  static constexpr int32_t kNoExtraValue = -9999;
  static constexpr int32_t kUnspecifiedMaster = 2;

  Ref<st_curve_select> basis_curve;
  st_trim trim_1;
  st_trim trim_2;
  bool sense_agreement = true;
  int32_t extra_value = kNoExtraValue;
  int32_t master_representation = kUnspecifiedMaster;
};

struct st_representation_context {
  std::string context_identifier;
  std::string context_type;
  int32_t dimension = 0;
};

struct st_definitional_representation {
  // The first is the curve in parameter space: a curve select as a rule, or a curve held directly.
  std::vector<Ref<st_record>> items;
  st_representation_context context_of_items;
};

struct st_pcurve : RecordOf<st_record, ZEL_TYPE_PCURVE> {
  Ref<st_surface_select> basis_surface;  // may be absent
  st_definitional_representation reference_to_curve;
};

struct st_curve_replica : RecordOf<st_record, ZEL_TYPE_CURVE_REPLICA> {
  Ref<st_curve_select> parent_curve;
  std::optional<st_transformation> transformation;
};

// One polynomial in the power basis. A coefficient holds the x, y and z terms of one power, the constant first.
struct st_parametric_curve_piece {
  std::vector<Zel_Vector3D> coefficients;
  double t_start = 0.0;
  double t_end = 0.0;
};

struct st_parametric_curve : RecordOf<st_record, ZEL_TYPE_PARAMETRIC_CURVE> {
  int32_t spline_type = 3;
  int32_t continuity = 0;
  std::vector<st_parametric_curve_piece> pieces;
  double t_start = 0.0;
  double t_end = 0.0;
};

struct st_composite_curve_segment
    : RecordOf<st_record, ZEL_TYPE_COMPOSITE_CURVE_SEGMENT, ZEL_TYPE_REPARAMETRISED_COMPOSITE_CURVE_SEGMENT> {
  int32_t transition = 1;
  bool flag = false;  // meaning not known; a copy does not take it
  bool same_sense = true;
  Ref<st_curve_select> parent_curve;
  double param_length = 0.0;  // of the reparametrised kind
};

// What the curves that are made of segments share.
struct st_segmented_curve : st_record {
  std::vector<Ref<st_composite_curve_segment>> segments;
  Logical self_intersect = Logical::Unknown;

  static constexpr bool Covers(TypeCode type) {
    return type >= ZEL_TYPE_COMPOSITE_CURVE && type <= ZEL_TYPE_OUTER_BOUNDARY_CURVE;
  }

 protected:
  st_segmented_curve() = default;
};

struct st_composite_curve : RecordOf<st_segmented_curve, ZEL_TYPE_COMPOSITE_CURVE> {};
struct st_composite_curve_on_surface : RecordOf<st_segmented_curve, ZEL_TYPE_COMPOSITE_CURVE_ON_SURFACE> {};
struct st_outer_boundary_curve : RecordOf<st_segmented_curve, ZEL_TYPE_OUTER_BOUNDARY_CURVE> {};

struct st_boundary_curve : RecordOf<st_segmented_curve, ZEL_TYPE_BOUNDARY_CURVE> {
  // Set on the outer boundary of a face, whose segments then lie there.
  Ref<st_outer_boundary_curve> outer;

  // The record that has this boundary's segments.
  st_segmented_curve& Loop() { return outer ? static_cast<st_segmented_curve&>(*outer) : *this; }
  const st_segmented_curve& Loop() const { return outer ? static_cast<const st_segmented_curve&>(*outer) : *this; }
};

struct st_offset_curve : RecordOf<st_record, ZEL_TYPE_OFFSET_CURVE_3D, ZEL_TYPE_OFFSET_CURVE_2D> {
  Ref<st_curve_select> basis_curve;
  double distance = 0.0;
  Logical self_intersect = Logical::Unknown;
  Zel_Vector3D ref_direction;  // of the 3D kind
};

struct st_surface_curve
    : RecordOf<st_record, ZEL_TYPE_SURFACE_CURVE, ZEL_TYPE_INTERSECTION_CURVE, ZEL_TYPE_SEAM_CURVE> {
  Ref<st_curve_select> curve_3d;                    // may be absent
  std::vector<Ref<st_record>> associated_geometry;  // pcurves and surface selects
  int32_t master_representation = 0;
  // ZEL_TYPE_SURFACE_CURVE only: the intersection or seam curve that it stands for, if any.
  Ref<st_surface_curve> specific;
};

inline Ref<st_line> st_new_line() { return MakeRecord<st_line>(); }

// A line with a unit direction, and its length as the magnitude.
Ref<st_line> MakeLine(const Zel_Point3D& start, const Zel_Point3D& end);
Ref<st_line> st_new_line_from_coordinates(double x1, double y1, double z1, double x2, double y2, double z2);
// The same, with the start as its `extra_pnt`.
Ref<st_line> st_new_line_from_zel_points(const Zel_Point3D& start, const Zel_Point3D& end);
// A line in the plane z = 0, whose direction is the plain difference of its ends.
Ref<st_line> st_new_line_from_points(const Zel_Point3D& start, const Zel_Point3D& end);

Ref<st_polyline> st_new_polyline(std::vector<Zel_Point3D> points = {});

inline Ref<st_circle> st_new_circle() { return MakeRecord<st_circle>(); }
Ref<st_circle> st_new_circle_xy(double x, double y, double radius);
Ref<st_circle> st_new_circle_from_zel_points(const Zel_Point3D& centre, const Zel_Vector3D& x_axis,
                                             const Zel_Vector3D& z_axis, double radius);

// Without arguments, an empty one.
Ref<st_trimmed_curve> st_new_trimmed_curve(Ref<st_curve_select> basis = nullptr, const st_trim& start = {},
                                           const st_trim& end = {});

Ref<st_composite_curve_segment> st_new_composite_curve_segment(Ref<st_curve_select> parent_curve = nullptr);

// A uniform, quasi-uniform or Bezier curve.
inline Ref<st_b_spline_curve> st_new_b_spline_curve(TypeCode type) { return MakeRecord<st_b_spline_curve>(type); }
inline Ref<st_b_spline_curve> st_new_b_spline_curve_with_knots() {
  return MakeRecord<st_b_spline_curve>(ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS);
}
inline Ref<st_b_spline_curve> st_new_rational_b_spline_curve() {
  return MakeRecord<st_b_spline_curve>(ZEL_TYPE_RATIONAL_B_SPLINE_CURVE);
}
inline Ref<st_b_spline_curve> st_new_rational_b_spline_curve_with_knots() { return MakeRecord<st_b_spline_curve>(); }
inline Ref<st_b_spline_curve> st_new_generic_b_spline_curve() {
  return MakeRecord<st_b_spline_curve>(ZEL_TYPE_B_SPLINE_CURVE);
}
inline Ref<st_parametric_curve> st_new_parametric_curve() { return MakeRecord<st_parametric_curve>(); }
inline Ref<st_composite_curve> st_new_composite_curve() { return MakeRecord<st_composite_curve>(); }
inline Ref<st_composite_curve_on_surface> st_new_composite_curve_on_surface() {
  return MakeRecord<st_composite_curve_on_surface>();
}
inline Ref<st_composite_curve_segment> st_new_reparametrised_composite_curve_segment() {
  return MakeRecord<st_composite_curve_segment>(ZEL_TYPE_REPARAMETRISED_COMPOSITE_CURVE_SEGMENT);
}
inline Ref<st_boundary_curve> st_new_boundary_curve() { return MakeRecord<st_boundary_curve>(); }
inline Ref<st_outer_boundary_curve> st_new_outer_boundary_curve() { return MakeRecord<st_outer_boundary_curve>(); }
inline Ref<st_offset_curve> st_new_offset_curve_2d() { return MakeRecord<st_offset_curve>(ZEL_TYPE_OFFSET_CURVE_2D); }
inline Ref<st_offset_curve> st_new_offset_curve_3d() { return MakeRecord<st_offset_curve>(); }
inline Ref<st_surface_curve> st_new_surface_curve() { return MakeRecord<st_surface_curve>(); }
inline Ref<st_surface_curve> st_new_intersection_curve() {
  return MakeRecord<st_surface_curve>(ZEL_TYPE_INTERSECTION_CURVE);
}

}  // namespace ostrel
