/*
 * Keeps one path prefix for the whole process and derives the names of the temporary transmit
 * files from it. The prefix is made on first use and stays until it is replaced or freed, so files
 * are recognised and deleted by name only while the prefix they were named with is held.
 */
#include "parasolid/session/temp_files.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "platform/files.h"

namespace ostrel {
namespace {

constexpr auto kExtensions = std::to_array<std::string_view>({".x_b", ".p_b", ".d_b", ".x_t"});

std::filesystem::path& HeldPrefix() {
  static std::filesystem::path prefix;
  return prefix;
}

}  // namespace

std::filesystem::path MakeTempFolderName() { return platform::TempFolder() / platform::UnforeseeableName(); }

void SetTempFolderName(const std::filesystem::path& name) { HeldPrefix() = name.empty() ? MakeTempFolderName() : name; }

std::filesystem::path GetTempFolderName() {
  if (HeldPrefix().empty()) SetTempFolderName({});
  return HeldPrefix();
}

void FreeTempFolderName() { HeldPrefix().clear(); }

std::filesystem::path TempTransmitFile(std::string_view extension) {
  // concat adds no separator, so the prefix ".../1a4_2f3b_29" gives ".../1a4_2f3b_29tmp.x_b". It
  // works on a returned copy and leaves the held prefix unchanged.
  return GetTempFolderName().concat("tmp").concat(extension);
}

bool IsTempTransmitFile(const std::filesystem::path& path) {
  return std::ranges::any_of(kExtensions,
                             [&](std::string_view extension) { return path == TempTransmitFile(extension); });
}

// Has to run before FreeTempFolderName; afterwards a new prefix would be made and the old files
// would not be found.
void DeleteTempTransmitFiles() {
  for (const std::string_view extension : kExtensions) platform::RemoveFile(TempTransmitFile(extension));
}

}  // namespace ostrel
