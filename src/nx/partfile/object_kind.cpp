// The legacy class names, and the way back from a name to its kind.
#include "nx/partfile/object_kind.h"

#include <iterator>
#include <unordered_map>

namespace ostrel {
namespace {

#define OSTREL_NAME(name) #name,
constexpr std::string_view kLegacyClassNames[] = {OSTREL_LEGACY_CLASSES(OSTREL_NAME, OSTREL_NAME)};
#undef OSTREL_NAME

}  // namespace

std::span<const std::string_view> LegacyClassNames() { return kLegacyClassNames; }

std::optional<ObjectKind> FindLegacyClassKind(std::string_view name) {
  static const auto kinds = [] {
    std::unordered_map<std::string_view, ObjectKind> map;
    for (std::size_t i = 0; i < std::size(kLegacyClassNames); ++i) {
      map[kLegacyClassNames[i]] = static_cast<ObjectKind>(i);
    }
    return map;
  }();
  const auto found = kinds.find(name);
  return found == kinds.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace ostrel
