// The current part context, and the small look-ups in its tables.
#include "nx/partfile/part_context.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ostrel {
namespace {

// One static slot owns the current context, and the functions that install, swap or release a
// context go through it. A swap hands the old context to the caller, so nested reads can stack:
// the scope object keeps the outer context and puts it back at its end. The look-ups below take
// their part as an argument and do not touch the slot.
std::unique_ptr<UgPartContext>& CurrentSlot() {
  static std::unique_ptr<UgPartContext> context;
  return context;
}

}  // namespace

const UgTypeMap& UgPartContext::type_map() const {
  static const UgTypeMap none;
  // `None` is 0, so the subtraction wraps to the largest index and fails the bound, which gives
  // the empty map; `Main` is 1 and gives map 0.
  const std::size_t index = static_cast<std::size_t>(type_map_selector) - 1;
  return index < type_maps.size() ? type_maps[index] : none;
}

UgPartContext* CurrentUgPartContext() { return CurrentSlot().get(); }

UgPartContext& CurrentPart() {
  UgPartContext* part = CurrentUgPartContext();
  if (!part) throw std::logic_error("no part is being read");
  return *part;
}

std::unique_ptr<UgPartContext> CreateUgPartContext() { return std::make_unique<UgPartContext>(); }

std::unique_ptr<UgPartContext> ExchangeUgPartContext(std::unique_ptr<UgPartContext> context) {
  return std::exchange(CurrentSlot(), std::move(context));
}

std::unique_ptr<UgPartContext> ResetUgPartContext() { return ExchangeUgPartContext(CreateUgPartContext()); }

void DestroyUgPartContext() { CurrentSlot().reset(); }

// `previous_` is declared before `context_`, so the reset runs first and `CurrentPart()` already
// finds the new context.
ScopedUgPartContext::ScopedUgPartContext() : previous_(ResetUgPartContext()), context_(CurrentPart()) {}

ScopedUgPartContext::~ScopedUgPartContext() { ExchangeUgPartContext(std::move(previous_)); }

void SelectUgPartTable(UgPartContext& part, UgClassBlock block) { part.type_map_selector = block; }

const UgExpression* FindUgExpression(const UgPartContext& part, std::string_view name) {
  const std::vector<UgExpression>& table = part.expression_table;
  // The search runs from the back, so the last of several equal names wins.
  const auto found = std::ranges::find(table.rbegin(), table.rend(), name, &UgExpression::name);
  return found == table.rend() ? nullptr : &*found;
}

std::int32_t FindUgExtraOwner(const UgPartContext& part, std::int32_t object_number) {
  const UgExtraObjects& extra = part.extra_objects.back();
  // This needs `ids` in ascending order. With ids 5, 7, 7 and values 1, 0, 9, object 7 skips the 0
  // and yields 9.
  const auto [first, last] = std::equal_range(extra.ids.begin(), extra.ids.end(), object_number);
  for (auto id = first; id != last; ++id) {
    const std::int32_t owner = extra.values.at(static_cast<std::size_t>(id - extra.ids.begin()));
    if (owner != 0) return owner;
  }
  return 0;
}

bool MatchesUgNameList(std::span<const std::string> names, std::string_view name) {
  return name.empty() || std::ranges::find(names, name) != names.end();
}

}  // namespace ostrel
