// A named set of layers.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "util/zel_object.h"
#include "util/zel_string.h"

namespace ostrel {

class Zel_LayerCategory : public Zel_Object {
 public:
  static Zel_SmartPtr<Zel_LayerCategory> Create() { return MakeObject<Zel_LayerCategory>(); }

  const Zel_String& GetName() const { return name_; }
  const Zel_String& GetDescription() const { return description_; }
  void SetName(Zel_String name) { name_ = std::move(name); }
  void SetDescription(Zel_String description) { description_ = std::move(description); }

  // One byte for each layer number, 1 for the layers of the category.
  const std::vector<std::uint8_t>& GetLayers() const { return layers_; }
  void SetLayers(std::vector<std::uint8_t> layers) { layers_ = std::move(layers); }

 private:
  std::vector<std::uint8_t> layers_;
  Zel_String name_;
  Zel_String description_;
};

}  // namespace ostrel
