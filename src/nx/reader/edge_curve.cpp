#include "nx/reader/edge_curve.h"

#include <cmath>

#include "kernel/pk/topology.h"
#include "nx/records/conic_axes.h"
#include "parasolid/curve_conversion.h"
#include "records/bridges/irit_bridge.h"
#include "records/geometry/conversion/curve_to_bspline.h"
#include "records/geometry/curves/reversal.h"
#include "records/geometry/parameter_range.h"

namespace ostrel {
namespace {

// A full circle is made to start where NX starts it. A full ellipse has to keep its axes, so it starts where it does.
void RestartClosedConic(UgComponentInstance& reference, st_trimmed_curve& trimmed, bool forward,
                        st_curve_select& spline) {
  if (st_circle* circle = HeldAs<st_circle>(trimmed.basis_curve)) {
    st_axis2_placement& position = circle->position;
    position.ref_direction = ComputeUgConicRefDirection(forward ? position.axis : -position.axis, reference.range[1]);
    trimmed.trim_1 = st_trim::AtParameter(0);
    trimmed.trim_2 = st_trim::AtParameter(kTwoPi);
  } else if (KindOf(trimmed.basis_curve) == ZEL_TYPE_ELLIPSE) {
    reference.range = {};
  } else {
    return;
  }
  if (const Ref<st_b_spline_curve> rebuilt = st_curve_to_bspline_in_range(trimmed)) spline.entity = rebuilt;
}

}  // namespace

bool AreTrimsCoincident(const st_trimmed_curve& trimmed) {
  return trimmed.trim_1.point && trimmed.trim_2.point && *trimmed.trim_1.point == *trimmed.trim_2.point;
}

Zel_Vector3D ComputeUgConicRefDirection(const Zel_Vector3D& normal, double turns) {
  // How near to the y axis NX takes a normal to be along it is a guess that fits every file that we have.
  constexpr double kAlongY = 0.999;
  const Zel_Vector3D start = Normalized(std::abs(normal.y) >= kAlongY ? normal.Cross(kUnitX) : kUnitY.Cross(normal));
  return std::isfinite(turns) ? RotateAboutAxis(normal, start, -kTwoPi * std::fmod(turns, 1.0)) : start;
}

bool ResolveUgEdgeCurve(UgComponentInstance& reference, PK_ENTITY_t edge, std::int32_t layer) {
  const Ref<st_curve_select> spline = st_new_curve_select();
  const Ref<st_curve_select> exact = st_new_curve_select();
  ConvertPkEdgeToCurve(edge, *spline, *exact);
  if (!spline->entity) return false;

  const bool forward = PK_EDGE_ask_oriented_curve(edge)->forward;
  if (st_trimmed_curve* trimmed = exact->Get<st_trimmed_curve>(); trimmed != nullptr && AreTrimsCoincident(*trimmed)) {
    RestartClosedConic(reference, *trimmed, forward, *spline);
  }
  if (!forward) st_reverse_curve(spline);

  if (const st_b_spline_curve* segment = spline->Get<st_b_spline_curve>(); segment && exact->kind() == ZEL_TYPE_LINE) {
    exact->entity = MakeLine(segment->control_points_list[0], segment->control_points_list[1]);
    reference.curve = exact;
  } else {
    st_reparameterize_curve(spline);
    if (IsBsplineCurveUnclamped(*spline)) ClampBsplineCurve(*spline);
    reference.curve = spline;
  }
  reference.curve->header.layer = layer;
  return true;
}

}  // namespace ostrel
