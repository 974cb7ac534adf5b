// A curve given in the parameters of a surface.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "kernel/geometry/spline.h"

namespace ostrel::kernel {

// C(t) = surface(uv_curve(t)).
class SpCurve final : public Curve {
 public:
  SpCurve(SurfacePtr surface, BCurvePtr uv_curve) : surface_(std::move(surface)), uv_curve_(std::move(uv_curve)) {}

  const SurfacePtr& surface() const { return surface_; }
  const BCurvePtr& uv_curve() const { return uv_curve_; }

  CurveClass Class() const override { return CurveClass::SpCurve; }
  Domain Range() const override { return uv_curve_->Range(); }
  std::vector<double> Breaks() const override { return uv_curve_->Breaks(); }

  CurvePoint Evaluate(double t) const override {
    const CurvePoint uv = uv_curve_->Evaluate(t);
    const SurfacePoint point = surface_->Evaluate({uv.position.x, uv.position.y});
    // The chain rule, with u held in x and v in y: where the parameters move by (3, 0.5) per unit
    // of t, this is 3 du + 0.5 dv.
    return {point.position, point.du * uv.derivative.x + point.dv * uv.derivative.y};
  }

  CurvePtr Transformed(const Similarity& map) const override {
    const Uv factor = surface_->ParameterScale(map.scale);
    // Each parameter takes its own factor, or the curve would slide over the scaled surface. When
    // a spun surface doubles in size, v is an angle and keeps the factor 1; on a swept one v is a
    // length and takes 2.
    const Transform in_parameters{{kUnitX * factor.u, kUnitY * factor.v, kUnitZ}};
    return std::make_shared<SpCurve>(surface_->Transformed(map), uv_curve_->Mapped(in_parameters));
  }

 private:
  SurfacePtr surface_;
  BCurvePtr uv_curve_;
};

}  // namespace ostrel::kernel
