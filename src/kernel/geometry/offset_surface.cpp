#include "kernel/geometry/offset_surface.h"

#include <algorithm>
#include <memory>

#include "kernel/geometry/work_budget.h"

namespace ostrel::kernel {

// The turning of the normal is taken by central differences, which spares every class its second derivatives. The step
// balances truncation against rounding at about 1e-10.
SurfacePoint OffsetSurface::Evaluate(Uv uv) const {
  WorkBudget::SpendStep();
  const double du = 1e-5 * std::min(URange().Length(), 1.0);
  const double dv = 1e-5 * std::min(VRange().Length(), 1.0);
  const Vector normal_du = (Normal({uv.u + du, uv.v}) - Normal({uv.u - du, uv.v})) / (2 * du);
  const Vector normal_dv = (Normal({uv.u, uv.v + dv}) - Normal({uv.u, uv.v - dv})) / (2 * dv);
  const SurfacePoint on_base = base_->Evaluate(uv);
  return {on_base.position + Normal(uv) * distance_, on_base.du + normal_du * distance_,
          on_base.dv + normal_dv * distance_};
}

Clearance OffsetSurface::Measure(const Vector& point, std::optional<Uv> seed) const {
  Clearance clearance = base_->Measure(point, seed);
  clearance.distance -= distance_;
  return clearance;
}

SurfacePtr OffsetSurface::Transformed(const Similarity& map) const {
  return std::make_shared<OffsetSurface>(base_->Transformed(map), distance_ * map.scale);
}

}  // namespace ostrel::kernel
