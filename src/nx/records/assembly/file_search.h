// Where the file of a component is. An assembly stores the path that the file had on the machine that saved it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace ostrel {

// The file of that name beside the assembly, in any case where there is none of exactly that name; else the stored
// path when that exists; else the path beside the assembly all the same.
std::filesystem::path FindUgComponentFile(const std::filesystem::path& assembly, const std::filesystem::path& stored);

// Two paths of one file give the same.
std::filesystem::path IdentityOfFile(const std::filesystem::path& path);

enum class FileResolution { GoOnSearching = 0, KeepPath = 1, Stop = 2 };
using FileResolver = std::function<FileResolution(const std::filesystem::path& path, bool exists)>;

// A host's say in the search for a missing file. Empty unless the host sets one.
FileResolver& InstalledFileResolver();

// The name of the last file beside a missing one whose name differs in the three characters before ".prt" only.
std::optional<std::filesystem::path> FindUgPartFileRevision(const std::filesystem::path& missing);

// The warnings of the read report about components that are left out.
void ReportMissingUgComponent(const std::filesystem::path& file);
void ReportUgComponentCycle(const std::filesystem::path& file);

}  // namespace ostrel
