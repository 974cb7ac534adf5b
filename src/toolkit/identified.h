// What every toolkit class says about its own type, written once.
#pragma once

#include "util/zel_object.h"

namespace ostrel {

// Stands between the class `Self` and its base, and gives it the type identifier `Id`.
template <typename Self, typename Base, int Id>
class Identified : public Base {
 public:
  static constexpr int kClassId = Id;

  using Base::Base;

  bool IsA(int id) const override { return id == Id || Base::IsA(id); }
  int GetType() const override { return Id; }

  // The same object when it is a Self, else null. No reference is added.
  static Self* DownCast(Zel_Object* object) {
    return object && object->IsA(Id) ? dynamic_cast<Self*>(object) : nullptr;
  }
};

// The identifiers that have no ZEL_TYPE_ name.
struct ClassId {
  static constexpr int kCircularBlendSurface = 244;
  static constexpr int kMesh = 1013;
  static constexpr int kPoint = 2000;
  static constexpr int kBody = 4001;
  static constexpr int kLump = 4002;
  static constexpr int kRegion = 4003;
  static constexpr int kCoedge = 4004;
  static constexpr int kNurbsCurve = 4005;
  static constexpr int kNurbsSurface = 4006;
  static constexpr int kRevolutionSurface = 4007;
  static constexpr int kExtrusionSurface = 4008;
  static constexpr int kTransformedSurface = 4009;
  static constexpr int kMeshFace = 4024;
};

}  // namespace ostrel
