// All that one transmit stream holds: bodies, and the assemblies that place them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "kernel/model/body.h"
#include "util/byte_view.h"

namespace ostrel::kernel {

struct PartRef {
  bool is_assembly = false;
  Index index = kNone;
};

struct Instance {
  PartRef part;
  std::optional<Transform> placement;
};

struct Model {
  bool is_partition = false;
  std::vector<PartRef> parts;  // Those at the top, in the order of the stream.
  Table<Body> bodies;
  Table<std::vector<Instance>> assemblies;  // An assembly comes after those that it holds.
  std::vector<std::shared_ptr<const AttributeDefinition>> attribute_definitions;
};

// The stream begins behind the file's text header. Throws for data that is damaged or not understood; among it, an
// assembly that holds itself.
Model ReadModel(ByteView stream);

}  // namespace ostrel::kernel
