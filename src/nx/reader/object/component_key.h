// The key by which an assembly tells a component about promoted bodies: bodies that the assembly has taken over from
// the component and changed. It is the component's body attachment; `NameUgPromotions` writes it.
#pragma once

#include <cstdint>
#include <vector>

#include "util/zel_string.h"

namespace ostrel {

struct UgPromotionKey {
  // In the key of the component that the body comes from: the assembly's file, and the body's identifier there.
  Zel_String assembly;
  std::int32_t body_id = 0;
  // In the key of the assembly itself: the occurrence that the body comes from.
  std::int32_t occurrence = 0;

  std::int32_t body_index = 0;  // Of the promoted body, in the assembly.
  std::int32_t source_id = 0;   // Of the body that it is made from, in the component.
};

// Reads each "@ASM@occurrence@index@source@" and "@PART@file@id@index@source@". What has neither form is passed over.
std::vector<UgPromotionKey> ParseUgComponentKey(const Zel_String& key);

}  // namespace ostrel
