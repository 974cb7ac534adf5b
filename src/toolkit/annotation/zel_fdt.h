// Places an annotation in space, together with the ids of the objects that it refers to.
#pragma once

#include <cstdint>
#include <utility>

#include "util/type_code.h"
#include "util/zel_axis_system.h"
#include "util/zel_entity.h"

namespace ostrel {

class Zel_Fdt : public Zel_Entity {
 public:
  static constexpr int kClassId = ZEL_TYPE_FDT;

  Zel_Fdt(const Zel_AxisSystem& placement, Zel_SmartPtr<Zel_Entity> entity)
      : placement_(placement), entity_(std::move(entity)) {}
  // The copy shares the placed entity, and starts without attributes.
  Zel_Fdt(const Zel_Fdt& other)
      : Zel_Entity(), placement_(other.placement_), entity_(other.entity_), ids_(other.ids_) {}

  static Zel_SmartPtr<Zel_Fdt> Create(const Zel_AxisSystem& placement, Zel_SmartPtr<Zel_Entity> entity) {
    return MakeObject<Zel_Fdt>(placement, std::move(entity));
  }

  bool IsA(int id) const override { return id == kClassId || Zel_Entity::IsA(id); }
  int GetType() const override { return kClassId; }
  virtual Zel_SmartPtr<Zel_Fdt> Clone() const { return MakeObject<Zel_Fdt>(*this); }

  // Changes the placement only: the placed entity keeps its own coordinates.
  int Transform(const Zel_AxisSystem& placement) override {
    placement_ = placement * placement_;
    return Zel_ErrorStatus::kOk;
  }

  Zel_AxisSystem& GetAxisSystem() { return placement_; }
  // May be null.
  Zel_SmartPtr<Zel_Entity>& GetEntity() { return entity_; }

  // An id may be added more than once.
  Zel_ErrorStatus AddId(int32_t id) {
    ids_.PushBack(id);
    return Zel_ErrorStatus::kOk;
  }
  int GetIdCount() const { return ids_.Size(); }
  int32_t& GetId(int index) { return ids_.At(index); }
  const Zel_Array<int32_t>& GetIds() const { return ids_; }

 private:
  Zel_AxisSystem placement_;
  Zel_SmartPtr<Zel_Entity> entity_;
  Zel_Array<int32_t> ids_;
};

}  // namespace ostrel
