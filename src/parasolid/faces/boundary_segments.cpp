/*
 * Gives the boundaries of a bounded surface their final segments and brings their curves into the
 * parameter range of the basis. Every segment is first prepared with an empty surface curve, and
 * its real curve is set afterwards by position, so preparing must come before setting. Rebuilding
 * a boundary does both in turn, on a copy of the chain that has been ordered, turned and closed.
 * The range functions work on finished boundaries, and they adjust or check the ends of B-splines
 * only.
 */
#include "parasolid/faces/boundary_segments.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "parasolid/faces/uv_curves.h"
#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/curves/composite.h"
#include "records/geometry/curves/plane_mapping.h"
#include "records/geometry/curves/reversal.h"
#include "records/geometry/faces/boundaries.h"

namespace ostrel {
namespace {

constexpr std::array kPcurveKinds = {ZEL_TYPE_LINE,
                                     ZEL_TYPE_CIRCLE,
                                     ZEL_TYPE_ELLIPSE,
                                     ZEL_TYPE_PARABOLA,
                                     ZEL_TYPE_QUASI_UNIFORM_CURVE,
                                     ZEL_TYPE_B_SPLINE_CURVE_WITH_KNOTS,
                                     ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS,
                                     ZEL_TYPE_TRIMMED_CURVE};
constexpr int32_t kPcurveIsMaster = 1;

// A value outside the range moves to the nearer limit.
double Confined(double value, const ParameterRange& range) { return std::min(std::max(value, range.start), range.end); }

}  // namespace

// Segments that were there before are replaced as well, so no old curve survives. Each one gets a
// surface curve of its own, which SetSegmentPcurve counts on finding.
void Prepare3dSegmentsInner(std::size_t count, st_segmented_curve& boundary) {
  boundary.segments.resize(count);
  for (auto& segment : boundary.segments)
    segment = st_new_composite_curve_segment(st_new_curve_select(st_new_surface_curve()));
}

// Adds to each surface curve an empty pcurve and marks the pcurve as the one that leads.
void PreparePcurveSegmentsInner(std::size_t count, st_segmented_curve& boundary) {
  Prepare3dSegmentsInner(count, boundary);
  for (const auto& segment : boundary.segments) {
    st_surface_curve& on_surface = *HeldAs<st_surface_curve>(segment->parent_curve);
    on_surface.master_representation = kPcurveIsMaster;
    on_surface.associated_geometry = {MakePcurve(st_new_curve_select())};
  }
}

// The slot and the segment must exist, and the segment must have been prepared, because its
// surface curve is used without a test.
void SetSegmentPcurve(std::size_t slot, st_curve_bounded_surface& face, std::size_t segment,
                      const st_curve_select& select) {
  st_surface_curve& on_surface =
      *HeldAs<st_surface_curve>(face.boundaries.at(slot)->Loop().segments.at(segment)->parent_curve);
  // The curve in space goes before the kind is checked, so a refused curve leaves the segment
  // without one and with the pcurve it had.
  on_surface.curve_3d.reset();
  if (std::ranges::find(kPcurveKinds, select.kind()) == kPcurveKinds.end()) return;
  on_surface.associated_geometry = {MakePcurve(st_new_curve_select(select.entity))};
}

void RebuildBoundary(std::size_t slot, st_curve_bounded_surface& face, const st_composite_curve& chain,
                     double tolerance) {
  const bool is_outer = slot == 0;
  // Turning and closing change the curves, and the caller's chain is constant. It is not read
  // again after this.
  const Ref<st_composite_curve> copy = CopyRecord(chain);
  // Chaining takes ends within 0.001 for one, which in parameter space can be a whole curve.
  if (!st_is_closed_composite_curve(*copy, kPointTolerance)) st_chain_composite_curve(*copy);
  if (!st_is_closed_composite_curve(*copy, tolerance)) {
    const double clockwise_area = st_composite_curve_area_exact(*copy);
    // The face lies on the left when the outer boundary runs anticlockwise and a hole clockwise. A
    // unit square run anticlockwise has a clockwise area of -1: it stays as an outer boundary and
    // is reversed as a hole.
    if (is_outer ? clockwise_area > 0 : clockwise_area < 0) st_reverse_composite_curve(*copy, true);
    st_close_composite_curve_gaps(*copy, tolerance);
  }

  st_boundary_curve& boundary = *(face.boundaries.at(slot) = MakeBoundary({}, is_outer));
  if (is_outer) {
    PreparePcurveSegmentsOuter(copy->segments.size(), *boundary.outer);
  } else {
    PreparePcurveSegmentsInner(copy->segments.size(), boundary);
  }
  for (std::size_t i = 0; i < copy->segments.size(); ++i) {
    // A segment without a curve keeps its empty pcurve, so the positions in the copy and in the
    // boundary still match.
    if (const auto& curve = copy->segments[i]->parent_curve) SetSegmentPcurve(slot, face, i, *curve);
  }
}

void NormalizeBoundedSurfaceRange(st_curve_bounded_surface& face) {
  const std::optional<ParameterBox> old_box = st_surface_parameter_range(face.basis_surface);
  if (!old_box) return;
  // A range from 0 to 0.005 becomes 0 to 1, while one from 0 to 2 stays. The two directions are
  // judged separately.
  const auto widened = [](const ParameterRange& range) { return range.Length() < 0.01 ? ParameterRange{0, 1} : range; };
  ParameterBox box{widened(old_box->u), widened(old_box->v)};
  // The curves follow only a basis that takes the new range.
  if (box != *old_box && !(FindBsplineBasis(face) && st_reparameterize_surface(face.basis_surface, old_box, box)))
    box = *old_box;

  for (const Ref<st_curve_select>& curve : ParameterSpaceCurves(face)) {
    if (box != *old_box) st_map_curve_to_window(curve, *old_box, box);
    st_b_spline_curve* spline = curve->Get<st_b_spline_curve>();
    // With two control points the curve is straight, and moving them moves just its ends.
    // Confining the points of a longer list would change its shape.
    if (spline == nullptr || spline->control_points_list.size() > 2) continue;
    for (Zel_Point3D& point : spline->control_points_list)
      point = {Confined(point.x, box.u), Confined(point.y, box.v), point.z};
  }
}

// Without a range or an outer boundary there is nothing to compare, and the answer is true. Curves
// that are not B-splines pass unchecked. In a range from 0 to 1, an end at 1.08 is accepted and
// one at 1.15 is not.
bool CheckBoundaryPcurveRanges(const st_curve_bounded_surface& face) {
  constexpr double kAllowedExcess = 0.1;
  const std::optional<ParameterBox> box = st_surface_parameter_range(face.basis_surface);
  const Ref<st_composite_curve> outer = st_get_outer_boundary(face);
  if (!box || !outer) return true;
  const auto is_near = [&](const Zel_Point3D& point) {
    return point.IsEqual({Confined(point.x, box->u), Confined(point.y, box->v), point.z}, kAllowedExcess);
  };
  return std::ranges::all_of(outer->segments, [&](const Ref<st_composite_curve_segment>& segment) {
    const st_b_spline_curve* spline = HeldAs<st_b_spline_curve>(segment->parent_curve);
    return spline == nullptr || spline->control_points_list.empty() ||
           (is_near(spline->control_points_list.front()) && is_near(spline->control_points_list.back()));
  });
}

// The curve is exchanged inside the select that the segment already holds. Once they are
// B-splines, the former lines are also covered by CheckBoundaryPcurveRanges.
void ReplaceLinesByBsplines(st_composite_curve& chain) {
  for (const auto& segment : chain.segments) {
    if (const st_line* line = HeldAs<st_line>(segment->parent_curve))
      segment->parent_curve->entity = st_line_to_bspline(*line);
  }
}

}  // namespace ostrel
