// Rolling-ball blends: the tube that a ball sweeps while it touches two supports.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "kernel/geometry/curve.h"
#include "kernel/geometry/surface.h"

namespace ostrel::kernel {

// u is the parameter of the spine, on which the ball's centre runs. v turns from the contact with the first support (0)
// to that with the second (1). The normal points away from the spine.
//
// A blend of radius zero has no supports. It stands for its spine, and is itself the support where a ball rolls on a
// cliff edge.
class BlendSurface final : public Surface {
 public:
  BlendSurface(CurvePtr spine, double radius, std::array<SurfacePtr, 2> supports)
      : spine_(std::move(spine)), radius_(radius), supports_(std::move(supports)) {}

  const CurvePtr& spine() const { return spine_; }
  double radius() const { return radius_; }

  SurfaceClass Class() const override { return SurfaceClass::Blend; }
  Domain URange() const override { return spine_->Range(); }
  Domain VRange() const override { return {{0, 1}, false}; }
  SurfacePoint Evaluate(Uv uv) const override;
  Vector Normal(Uv uv) const override;
  Clearance Measure(const Vector& point, std::optional<Uv> seed) const override;
  Uv Invert(const Vector& point, std::optional<Uv> seed) const override;
  SurfacePtr Transformed(const Similarity& map) const override { return TransformedBlend(map); }
  Uv ParameterScale(double scale) const override { return {spine_->ParameterScale(scale), 1}; }

  std::shared_ptr<const BlendSurface> TransformedBlend(const Similarity& map) const;

  // The direction from the ball's centre to where it touches a support, and its derivative along the spine.
  struct Contact {
    Vector direction;
    Vector derivative;
  };
  Contact ContactAt(std::size_t side, const CurveFoot& centre) const;

 private:
  Uv SupportSeed(std::size_t side, double u) const;

  CurvePtr spine_;
  double radius_;
  std::array<SurfacePtr, 2> supports_;
  // For each sample of the spine, where the search on a support starts. Filled on demand.
  mutable std::array<std::vector<std::optional<Uv>>, 2> seeds_;
};

// The ruled surface through a blend's spine and its line of contact with one support. A blend only touches its support,
// so the curve between them is given as the intersection with this surface, which cuts both at a right angle. v is the
// distance from the spine.
class BlendBound final : public Surface {
 public:
  BlendBound(std::shared_ptr<const BlendSurface> blend, std::size_t side) : blend_(std::move(blend)), side_(side) {}

  // No face lies on one, so the interface has no class for it.
  SurfaceClass Class() const override { return SurfaceClass::Foreign; }
  Domain URange() const override { return blend_->URange(); }
  Domain VRange() const override { return kUnbounded; }
  SurfacePoint Evaluate(Uv uv) const override;
  Clearance Measure(const Vector& point, std::optional<Uv> seed) const override;
  Uv Invert(const Vector& point, std::optional<Uv> seed) const override { return Measure(point, seed).seed; }
  SurfacePtr Transformed(const Similarity& map) const override;
  Uv ParameterScale(double scale) const override { return {blend_->ParameterScale(scale).u, scale}; }

 private:
  std::shared_ptr<const BlendSurface> blend_;
  std::size_t side_;
};

}  // namespace ostrel::kernel
