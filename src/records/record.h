// The root of the entity records, the handle that holds them, and the checked down-cast.
//
//   Ref<st_line> line = MakeRecord<st_line>();            // one holder; freed with its last handle
//   Ref<st_record> shared = line;                         // a second holder of the same line
//   if (st_line* found = As<st_line>(shared)) ...         // null for another kind, or for an empty handle
//   Ref<st_line> twin = CopyRecord(*line);                // a deep copy

#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "records/header.h"
#include "runtime/allocator.h"
#include "util/type_code.h"

namespace ostrel {

// The kinds of record whose codes have no name.
inline constexpr TypeCode kAxis2PlacementSelectType{14};
inline constexpr TypeCode kCircularBlendSurfaceType{244};
inline constexpr TypeCode kToolkitMeshType{1013};

// The answers of the operations that go by a record's kind.
inline constexpr int kRecordDone = 0;
inline constexpr int kRecordKindNotHandled = -1000;
inline constexpr int kRecordPartMissing = -1001;
inline constexpr int kRecordNullArgument = -1003;

enum class Logical : int8_t { Unknown = -1, False = 0, True = 1 };

template <class T>
class Ref;

// A record may also live on the stack, as long as no handle to it outlives it. Copying or assigning a record with
// the language's own operations is shallow: the records that it holds become shared. CopyRecord is the deep copy.
class st_record : public CountedAllocation {
 public:
  st_header header;

  virtual ~st_record() = default;

  // The record's own code. What a select holds is its kind().
  TypeCode type() const { return type_; }
  // The number of holders beyond the first.
  int32_t reference_count() const { return reference_count_; }

  static constexpr bool Covers(TypeCode) { return true; }

 protected:
  st_record() = default;
  st_record(const st_record& other) : CountedAllocation(), header(other.header), type_(other.type_) {}
  st_record& operator=(const st_record& other) {
    header = other.header;
    type_ = other.type_;
    return *this;
  }

  // Throws std::logic_error for a code that is not `covered` by the struct: the down-cast trusts the code.
  void SetType(TypeCode type, bool covered);

 private:
  template <class T>
  friend class Ref;

  void AddHolder() const noexcept { ++reference_count_; }
  void RemoveHolder() const noexcept {
    if (reference_count_ > 0) {
      --reference_count_;
    } else {
      Destroy(this);
    }
  }
  // Frees a record and what it alone holds, on a bounded stack however deep the nest is.
  static void Destroy(const st_record* record) noexcept;

  TypeCode type_ = ZEL_TYPE_UNKNOWN;
  mutable int32_t reference_count_ = 0;
};

// The base of a struct that serves the given codes. A new record has the first of them.
template <class Base, TypeCode First, TypeCode... Others>
class RecordOf : public Base {
 public:
  static constexpr bool Covers(TypeCode type) { return type == First || ((type == Others) || ...); }

  // Gives the record another code of the same struct.
  void ChangeType(TypeCode type) { this->SetType(type, Covers(type)); }

 protected:
  RecordOf() { ChangeType(First); }
};

// The one handle to a record. Copying it adds a holder; dropping it takes one off, or frees the record when there is
// no other.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(const Ref& other) noexcept : Ref(Share(other.record_)) {}
  Ref(Ref&& other) noexcept : record_(std::exchange(other.record_, nullptr)) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(Ref<U> other)
  noexcept : record_(std::exchange(other.record_, nullptr)) {}
  ~Ref() {
    if (record_) record_->RemoveHolder();
  }

  // By value, so that a handle may be given a record that only its present record holds.
  Ref& operator=(Ref other) noexcept {
    std::swap(record_, other.record_);
    return *this;
  }

  // Becomes the first holder of a record fresh from `new`.
  static Ref Adopt(T* record) noexcept {
    Ref handle;
    handle.record_ = record;
    return handle;
  }
  // Becomes a further holder of a record.
  static Ref Share(T* record) noexcept {
    if (record) record->AddHolder();
    return Adopt(record);
  }

  T* get() const { return record_; }
  T& operator*() const { return *record_; }
  T* operator->() const { return record_; }
  explicit operator bool() const { return record_ != nullptr; }
  void reset() noexcept { *this = nullptr; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return record_ == other.get();
  }
  bool operator==(std::nullptr_t) const { return record_ == nullptr; }

 private:
  template <class U>
  friend class Ref;

  T* record_ = nullptr;
};

template <class T>
Ref<T> MakeRecord() {
  return Ref<T>::Adopt(new T);
}

// A new record of a struct that serves several codes.
template <class T>
Ref<T> MakeRecord(TypeCode type) {
  Ref<T> record = MakeRecord<T>();
  record->ChangeType(type);
  return record;
}

// One more holder of a record; null gives an empty handle.
template <class T>
Ref<T> st_add_reference(T* record) {
  return Ref<T>::Share(record);
}

// The record as a T; null when there is none or it is of another kind.
template <class T>
T* As(st_record* record) {
  return record && T::Covers(record->type()) ? static_cast<T*>(record) : nullptr;
}

template <class T>
const T* As(const st_record* record) {
  return record && T::Covers(record->type()) ? static_cast<const T*>(record) : nullptr;
}

template <class T, class U>
auto* As(const Ref<U>& record) {
  return As<T>(record.get());
}

// The same as a further handle.
template <class T, class U>
Ref<T> RefAs(const Ref<U>& record) {
  return st_add_reference(As<T>(record));
}

// The code of what a handle holds; ZEL_TYPE_UNKNOWN for an empty one.
template <class T>
TypeCode TypeOf(const Ref<T>& record) {
  return record ? record->type() : ZEL_TYPE_UNKNOWN;
}

// A deep copy of a record of any kind: it shares nothing with the source. A select whose kind its copy does not take
// comes out empty.
Ref<st_record> CopyAnyRecord(const st_record& source);

template <std::derived_from<st_record> T>
Ref<T> CopyRecord(const T& source) {
  return st_add_reference(static_cast<T*>(CopyAnyRecord(source).get()));
}

// An empty handle gives an empty one.
template <class T>
Ref<std::remove_const_t<T>> CopyRecord(const Ref<T>& source) {
  return source ? CopyRecord(*source) : nullptr;
}

}  // namespace ostrel
