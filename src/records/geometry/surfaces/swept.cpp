// Extrusions, ruled surfaces and surfaces of revolution as rational B-spline surfaces with knots.
#include "records/geometry/surfaces/swept.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "records/geometry/conversion/bspline_forms.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/conversion/restriction.h"
#include "records/geometry/curves/control_points.h"
#include "records/vector_algebra.h"

namespace ostrel {
namespace {

using Surface = Ref<st_b_spline_surface>;

// A sweep through a smaller angle stays on its profile.
constexpr double kSmallestSweep = 1e-6;

// RuleBetween and the revolution read weights_data by control point number without a check, so a
// curve has to pass here before its lists are walked in step.
bool IsUsable(const Ref<st_b_spline_curve>& curve) { return curve && IsWellFormed(*curve); }

SurfaceDirection DirectionOf(const st_b_spline_curve& curve) {
  return {curve.degree, {curve.knots, curve.knot_multiplicities}};
}

// An interpolated direction has no curve to take knots from; merging those of the plan gives the
// same pair of knots and multiplicities as the overload above.
SurfaceDirection DirectionOf(const InterpolationPlan& plan) {
  return {plan.degree, st_merge_interpolation_knots(plan)};
}

// Straight lines between the control points of two curves with equally many. The knots are those of the first.
Surface RuleBetween(const st_b_spline_curve& first, const st_b_spline_curve& second) {
  PointGrid net;
  std::vector<std::vector<double>> weights;
  for (std::size_t i = 0; i < first.control_points_list.size(); ++i) {
    // Row i runs across the surface from rail to rail, so a curve of four control points gives a
    // net of four rows by two, with u first.
    net.push_back({first.control_points_list[i], second.control_points_list[i]});
    weights.push_back({first.weights_data[i], second.weights_data[i]});
  }
  return MakeBsplineSurface(DirectionOf(first), {1, IntegerKnots(1, 1, 1)}, std::move(net), std::move(weights));
}

Surface Extrude(const Ref<st_b_spline_curve>& curve, const Zel_Vector3D& extrusion) {
  if (!IsUsable(curve)) return nullptr;
  // The copy keeps degree, knots and weights, so the two rails match by construction, and the
  // unmoved curve is still there to be the first of them.
  st_b_spline_curve moved = *curve;
  // Adding one vector to every control point moves a rational curve by that vector, so the weights
  // need no change.
  for (Zel_Point3D& point : moved.control_points_list) point += extrusion;
  return RuleBetween(*curve, moved);
}

// The arc sampling that suits the largest section, and so all of them.
InterpolationPlan PlanSections(const std::vector<Ref<st_circle>>& sections, const ParameterRange& angles) {
  // The grid needs equally many samples in every row, so all sections share one plan. Radii of 2,
  // 5 and 3 are all sampled as 5 requires.
  double radius = 0.0;
  for (const auto& section : sections) radius = std::max(radius, section->radius);
  return st_arc_interpolation_setup(st_arc_span_count(radius, angles.start, angles.end), angles.start, angles.end);
}

}  // namespace

Ref<st_b_spline_surface> st_extrusion_surface_to_bspline(const st_surface_of_linear_extrusion& extrusion) {
  // An orientation of (0, 0, 1) with a magnitude of 10 gives a surface of height 1 here. A curve
  // that did not convert goes in as null and comes out as null.
  return Extrude(st_curve_to_bspline(extrusion.swept_curve), extrusion.extrusion_axis.orientation);
}

Ref<st_b_spline_surface> st_extrusion_surface_to_bspline_in_box(st_surface_of_linear_extrusion& extrusion,
                                                                const std::optional<ParameterBox>& box) {
  Ref<st_b_spline_curve> curve = st_curve_to_bspline_default(extrusion.swept_curve);
  if (!curve) return nullptr;
  if (box) {
    // When the cut gives nothing, the whole curve stays in use. The v range of the box is not
    // read.
    if (auto part = st_restrict_bspline_curve(*curve, box->u.start, box->u.end)) curve = std::move(part);
  }
  st_vector& axis = extrusion.extrusion_axis;
  // Normalizing first drops the stored length: (0, 0, 2) with magnitude 5 becomes (0, 0, 5), and a
  // second call with a positive magnitude gives the same again. The record is written only once
  // its curve has converted.
  axis.orientation = Normalized(axis.orientation) * axis.magnitude;
  return Extrude(curve, axis.orientation);
}

Ref<st_b_spline_surface> st_ruled_surface_to_bspline(const st_ruled_surface& ruled, const ParameterRange& u_range) {
  const auto first = st_curve_to_bspline_default(ruled.rails[0]);
  const auto second = st_curve_to_bspline_default(ruled.rails[1]);
  // Equal numbers of control points are what lets RuleBetween pair the rails by index.
  if (!IsUsable(first) || !IsUsable(second) || first->degree != second->degree ||
      first->knots.size() != second->knots.size() ||
      first->control_points_list.size() != second->control_points_list.size()) {
    return nullptr;
  }
  // Only the first rail needs the new range, because RuleBetween takes the knots of the surface
  // from that one.
  st_reparameterize_curve(first, std::nullopt, u_range);
  return RuleBetween(*first, *second);
}

Ref<st_b_spline_surface> st_revolution_surface_to_bspline(const st_surface_of_revolution& revolution,
                                                          const ParameterRange& angles) {
  const auto profile = st_curve_to_bspline(revolution.swept_curve);
  if (!IsUsable(profile)) return nullptr;
  const ParameterRange sweep = ForwardSweep(angles);
  // For a unit radius this is one arc for each quarter turn begun.
  const int arc_count = st_arc_span_count(1.0, sweep.start, sweep.end);

  PointGrid net;
  std::vector<std::vector<double>> weights;
  // Kept outside the loop because the knots of the last row are read after it. Every row is built
  // from the same sweep and arc count, so one row's knots serve for all. The profile must have at
  // least one control point.
  Ref<st_b_spline_curve> arcs;
  for (const auto& section : st_sweep_section_circles(revolution.axis_position, profile->control_points_list)) {
    arcs = QuadraticArcs(ConicFrame(section->position), section->radius, section->radius, sweep, arc_count);
    // The row is not in the net yet, so net.size() is still the number of its profile point. The
    // weight of a surface point is the product of both: 0.5 on the profile and 0.8 on the arc give
    // 0.4.
    for (double& weight : arcs->weights_data) weight *= profile->weights_data[net.size()];
    net.push_back(std::move(arcs->control_points_list));
    weights.push_back(std::move(arcs->weights_data));
  }
  return MakeBsplineSurface(DirectionOf(*profile), DirectionOf(*arcs), std::move(net), std::move(weights));
}

Ref<st_b_spline_surface> st_circular_sweep_to_bspline(const st_surface_of_revolution& revolution,
                                                      const ParameterRange& angles) {
  const auto profile = st_curve_to_bspline_default(revolution.swept_curve);
  if (!IsUsable(profile)) return nullptr;
  if (KindOf(revolution.swept_curve) == ZEL_TYPE_RATIONAL_B_SPLINE_CURVE_WITH_KNOTS) {
    st_straighten_bspline_curve(profile, kPointTolerance);
  }
  // Built after the straightening, so that samples and plan both come from the profile as it now
  // stands.
  const BsplineEvaluator profile_at(*profile);
  if (!profile_at.CanEvaluate()) return nullptr;
  const InterpolationPlan along = st_sweep_profile_setup(profile->degree, profile->knots);
  const auto profile_points = SampleAtParameters(along.parameters, profile_at);
  if (!profile_points) return nullptr;

  const auto sections = st_sweep_section_circles(revolution.axis_position, *profile_points);
  const InterpolationPlan around = PlanSections(sections, ForwardSweep(angles));
  // Tested on the angles as given, not on the forward sweep. Every sample of a section is then its
  // point at angle 0, which is the profile point itself.
  const bool stays_on_profile = std::abs(angles.Length()) < kSmallestSweep;
  PointGrid samples;
  for (const auto& section : sections) {
    // One row for each profile sample and one column for each angle, the order in which the two
    // plans are passed to InterpolateGrid.
    samples.push_back(*SampleAtParameters(around.parameters, [&](double angle) {
      return st_circle_point_at_angle(*section, stays_on_profile ? 0.0 : angle).point;
    }));
  }
  auto net = InterpolateGrid(along, around, std::move(samples));
  return net ? MakeBsplineSurface(DirectionOf(along), DirectionOf(around), std::move(*net)) : nullptr;
}

std::vector<Ref<st_circle>> st_sweep_section_circles(const st_axis1_placement& axis,
                                                     std::span<const Zel_Point3D> profile_points) {
  const Zel_Vector3D direction = Normalized(axis.axis);
  std::vector<Ref<st_circle>> sections;
  sections.reserve(profile_points.size());
  for (const Zel_Point3D& point : profile_points) {
    // The foot of the perpendicular on the axis. With the z axis through the origin, the point (3,
    // 0, 7) gives the centre (0, 0, 7), the radius 3 and the reference direction (1, 0, 0).
    const Zel_Point3D centre = st_project_point_on_line(axis.location, direction, point);
    // There is one circle for each point, in the same order; the revolution relies on this to find
    // the profile weight of a row.
    sections.push_back(
        st_new_circle_from_zel_points(centre, Normalized(point - centre), direction, Distance(point, centre)));
  }
  return sections;
}

}  // namespace ostrel
