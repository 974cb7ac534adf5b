// The file operations that the standard library does alike on every system.
#include "platform/files.h"

#include <array>
#include <charconv>
#include <chrono>
#include <random>

namespace ostrel::platform {

namespace fs = std::filesystem;

// Handles whole files and single streams through the standard library and turns each failure into
// a false, empty or zero result. WriteWholeFile chains OpenFile, Write and Close; buffered bytes
// may reach the disk only at the close, so success needs all three. A private folder lives as long
// as the object that holds its path.
bool Write(std::FILE* stream, std::string_view text) {
  return text.empty() || std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

bool Close(File file) {
  if (!file) return false;
  // The error flag is read first, since the stream is gone after fclose. `release` keeps the
  // deleter of `File` from closing it again.
  const bool sound = std::ferror(file.get()) == 0;
  return std::fclose(file.release()) == 0 && sound;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  std::vector<std::uint8_t> bytes;
  // A size above `max_size` would make `resize` throw.
  if (error || size > bytes.max_size()) return std::nullopt;
  const File file = OpenFile(path, "rb");
  if (!file) return std::nullopt;
  bytes.resize(static_cast<std::size_t>(size));
  // A file that has shrunk since its size was asked gives a short read and so nothing.
  if (size != 0 && std::fread(bytes.data(), 1, bytes.size(), file.get()) != size) return std::nullopt;
  return bytes;
}

bool WriteWholeFile(const fs::path& path, std::string_view text) {
  File file = OpenFile(path, "wb");
  return file && Write(file.get(), text) && Close(std::move(file));
}

bool WriteWholeFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
  return WriteWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::int64_t FileSize(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  return error ? 0 : static_cast<std::int64_t>(size);
}

bool RemoveFile(const fs::path& path) {
  std::error_code error;
  // `symlink_status` does not follow a link, so a link to a folder can be removed, while a folder
  // itself is refused even when empty.
  return !fs::is_directory(fs::symlink_status(path, error)) && fs::remove(path, error);
}

bool RenameFile(const fs::path& from, const fs::path& to) {
  std::error_code error;
  fs::rename(from, to, error);
  return !error;
}

PrivateFolder::~PrivateFolder() {
  std::error_code ignored;
  // The move constructor leaves an empty path behind, so the object moved from removes nothing.
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

std::string UnforeseeableName() {
  const auto hexadecimal = [](std::uint32_t value) {
    std::array<char, 8> digits{};
    return std::string(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value, 16).ptr);
  };
  const auto ticks = std::chrono::steady_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
  // The cast keeps the low 32 bits of the milliseconds, which repeat after about 49.7 days.
  return hexadecimal(ProcessId()) + "_" + hexadecimal(static_cast<std::uint32_t>(ticks)) + "_" +
         hexadecimal(std::random_device()());
}

}  // namespace ostrel::platform
