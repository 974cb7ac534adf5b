/*
 * Lays out a surface's two parameters as a plane and tells where it repeats, shrinks to a point or
 * breaks. The constructor settles the ranges and marks a closed parameter as periodic; wrapping,
 * shifting and the tests for poles and borders all go by that mark. Closedness and breaks are
 * looked up on the surface beneath any offsets, while evaluation goes to the surface itself.
 */
#include "kernel/geometry/surface_chart.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kernel/geometry/blend_surface.h"
#include "kernel/geometry/offset_surface.h"
#include "kernel/geometry/profile_surfaces.h"
#include "kernel/geometry/spline.h"
#include "kernel/geometry/work_budget.h"

namespace ostrel::kernel {
namespace {

// An offset has the parameters of its base.
const Surface& Underlying(const Surface& surface) {
  const Surface* base = &surface;
  while (base->Class() == SurfaceClass::Offset) base = static_cast<const OffsetSurface*>(base)->base().get();
  return *base;
}

// The curve whose parameter is the surface's; null when there is none.
const Curve* GuideOf(const Surface& surface, Param param) {
  if (param != Param::U) return nullptr;
  switch (surface.Class()) {
    case SurfaceClass::Swept:
      return static_cast<const SweptSurface&>(surface).section().get();
    case SurfaceClass::Spun:
      return static_cast<const SpunSurface&>(surface).profile().get();
    case SurfaceClass::Blend:
      return static_cast<const BlendSurface&>(surface).spine().get();
    default:
      return nullptr;
  }
}

const SplineAxis* SplineAxisOf(const Surface& surface, Param param) {
  if (surface.Class() != SurfaceClass::BSurface) return nullptr;
  const BSurface::Form& form = static_cast<const BSurface&>(surface).form();
  return param == Param::U ? &form.u : &form.v;
}

// A spline surface carries the answer as a flag. A guide curve is measured, and only if it is a
// B-curve: its ends must meet within kResolution.
bool IsClosed(const Surface& surface, Param param, const Domain& range) {
  if (const SplineAxis* axis = SplineAxisOf(surface, param)) return axis->closed;
  const Curve* guide = GuideOf(surface, param);
  return guide != nullptr && guide->Class() == CurveClass::BCurve &&
         Distance(guide->Evaluate(range.low).position, guide->Evaluate(range.high).position) <= kResolution;
}

}  // namespace

// The ranges are read through surface_, since the argument has been moved from, so surface_ must
// stay declared before ranges_.
SurfaceChart::SurfaceChart(SurfacePtr surface)
    : surface_(std::move(surface)), ranges_{surface_->URange(), surface_->VRange()} {
  for (const Param param : kBothParams) {
    Domain& range = ranges_[param];
    Require(std::isnormal(range.Length()) && range.Length() > 0, PK_ERROR_bad_uvbox, "the surface has no extent");
    range.periodic = range.periodic || IsClosed(Underlying(*surface_), param, range);
  }
}

Uv SurfaceChart::ShiftTowards(Uv uv, Uv target) const {
  Uv shift;
  for (const Param param : kBothParams) {
    if (const double period = Period(param); period > 0) {
      // With a period of 6, a value of 1 and a target of 12, 11 / 6 rounds to 2 and the shift is
      // 12, which takes the value to 13.
      shift[param] = period * std::round((target[param] - uv[param]) / period);
    }
  }
  return shift;
}

bool SurfaceChart::IsIdle(const SurfacePoint& point, Param param, double tolerance) const {
  // A first-order estimate: the speed at this point is taken to hold over the whole range.
  return point.Along(param).Length() * ranges_[param].Length() <= tolerance;
}

bool SurfaceChart::HasPole(Param param, bool at_high_end) const {
  const Domain& range = ranges_[param];
  const Param around = Other(param);
  if (range.periodic) return false;
  // One sample, halfway along the other parameter, stands for the whole edge.
  return IsIdle(Evaluate(UvWith(param, at_high_end ? range.high : range.low, ranges_[around].At(0.5))), around);
}

bool SurfaceChart::IsSealed() const {
  return std::ranges::all_of(kBothParams, [this](Param param) {
    return ranges_[param].periodic || (HasPole(param, false) && HasPole(param, true));
  });
}

bool SurfaceChart::IsMirrored(Uv uv) const {
  if (surface_->Class() != SurfaceClass::Blend && surface_->Class() != SurfaceClass::Offset) return false;
  const SurfacePoint point = Evaluate(uv);
  // This asks the surface directly and not through the chart's Evaluate, so the pair has to be
  // reduced here.
  return point.du.Cross(point.dv).Dot(surface_->Normal(Reduce(uv))) < 0;
}

std::vector<double> SurfaceChart::Breaks(Param param, Interval interval) const {
  const Surface& base = Underlying(*surface_);
  const Domain& range = ranges_[param];
  std::vector<double> own;
  if (const SplineAxis* axis = SplineAxisOf(base, param)) {
    own = axis->Breaks();
  } else if (const Curve* guide = GuideOf(base, param)) {
    own = guide->Breaks();
  } else if (range.periodic) {
    own = Subdivide({range.low, range.high}, 4);
  }

  const double margin = 1e-4 * interval.Length();  // A break this near to another would leave a sliver.
  std::vector<double> breaks = {interval.low};
  // The shift carries the breaks into the period where the interval begins. With breaks 0, 1, 2,
  // 3, 4 on a periodic range of 0 to 4, the interval 3 to 6 starts at shift 0 and gains 4; at
  // shift 4 the seam comes up again as 4 and is dropped, 5 is added, and 6 is left to the end of
  // the interval.
  double shift = interval.low - range.Reduce(interval.low);
  do {
    WorkBudget::SpendStep();
    for (const double t : own) {
      if (t + shift > breaks.back() + margin && t + shift < interval.high - margin) breaks.push_back(t + shift);
    }
    shift += range.Length();
  } while (range.periodic && range.low + shift < interval.high);
  breaks.push_back(interval.high);
  return breaks;
}

}  // namespace ostrel::kernel
