// The four records in which a mesh can keep a vertex, in single precision. Each adds to the one before it.
// A record gives a default for what it lacks, and answers false when asked to store that.
#pragma once

#include <array>

#include "util/geometry.h"
#include "util/keys.h"

namespace ostrel {

class Zel_MeshPoint {
 public:
  Zel_Point3D GetPoint() const { return Widened(point_); }
  static Zel_Vector3D GetNormal() { return {}; }
  static Zel_Key GetKey() { return {}; }
  static float GetValue1() { return 0; }
  static float GetValue2() { return 0; }

  void SetPoint(const Zel_Point3D& point) { point_ = Narrowed(point); }
  static bool SetNormal(const Zel_Vector3D&) { return false; }
  static bool SetKey(const Zel_Key&) { return false; }
  static bool SetValue1(float) { return false; }
  static bool SetValue2(float) { return false; }

 protected:
  using Triple = std::array<float, 3>;

  static Zel_Point3D Widened(const Triple& values) { return {values[0], values[1], values[2]}; }
  static Triple Narrowed(const Zel_Point3D& point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), static_cast<float>(point.z)};
  }

  template <typename T>
  static bool Store(T& field, const T& value) {
    field = value;
    return true;
  }

 private:
  Triple point_{};
};

class Zel_MeshPointNormal : public Zel_MeshPoint {
 public:
  Zel_Vector3D GetNormal() const { return Widened(normal_); }
  bool SetNormal(const Zel_Vector3D& normal) { return Store(normal_, Narrowed(normal)); }

 private:
  Triple normal_{};
};

class Zel_MeshPointNormalKey : public Zel_MeshPointNormal {
 public:
  Zel_Key GetKey() const { return key_; }
  bool SetKey(const Zel_Key& key) { return Store(key_, key); }

 private:
  Zel_Key key_;
};

class Zel_MeshPointNormalKeyValues : public Zel_MeshPointNormalKey {
 public:
  float GetValue1() const { return value1_; }
  float GetValue2() const { return value2_; }
  bool SetValue1(float value) { return Store(value1_, value); }
  bool SetValue2(float value) { return Store(value2_, value); }

 private:
  float value1_ = 0;
  float value2_ = 0;
};

}  // namespace ostrel
