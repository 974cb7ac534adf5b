// A surface at a constant distance from another.
#pragma once

#include <optional>
#include <utility>

#include "kernel/geometry/surface.h"

namespace ostrel::kernel {

// S(u, v) = base(u, v) + distance N(u, v), with the base's parameters and normal.
class OffsetSurface final : public Surface {
 public:
  OffsetSurface(SurfacePtr base, double distance) : base_(std::move(base)), distance_(distance) {}

  const SurfacePtr& base() const { return base_; }
  double distance() const { return distance_; }

  SurfaceClass Class() const override { return SurfaceClass::Offset; }
  Domain URange() const override { return base_->URange(); }
  Domain VRange() const override { return base_->VRange(); }
  SurfacePoint Evaluate(Uv uv) const override;
  Vector Normal(Uv uv) const override { return base_->Normal(uv); }
  Clearance Measure(const Vector& point, std::optional<Uv> seed) const override;
  Uv Invert(const Vector& point, std::optional<Uv> seed) const override { return base_->Invert(point, seed); }
  SurfacePtr Transformed(const Similarity& map) const override;
  Uv ParameterScale(double scale) const override { return base_->ParameterScale(scale); }

 private:
  SurfacePtr base_;
  double distance_;
};

}  // namespace ostrel::kernel
