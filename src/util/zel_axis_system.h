// A placement in space: three axes, an origin and a uniform scale.
#pragma once

#include "util/geometry.h"
#include "util/zel_object.h"

namespace ostrel {

// The axes are kept exactly as they are set: neither normalised nor made perpendicular. A new one is the identity.
class Zel_AxisSystem : public Zel_Object {
 public:
  Zel_AxisSystem() = default;
  Zel_AxisSystem(const Zel_Vector3D& x, const Zel_Vector3D& y, const Zel_Vector3D& z, const Zel_Point3D& origin,
                 double scale = 1)
      : x_(x), y_(y), z_(z), origin_(origin), scale_(scale) {}

  const Zel_Vector3D& GetXAxis() const { return x_; }
  const Zel_Vector3D& GetYAxis() const { return y_; }
  const Zel_Vector3D& GetZAxis() const { return z_; }
  const Zel_Point3D& GetOrigin() const { return origin_; }
  double GetScale() const { return scale_; }

  void SetXAxis(const Zel_Vector3D& axis) { x_ = axis; }
  void SetYAxis(const Zel_Vector3D& axis) { y_ = axis; }
  void SetZAxis(const Zel_Vector3D& axis) { z_ = axis; }
  void SetOrigin(const Zel_Point3D& origin) { origin_ = origin; }
  void SetScale(double scale) { scale_ = scale; }

  double& XAxisComponent(int index) { return x_[index]; }
  double& YAxisComponent(int index) { return y_[index]; }
  double& ZAxisComponent(int index) { return z_[index]; }
  double& OriginComponent(int index) { return origin_[index]; }

  Zel_Vector3D TransformVector(const Zel_Vector3D& vector) const { return AlongAxes(vector) * scale_; }
  Zel_Point3D TransformPoint(const Zel_Point3D& point) const { return TransformVector(point) + origin_; }

  // Moves the origin along the system's own axes, without the scale.
  void TranslateLocal(const Zel_Point3D& offset) { origin_ += AlongAxes(offset); }

  // The placement that applies `inner` first and then this one.
  Zel_AxisSystem operator*(const Zel_AxisSystem& inner) const;

  // 0, or -1 and no change when the axes are singular or the placement or its inverse holds a number that is not
  // finite. The new origin is not divided by the scale, so the result is the true inverse for the scale 1 only.
  int Invert();

  bool IsEqual(const Zel_AxisSystem& other) const;
  bool IsIdentity() const { return IsEqual({}); }
  bool HasEqualAxisLengths() const;

 private:
  Zel_Vector3D AlongAxes(const Zel_Point3D& local) const { return local.x * x_ + local.y * y_ + local.z * z_; }

  Zel_Vector3D x_ = kUnitX;
  Zel_Vector3D y_ = kUnitY;
  Zel_Vector3D z_ = kUnitZ;
  Zel_Point3D origin_;
  double scale_ = 1;
};

}  // namespace ostrel
