// The constructors that build a ready-made curve.

#include "records/curves.h"

#include <utility>

namespace ostrel {

// Fills in new curve records from points, axes or other curves. The line constructors go through
// MakeLine, which sets both ends, a unit direction and the length, and two of them then adjust the
// result. The circle in the xy plane is likewise built by the general circle constructor. Trimmed
// curves and segments take over the handle they are given, so the basis curve is shared with its
// other holders and not copied.
Ref<st_line> MakeLine(const Zel_Point3D& start, const Zel_Point3D& end) {
  Ref<st_line> line = st_new_line();
  line->pnt = start;
  line->end_pnt = end;
  line->dir = {Normalized(end - start), Distance(start, end)};
  return line;
}

Ref<st_line> st_new_line_from_coordinates(double x1, double y1, double z1, double x2, double y2, double z2) {
  return MakeLine({x1, y1, z1}, {x2, y2, z2});
}

Ref<st_line> st_new_line_from_zel_points(const Zel_Point3D& start, const Zel_Point3D& end) {
  Ref<st_line> line = MakeLine(start, end);
  line->extra_pnt = start;
  return line;
}

// The heights are dropped before MakeLine measures, so the length is that in the plane. From (0,
// 0) to (3, 4) the magnitude is 5 and the orientation becomes (3, 4, 0), not (0.6, 0.8, 0).
Ref<st_line> st_new_line_from_points(const Zel_Point3D& start, const Zel_Point3D& end) {
  Ref<st_line> line = MakeLine({start.x, start.y, 0.0}, {end.x, end.y, 0.0});
  line->dir.orientation = line->end_pnt - line->pnt;
  return line;
}

Ref<st_polyline> st_new_polyline(std::vector<Zel_Point3D> points) {
  Ref<st_polyline> polyline = MakeRecord<st_polyline>();
  polyline->points = std::move(points);
  return polyline;
}

Ref<st_circle> st_new_circle_xy(double x, double y, double radius) {
  Ref<st_circle> circle = st_new_circle_from_zel_points({x, y, 0.0}, kUnitX, kUnitZ, radius);
  // Replaces the 1.0 that a circle has by default and that the general constructor leaves.
  circle->extra_value = 0.0;
  return circle;
}

Ref<st_circle> st_new_circle_from_zel_points(const Zel_Point3D& centre, const Zel_Vector3D& x_axis,
                                             const Zel_Vector3D& z_axis, double radius) {
  Ref<st_circle> circle = st_new_circle();
  circle->position = {.location = centre, .ref_direction = x_axis, .axis = z_axis};
  circle->radius = radius;
  return circle;
}

Ref<st_trimmed_curve> st_new_trimmed_curve(Ref<st_curve_select> basis, const st_trim& start, const st_trim& end) {
  Ref<st_trimmed_curve> curve = MakeRecord<st_trimmed_curve>();
  curve->basis_curve = std::move(basis);
  curve->trim_1 = start;
  curve->trim_2 = end;
  return curve;
}

Ref<st_composite_curve_segment> st_new_composite_curve_segment(Ref<st_curve_select> parent_curve) {
  Ref<st_composite_curve_segment> segment = MakeRecord<st_composite_curve_segment>();
  segment->parent_curve = std::move(parent_curve);
  return segment;
}

}  // namespace ostrel
