// Planar faces given boundaries in the parameter space of their plane.
#include "records/geometry/faces/planar.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "ci/numerics/dense_matrix.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/curves/composite.h"
#include "records/geometry/curves/conics.h"
#include "records/geometry/curves/control_points.h"
#include "records/geometry/curves/discretisation.h"
#include "records/geometry/curves/evaluation.h"
#include "records/geometry/faces/boundaries.h"
#include "records/geometry/surfaces/elementary.h"
#include "records/geometry/surfaces/surface_to_bspline.h"
#include "records/transform/transform.h"
#include "records/vector_algebra.h"

namespace ostrel {
namespace {

constexpr int32_t kReversedAxisForm = 1;
constexpr double kParallelEdgeTolerance = 1e-5;
constexpr double kDegenerateCurveTolerance = 1e-5;

// The operator that takes a point to its coordinates along the plane's directions, which need not be of unit length.
std::optional<st_transformation> SpaceToPlane(const st_plane& plane) {
  const auto [origin, x, y] = ConicFrame(plane.position);
  const Zel_Vector3D& z = plane.position.axis;
  // The columns are the directions and the origin, which is the operator from plane to space; its
  // inverse goes the other way. Along an x direction of length 2, a point 4 units from the origin
  // gets the coordinate 2. Directions that do not span space have no inverse, and the result is
  // empty.
  const auto result =
      InvertMatrix({{x.x, y.x, z.x, origin.x}, {x.y, y.y, z.y, origin.y}, {x.z, y.z, z.z, origin.z}, {0, 0, 0, 1}});
  if (!result) return std::nullopt;
  // The upper three entries of a column are enough, since the bottom row of the inverse is 0, 0,
  // 0, 1 again.
  const auto column = [&](std::size_t j) {
    return Zel_Vector3D(result->inverse(0, j), result->inverse(1, j), result->inverse(2, j));
  };
  return st_transformation{column(0), column(1), column(2), column(3)};
}

Ref<st_b_spline_curve> InPlaneFrame(AnyCurve curve, const st_transformation& to_plane) {
  Ref<st_b_spline_curve> bspline = st_curve_to_bspline_default(curve);
  if (!bspline) return nullptr;
  // The operator is affine, so moving the control points moves the curve, and knots and weights
  // stay valid.
  for (Zel_Point3D& point : bspline->control_points_list) st_transform_cartesian_point(to_plane, point);
  return bspline;
}

void GrowBox(AnyCurve curve, const st_transformation& to_plane, std::optional<FrameBox>& box) {
  const NestingGuard nesting;
  if (nesting.TooDeep()) return;
  if (const auto* composite = curve.Get<st_composite_curve>()) {
    for (const auto& segment : composite->segments) {
      if (segment) GrowBox(segment->parent_curve, to_plane, box);
    }
    return;
  }
  // Points of two dimensions have no height of their own: they leave the Z bounds alone.
  const auto* polyline = curve.Get<st_polyline>();
  const int bounded_axes = polyline && polyline->dimension == 2 ? 2 : 3;
  for (Zel_Point3D point : CurveControlPoints(st_curve_to_bspline(curve))) {
    st_transform_cartesian_point(to_plane, point);
    // The first point of all sets every bound, Z included, even when it has two dimensions;
    // without that the Z bounds would have no value.
    if (!box) box = FrameBox{point, point};
    for (int axis = 0; axis < bounded_axes; ++axis) {
      box->lower[axis] = std::min(box->lower[axis], point[axis]);
      box->upper[axis] = std::max(box->upper[axis], point[axis]);
    }
  }
}

Ref<st_composite_curve> Flattened(const Ref<st_composite_curve>& composite) {
  // When flattening gives nothing, the composite is used as it stands; null stays null.
  Ref<st_composite_curve> flat = composite ? st_flatten_composite_curve(*composite) : nullptr;
  return flat ? flat : composite;
}

// Moves the plane's origin to the start of the outer boundary, and gives the side of the square that holds that
// boundary in the plane's new frame.
std::optional<ParameterRange> FitPlaneToBoundary(st_plane& plane, const st_composite_curve& outer) {
  st_composite_curve samples;
  for (const auto& segment : outer.segments) {
    const auto bspline = segment ? st_curve_to_bspline_default(segment->parent_curve) : nullptr;
    const auto start = st_curve_start_point(bspline);
    if (!start) return std::nullopt;
    // The list is empty just for the first segment, so the origin moves once. It has to move
    // before the box is measured, because the box is given relative to it.
    if (samples.segments.empty()) plane.position.location = *start;
    // Polylines are measured instead of the splines, whose control points may lie well outside the
    // curve and would make the square too large.
    samples.segments.push_back(st_new_composite_curve_segment(st_new_curve_select(st_curve_to_polyline(bspline))));
  }
  const auto box = st_curve_box_in_frame(samples, plane);
  if (!box) return std::nullopt;
  // One range serves both axes: a box of x -1 to 4 and y 0 to 2 gives -1 to 4.
  return ParameterRange{std::min(box->lower.x, box->lower.y), std::max(box->upper.x, box->upper.y)};
}

Ref<st_boundary_curve> PcurveBoundary(const st_composite_curve& curves, const st_plane& plane, bool outer) {
  const auto in_frame = st_composite_curve_to_plane_frame(curves, plane);
  if (!in_frame) return nullptr;
  std::vector<Ref<st_composite_curve_segment>> segments;
  for (const auto& segment : in_frame->segments) {
    // Curves that shrink to a point within the tolerance are left out and get no pcurve.
    if (st_polyline_is_degenerate(segment->parent_curve, kDegenerateCurveTolerance)) continue;
    // The cast holds because st_composite_curve_to_plane_frame puts nothing but B-splines into its
    // segments.
    segments.push_back(st_make_pcurve_segment(RefAs<st_b_spline_curve>(segment->parent_curve->entity)));
  }
  return MakeBoundary(std::move(segments), outer);
}

}  // namespace

st_transformation st_placement_to_transformation(const st_axis2_placement& placement) {
  const st_axes axes = st_build_axes(placement);
  // This operator goes from the placement's frame to space, the opposite way to SpaceToPlane.
  return {axes.x, axes.y, axes.z, placement.location};
}

st_transformation st_placement_to_transformation(const st_placement_record& record) {
  st_axis2_placement placement = record.placement;
  // The axis is turned on a copy, so the record keeps its own.
  if (record.header.form_flag == kReversedAxisForm) placement.axis = -placement.axis;
  return st_placement_to_transformation(placement);
}

std::optional<FrameBox> st_curve_box_in_frame(AnyCurve curve, const st_plane& plane) {
  std::optional<FrameBox> box;
  // The box stays empty when the plane's frame has no inverse or the curve yields no points.
  if (const auto to_plane = SpaceToPlane(plane)) GrowBox(curve, *to_plane, box);
  return box;
}

Ref<st_composite_curve> st_composite_curve_to_plane_frame(const st_segmented_curve& composite, const st_plane& plane) {
  const auto to_plane = SpaceToPlane(plane);
  if (!to_plane) return nullptr;
  Ref<st_composite_curve> in_frame = st_new_composite_curve();
  for (const auto& segment : composite.segments) {
    Ref<st_b_spline_curve> bspline = segment ? InPlaneFrame(segment->parent_curve, *to_plane) : nullptr;
    // All or nothing: a composite with one curve left out would no longer be the same path.
    if (!bspline) return nullptr;
    in_frame->segments.push_back(st_new_composite_curve_segment(st_new_curve_select(std::move(bspline))));
  }
  return in_frame;
}

Ref<st_b_spline_curve> st_bspline_curve_to_plane_frame(const st_plane& plane, const st_b_spline_curve& bspline) {
  const auto to_plane = SpaceToPlane(plane);
  return to_plane ? InPlaneFrame(bspline, *to_plane) : nullptr;
}

void st_bilinear_face_surface_to_plane(st_curve_bounded_surface& face) {
  // Boundaries in parameter space are written in the parameters of the present surface and would
  // lose their meaning on another one.
  if (st_get_outer_boundary(face)) return;
  const auto patch = st_surface_to_bspline(face.basis_surface);
  if (!patch || patch->u_degree != 1 || patch->v_degree != 1 || !IsRectangle(patch->control_points_list, 2, 2)) return;
  const auto& net = patch->control_points_list;
  // Two opposite edges with the same direction lie in one plane, so the patch is flat. Edges (0,
  // 0, 0) to (0, 1, 0) and (2, 0, 0) to (2, 3, 0) pass, both having direction (0, 1, 0); raising
  // the last corner to z = 1 tilts one edge and the patch is kept.
  if (!Normalized(net[0][1] - net[0][0]).IsEqual(Normalized(net[1][1] - net[1][0]), kParallelEdgeTolerance)) return;

  // The side along the first index is crossed with the diagonal. For the corners above, (2, 0, 0)
  // times (2, 3, 0) is (0, 0, 6), and the normal is (0, 0, 1).
  const Zel_Vector3D normal = Normalized((net[1][0] - net[0][0]).Cross(net[1][1] - net[0][0]));
  Ref<st_plane> plane = st_new_plane();
  plane->position = {net[1][1], Normalized(st_perpendicular_direction(normal)), normal};
  face.basis_surface = st_new_surface_select(std::move(plane));
}

Ref<st_curve_bounded_surface> st_planar_face_to_pcurve_face(st_curve_bounded_surface& face) {
  // A face that already has its outer boundary in parameter space is returned itself, with one
  // more reference, not copied.
  if (st_get_outer_boundary(face)) return st_add_reference(&face);
  st_bilinear_face_surface_to_plane(face);
  // Looked up after the step above, which may have put a new plane into the face. The plane is the
  // face's own record, so the changes to its axes and origin below show in the face passed in.
  st_plane* plane = HeldAs<st_plane>(face.basis_surface);
  const auto outer = Flattened(st_get_outer_boundary_3d(face));
  if (!plane || !outer) return nullptr;

  // Unit directions at right angles make the plane's coordinates true lengths, so they are set
  // before the boundary is measured in them.
  plane->position.axis.Normalize();
  plane->position.ref_direction = Normalized(st_perpendicular_direction(plane->position.axis));
  const auto side = FitPlaneToBoundary(*plane, *outer);
  if (!side) return nullptr;

  Ref<st_curve_bounded_surface> result = st_new_curve_bounded_surface();
  result->header = face.header;
  result->basis_surface = st_new_surface_select(st_plane_to_bspline_patch(*plane, *side));
  // The pcurves are computed after the fit, because they must refer to the same moved origin as
  // the patch.
  result->boundaries.push_back(PcurveBoundary(*outer, *plane, true));
  for (const auto& boundary : face.boundaries) {
    const auto inner = boundary && !boundary->outer ? Flattened(BoundaryInModelSpace(*boundary)) : nullptr;
    // An inner boundary without curves in model space is left out, but one whose curves do not
    // convert is stored as null, so that the check below notices it.
    if (inner) result->boundaries.push_back(PcurveBoundary(*inner, *plane, false));
  }
  const bool complete = std::ranges::none_of(result->boundaries, [](const auto& boundary) { return !boundary; });
  // A single null boundary discards the result: a face that lacks one of its holes would cover too
  // much.
  return complete ? result : nullptr;
}

}  // namespace ostrel
