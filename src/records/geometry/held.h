// The argument types of the operations that take a curve or a surface of any kind.
#pragma once

#include <concepts>

#include "records/select.h"

namespace ostrel {

// Looks through a select at what it holds. It converts from a select, from a bare record, and from a handle to either
// that may be empty; an operation treats an empty one like a kind that it does not handle. It owns nothing.
template <class Select, class Record>
class Held {
 public:
  Held(Record* record) : outer_(record), record_(record) {
    if (const Select* select = As<Select>(record)) record_ = select->entity.get();
  }
  Held(Record& record) : Held(&record) {}
  template <class T>
  requires std::convertible_to<T*, Record*> Held(const Ref<T>& record) : Held(record.get()) {}
  template <class Other>
  requires std::convertible_to<Other*, Record*> Held(const Held<Select, Other>& other) : Held(other.Outer()) {}

  explicit operator bool() const { return record_ != nullptr; }
  Record* get() const { return record_; }
  Record* operator->() const { return record_; }
  TypeCode kind() const { return record_ ? record_->type() : ZEL_TYPE_UNKNOWN; }

  // The record as a T; null when it is of another kind.
  template <class T>
  auto* Get() const {
    return As<T>(record_);
  }

  // The select, or the bare record.
  Record* Outer() const { return outer_; }

 private:
  Record* outer_;
  Record* record_;
};

using AnyCurve = Held<st_curve_select, const st_record>;
using MutableCurve = Held<st_curve_select, st_record>;
using AnySurface = Held<st_surface_select, const st_record>;
using MutableSurface = Held<st_surface_select, st_record>;

// Bounds the recursion through records that wrap one another. Each recursive operation makes one on entry, and gives
// up on a record that lies too deep.
class NestingGuard {
 public:
  NestingGuard() { ++depth_; }
  ~NestingGuard() { --depth_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

  bool TooDeep() const { return depth_ > kMaxDepth; }

 private:
  // Real curves nest three or four deep.
  static constexpr int kMaxDepth = 64;
  static inline int depth_ = 0;
};

}  // namespace ostrel
