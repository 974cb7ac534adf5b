/*
 * Keeps the list of numbered colours and finds them by id or by components. Whatever adds a colour
 * goes through `StartedList`, which puts the entry for no colour at the head first; plain lookups
 * read the list as it is and leave an empty one empty. After the list is freed, the next addition
 * starts it again.
 */
#include "nx/records/appearance/user_colours.h"

#include <algorithm>
#include <cstdlib>

#include "nx/records/record_colours.h"
#include "util/keys.h"

namespace ostrel {
namespace {

// Colour 0 stands for no colour. It heads the list, and takes the first number of the session's table.
constexpr UgColourComponents kNoColour{-1, -1, -1, -1};

void Append(UgUserColourList& list, const UgUserColour& colour) {
  // The position is taken before the push, so map and vector agree only while entries are neither
  // removed nor reordered. A taken id keeps its first colour.
  if (list.position_by_id.emplace(colour.id, static_cast<uint32_t>(list.entries.size())).second) {
    list.entries.push_back(colour);
  }
}

UgUserColourList& StartedList() {
  UgUserColourList& list = UgUserColours();
  if (list.entries.empty()) {
    Append(list, {0, kNoColour});
    GetColourIndex(kNoColour);
  }
  return list;
}

}  // namespace

UgUserColourList& UgUserColours() {
  static UgUserColourList list;
  return list;
}

int32_t AddUgUserColour(int32_t number, const UgColourComponents& components) {
  Append(StartedList(), {-number, components});
  return std::abs(number);
}

int32_t FindOrAddUgUserColour(const UgColourComponents& components) {
  int32_t largest = 0;
  for (const UgUserColour& colour : StartedList().entries) {
    if (colour.components == components) return std::abs(colour.id);
    largest = std::max(largest, std::abs(colour.id));
  }
  // Gaps are not filled: with ids 0, -3 and -7 the new colour gets number 8 and id -8.
  return AddUgUserColour(largest + 1, components);
}

int32_t ReplacePackedColour(uint32_t packed) {
  // For example, 0x11223344 gives red 17, green 34, blue 51 and alpha 68.
  const auto byte = [&](int number) { return static_cast<int32_t>((packed >> 8 * number) & 0xFF); };
  return FindOrAddUgUserColour({byte(3), byte(2), byte(1), byte(0)});
}

bool IsUgUserColour(int32_t number) {
  return UgUserColours().entries.empty() || FindUgUserColour(UgColourId(number)).has_value();
}

std::optional<UgColourComponents> FindUgUserColour(int32_t id) {
  const UgUserColourList& list = UgUserColours();
  const auto found = list.position_by_id.find(id);
  if (found == list.position_by_id.end()) return std::nullopt;
  return list.entries[found->second].components;
}

int32_t GetColourIndex(const UgColourComponents& components) {
  return LookupKeyNumber4(components[0], components[1], components[2], components[3]);
}

void FreeUgUserColours() { UgUserColours() = {}; }

}  // namespace ostrel
