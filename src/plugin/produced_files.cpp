// Finds, imports and deletes the converter's files.
#include "plugin/produced_files.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/encoding.h"
#include "platform/process.h"
#include "plugin/host/editor.h"
#include "plugin/utilities/file_exchange.h"

namespace quillat {
namespace {

namespace fs = std::filesystem;
namespace platform = ostrel::platform;
using platform::WideText;

constexpr std::string_view kOutputName = "VLK_Ostrel.dxf";

// The sheets after "plan.dxf" are "plan_1.dxf", "plan_2.dxf" and so on.
bool IsSheetFile(const fs::path& file, const fs::path& output) {
  if (file.filename() == output.filename()) return true;
  const std::wstring stem = WideText(file.stem());
  const std::wstring prefix = WideText(output.stem()) + L'_';
  return file.extension() == ".dxf" && stem.starts_with(prefix) && stem.size() > prefix.size() &&
         stem.find_first_not_of(L"0123456789", prefix.size()) == std::wstring::npos;
}

std::vector<fs::path> SheetFiles(const fs::path& output) {
  std::vector<fs::path> files;
  std::error_code error;
  for (fs::directory_iterator entry(output.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
    if (IsSheetFile(entry->path(), output)) files.push_back(entry->path());
  }
  // A longer number is a greater one.
  std::ranges::sort(files, {}, [](const fs::path& file) { return std::pair(file.native().size(), file); });
  return files;
}

fs::path TemporaryFolder() {
  std::error_code error;
  const fs::path named = platform::ToPath(platform::EnvironmentValue("temp"));
  return fs::is_directory(named, error) ? named : platform::TempFolder();
}

}  // namespace

std::optional<OutputPlace> PrepareOutputPlace() {
  const fs::path temporary = TemporaryFolder();
  const fs::path usual = temporary / kOutputName;
  if (platform::IsOwnFolder(temporary) && std::ranges::all_of(SheetFiles(usual), platform::RemoveFile))
    return OutputPlace{usual};
  std::optional<platform::PrivateFolder> folder = platform::PrivateFolder::Make(temporary, "quillat-");
  if (!folder) return std::nullopt;
  return OutputPlace{folder->path() / kOutputName, std::move(folder)};
}

ImportOutcome ImportProducedDxfFiles(const fs::path& output) {
  const std::vector<fs::path> files = SheetFiles(output);
  if (files.empty()) {
    acutPrintf(L"Unable to read 2D data\n");
    return {};
  }
  int count = 0;
  for (const fs::path& file : files) {
    if (ImportDxfFile(file, Zoom::ToExtents)) {
      ++count;
    } else {
      acutPrintf(L"Unable to read 2D data from %s", WideText(file.filename()));
    }
    platform::RemoveFile(file);
  }
  return {.complete = count == std::ssize(files), .count = count};
}

}  // namespace quillat
