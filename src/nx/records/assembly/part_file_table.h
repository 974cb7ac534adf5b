// The list behind the occurrence objects that names the other part files which an assembly refers to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ostrel {

struct UgPartContext;

struct UgPartFileEntry {
  static constexpr char kNoFile = 'Z';
  static constexpr char kComponentFile = 'O';
  static constexpr char kOwnFile = 'r';

  std::string text;    // "2RM" or "2CM", then the file's name.
  std::string folder;  // With its closing separator.
  std::vector<int32_t> values;
  char kind = kNoFile;

  std::string FileName() const { return text.size() > 3 ? text.substr(3) : std::string(); }
};

// What an extra object of the occurrence block stands for: an object of one of the files.
struct UgClassInfo {
  int32_t file = 0;
  int32_t object_id = 0;
  int32_t revision = 0;
};

struct UgPartFileTable {
  std::vector<UgPartFileEntry> entries;
  std::vector<UgClassInfo> class_info;
};

// Nothing for a part that has no such list, or keeps the names elsewhere as the newest formats do.
std::optional<UgPartFileTable> ReadUgPartFileTable(const UgPartContext& part);

// The file of the extra object with that number, counted from 0; a default entry when the table has none.
const UgPartFileEntry& GetUgPartFileEntry(int64_t extra_object, const UgPartFileTable& table);

}  // namespace ostrel
