// The object data of a part lies in four class blocks. Each opens with a class table: its classes, and the record
// offset and the id of each of its objects.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "nx/partfile/value_coding.h"

namespace ostrel {

enum class UgReadStatus { Ok = 0, Damaged = 10922 };

struct UgClassDef {
  std::int32_t number = 0;
  std::string first_name;
  std::int32_t first_value = 0;
  std::string name;  // In its legacy form.
  std::int32_t second_value = 0;
  std::int32_t first_object = 0;  // Objects are numbered across the block, in class order.
  std::int32_t object_count = 0;
};

// Once read, the objects of all classes together are no more than `record_offsets` holds.
struct UgClassTable {
  std::size_t block_start = 0;
  std::size_t block_length = 0;
  // What the record offsets count from: 8 bytes into the block, unless the section directory says otherwise.
  std::size_t record_base = 0;
  bool has_extra_records = false;
  std::vector<UgClassDef> classes;
  std::vector<std::uint32_t> record_offsets;
  std::vector<std::int32_t> object_ids;
  std::int32_t largest_id = 0;
  mutable std::unordered_map<std::int32_t, std::int32_t> index_by_id;  // Made by the first look-up.

  std::int32_t object_count() const { return static_cast<std::int32_t>(record_offsets.size()); }

  // Where an object's record starts in the part; beyond every part for an object that the table does not hold.
  std::size_t RecordStart(std::int32_t object) const;

  // The first class of that name; null when there is none.
  const UgClassDef* FindClass(std::string_view name) const;
};

// Drawing and annotation objects, model objects, expressions, occurrences.
using UgClassTables = std::array<UgClassTable, 4>;

// Sets the start, length and record base of the four blocks, which follow each other from `start` on. Their lengths
// are big-endian in every part.
void LocateUgDataBlocks(const PartImage& image, std::size_t start, UgClassTables& tables);

// Reads the table at `table.block_start`. A damaged one is left without classes and objects.
UgReadStatus ReadUgClassTable(const PartImage& image, UgClassTable& table);

std::optional<std::int32_t> GetUgObjectIdAt(std::int32_t index, const UgClassTable& table);

// The first object with that id; 0 also when there is none.
std::int32_t FindUgObjectIdIndex(std::int32_t id, const UgClassTable& table);

}  // namespace ostrel
