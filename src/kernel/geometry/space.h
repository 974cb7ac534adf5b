// The values that curves and surfaces are made of: vectors, parameter ranges, frames and transformations.
// Lengths are metres and angles radians.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "util/geometry.h"

namespace ostrel::kernel {

using Vector = Zel_Vector3D;

// Points closer than this are one point.
inline constexpr double kResolution = kPointTolerance;
// Where iterations stop: far enough below the resolution that nested ones do not disturb each other.
inline constexpr double kConvergence = 1e-11;
// Where lines and planes end when they must: every model fits in a box of 1000 m.
inline constexpr double kFar = 1e4;

// Unlike `Normalized` this serves vectors of any size, such as products of derivatives. Zero stays zero.
inline Vector Unit(const Vector& vector) {
  const double length = vector.Length();
  return length > 0 ? vector / length : vector;
}

// What is left of a vector without its share along a unit direction.
inline Vector Across(const Vector& vector, const Vector& direction) {
  return vector - direction * vector.Dot(direction);
}

// A vector turned about a unit axis by the angle that has this cosine and sine.
inline Vector Turn(const Vector& vector, const Vector& axis, double cosine, double sine) {
  const Vector across = Across(vector, axis);
  return vector - across + across * cosine + axis.Cross(across) * sine;
}

struct Interval {
  double low = 0;
  double high = 0;

  double Length() const { return high - low; }
  double At(double fraction) const { return low + fraction * Length(); }
};

// The range of a parameter.
struct Domain : Interval {
  bool periodic = false;

  // A periodic parameter is brought into the range; any other stays as it is.
  double Reduce(double t) const {
    return periodic && (t < low || t > high) ? t - Length() * std::floor((t - low) / Length()) : t;
  }
  // The parameter in the range that is nearest to t, or stands for the same point.
  double Confine(double t) const { return std::min(std::max(Reduce(t), low), high); }
};

inline constexpr Domain kUnbounded{{-kFar, kFar}, false};
inline constexpr Domain kFullTurn{{0, kTwoPi}, true};

// One of a surface's two parameters.
enum class Param { U, V };
inline constexpr std::array kBothParams = {Param::U, Param::V};
constexpr Param Other(Param param) { return param == Param::U ? Param::V : Param::U; }

// A value for each of the two.
template <typename T>
struct PerParam {
  T u{};
  T v{};

  T& operator[](Param param) { return param == Param::U ? u : v; }
  const T& operator[](Param param) const { return param == Param::U ? u : v; }
};

using Uv = PerParam<double>;
using UvBox = PerParam<Interval>;

inline Uv operator+(Uv a, Uv b) { return {a.u + b.u, a.v + b.v}; }
inline Uv operator-(Uv a, Uv b) { return {a.u - b.u, a.v - b.v}; }
inline Uv operator*(Uv a, double factor) { return {a.u * factor, a.v * factor}; }
inline double Cross(Uv a, Uv b) { return a.u * b.v - a.v * b.u; }

// The pair in which `param` has the first value and the other parameter the second.
inline Uv UvWith(Param param, double value, double other) {
  return param == Param::U ? Uv{value, other} : Uv{other, value};
}

// An affine map.
struct Transform {
  std::array<Vector, 3> columns = {kUnitX, kUnitY, kUnitZ};
  Vector translation;

  Vector Displacement(const Vector& v) const { return columns[0] * v.x + columns[1] * v.y + columns[2] * v.z; }
  Vector Point(const Vector& p) const { return Displacement(p) + translation; }

  // This map first, then `second`.
  Transform Then(const Transform& second) const {
    return {{second.Displacement(columns[0]), second.Displacement(columns[1]), second.Displacement(columns[2])},
            second.Point(translation)};
  }
};

// A map that keeps shapes and handedness: it turns, moves and scales evenly. Geometry follows only these.
struct Similarity : Transform {
  // None when the map shears, stretches, mirrors or flattens.
  static std::optional<Similarity> Of(const Transform& map) {
    constexpr double kAxisTolerance = 1e-6;  // Placements come from single-precision matrices too.
    const double scale = map.columns[0].Length();
    const Vector x = Unit(map.columns[0]);
    const Vector y = Unit(Across(map.columns[1], x));
    const bool sound = std::isnormal(scale) && IsFinite(map.translation) &&
                       y.IsEqual(map.columns[1] / scale, kAxisTolerance) &&
                       x.Cross(y).IsEqual(map.columns[2] / scale, kAxisTolerance) && y.SquaredLength() > 0;
    if (!sound) return std::nullopt;
    return Similarity{{{x * scale, y * scale, x.Cross(y) * scale}, map.translation}, scale};
  }

  Vector Direction(const Vector& direction) const { return Displacement(direction) / scale; }

  double scale = 1;
};

// An origin and right-handed unit axes.
struct Frame {
  Frame(const Vector& at, const Vector& axis, const Vector& reference)
      : origin(at), x(reference), y(axis.Cross(reference)), z(axis) {}

  Vector Radial(double angle) const { return x * std::cos(angle) + y * std::sin(angle); }
  // From 0 to a full turn.
  double AngleOf(const Vector& displacement) const {
    return kFullTurn.Reduce(std::atan2(displacement.Dot(y), displacement.Dot(x)));
  }
  Frame Transformed(const Similarity& map) const { return {map.Point(origin), map.Direction(z), map.Direction(x)}; }

  Vector origin;
  Vector x;
  Vector y;
  Vector z;
};

}  // namespace ostrel::kernel
