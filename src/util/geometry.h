// Points and vectors in space, and the arithmetic that every floor shares.
#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace ostrel {

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kTwoPi = 2 * kPi;

// Below this two coordinates are the same and a length is zero: the resolution of the solid modeller, in metres.
inline constexpr double kPointTolerance = 1e-8;

constexpr double RadiansToDegrees(double angle) { return angle * 57.29577951308232; }
constexpr double DegreesToRadians(double angle) { return angle * (kPi / 180); }

// The integer part of a number from a file. Where a cast is undefined this gives the nearest int, and 0 for NaN.
constexpr int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (value >= Limits::max()) return Limits::max();
  if (value <= Limits::min()) return Limits::min();
  return value == value ? static_cast<int>(value) : 0;
}

struct Zel_Point3D {
  double x = 0;
  double y = 0;
  double z = 0;

  constexpr Zel_Point3D() = default;
  constexpr Zel_Point3D(double at_x, double at_y, double at_z) : x(at_x), y(at_y), z(at_z) {}

  constexpr double& operator[](int axis) { return axis == 0 ? x : axis == 1 ? y : z; }
  constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }

  constexpr void Translate(double dx, double dy, double dz) { *this += {dx, dy, dz}; }
  constexpr void TranslateBack(double dx, double dy, double dz) { *this -= {dx, dy, dz}; }

  constexpr Zel_Point3D& operator+=(const Zel_Point3D& b) { return *this = {x + b.x, y + b.y, z + b.z}; }
  constexpr Zel_Point3D& operator-=(const Zel_Point3D& b) { return *this = {x - b.x, y - b.y, z - b.z}; }
  constexpr Zel_Point3D& operator*=(double factor) { return *this = {x * factor, y * factor, z * factor}; }
  constexpr Zel_Point3D& operator/=(double divisor) { return *this = {x / divisor, y / divisor, z / divisor}; }

  // Whether every coordinate differs by at most the tolerance.
  bool IsEqual(const Zel_Point3D& other, double tolerance) const {
    return std::abs(x - other.x) <= tolerance && std::abs(y - other.y) <= tolerance &&
           std::abs(z - other.z) <= tolerance;
  }
};

// A point and a vector convert into each other freely; the two names say how a value is meant.
struct Zel_Vector3D : Zel_Point3D {
  using Zel_Point3D::Zel_Point3D;
  constexpr Zel_Vector3D() = default;
  constexpr Zel_Vector3D(const Zel_Point3D& point) : Zel_Point3D(point) {}
  constexpr Zel_Vector3D(const Zel_Point3D& from, const Zel_Point3D& to) : Zel_Point3D(to) { *this -= from; }

  constexpr double Dot(const Zel_Point3D& b) const { return x * b.x + y * b.y + z * b.z; }
  constexpr Zel_Vector3D Cross(const Zel_Point3D& b) const {
    return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x};
  }
  constexpr double SquaredLength() const { return Dot(*this); }
  double Length() const { return std::sqrt(SquaredLength()); }

  // False, and no change, for a length of at most kPointTolerance.
  bool Normalize() {
    const double length = Length();
    if (length <= kPointTolerance) return false;
    *this /= length;
    return true;
  }

  // Turns a vector that is perpendicular to the axis about it.
  void Rotate(Zel_Vector3D axis, double angle) {
    axis.Normalize();
    Zel_Vector3D across = axis.Cross(*this);
    *this *= std::cos(angle);
    *this += across *= std::sin(angle);
  }
};

inline constexpr Zel_Vector3D kUnitX{1, 0, 0};
inline constexpr Zel_Vector3D kUnitY{0, 1, 0};
inline constexpr Zel_Vector3D kUnitZ{0, 0, 1};

// Equality within kPointTolerance.
inline bool operator==(const Zel_Point3D& a, const Zel_Point3D& b) { return a.IsEqual(b, kPointTolerance); }

constexpr Zel_Vector3D operator+(Zel_Point3D a, const Zel_Point3D& b) { return a += b; }
constexpr Zel_Vector3D operator-(Zel_Point3D a, const Zel_Point3D& b) { return a -= b; }
constexpr Zel_Vector3D operator-(const Zel_Point3D& a) { return {-a.x, -a.y, -a.z}; }
constexpr Zel_Vector3D operator*(Zel_Point3D a, double factor) { return a *= factor; }
constexpr Zel_Vector3D operator*(double factor, Zel_Point3D a) { return a *= factor; }
constexpr Zel_Vector3D operator/(Zel_Point3D a, double divisor) { return a /= divisor; }

constexpr double DotProduct(const Zel_Vector3D& a, const Zel_Vector3D& b) { return a.Dot(b); }
constexpr Zel_Vector3D CrossProduct(const Zel_Vector3D& a, const Zel_Vector3D& b) { return a.Cross(b); }
inline double Distance(const Zel_Point3D& a, const Zel_Point3D& b) { return (b - a).Length(); }

// The unit vector, or the vector itself when it is too short to have a direction.
inline Zel_Vector3D Normalized(Zel_Vector3D vector) {
  vector.Normalize();
  return vector;
}

// The point at `fraction` of the way from a to b.
constexpr Zel_Point3D Lerp(const Zel_Point3D& a, const Zel_Point3D& b, double fraction) {
  return a + (b - a) * fraction;
}

inline bool IsFinite(const Zel_Point3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

}  // namespace ostrel
