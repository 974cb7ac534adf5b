// The parameter ranges of curves and surfaces, and their linear change.
#pragma once

#include <optional>

#include "records/geometry/held.h"

namespace ostrel {

struct ParameterRange {
  double start = 0.0;
  double end = 1.0;

  double Length() const { return end - start; }
  bool operator==(const ParameterRange&) const = default;
};

inline constexpr ParameterRange kFullTurn{0.0, kTwoPi};

// A rectangle in the parameter space of a surface.
struct ParameterBox {
  ParameterRange u;
  ParameterRange v;

  bool operator==(const ParameterBox&) const = default;
};

// The linear map that takes one range onto another. From a range without length it only shifts.
struct RangeMap {
  ParameterRange from;
  ParameterRange to;

  double Scale() const { return from.Length() == 0.0 ? 1.0 : to.Length() / from.Length(); }
  double operator()(double value) const;
};

// Nothing for ellipses, hyperbolas, parabolas, composite curves and the other kinds without a stated range.
std::optional<ParameterRange> st_curve_parameter_range(AnyCurve curve);
inline std::optional<ParameterRange> st_get_curve_parameter_range(AnyCurve curve) {
  return st_curve_parameter_range(curve);
}

// Nothing for cylinders, cones, spheres and the other kinds without a stated range.
std::optional<ParameterBox> st_surface_parameter_range(AnySurface surface);
inline std::optional<ParameterBox> st_get_surface_parameter_range(AnySurface surface) {
  return st_surface_parameter_range(surface);
}

// Maps the knots of a B-spline, and the parameter trims of a trimmed one, from `old_range` (its own when absent) onto
// `new_range`. False, and no change, for other kinds.
bool st_reparameterize_curve(MutableCurve curve, std::optional<ParameterRange> old_range = std::nullopt,
                             const ParameterRange& new_range = {});

// The same for a B-spline surface with knots. A rectangular trimmed surface passes the call on to its basis, and takes
// `new_box` as its trims.
bool st_reparameterize_surface(MutableSurface surface, std::optional<ParameterBox> old_box = std::nullopt,
                               const ParameterBox& new_box = {});

}  // namespace ostrel
