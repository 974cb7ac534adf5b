// The root of the toolkit's classes, and the counting pointer through which its objects are shared.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdio>
#include <utility>

#include "util/zel_exception.h"

namespace ostrel {

// A class that can be told apart names its identifier in `kClassId`, and answers IsA for it and for its ancestors'.
class Zel_Object {
 public:
  static constexpr int kClassId = 1000;

  virtual ~Zel_Object() = default;

  virtual void Dump(std::FILE* stream) const;
  virtual bool IsA(int id) const { return id == kClassId; }

  // An estimate for planning buffers, not the length of what Serialize writes.
  virtual int GetStreamSize() const { return 12; }

  int GetRefCount() const { return references_; }

 protected:
  // The count belongs to the object's identity: it is neither copied nor assigned.
  Zel_Object() = default;
  Zel_Object(const Zel_Object&) {}
  Zel_Object& operator=(const Zel_Object&) { return *this; }

 private:
  template <typename>
  friend class Zel_SmartPtr;

  void AddReference() const { ++references_; }
  void Release() const;

  mutable int references_ = 0;
};

// Holds one reference; the last one deletes the object. Using a null pointer throws "NULL Pointer".
// The class may be incomplete wherever a pointer to it is only copied, moved or dropped.
template <typename T>
class Zel_SmartPtr {
 public:
  Zel_SmartPtr() = default;
  Zel_SmartPtr(std::nullptr_t) {}
  explicit Zel_SmartPtr(T* object) : Zel_SmartPtr(object, object) {}
  Zel_SmartPtr(const Zel_SmartPtr& other) : Zel_SmartPtr(other.object_, other.counted_) {}
  Zel_SmartPtr(Zel_SmartPtr&& other) noexcept { Swap(other); }

  template <typename Derived>
  requires std::convertible_to<Derived*, T*> Zel_SmartPtr(const Zel_SmartPtr<Derived>& other)
      : Zel_SmartPtr(other.get()) {}

  ~Zel_SmartPtr() {
    if (counted_) counted_->Release();
  }

  Zel_SmartPtr& operator=(Zel_SmartPtr other) noexcept {
    Swap(other);
    return *this;
  }

  void Reset() { *this = nullptr; }
  void AssignRaw(T* object) { *this = Zel_SmartPtr(object); }

  T* get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!object_) ThrowNullPointer();
    return object_;
  }

  friend bool operator==(const Zel_SmartPtr& a, const Zel_SmartPtr& b) { return a.object_ == b.object_; }

  // The same object when it is a T, else null.
  template <typename Other>
  static Zel_SmartPtr DownCast(const Zel_SmartPtr<Other>& other) {
    return other && other->IsA(T::kClassId) ? Zel_SmartPtr(dynamic_cast<T*>(other.get())) : nullptr;
  }

 private:
  Zel_SmartPtr(T* object, const Zel_Object* counted) : object_(object), counted_(counted) {
    if (counted_) counted_->AddReference();
  }

  void Swap(Zel_SmartPtr& other) noexcept {
    std::swap(object_, other.object_);
    std::swap(counted_, other.counted_);
  }

  T* object_ = nullptr;
  const Zel_Object* counted_ = nullptr;  // the same object
};

template <typename T, typename... Arguments>
Zel_SmartPtr<T> MakeObject(Arguments&&... arguments) {
  return Zel_SmartPtr<T>(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace ostrel
