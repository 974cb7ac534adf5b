// The parameter plane of a surface, unrolled: a parameter that comes back to its start may run on for ever. This holds
// for a spline that is merely closed as much as for one that is periodic.
#pragma once

#include <vector>

#include "kernel/geometry/surface.h"

namespace ostrel::kernel {

class SurfaceChart {
 public:
  explicit SurfaceChart(SurfacePtr surface);

  const Surface& surface() const { return *surface_; }
  const Domain& Range(Param param) const { return ranges_[param]; }
  // 0 for a parameter that does not come back.
  double Period(Param param) const { return ranges_[param].periodic ? ranges_[param].Length() : 0; }

  Uv Reduce(Uv uv) const { return {ranges_.u.Reduce(uv.u), ranges_.v.Reduce(uv.v)}; }
  SurfacePoint Evaluate(Uv uv) const { return surface_->Evaluate(Reduce(uv)); }

  // The whole periods that bring a pair nearest to another.
  Uv ShiftTowards(Uv uv, Uv target) const;

  // Whether a parameter, over all its range, moves this point by no more than the tolerance.
  bool IsIdle(const SurfacePoint& point, Param param, double tolerance = kPoleTolerance) const;
  // Whether the surface shrinks to a point where a parameter ends.
  bool HasPole(Param param, bool at_high_end) const;
  // Whether it has no border, so that a face on it needs no outer loop.
  bool IsSealed() const;

  // Whether the surface's normal is against the product of its derivatives, as that of a blend can be.
  bool IsMirrored(Uv uv) const;

  // The ends of an interval, and between them the values at which the surface may be less than smooth.
  std::vector<double> Breaks(Param param, Interval interval) const;

  static constexpr double kPoleTolerance = 1e-6;

 private:
  SurfacePtr surface_;
  PerParam<Domain> ranges_;
};

}  // namespace ostrel::kernel
