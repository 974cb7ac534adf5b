// Planar faces, whose boundaries come in model space only, given boundaries in the parameter space of their plane.
#pragma once

#include <optional>

#include "records/geometry/held.h"
#include "records/surfaces.h"
#include "records/value_records.h"

namespace ostrel {

// The operator that maps from the orthonormal frame of a placement into space.
st_transformation st_placement_to_transformation(const st_axis2_placement& placement);
// The same, with the axis reversed when the record's form flag is 1.
st_transformation st_placement_to_transformation(const st_placement_record& record);

struct FrameBox {
  Zel_Point3D lower;
  Zel_Point3D upper;
};

// The box of a curve's control points in the frame of a plane. Nothing when the curve, or every segment of a composite,
// does not convert, or the plane's directions are parallel.
std::optional<FrameBox> st_curve_box_in_frame(AnyCurve curve, const st_plane& plane);

// New rational B-splines with knots in the frame of the plane. Null when a curve does not convert, or the plane's
// directions are parallel.
Ref<st_composite_curve> st_composite_curve_to_plane_frame(const st_segmented_curve& composite, const st_plane& plane);
Ref<st_b_spline_curve> st_bspline_curve_to_plane_frame(const st_plane& plane, const st_b_spline_curve& bspline);

// Gives a face that has no pcurves, and whose surface is a flat bilinear patch, an exact plane instead.
void st_bilinear_face_surface_to_plane(st_curve_bounded_surface& face);

// The face itself when it has pcurves already. For a planar one, a new face on a bilinear patch with pcurves; the
// origin and the X direction of the given face's plane are chosen anew. Otherwise null.
Ref<st_curve_bounded_surface> st_planar_face_to_pcurve_face(st_curve_bounded_surface& face);

}  // namespace ostrel
