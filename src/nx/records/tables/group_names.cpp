/*
 * Turns the ids of reference sets into names and tests a wanted set against them. An id becomes
 * "id_name" through the group table of the current part, and the selection test accepts such a
 * string whole or without its number. A part older than V15 also contributes a name made from its
 * configuration, so the results depend on which part is current at the time of the call.
 */
#include "nx/records/tables/group_names.h"

#include <utility>

#include <algorithm>

#include "nx/partfile/part_context.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/part_tables.h"
#include "records/toolkit_entity.h"
#include "util/text.h"

namespace ostrel {
namespace {

// Null unless the current part is older than V15.
const UgPartContext* CurrentOldPart() {
  const UgPartContext* part = CurrentUgPartContext();
  return part != nullptr && part->version_level < kUgLevelV15 ? part : nullptr;
}

std::string NameOfOldSet(const UgPartContext& part, const char* when_empty) {
  // A configuration named "empty", in whatever letter case, gives the caller's text; one named
  // "MODEL" gives "1_MODEL".
  return EqualNoCase(part.configurationName, "empty") ? when_empty : "1_" + part.configurationName;
}

std::vector<std::string> NamesOfIds(const st_header& header) {
  std::vector<std::string> names;
  if (!header.values) return names;
  for (const std::int32_t id : header.values->integers) {
    if (std::optional<std::string> name = MakeUgGroupName(id)) names.push_back(std::move(*name));
  }
  return names;
}

}  // namespace

std::optional<std::string> MakeUgGroupName(std::int32_t id) {
  if (const std::optional<std::string> name = GetUgGroupName(id)) return std::to_string(id) + "_" + *name;
  const UgPartContext* part = CurrentOldPart();
  return part != nullptr ? std::optional(NameOfOldSet(*part, "")) : std::nullopt;
}

std::vector<std::string> FillUgComponentNames(const st_header& header) {
  std::vector<std::string> names = NamesOfIds(header);
  // In an old part an id without a set has already given this name, so it can occur more than
  // once. Being added last, it comes first only when the header has no ids.
  if (const UgPartContext* part = CurrentOldPart()) names.push_back(NameOfOldSet(*part, "1_none"));
  return names;
}

std::vector<std::string> FillUgComponentNamesFromInfo(const Zel_SmartPtr<Zel_Info>& info) {
  return NamesOfIds(st_header_from_info(info));
}

std::optional<std::string> GetUgGroupName(std::int32_t id) {
  const UgReferenceSetEntry* set = FindUgReferenceSet(id);
  return set != nullptr ? std::optional(set->name.empty() ? "Group" : set->name) : std::nullopt;
}

std::vector<std::string> GetUgObjectGroupNames(std::int32_t object) {
  std::vector<std::string> names;
  if (const UgObjectEntry* entry = FindUgObjectEntry(object)) {
    for (const std::int32_t id : entry->refSets) names.push_back(GetUgGroupName(id).value_or(""));
  }
  return names;
}

bool IsInUgReferenceSet(std::string_view reference_set, std::span<const std::string> names) {
  if (EqualNoCase(reference_set, "empty")) return false;
  if (reference_set.empty() || EqualNoCase(reference_set, "none") || EqualNoCase(reference_set, "Entire Part")) {
    return true;
  }
  return std::ranges::any_of(names, [reference_set](std::string_view name) {
    // Without a '_' find() returns npos, and npos + 1 wraps to 0, so the whole name is compared.
    // Only the first '_' counts: "45_A_B" matches "A_B". Unlike the keywords above, this
    // comparison heeds letter case.
    return name == reference_set || name.substr(name.find('_') + 1) == reference_set;
  });
}

bool SelectUgReferenceSet(std::string_view reference_set, const st_header& header) {
  const std::vector<std::string> names = FillUgComponentNames(header);
  // This comes before the test of the keywords, so an entity whose first name holds a '@' is
  // refused even for "Entire Part".
  if (!names.empty() && names.front().find('@') != std::string::npos) return false;
  return IsInUgReferenceSet(reference_set, names);
}

}  // namespace ostrel
