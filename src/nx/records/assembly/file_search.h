// Where the file of a component is. An assembly stores the path that the file had on the machine that saved it.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <variant>

#include "platform/files.h"

namespace ostrel {

// The file of that name beside the assembly, in any case where there is none of exactly that name; else the stored
// path when that exists; else the path beside the assembly all the same.
std::filesystem::path FindUgComponentFile(const std::filesystem::path& assembly, const std::filesystem::path& stored);
// The file of that name beside the assembly, in any case, when there is one.
std::optional<std::filesystem::path> FindUgComponentFileBeside(const std::filesystem::path& assembly,
                                                               const std::filesystem::path& stored);

// What tells a file from the others: the system's identity of it, so that two paths of one file give the same however
// they are spelt, in whatever case, and through links; the path itself for a file that the system cannot be asked of.
using UgFileIdentity = std::variant<platform::FileIdentity, std::filesystem::path>;
UgFileIdentity IdentityOfFile(const std::filesystem::path& path);

enum class FileResolution { GoOnSearching = 0, KeepPath = 1, Stop = 2 };
using FileResolver = std::function<FileResolution(const std::filesystem::path& path, bool exists)>;

// A host's say in the search for a missing file. Empty unless the host sets one.
FileResolver& InstalledFileResolver();

// The name of the last file beside a missing one whose name differs in the three characters before ".prt" only.
std::optional<std::filesystem::path> FindUgPartFileRevision(const std::filesystem::path& missing);

// The warning of the read report about a component that is left out for it holds itself. That about one that is not
// found is `ReportMissingUgComponent`.
void ReportUgComponentCycle(const std::filesystem::path& file);

}  // namespace ostrel
