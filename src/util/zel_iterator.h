// The iterators that the toolkit's containers hand out through Begin and End. They hide the kind of container.
#pragma once

#include <iterator>
#include <memory>

namespace ostrel {

template <typename KeyType, typename ValueType = int>
class Zel_Iterator {
 public:
  virtual ~Zel_Iterator() = default;

  virtual void Next() = 0;
  virtual void Prev() = 0;
  virtual const KeyType& Key() const = 0;

  // A container that holds no values gives a default one.
  virtual const ValueType& Value() const {
    static const ValueType none{};
    return none;
  }

  virtual bool NotEqual(const Zel_Iterator& other) const = 0;
  virtual std::unique_ptr<Zel_Iterator> Clone() const = 0;
};

// Over a map, or over a list, whose elements are the keys.
template <typename KeyType, typename ValueType, std::bidirectional_iterator Place>
class Zel_ContainerIterator final : public Zel_Iterator<KeyType, ValueType> {
  using Base = Zel_Iterator<KeyType, ValueType>;
  static constexpr bool kOverMap = !std::is_same_v<std::iter_value_t<Place>, KeyType>;

 public:
  explicit Zel_ContainerIterator(Place place) : place_(place) {}

  Place Position() const { return place_; }

  void Next() override { ++place_; }
  void Prev() override { --place_; }

  const KeyType& Key() const override {
    if constexpr (kOverMap) {
      return place_->first;
    } else {
      return *place_;
    }
  }

  const ValueType& Value() const override {
    if constexpr (kOverMap) {
      return place_->second;
    } else {
      return Base::Value();
    }
  }

  bool NotEqual(const Base& other) const override {
    const auto* alike = dynamic_cast<const Zel_ContainerIterator*>(&other);
    return !alike || alike->place_ != place_;
  }

  std::unique_ptr<Base> Clone() const override { return std::make_unique<Zel_ContainerIterator>(place_); }

 private:
  Place place_;
};

template <typename KeyType, typename ValueType = int, typename Place>
std::unique_ptr<Zel_Iterator<KeyType, ValueType>> MakeIterator(Place place) {
  return std::make_unique<Zel_ContainerIterator<KeyType, ValueType, Place>>(place);
}

}  // namespace ostrel
