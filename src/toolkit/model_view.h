// The named views of a model: which objects each shows, and through which camera. Names, identifiers and the blanked
// status are in the dictionaries.
#pragma once

#include <cstdint>
#include <vector>

#include "util/zel_axis_system.h"
#include "util/zel_info.h"

namespace ostrel {

struct Zel_Camera : Zel_Object {
  enum class Projection { Parallel = 1, Perspective = 2 };

  Zel_SmartPtr<Zel_Info> info = Zel_Info::Create();
  Zel_Point3D eye;
  Zel_Vector3D towards_eye;
  Zel_Vector3D up;
  double distance = 0;  // From the eye to the point looked at.
  double scale = 1;
  Projection projection = Projection::Parallel;
};

// The identifiers of the objects that a view or a set of views holds, and the view's orientation.
struct Zel_PlacedIdList : Zel_Object {
  Zel_SmartPtr<Zel_Info> info = Zel_Info::Create();
  Zel_AxisSystem placement;
  std::vector<std::int32_t> ids;
};

struct Zel_ViewItem915 : Zel_Object {
  Zel_SmartPtr<Zel_Info> info = Zel_Info::Create();
  Zel_SmartPtr<Zel_Camera> camera;  // May be null.
  std::vector<std::int32_t> ids;
};

struct Zel_ModelView : Zel_Object {
  Zel_SmartPtr<Zel_Info> info = Zel_Info::Create();
  std::vector<Zel_SmartPtr<Zel_PlacedIdList>> lists;
  std::vector<Zel_SmartPtr<Zel_ViewItem915>> items;
};

}  // namespace ostrel
