// The plane, cylinder, cone, sphere and torus. R(u) stands for X cos u + Y sin u.
#pragma once

#include <optional>

#include "kernel/geometry/surface.h"

namespace ostrel::kernel {

// S(u, v) = origin + u X + v Y.
class Plane final : public Surface {
 public:
  explicit Plane(const Frame& frame) : frame_(frame) {}

  const Frame& frame() const { return frame_; }

  SurfaceClass Class() const override { return SurfaceClass::Plane; }
  Domain URange() const override { return kUnbounded; }
  Domain VRange() const override { return kUnbounded; }
  SurfacePoint Evaluate(Uv uv) const override;
  Clearance Measure(const Vector& point, std::optional<Uv> seed) const override;
  Uv Invert(const Vector& point, std::optional<Uv> seed) const override;
  SurfacePtr Transformed(const Similarity& map) const override;
  Uv ParameterScale(double scale) const override { return {scale, scale}; }

 private:
  Frame frame_;
};

// S(u, v) = origin + (radius + v sine / cosine) R(u) + v Z. A cylinder is the cone whose half angle is zero.
class Cone final : public Surface {
 public:
  Cone(const Frame& frame, double radius, double sine = 0, double cosine = 1)
      : frame_(frame), radius_(radius), sine_(sine), cosine_(cosine) {}

  const Frame& frame() const { return frame_; }
  double radius() const { return radius_; }
  double HalfAngle() const { return std::atan2(sine_, cosine_); }

  SurfaceClass Class() const override { return sine_ == 0 ? SurfaceClass::Cylinder : SurfaceClass::Cone; }
  Domain URange() const override { return kFullTurn; }
  Domain VRange() const override;
  SurfacePoint Evaluate(Uv uv) const override;
  Vector Normal(Uv uv) const override { return frame_.Radial(uv.u) * cosine_ - frame_.z * sine_; }
  Clearance Measure(const Vector& point, std::optional<Uv> seed) const override;
  Uv Invert(const Vector& point, std::optional<Uv> seed) const override;
  SurfacePtr Transformed(const Similarity& map) const override;
  Uv ParameterScale(double scale) const override { return {1, scale}; }

 private:
  Frame frame_;
  double radius_;
  double sine_;
  double cosine_;
};

// S(u, v) = origin + (major + minor cos v) R(u) + minor Z sin v. The major radius may be below the minor one (an apple)
// or negative (a lemon); a sphere is the torus whose major radius is zero.
class Torus final : public Surface {
 public:
  Torus(const Frame& frame, double major_radius, double minor_radius)
      : frame_(frame), major_radius_(major_radius), minor_radius_(minor_radius) {}

  const Frame& frame() const { return frame_; }
  double major_radius() const { return major_radius_; }
  double minor_radius() const { return minor_radius_; }
  // That of the tube's cross-section at u, a circle whose angle is v.
  Frame TubeFrame(double u) const {
    const Vector outward = frame_.Radial(u);
    return {frame_.origin + outward * major_radius_, outward.Cross(frame_.z), outward};
  }

  SurfaceClass Class() const override { return major_radius_ == 0 ? SurfaceClass::Sphere : SurfaceClass::Torus; }
  Domain URange() const override { return kFullTurn; }
  Domain VRange() const override;
  SurfacePoint Evaluate(Uv uv) const override;
  Vector Normal(Uv uv) const override { return frame_.Radial(uv.u) * std::cos(uv.v) + frame_.z * std::sin(uv.v); }
  Clearance Measure(const Vector& point, std::optional<Uv> seed) const override;
  Uv Invert(const Vector& point, std::optional<Uv> seed) const override;
  SurfacePtr Transformed(const Similarity& map) const override;

 private:
  Frame frame_;
  double major_radius_;
  double minor_radius_;
};

}  // namespace ostrel::kernel
