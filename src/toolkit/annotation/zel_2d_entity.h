// The base of the toolkit's entities that lie on a drawing sheet.
#pragma once

#include <iosfwd>

#include "util/zel_entity.h"

namespace ostrel {

class Zel_2dEntity : public Zel_Entity {
 public:
  static constexpr int kClassId = 1007;

  // Null for an object of another class, and for no object.
  static Zel_2dEntity* DownCast(Zel_Object* object) { return dynamic_cast<Zel_2dEntity*>(object); }

  bool IsA(int id) const override { return id == kClassId || Zel_Entity::IsA(id); }

  virtual Zel_SmartPtr<Zel_2dEntity> Clone() const = 0;
  virtual std::ostream& Print(std::ostream& stream) const;

 protected:
  Zel_2dEntity() = default;
  // A copy starts without attributes: its class decides whether they are shared or copied.
  Zel_2dEntity(const Zel_2dEntity&) : Zel_Entity() {}
};

}  // namespace ostrel
