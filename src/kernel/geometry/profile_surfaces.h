// Surfaces that a curve traces when it is swept along a line or spun about one. u is the curve's parameter.
#pragma once

#include <optional>
#include <utility>

#include "kernel/geometry/curve.h"
#include "kernel/geometry/surface.h"

namespace ostrel::kernel {

// S(u, v) = section(u) + v direction.
class SweptSurface final : public Surface {
 public:
  SweptSurface(CurvePtr section, const Vector& direction) : section_(std::move(section)), direction_(direction) {}

  const CurvePtr& section() const { return section_; }
  const Vector& direction() const { return direction_; }

  SurfaceClass Class() const override { return SurfaceClass::Swept; }
  Domain URange() const override { return section_->Range(); }
  Domain VRange() const override { return kUnbounded; }
  SurfacePoint Evaluate(Uv uv) const override;
  Clearance Measure(const Vector& point, std::optional<Uv> seed) const override;
  Uv Invert(const Vector& point, std::optional<Uv> seed) const override { return Measure(point, seed).seed; }
  SurfacePtr Transformed(const Similarity& map) const override;
  Uv ParameterScale(double scale) const override { return {section_->ParameterScale(scale), scale}; }

 private:
  CurvePtr section_;
  Vector direction_;
};

// S(u, v) is profile(u) turned by the angle v, right-handed, about the line through `base` along `axis`.
class SpunSurface final : public Surface {
 public:
  // `u_range` is the profile's range, or the part of it between the points where it meets the axis.
  SpunSurface(CurvePtr profile, const Domain& u_range, const Vector& base, const Vector& axis)
      : profile_(std::move(profile)), u_range_(u_range), base_(base), axis_(axis) {}

  const CurvePtr& profile() const { return profile_; }
  const Vector& base() const { return base_; }
  const Vector& axis() const { return axis_; }

  SurfaceClass Class() const override { return SurfaceClass::Spun; }
  Domain URange() const override { return u_range_; }
  Domain VRange() const override { return kFullTurn; }
  SurfacePoint Evaluate(Uv uv) const override { return Turned(profile_->Evaluate(uv.u), uv.v); }
  Clearance Measure(const Vector& point, std::optional<Uv> seed) const override;
  Uv Invert(const Vector& point, std::optional<Uv> seed) const override { return Measure(point, seed).seed; }
  SurfacePtr Transformed(const Similarity& map) const override;
  Uv ParameterScale(double scale) const override { return {profile_->ParameterScale(scale), 1}; }

 private:
  SurfacePoint Turned(const CurvePoint& on_profile, double angle) const;

  CurvePtr profile_;
  Domain u_range_;
  Vector base_;
  Vector axis_;
};

}  // namespace ostrel::kernel
