// A point as a toolkit entity.
#include "toolkit/point.h"

#include "util/zel_axis_system.h"
#include "util/zel_stream.h"

namespace ostrel {

int Zel_Point::Transform(const Zel_AxisSystem& placement) {
  point_ = placement.TransformPoint(point_);
  return Zel_ErrorStatus::kOk;
}

int Zel_Point::Serialize(Zel_Stream& stream) {
  Zel_Entity::Serialize(stream);
  stream.Transfer(point_);
  return stream.Status();
}

}  // namespace ostrel
