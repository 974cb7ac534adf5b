// What is read of layer categories and datum objects while the object table is built, and kept with their entries.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "nx/partfile/display_header.h"
#include "parasolid/ug_session.h"

namespace ostrel {

struct UgLayerCategory {
  std::string name;
  std::string description;
  UgLayerFlags flags{};  // 1 for the layers of the category.
};

// A coordinate system, datum axis, datum plane or plane.
struct UgGeometryRecord {
  std::string name;
  std::array<double, 3> origin{};
  // The normal of a plane, the end point of an axis; a coordinate system has none.
  std::array<double, 3> direction{};
  int32_t matrix_ref = 0;
  UgDisplayHeader display;
};

}  // namespace ostrel
