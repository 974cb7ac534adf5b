// The built-in table of type codes, and the maps made from it.
#include "nx/partfile/type_map.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>
#include <utility>

#include "nx/partfile/class_table.h"

namespace ostrel {
namespace {

using NamedType = std::pair<std::string_view, UgTypeCode>;

// Pairs each listed class name with its code, so that a part's class table can be turned into a
// type map and a code back into its name. The names are string literals, so views of them stay
// valid for the whole run.
#define OSTREL_TYPE(name, code) {#name, UgTypeCode::name},
constexpr NamedType kTypes[] = {OSTREL_UG_TYPES(OSTREL_TYPE)};
#undef OSTREL_TYPE

}  // namespace

UgTypeMap BuildUgTypeMap(const UgClassTable& table) {
  static const std::unordered_map<std::string_view, UgTypeCode> codes(std::begin(kTypes), std::end(kTypes));
  UgTypeMap map;
  map.reserve(table.classes.size());
  for (const UgClassDef& definition : table.classes) {
    const auto found = codes.find(definition.name);
    // An unlisted class still takes a place, or every later stored number would be off by one.
    map.push_back(found == codes.end() ? UgTypeCode::None : found->second);
  }
  return map;
}

UgTypeCode TranslateUgTypeCode(const UgTypeMap& map, std::int32_t stored) {
  // None can mean a number outside the map or an unlisted class; both become Unknown.
  const UgTypeCode code = TranslateUgTypeCodeOr0(map, stored);
  return code == UgTypeCode::None ? UgTypeCode::Unknown : code;
}

std::string_view GetUgTypeCodeName(UgTypeCode code) {
  const auto* found = std::ranges::find(kTypes, code, &NamedType::second);
  return found == std::end(kTypes) ? std::string_view() : found->first;
}

}  // namespace ostrel
