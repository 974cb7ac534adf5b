// The base of the annotations that are anchored at a point, written along two directions and may have leaders.
#pragma once

#include <array>

#include "toolkit/annotation/justification.h"
#include "toolkit/annotation/zel_2d_entity.h"
#include "toolkit/annotation/zel_leader.h"
#include "util/type_code.h"

namespace ostrel {

// An operation that a class does not support answers kNotSupported and changes nothing.
class Zel_Annotation : public Zel_2dEntity {
 public:
  static constexpr int kClassId = ZEL_TYPE_ANNOTATION;

  // In the order of Zel_Justification.
  using AnchorPoints = std::array<Zel_Point3D, 9>;

  static Zel_Annotation* DownCast(Zel_Object* object) { return dynamic_cast<Zel_Annotation*>(object); }

  bool IsA(int id) const override { return id == kClassId || Zel_2dEntity::IsA(id); }

  virtual Zel_Point3D GetPosition() const { return body_.position; }
  // Half a turn about the position. The leaders stay.
  virtual Zel_ErrorStatus Rotate180();
  virtual Zel_ErrorStatus GetAnchorPoints(AnchorPoints& points) const = 0;
  // Moves the annotation so that this anchor point of its box lies on the point.
  virtual Zel_ErrorStatus PlaceAtAnchor(const Zel_Point3D& point, Zel_Justification anchor) = 0;
  virtual Zel_ErrorStatus MoveTo(const Zel_Point3D& position) = 0;
  virtual Zel_ErrorStatus SetMargin(double margin) = 0;
  // Lays the directions into the XY plane, at this angle in radians from the X axis.
  virtual Zel_ErrorStatus SetAngle(double angle);

  Zel_ErrorStatus SetPosition(const Zel_Point3D& position, Zel_Justification justification);
  // A null leader is passed over.
  Zel_ErrorStatus AddLeader(const Zel_SmartPtr<Zel_Leader>& leader);

  // The annotation's share of Transform: it turns the directions and moves the leaders, but not the position.
  Zel_ErrorStatus TransformAnnotation(const Zel_AxisSystem& placement);

  Zel_Justification GetJustification() const { return body_.justification; }
  const Zel_Array<Zel_SmartPtr<Zel_Leader>>& GetLeaders() const { return body_.leaders; }
  const Zel_Vector3D& GetXDirection() const { return body_.x_direction; }
  const Zel_Vector3D& GetYDirection() const { return body_.y_direction; }
  double GetMargin() const { return body_.margin; }

 protected:
  Zel_Annotation() { SetInfo(Zel_Info::Create()); }
  // The copy shares the source's attributes and leaders.
  Zel_Annotation(const Zel_Annotation& other) : Zel_2dEntity(other), body_(other.body_) { SetInfo(other.GetInfo()); }

  void StoreMargin(double margin) { body_.margin = margin; }

 private:
  struct Body {
    Zel_Point3D position;
    Zel_Justification justification = Zel_Justification::BottomLeft;
    Zel_Array<Zel_SmartPtr<Zel_Leader>> leaders;
    Zel_Vector3D x_direction = kUnitX;
    Zel_Vector3D y_direction = kUnitY;
    double margin = 0.0;  // the gap kept around the text
  };

  Body body_;
};

}  // namespace ostrel
