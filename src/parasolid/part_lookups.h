// What the bridge must ask of the document whose transmit data it works on. The readers lie on higher floors, so they
// pass it in; `CurrentPartLookups` (nx/records/solid_attributes.h) makes it for an NX part.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "parasolid/ug_session.h"
#include "records/header.h"
#include "util/zel_info.h"

namespace ostrel {

struct PkPartLookups {
  UgUnits units = UgUnits::Millimetre;

  // The header that the part stores for the face with this kernel identifier in the current section. Empty when there
  // is no such section.
  std::function<st_header(std::int32_t identifier)> face_header;

  // Red, green, blue and alpha of the user colour with this id, which is negative. May be empty.
  std::function<std::optional<std::array<std::int32_t, 4>>(std::int32_t id)> user_colour;

  // The user attributes of the face with this kernel tag. May be empty.
  std::function<std::vector<Zel_SmartPtr<Zel_Property>>(std::int32_t face)> face_properties;

  // The names of the reference sets that a header's values list. May be empty.
  std::function<std::vector<std::string>(const st_header& header)> reference_set_names;
};

}  // namespace ostrel
