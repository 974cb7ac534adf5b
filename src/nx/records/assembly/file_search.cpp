// Searches for the files of components.
#include "nx/records/assembly/file_search.h"

#include <string>
#include <utility>

#include "platform/encoding.h"
#include "runtime/file_services.h"
#include "runtime/reports.h"
#include "util/text.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using platform::NarrowText;

constexpr size_t kRevisionLength = 3;

// The last name of the folder, in text order, that is accepted.
template <typename Accepts>
std::optional<fs::path> LastNameIn(const fs::path& folder, const Accepts& accepts) {
  const auto entries = ListFolder(folder);
  std::optional<fs::path> last;
  for (const FolderEntry& entry : *entries) {
    if ((!last || last->native() < entry.name) && accepts(NarrowText(entry.name))) last = entry.name;
  }
  return last;
}

// Of another case than the stored one, beside the assembly. Where the system ignores case, as on Windows, a look for
// the stored name took any case already, and a folder of thousands of names on a shared drive is not read for nothing.
std::optional<fs::path> FindOtherCaseBeside(const fs::path& assembly, const fs::path& stored) {
  const fs::path folder = assembly.parent_path();
  const bool looked_in_any_case = assembly.has_filename() && FindsNamesInAnyCase(assembly);
  if (const auto name = looked_in_any_case ? std::nullopt : FindNameInAnyCase(folder, stored.filename()))
    return folder / *name;
  return std::nullopt;
}

}  // namespace

fs::path FindUgComponentFile(const fs::path& assembly, const fs::path& stored) {
  fs::path beside = assembly.parent_path() / stored.filename();
  if (FileExists(beside)) return beside;
  if (std::optional<fs::path> other_case = FindOtherCaseBeside(assembly, stored)) return *std::move(other_case);
  return FileExists(stored) ? stored : beside;
}

// A name that the folder lists may be that of a link to nothing.
std::optional<fs::path> FindUgComponentFileBeside(const fs::path& assembly, const fs::path& stored) {
  fs::path beside = assembly.parent_path() / stored.filename();
  if (FileExists(beside)) return beside;
  std::optional<fs::path> other_case = FindOtherCaseBeside(assembly, stored);
  return other_case && FileExists(*other_case) ? other_case : std::nullopt;
}

// A path on Windows keeps the spelling that it was given, so that paths alone take one file for several.
UgFileIdentity IdentityOfFile(const fs::path& path) {
  if (const std::optional<platform::FileIdentity> identity = platform::GetFileIdentity(path)) return *identity;
  return path;
}

FileResolver& InstalledFileResolver() {
  static FileResolver resolver;
  return resolver;
}

std::optional<fs::path> FindUgPartFileRevision(const fs::path& missing) {
  const FileResolver& resolver = InstalledFileResolver();
  if (resolver && resolver(missing, FileExists(missing)) != FileResolution::GoOnSearching) return std::nullopt;
  const std::string stem = NarrowText(missing.stem());
  if (stem.size() <= kRevisionLength) return std::nullopt;
  const std::string family = stem.substr(0, stem.size() - kRevisionLength);
  return LastNameIn(missing.parent_path(), [&](const std::string& name) {
    return name.size() == (stem + ".prt").size() && StartsWithNoCase(name, family) && EndsWithNoCase(name, ".prt");
  });
}

void ReportUgComponentCycle(const fs::path& file) {
  WriteReadReportWarning("The component " + NarrowText(file.filename()) +
                         " holds itself or is nested too deeply; it is not followed further.");
}

}  // namespace ostrel
