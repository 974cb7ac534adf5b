// A temporary folder for the files of one test.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel::test {

// Made empty and private; removed with all that it holds.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

  // Writes a file, making the folders above it, and gives its path.
  std::filesystem::path Write(const std::filesystem::path& name, std::string_view text) const;
  std::filesystem::path Write(const std::filesystem::path& name, std::span<const std::uint8_t> bytes) const;

  // The names directly inside the folder, sorted.
  std::vector<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

// The bytes of a file; empty when it cannot be read.
std::string FileText(const std::filesystem::path& path);

}  // namespace ostrel::test
