/*
 * Measures points against planes, cones and tori and converts between space and (u, v), all in
 * closed form, so the seeds go unused. For the cone and torus, a point is first reduced to its
 * height and radius about the axis. The problem is then solved in that half plane, and the outward
 * direction carries the result back into space. Measure gives a signed distance with its normal,
 * while Invert gives the parameters that Evaluate takes.
 */
#include "kernel/geometry/analytic_surfaces.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ostrel::kernel {
namespace {

// A point in the half plane through the axis that holds it.
struct Meridian {
  Meridian(const Frame& frame, const Vector& point) : height((point - frame.origin).Dot(frame.z)) {
    const Vector across = point - frame.origin - frame.z * height;
    radius = across.Length();
    // On the axis no outward direction exists, so the frame's x is taken; this avoids a division
    // by zero.
    outward = radius > 0 ? across / radius : frame.x;
  }

  double height = 0;
  double radius = 0;
  Vector outward;
};

}  // namespace

SurfacePoint Plane::Evaluate(Uv uv) const {
  return {frame_.origin + frame_.x * uv.u + frame_.y * uv.v, frame_.x, frame_.y};
}

Clearance Plane::Measure(const Vector& point, std::optional<Uv>) const {
  return {(point - frame_.origin).Dot(frame_.z), frame_.z};
}

Uv Plane::Invert(const Vector& point, std::optional<Uv>) const {
  return {(point - frame_.origin).Dot(frame_.x), (point - frame_.origin).Dot(frame_.y)};
}

SurfacePtr Plane::Transformed(const Similarity& map) const { return std::make_shared<Plane>(frame_.Transformed(map)); }

Domain Cone::VRange() const {
  // A cylinder has no apex, and its zero sine must not reach the division below.
  if (!(sine_ > 0)) return kUnbounded;
  // The height at which the radius shrinks to zero. With radius 3, sine 0.6 and cosine 0.8 it is
  // -4. A very small half angle puts it beyond -kFar, hence the clamp.
  const double apex = -radius_ * cosine_ / sine_;
  return {{std::max(apex, -kFar), kFar}, false};
}

SurfacePoint Cone::Evaluate(Uv uv) const {
  const Vector outward = frame_.Radial(uv.u);
  const double widening = sine_ / cosine_;
  const double radius = radius_ + uv.v * widening;
  return {frame_.origin + outward * radius + frame_.z * uv.v, frame_.z.Cross(outward) * radius,
          outward * widening + frame_.z};
}

Clearance Cone::Measure(const Vector& point, std::optional<Uv>) const {
  const Meridian at(frame_, point);
  // The radial excess and the height are projected on the normal, which is positive outside. For
  // the cone above, a point at height 4 and radius 6 gives 3 * 0.8 - 4 * 0.6 = 0, so it lies on
  // the surface.
  return {(at.radius - radius_) * cosine_ - at.height * sine_, at.outward * cosine_ - frame_.z * sine_};
}

Uv Cone::Invert(const Vector& point, std::optional<Uv>) const {
  const Meridian at(frame_, point);
  // The bracket is the length along the slanted ruling, and the last cosine turns it into a
  // height, as v is measured along the axis. At that same point the length is 5 and v is 4.
  return {frame_.AngleOf(at.outward), ((at.radius - radius_) * sine_ + at.height * cosine_) * cosine_};
}

SurfacePtr Cone::Transformed(const Similarity& map) const {
  // A similarity keeps angles, so the sine and cosine pass unchanged.
  return std::make_shared<Cone>(frame_.Transformed(map), radius_ * map.scale, sine_, cosine_);
}

Domain Torus::VRange() const {
  if (std::abs(major_radius_) >= minor_radius_) return {{-kPi, kPi}, true};
  // The tube is cut off where it meets the axis, at major + minor cos v = 0. Radii 1 and 2 allow v
  // up to 120 degrees, -1 and 2 up to 60, and a sphere up to 90.
  const double on_axis = std::acos(-major_radius_ / minor_radius_);
  return {{-on_axis, on_axis}, false};
}

SurfacePoint Torus::Evaluate(Uv uv) const {
  const Vector outward = frame_.Radial(uv.u);
  const double out = minor_radius_ * std::cos(uv.v);
  const double up = minor_radius_ * std::sin(uv.v);
  return {frame_.origin + outward * (major_radius_ + out) + frame_.z * up,
          frame_.z.Cross(outward) * (major_radius_ + out), frame_.z * out - outward * up};
}

Clearance Torus::Measure(const Vector& point, std::optional<Uv>) const {
  const Meridian at(frame_, point);
  const Vector from_core = at.outward * (at.radius - major_radius_) + frame_.z * at.height;
  const double length = from_core.Length();
  // A point on the core circle has no direction from it, so outward serves as the normal and the
  // distance is -minor_radius_.
  return {length - minor_radius_, length > 0 ? from_core / length : at.outward};
}

Uv Torus::Invert(const Vector& point, std::optional<Uv>) const {
  const Meridian at(frame_, point);
  // The angle is taken around the core circle, not the origin, and atan2 keeps it between -pi and
  // pi, matching the full-turn VRange.
  return {frame_.AngleOf(at.outward), std::atan2(at.height, at.radius - major_radius_)};
}

SurfacePtr Torus::Transformed(const Similarity& map) const {
  return std::make_shared<Torus>(frame_.Transformed(map), major_radius_ * map.scale, minor_radius_ * map.scale);
}

}  // namespace ostrel::kernel
