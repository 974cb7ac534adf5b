// Identifiers of four words, and the table that gives each a small number.
// Colours travel through the converter as numbers of the conversion's table; their key is red, green, blue and alpha.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace ostrel {

struct Zel_Uuid {
  std::array<std::uint32_t, 4> words{};

  void Clear() { *this = {}; }
  // An index above 3 gives the last word.
  std::uint32_t GetWord(unsigned index) const { return words[std::min(index, 3U)]; }
  bool operator==(const Zel_Uuid&) const = default;
};

// A new key is unset: all its bits are 1.
struct Zel_Key {
  std::array<std::int32_t, 4> words{-1, -1, -1, -1};

  Zel_Key() = default;
  Zel_Key(std::int32_t w0, std::int32_t w1, std::int32_t w2, std::int32_t w3) : words{w0, w1, w2, w3} {}

  void Clear() { *this = {}; }
  void Set(std::int32_t w0, std::int32_t w1, std::int32_t w2, std::int32_t w3) { words = {w0, w1, w2, w3}; }
  bool IsEqualWords(std::int32_t w0, std::int32_t w1, std::int32_t w2, std::int32_t w3) const {
    return *this == Zel_Key(w0, w1, w2, w3);
  }
  auto operator<=>(const Zel_Key&) const = default;
};

// Stands for a number or a value that a key table does not have.
inline constexpr int kAbsent = -9999;

// Unique numbers, each with a key and one value of the user's.
class Zel_KeyTable {
 public:
  void Reset() { *this = {}; }

  // Gives a number its key. A number that is there already loses its key and its value.
  void Add(int number, const Zel_Key& key);

  // The number that was added first among those with this key, or kAbsent.
  int LookupNumber(const Zel_Key& key) const;

  // The key's number; an unknown key gets the first free one from the number last added on.
  int FindOrAdd(const Zel_Key& key);

  std::optional<Zel_Key> GetKey(int number) const;

  // Nothing for an unknown number, kAbsent for one that has no value.
  std::optional<int> GetValue(int number) const;
  bool SetValue(int number, int value);
  void ResetValues();

 private:
  struct Entry {
    Zel_Key key;
    int value = kAbsent;
    std::size_t rank = 0;  // the order of insertion
  };

  std::map<int, Entry> entries_;
  std::map<std::pair<Zel_Key, std::size_t>, int> numbers_;  // by key, then rank
  int last_number_ = 1;
};

// The conversion's own table. It exists from the start of the library session to its stop.
void CreateKeyTable();
void FreeKeyTable();

// Empties the table; the next new key gets the number 1.
void ResetKeyTable();

// The key of a number, when the table has one.
std::optional<Zel_Key> LookupKeyWords(int number);

// The number of a key, a new one when it is unknown; -1 without a table.
int LookupKeyNumber(const Zel_Key& key);
inline int LookupKeyNumber4(int w0, int w1, int w2, int w3) { return LookupKeyNumber({w0, w1, w2, w3}); }

// The number of a key, kAbsent when it is unknown; 0 without a table.
int FindKeyNumber(const Zel_Key& key);

// Gives a number its key, making the table when there is none.
void StoreKeyWords(int number, const Zel_Key& key);

// The value slot of a number, in which the DXF writer keeps its colour matches; kAbsent when nothing is stored.
int LookupColourCache(int number);
void StoreColourCache(int number, int value);
void ResetColourCache();

// Notes the calendar time, in seconds since 1970, and returns it.
std::int32_t SetTimeStamp();

}  // namespace ostrel
