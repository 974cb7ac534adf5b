// The toolkit's growable array and bit array.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "util/zel_exception.h"

namespace ostrel {

// A std::vector under the toolkit's names.
template <typename T>
class Zel_Array : public std::vector<T> {
 public:
  using std::vector<T>::vector;
  // Inheriting the vector's constructors does not bring in the default one, and the constructor
  // below keeps the compiler from making it.
  Zel_Array() = default;
  Zel_Array(std::vector<T> items) : std::vector<T>(std::move(items)) {}

  int Size() const { return static_cast<int>(this->size()); }
  // At least 1, even when no storage is held.
  int Capacity() const { return std::max(static_cast<int>(this->capacity()), 1); }

  // Unlike operator[], these throw "Out Of Range".
  T& At(std::int64_t index) { return (*this)[Checked(index)]; }
  const T& At(std::int64_t index) const { return (*this)[Checked(index)]; }

  void PushBack(T value) { this->push_back(std::move(value)); }
  void Reallocate(std::size_t capacity) { this->reserve(capacity); }

  // Grows to exactly the size asked for, and never gives storage back.
  void Resize(std::size_t count, T fill = {}) {
    // Reserving first matters: resize alone may take more storage than `count` needs. A smaller
    // count reserves nothing and only drops items.
    Reallocate(count);
    this->resize(count, fill);
  }

  void Clear(bool keep_storage = false) { keep_storage ? this->clear() : Reset(); }
  // The temporary vector takes over the storage and frees it at the end of the statement, which
  // clear() would not do.
  void Reset() { std::vector<T>().swap(*this); }

 private:
  std::size_t Checked(std::int64_t index) const {
    // The index is still signed here, so -1 is caught before it could turn into a huge size_t.
    if (index < 0 || index >= Size()) ThrowOutOfRange();
    return static_cast<std::size_t>(index);
  }
};

class Zel_BitArray {
 public:
  explicit Zel_BitArray(std::size_t count = 0) : bits_(count) {}

  int Size() const { return static_cast<int>(bits_.size()); }
  // Neither this nor Set checks the index, unlike Zel_Array::At; it must be below Size().
  bool Test(std::size_t index) const { return bits_[index]; }
  void Set(std::size_t index, bool value) { bits_[index] = value; }
  void PushBack(bool value) { bits_.push_back(value); }
  void Resize(std::size_t count) { bits_.resize(count); }
  void Release() { std::vector<bool>().swap(bits_); }

  bool operator==(const Zel_BitArray&) const = default;

 private:
  std::vector<bool> bits_;
};

}  // namespace ostrel
