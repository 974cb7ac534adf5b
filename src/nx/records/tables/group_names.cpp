#include "nx/records/tables/group_names.h"

#include <utility>

#include "nx/partfile/part_context.h"
#include "nx/records/tables/part_tables.h"
#include "util/text.h"

namespace ostrel {
namespace {

// Null unless the current part is older than V15.
const UgPartContext* CurrentOldPart() {
  const UgPartContext* part = CurrentUgPartContext();
  return part != nullptr && part->version_level < kUgLevelV15 ? part : nullptr;
}

std::string NameOfOldSet(const UgPartContext& part, const char* when_empty) {
  return EqualNoCase(part.configurationName, "empty") ? when_empty : "1_" + part.configurationName;
}

}  // namespace

std::optional<std::string> MakeUgGroupName(std::int32_t id) {
  if (const UgReferenceSetEntry* set = FindUgReferenceSet(id)) {
    return std::to_string(id) + "_" + (set->name.empty() ? "Group" : set->name);
  }
  const UgPartContext* part = CurrentOldPart();
  return part != nullptr ? std::optional(NameOfOldSet(*part, "")) : std::nullopt;
}

std::vector<std::string> FillUgComponentNames(const st_header& header) {
  std::vector<std::string> names;
  if (header.values) {
    for (const std::int32_t id : header.values->integers) {
      if (std::optional<std::string> name = MakeUgGroupName(id)) names.push_back(std::move(*name));
    }
  }
  if (const UgPartContext* part = CurrentOldPart()) names.push_back(NameOfOldSet(*part, "1_none"));
  return names;
}

}  // namespace ostrel
