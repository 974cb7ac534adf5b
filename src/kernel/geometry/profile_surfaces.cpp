/*
 * Evaluates, measures and transforms surfaces made from one curve. Measuring becomes a planar
 * search: each surface gives `SearchCurve` a view that flattens its curve as it does the target,
 * takes u from the foot, finds v directly, and passes both to `ClearanceAt` with the surface point
 * there. The direction or axis must be of unit length, since the projections do not normalise it.
 */
#include "kernel/geometry/profile_surfaces.h"

#include <cmath>
#include <memory>

#include "kernel/geometry/curve_search.h"

namespace ostrel::kernel {

SurfacePoint SweptSurface::Evaluate(Uv uv) const {
  const CurvePoint on_section = section_->Evaluate(uv.u);
  return {on_section.position + direction_ * uv.v, on_section.derivative, direction_};
}

Clearance SweptSurface::Measure(const Vector& point, std::optional<Uv> seed) const {
  const auto along_sweep = [this](const CurvePoint& at) {
    return CurvePoint{Across(at.position, direction_), Across(at.derivative, direction_)};
  };
  const CurveFoot foot = SearchCurve(*section_, along_sweep, Across(point, direction_), CurveSeed(seed));
  const double v = (point - foot.point.position).Dot(direction_);
  return ClearanceAt(point, {foot.t, v}, {foot.point.position + direction_ * v, foot.point.derivative, direction_});
}

SurfacePtr SweptSurface::Transformed(const Similarity& map) const {
  // The direction keeps its unit length, so v scales with the model: v = 3 becomes 6 when the size
  // doubles.
  return std::make_shared<SweptSurface>(section_->Transformed(map), map.Direction(direction_));
}

SurfacePoint SpunSurface::Turned(const CurvePoint& on_profile, double angle) const {
  const auto turned = [&](const Vector& vector) { return Turn(vector, axis_, std::cos(angle), std::sin(angle)); };
  const Vector from_base = turned(on_profile.position - base_);
  // The derivative by the angle is as long as the distance from the axis, so it vanishes on the
  // axis.
  return {base_ + from_base, turned(on_profile.derivative), axis_.Cross(from_base)};
}

Clearance SpunSurface::Measure(const Vector& point, std::optional<Uv> seed) const {
  // x is the distance from the axis and y the height along it.
  const auto in_meridian = [this](const CurvePoint& at) {
    const Vector across = Across(at.position - base_, axis_);
    // On the axis `Unit` gives zero, so there only the height steers the search.
    return CurvePoint{{across.Length(), (at.position - base_).Dot(axis_), 0},
                      {at.derivative.Dot(Unit(across)), at.derivative.Dot(axis_), 0}};
  };
  const CurveFoot foot = SearchCurve(*profile_, in_meridian, in_meridian({point, {}}).position, CurveSeed(seed));
  // The frame's x points from the axis to the foot, so this is the turn that carries the foot into
  // the target's half-plane.
  const double angle = Frame(base_, axis_, Unit(Across(foot.point.position - base_, axis_))).AngleOf(point - base_);
  return ClearanceAt(point, {foot.t, angle}, Turned(foot.point, angle));
}

SurfacePtr SpunSurface::Transformed(const Similarity& map) const {
  const double factor = profile_->ParameterScale(map.scale);
  const Domain u_range{{u_range_.low * factor, u_range_.high * factor}, u_range_.periodic};
  return std::make_shared<SpunSurface>(profile_->Transformed(map), u_range, map.Point(base_), map.Direction(axis_));
}

}  // namespace ostrel::kernel
