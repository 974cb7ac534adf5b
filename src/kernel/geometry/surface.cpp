/*
 * Builds unit normals and signed distances on a surface's own evaluation and search, taking the
 * normal at a known foot from its derivatives and asking Normal only where those give none.
 */
#include "kernel/geometry/surface.h"

#include <algorithm>
#include <cmath>

namespace ostrel::kernel {
namespace {

// None where a derivative vanishes or the two are parallel.
std::optional<Vector> RegularNormal(const SurfacePoint& point) {
  const Vector product = point.du.Cross(point.dv);
  const double length = product.Length();
  // The bound is relative, so the unit of length does not matter, and the negated comparison
  // refuses NaN as well. Derivatives of lengths 1 and 1e-13 give none.
  if (!(length > 1e-12 * (point.du.SquaredLength() + point.dv.SquaredLength()))) return std::nullopt;
  return product / length;
}

double NudgedInward(double t, const Domain& range) {
  return t + std::copysign(1e-6 * std::min(range.Length(), 1.0), range.At(0.5) - t);
}

}  // namespace

Vector Surface::Normal(Uv uv) const {
  if (const std::optional<Vector> normal = RegularNormal(Evaluate(uv))) return *normal;
  const SurfacePoint beside = Evaluate({NudgedInward(uv.u, URange()), NudgedInward(uv.v, VRange())});
  return Unit(beside.du.Cross(beside.dv));
}

Clearance Surface::MeasureAt(double expected_distance, const Vector& point, std::optional<Uv> seed) const {
  const auto miss = [&](const Clearance& found) { return std::abs(std::abs(found.distance) - expected_distance); };
  const Clearance near_seed = Measure(point, seed);
  // The sign of the distance found is ignored, so expected_distance must not be negative. Without
  // a seed the first search was already the wide one; otherwise the wide one wins a tie.
  if (!seed || miss(near_seed) <= 10 * kResolution) return near_seed;
  const Clearance anywhere = Measure(point);
  return miss(near_seed) < miss(anywhere) ? near_seed : anywhere;
}

Clearance Surface::ClearanceAt(const Vector& point, Uv uv, const SurfacePoint& foot) const {
  const std::optional<Vector> regular = RegularNormal(foot);
  const Vector normal = regular ? *regular : Normal(uv);
  return {(point - foot.position).Dot(normal), normal, uv};
}

}  // namespace ostrel::kernel
