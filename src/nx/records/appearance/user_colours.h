// The numbered colours of a part, and their numbers in the colour table of the session.
//
// Object records name a colour by its number in the part, negated: that is the colour's id. The list is process-wide
// and outlives the part that filled it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ostrel {

// Red, green, blue and alpha, each from 0 to 255.
using UgColourComponents = std::array<int32_t, 4>;

struct UgUserColour {
  int32_t id = 0;
  UgColourComponents components{};
};

struct UgUserColourList {
  std::vector<UgUserColour> entries;  // Empty until a colour is added.
  std::unordered_map<int32_t, uint32_t> position_by_id;
};

// The one list. Whoever reads a component part keeps a copy and puts it back afterwards.
UgUserColourList& UgUserColours();

// Adds the colour unless its number is taken, and returns the number.
int32_t AddUgUserColour(int32_t number, const UgColourComponents& components);

// The number of the first colour with these components; it is added under the next free number when there is none.
int32_t FindOrAddUgUserColour(const UgColourComponents& components);

// The same for a colour whose components are the bytes of one number, red the highest.
int32_t ReplacePackedColour(uint32_t packed);

// Whether the list holds the colour. Before any colour is added, every number counts as held.
bool IsUgUserColour(int32_t number);

std::optional<UgColourComponents> FindUgUserColour(int32_t id);

// The number of the components in the session's colour table, which takes them in when they are new.
int32_t GetColourIndex(const UgColourComponents& components);

// Empties the list. A conversion starts with this.
void FreeUgUserColours();

}  // namespace ostrel
