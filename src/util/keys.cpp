// The key table, and the one that a conversion shares.
#include "util/keys.h"

#include <ctime>

namespace ostrel {
namespace {

// The table is optional so that the lookups can tell a missing table from an empty one. The time
// stamp lies outside it and outlasts FreeKeyTable.
struct KeyState {
  std::optional<Zel_KeyTable> table;
  std::int32_t time_stamp = 0;
};

KeyState& State() {
  static KeyState state;
  return state;
}

// Makes the table on demand. The lookup functions test State().table instead, so that asking never
// creates one.
Zel_KeyTable& Table() {
  if (!State().table) State().table.emplace();
  return *State().table;
}

}  // namespace

void Zel_KeyTable::Add(int number, const Zel_Key& key) {
  // The rank is the count before insertion. Single entries are never removed, so ranks stay
  // unique, and a number added again keeps its first rank.
  const auto [place, added] = entries_.try_emplace(number, Entry{.rank = entries_.size()});
  Entry& entry = place->second;
  if (added) {
    last_number_ = number;
  } else {
    // Must happen while entry.key is still the old key; otherwise that key would go on finding
    // this number.
    numbers_.erase({entry.key, entry.rank});
  }
  entry.key = key;
  entry.value = kAbsent;
  numbers_[{key, entry.rank}] = number;
}

int Zel_KeyTable::LookupNumber(const Zel_Key& key) const {
  // Rank 0 sorts first within a key, so this lands on the key's earliest number. If 5 and then 3
  // were added with one key, the answer is 5. For an unknown key it lands on a later key or the
  // end, hence the comparison.
  const auto first = numbers_.lower_bound({key, 0});
  return first != numbers_.end() && first->first.first == key ? first->second : kAbsent;
}

int Zel_KeyTable::FindOrAdd(const Zel_Key& key) {
  if (const int known = LookupNumber(key); known != kAbsent) return known;
  // With 1 to 3 taken and 3 added last, the search tries 3 and settles on 4. The step is made in
  // unsigned arithmetic, so the largest int wraps round instead of overflowing.
  int number = last_number_;
  while (entries_.contains(number)) number = static_cast<int>(static_cast<unsigned>(number) + 1);
  Add(number, key);
  return number;
}

std::optional<Zel_Key> Zel_KeyTable::GetKey(int number) const {
  const auto place = entries_.find(number);
  if (place == entries_.end()) return std::nullopt;
  return place->second.key;
}

std::optional<int> Zel_KeyTable::GetValue(int number) const {
  const auto place = entries_.find(number);
  if (place == entries_.end()) return std::nullopt;
  return place->second.value;
}

bool Zel_KeyTable::SetValue(int number, int value) {
  const auto place = entries_.find(number);
  if (place == entries_.end()) return false;
  place->second.value = value;
  return true;
}

void Zel_KeyTable::ResetValues() {
  for (auto& [number, entry] : entries_) entry.value = kAbsent;
}

void CreateKeyTable() { Table(); }

void FreeKeyTable() { State().table.reset(); }

void ResetKeyTable() { Table().Reset(); }

std::optional<Zel_Key> LookupKeyWords(int number) {
  return State().table ? State().table->GetKey(number) : std::nullopt;
}

int LookupKeyNumber(const Zel_Key& key) { return State().table ? State().table->FindOrAdd(key) : -1; }

int FindKeyNumber(const Zel_Key& key) { return State().table ? State().table->LookupNumber(key) : 0; }

void StoreKeyWords(int number, const Zel_Key& key) { Table().Add(number, key); }

int LookupColourCache(int number) {
  return State().table ? State().table->GetValue(number).value_or(kAbsent) : kAbsent;
}

// The value is kept only if the number already has an entry; for an unknown number nothing is
// stored.
void StoreColourCache(int number, int value) { Table().SetValue(number, value); }

void ResetColourCache() { Table().ResetValues(); }

std::int32_t SetTimeStamp() { return State().time_stamp = static_cast<std::int32_t>(std::time(nullptr)); }

}  // namespace ostrel
