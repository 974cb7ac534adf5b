// The selects: records that hold one other record of a variable kind, under a header of their own.

#pragma once

#include <utility>

#include "records/record.h"

namespace ostrel {

// What all selects share.
struct st_select : st_record {
  Ref<st_record> entity;

  // The code of the held record; ZEL_TYPE_UNKNOWN (0) for an empty select.
  TypeCode kind() const { return TypeOf(entity); }

  // The held record as a T; null when there is none or it is of another kind.
  template <class T>
  T* Get() {
    return As<T>(entity);
  }
  template <class T>
  const T* Get() const {
    return As<T>(entity);
  }

  // A select is reached through one of the structs below.
  static constexpr bool Covers(TypeCode) = delete;

 protected:
  st_select() = default;
};

struct st_curve_select : RecordOf<st_select, ZEL_TYPE_CURVE> {};

struct st_surface_select : RecordOf<st_select, ZEL_TYPE_SURFACE> {};

// The geometric set select entity: one element of a view, a symbol or a set.
struct st_tagged_select : RecordOf<st_select, ZEL_TYPE_GEOMETRIC_SET_SELECT_ENTITY> {};

// The selects of the draughting vocabulary. Dimensions and composite texts hold their parts without them.
struct st_annotation_select : RecordOf<st_select, ZEL_TYPE_DRAUGHTING_CALLOUT_ELEMENT, ZEL_TYPE_TEXT_OR_CHARACTER> {};

template <class Select>
Ref<Select> MakeSelect(Ref<st_record> entity) {
  Ref<Select> select = MakeRecord<Select>();
  select->entity = std::move(entity);
  return select;
}

inline Ref<st_curve_select> st_new_curve_select(Ref<st_record> curve = nullptr) {
  return MakeSelect<st_curve_select>(std::move(curve));
}

inline Ref<st_surface_select> st_new_surface_select(Ref<st_record> surface = nullptr) {
  return MakeSelect<st_surface_select>(std::move(surface));
}

inline Ref<st_tagged_select> st_new_tagged_select(Ref<st_record> entity = nullptr) {
  return MakeSelect<st_tagged_select>(std::move(entity));
}

// What a select holds as a T; null also when there is no select. HeldAs<st_circle>(trimmed.basis_curve)
template <class T, class Select>
auto* HeldAs(const Ref<Select>& select) {
  return select ? select->template Get<T>() : nullptr;
}

// The kind of a select that may be absent.
template <class Select>
TypeCode KindOf(const Ref<Select>& select) {
  return select ? select->kind() : ZEL_TYPE_UNKNOWN;
}

// Lets go of the curve. The select keeps its header.
void st_clear_curve(st_curve_select& select);

}  // namespace ostrel
