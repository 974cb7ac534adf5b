// Finds, imports and deletes the converter's files.
#include "plugin/produced_files.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

// The groups of a DXF text file, each a line with the code and a line with the value, from the first.
class DxfGroups {
 public:
  explicit DxfGroups(std::string_view text) : rest_(text) {}

  // False at the end.
  bool Next(std::string_view& code, std::string_view& value) {
    if (rest_.empty()) return false;
    code = Trimmed(TakeLine());
    value = Trimmed(TakeLine());
    return true;
  }

 private:
  std::string_view TakeLine() {
    const std::size_t end = std::min(rest_.find('\n'), rest_.size());
    const std::string_view line = rest_.substr(0, end);
    rest_.remove_prefix(std::min(end + 1, rest_.size()));
    return line;
  }

  // The plug-in links the platform layer alone, so it has its own.
  static std::string_view Trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(" \t\r") - start + 1);
  }

  std::string_view rest_;
};

// False only for a DXF text file whose section of entities is there and empty, such as the converter writes for a
// part that holds no drawing. Any other file is for the host to judge.
bool MayHoldEntities(const fs::path& file) {
  const std::optional<std::vector<std::uint8_t>> bytes = platform::ReadWholeFile(file);
  if (!bytes) return true;
  const std::string text(bytes->begin(), bytes->end());
  DxfGroups groups(text);
  bool section_starts = false;
  bool in_entities = false;
  for (std::string_view code, value; groups.Next(code, value);) {
    if (code == "0" && in_entities) return value != "ENDSEC";
    if (section_starts && code == "2" && value == "ENTITIES") in_entities = true;
    section_starts = code == "0" && value == "SECTION";
  }
  return true;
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
  // Files with nothing to import are no drawing, and are not reported as one.
  if (std::ranges::none_of(files, MayHoldEntities)) {
    acutPrintf(L"Unable to read 2D data\n");
    std::ranges::for_each(files, platform::RemoveFile);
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
