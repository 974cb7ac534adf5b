// The components that an assembly of any CAD format holds directly.
#pragma once

#include <array>
#include <vector>

#include "util/zel_string.h"

namespace ostrel {

// The three axes, the origin and the scale.
using ListedPlacement = std::array<double, 13>;

inline constexpr ListedPlacement kIdentityPlacement = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};

struct ListedComponent {
  Zel_String path;
  ListedPlacement placement{};
};

struct ListedComponents {
  int has_geometry = 0;  // Not 0 when the file has geometry of its own.
  std::vector<ListedComponent> components;
};

}  // namespace ostrel
