/*
 * Cuts the flat integers of a field into view edits, resolving the first of each five as a
 * reference.
 */
#include "nx/records/tables/component_instance.h"

#include "nx/partfile/field_values.h"

namespace ostrel {

std::vector<UgViewEdit> ReadUgViewEdits(const UgFieldValue& field, int32_t object) {
  constexpr size_t kEditSize = 5;
  const std::vector<int32_t>& values = field.ints;
  std::vector<UgViewEdit> edits;
  edits.reserve(values.size() / kEditSize);
  // An incomplete group at the end is dropped: 12 integers give two edits.
  for (size_t i = 0; i + kEditSize <= values.size(); i += kEditSize) {
    edits.push_back({field.Ref(i, object), values[i + 1], values[i + 2], values[i + 3], values[i + 4]});
  }
  return edits;
}

}  // namespace ostrel
