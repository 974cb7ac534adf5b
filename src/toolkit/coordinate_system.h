// A named coordinate system of a model.
#pragma once

#include <utility>

#include "util/zel_axis_system.h"
#include "util/zel_string.h"

namespace ostrel {

// Couples an axis system with a name and a visibility flag. The setters store what they are given
// without checking it and without touching the other members, so their order is free; a new object
// starts out visible.
class Zel_CoordinateSystem : public Zel_Object {
 public:
  static Zel_SmartPtr<Zel_CoordinateSystem> Create() { return MakeObject<Zel_CoordinateSystem>(); }

  const Zel_String& GetName() const { return name_; }
  void SetName(Zel_String name) { name_ = std::move(name); }

  const Zel_AxisSystem& GetPlacement() const { return placement_; }
  void SetPlacement(const Zel_AxisSystem& placement) { placement_ = placement; }

  bool IsVisible() const { return visible_; }
  void SetVisible() { visible_ = true; }
  void SetInvisible() { visible_ = false; }

 private:
  Zel_AxisSystem placement_;
  Zel_String name_;
  bool visible_ = true;
};

}  // namespace ostrel
