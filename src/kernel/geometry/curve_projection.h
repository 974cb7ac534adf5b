// A curve that lies on a surface, followed in the surface's parameters.
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "kernel/geometry/spline.h"
#include "kernel/geometry/surface_chart.h"

namespace ostrel::kernel {

struct UvSample {
  double t = 0;
  Uv uv;            // Unrolled, so that it is near its neighbour's.
  Uv slope;         // Its derivative by t.
  Uv speed;         // The length that a unit of each parameter is worth here.
  Vector position;  // On the surface.
  double miss = 0;  // How far the curve is from there.
  // At a pole, the parameter that does not matter. It then has the value with which the curve arrives.
  std::optional<Param> idle;

  double LengthOf(Uv step) const { return std::hypot(step.u * speed.u, step.v * speed.v); }
};

// Samples between which the curve is nearly straight and neither parameter turns back.
using UvPath = std::vector<UvSample>;

// The chart and the curve must outlive it.
class CurveProjection {
 public:
  CurveProjection(const SurfaceChart& chart, const Curve& curve) : chart_(chart), curve_(curve) {}

  // By rising t; a new path begins where the curve passes through the pole of a sphere.
  std::vector<UvPath> Trace(Interval interval) const;

  // Where a parameter takes a value that lies between those of two neighbouring samples.
  UvSample Crossing(const UvSample& from, const UvSample& to, Param param, double value) const;

  // A B-curve in the parameters along a path, whichever way that runs. It starts at 0 and is as long as the path is in
  // t. Throws PK_ERROR_failed_to_create_sp when the tolerance cannot be met.
  BCurve::Form Fit(const UvPath& path, double tolerance) const;

 private:
  UvSample Invert(double t, const UvSample* neighbour) const;
  UvSample Beside(double t, const UvSample& neighbour) const;
  void Advance(UvPath& path, double t, int halvings) const;
  UvPath WithExtremes(const UvPath& path) const;
  UvPath TraceBetweenPoles(Interval interval) const;
  void FitSpan(const UvSample& from, const UvSample& to, double tolerance, int halvings, BCurve::Form& form) const;
  template <typename Function>
  UvSample FindRoot(UvSample from, UvSample to, const Function& function) const;

  const SurfaceChart& chart_;
  const Curve& curve_;
};

BCurve::Form UvSegment(Uv from, Uv to, double length = 1);

// The fitted paths of a curve, each with its middle in the surface's range. Throws PK_ERROR_failed_to_create_sp also
// for a curve that is not on the surface.
std::vector<BCurvePtr> MakeUvCurves(const SurfacePtr& surface, const Curve& curve, Interval interval, double tolerance);

}  // namespace ostrel::kernel
