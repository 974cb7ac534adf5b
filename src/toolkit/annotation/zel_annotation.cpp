/*
 * Holds the shared state of annotations: one body with the anchor, two directions, margin and
 * leaders. The setters write into that body and answer kOk. A derived class calls
 * TransformAnnotation from its own Transform, as the part that deals with the directions and the
 * leaders.
 */
#include "toolkit/annotation/zel_annotation.h"

#include "util/zel_axis_system.h"

namespace ostrel {
namespace {

// A code that names no anchor point counts as the default, bottom left.
Zel_Justification Opposite(Zel_Justification anchor) {
  using enum Zel_Justification;
  if (anchor < TopLeft || anchor > BottomRight) return TopRight;
  // Mirrors the code within its range. This needs codes that start at 0 and lie so that opposite
  // anchors add up to BottomRight.
  return static_cast<Zel_Justification>(static_cast<int>(BottomRight) - static_cast<int>(anchor));
}

// A direction that the placement flattens to nothing is kept as it is.
void Turn(Zel_Vector3D& direction, const Zel_AxisSystem& placement) {
  const Zel_Vector3D turned = placement.TransformVector(direction);
  if (const double length = turned.Length(); length > 0.0) direction = turned / length;
}

}  // namespace

Zel_ErrorStatus Zel_Annotation::Rotate180() {
  // Anchor and directions must flip together. A box anchored at BottomLeft runs along +x and +y.
  // Anchored at TopRight with both directions reversed, it still covers the same area, with the
  // writing turned.
  body_.justification = Opposite(body_.justification);
  body_.x_direction = -body_.x_direction;
  body_.y_direction = -body_.y_direction;
  return Zel_ErrorStatus::kOk;
}

Zel_ErrorStatus Zel_Annotation::SetAngle(double angle) {
  body_.x_direction = kUnitX;
  // The turn starts from the X axis each time, so angles do not add up over calls.
  body_.x_direction.Rotate(kUnitZ, angle);
  body_.y_direction = kUnitZ.Cross(body_.x_direction);
  return Zel_ErrorStatus::kOk;
}

Zel_ErrorStatus Zel_Annotation::SetPosition(const Zel_Point3D& position, Zel_Justification justification) {
  body_.position = position;
  body_.justification = justification;
  return Zel_ErrorStatus::kOk;
}

Zel_ErrorStatus Zel_Annotation::AddLeader(const Zel_SmartPtr<Zel_Leader>& leader) {
  // TransformAnnotation calls each leader unchecked, so no null may enter the list.
  if (leader) body_.leaders.PushBack(leader);
  return Zel_ErrorStatus::kOk;
}

Zel_ErrorStatus Zel_Annotation::TransformAnnotation(const Zel_AxisSystem& placement) {
  Turn(body_.x_direction, placement);
  Turn(body_.y_direction, placement);
  for (const Zel_SmartPtr<Zel_Leader>& leader : body_.leaders) leader->Transform(placement);
  return Zel_ErrorStatus::kOk;
}

}  // namespace ostrel
