// A point as a toolkit entity.
#pragma once

#include "toolkit/identified.h"
#include "util/geometry.h"
#include "util/zel_entity.h"

namespace ostrel {

// Wraps a single position as an entity that can be moved, copied and stored. Clone goes through
// the copy constructor, which hands on the position alone. Serialize handles the base part before
// the point, an order that reading and writing share.
class Zel_Point final : public Identified<Zel_Point, Zel_Entity, ClassId::kPoint> {
 public:
  explicit Zel_Point(const Zel_Point3D& point = {}) : point_(point) {}
  // The copy has no attributes.
  Zel_Point(const Zel_Point& other) : Zel_Point(other.point_) {}

  static Zel_SmartPtr<Zel_Point> Create(const Zel_Point3D& point) { return MakeObject<Zel_Point>(point); }
  static Zel_SmartPtr<Zel_Point> Create(double x, double y, double z) { return Create({x, y, z}); }
  Zel_SmartPtr<Zel_Point> Clone() const { return MakeObject<Zel_Point>(*this); }

  const Zel_Point3D& GetPoint() const { return point_; }

  // A fixed addition is enough, as a point holds nothing of varying length.
  int GetStreamSize() const override { return Zel_Entity::GetStreamSize() + 28; }
  int Transform(const Zel_AxisSystem& placement) override;
  int Serialize(Zel_Stream& stream) override;

 private:
  Zel_Point3D point_;
};

}  // namespace ostrel
