// File operations that the driver and the readers share.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace ostrel {

enum class CopyResult { Copied = 0, SourceUnreadable = -1, DestinationUnwritable = -2 };

// An empty source counts as unreadable, and nothing is created for it.
[[nodiscard]] CopyResult CopyFile(const std::filesystem::path& destination, const std::filesystem::path& source);

// A folder counts; an empty name does not.
bool FileExists(const std::filesystem::path& path);

// Appends the folder that holds `path` and every folder below it, depth first and by name, each with a closing
// separator. A link back to a folder on the way down is not followed. It stops once the list holds `most`.
void CollectSubFolders(const std::filesystem::path& path, std::vector<std::filesystem::path>& folders,
                       std::size_t most = SIZE_MAX);

// Appends the folders below `folder`, not `folder` itself, in the same order and with the same stop.
void CollectFoldersBelow(const std::filesystem::path& folder, std::vector<std::filesystem::path>& folders,
                         std::size_t most = SIZE_MAX);

inline bool GetFilePos(std::FILE* stream, std::fpos_t& position) { return std::fgetpos(stream, &position) == 0; }
inline bool SetFilePos(std::FILE* stream, const std::fpos_t& position) { return std::fsetpos(stream, &position) == 0; }

}  // namespace ostrel
