// Naming, writing and publishing the DXF files.
#include "converter/drawing_files.h"

#include <algorithm>
#include <string>

#include "platform/encoding.h"
#include "runtime/reports.h"
#include "runtime/session_context.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Writes each drawing under a numbered temporary name in a private folder, and renames them to
// their targets in Publish. Open tests the output's name and tries to create a file of that name
// before any drawing exists. The index ties the two names together: targets_[2] belongs to
// "2.tmp", so Add appends a target only once its staged file is written and closed. Refusals go to
// the read report and come back as false.
bool Refuse(const fs::path& target, const std::string& reason) {
  WriteReadReportError("The drawing " + platform::NarrowText(target) + " " + reason + ".");
  return false;
}

bool MayReplace(const fs::path& target, const fs::path& input) {
  std::error_code ignored;
  if (fs::equivalent(target, input, ignored)) return Refuse(target, "would replace the part file itself");
  if (!target.has_filename() || (fs::exists(target, ignored) && !fs::is_regular_file(target, ignored))) {
    return Refuse(target, "cannot be created: that name is not one of a file");
  }
  return true;
}

}  // namespace

std::optional<DrawingFiles> DrawingFiles::Open(const fs::path& output, const fs::path& input) {
  if (!MayReplace(output, input)) return std::nullopt;
  auto folder = platform::PrivateFolder::Make(output.parent_path(), ".ostrel-");
  // The file system may refuse the name itself.
  if (!folder || !platform::OpenFile(folder->path() / output.filename(), "w")) {
    Refuse(output, "cannot be created");
    return std::nullopt;
  }
  return DrawingFiles(std::move(*folder), output, input);
}

fs::path DrawingFiles::Staged(std::size_t index) const { return folder_.path() / (std::to_string(index) + ".tmp"); }

bool DrawingFiles::Add(std::string_view text, int sheet_number) {
  fs::path target = output_;
  // For plan.dxf and the sheets 1, 2, 5 and 6, the number before each Add is 0, 1, 2 and 5, which
  // gives plan.dxf, plan_1.dxf, plan_2.dxf and plan_5.dxf.
  if (!empty()) target.replace_extension() += "_" + std::to_string(next_number_) + ".dxf";
  next_number_ = std::max(next_number_ + 1, sheet_number);
  if (!MayReplace(target, input_)) return false;
  GetOutputFileName() = target;

  platform::File file = platform::OpenFile(Staged(targets_.size()), "w");
  // Closing is tested too, because buffered text may reach the disk only then.
  if (!file || !platform::Write(file.get(), text) || !platform::Close(std::move(file))) {
    return Refuse(target, "cannot be written; the disk may be full");
  }
  targets_.push_back(std::move(target));
  return true;
}

bool DrawingFiles::Publish() {
  for (std::size_t index = 0; index < targets_.size(); ++index) {
    if (!platform::RenameFile(Staged(index), targets_[index])) {
      return Refuse(targets_[index], "cannot be replaced; it may be open in another program");
    }
  }
  return true;
}

}  // namespace ostrel
