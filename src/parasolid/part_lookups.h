// What the bridge must ask of the document whose transmit data it works on. The readers lie on higher floors, so they
// pass it in; `CurrentPartLookups` (nx/records/solid_attributes.h) makes it for an NX part.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "parasolid/ug_session.h"
#include "records/header.h"

namespace ostrel {

struct PkPartLookups {
  UgUnits units = UgUnits::Millimetre;

  // The header that the part stores for the face with this kernel identifier in the current section. Empty when there
  // is no such section.
  std::function<st_header(std::int32_t identifier)> face_header;

  // Red, green, blue and alpha of the user colour with this id, which is negative. May be empty.
  std::function<std::optional<std::array<std::int32_t, 4>>(std::int32_t id)> user_colour;
};

}  // namespace ostrel
