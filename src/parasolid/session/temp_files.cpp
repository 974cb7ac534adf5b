#include "parasolid/session/temp_files.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <random>
#include <string>

#include "platform/files.h"

namespace ostrel {
namespace {

constexpr auto kExtensions = std::to_array<std::string_view>({".x_b", ".p_b", ".d_b", ".x_t"});

std::filesystem::path& HeldPrefix() {
  static std::filesystem::path prefix;
  return prefix;
}

std::string Hexadecimal(std::uint32_t value) {
  std::array<char, 8> digits{};
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr};
}

}  // namespace

// The folder may be shared with other users, so the last number must not follow from the first two.
std::filesystem::path MakeTempFolderName() {
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
  return platform::TempFolder() /
         (Hexadecimal(platform::ProcessId()) + "_" + Hexadecimal(static_cast<std::uint32_t>(ticks)) + "_" +
          Hexadecimal(std::random_device()()));
}

void SetTempFolderName(const std::filesystem::path& name) { HeldPrefix() = name.empty() ? MakeTempFolderName() : name; }

std::filesystem::path GetTempFolderName() {
  if (HeldPrefix().empty()) SetTempFolderName({});
  return HeldPrefix();
}

void FreeTempFolderName() { HeldPrefix().clear(); }

std::filesystem::path TempTransmitFile(std::string_view extension) {
  return GetTempFolderName().concat("tmp").concat(extension);
}

bool IsTempTransmitFile(const std::filesystem::path& path) {
  return std::ranges::any_of(kExtensions,
                             [&](std::string_view extension) { return path == TempTransmitFile(extension); });
}

void DeleteTempTransmitFiles() {
  for (const std::string_view extension : kExtensions) platform::RemoveFile(TempTransmitFile(extension));
}

}  // namespace ostrel
