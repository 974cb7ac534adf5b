// The DXF files of one conversion. They are written into a private folder beside the output and take their names only
// when the run has succeeded, so a run that fails, is cancelled or is killed harms no earlier drawing.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace ostrel {

// An operation that fails says why in the read report.
class DrawingFiles {
 public:
  // Nothing when no file can be made at `output`, or that is the input itself.
  static std::optional<DrawingFiles> Open(const std::filesystem::path& output, const std::filesystem::path& input);

  // The first file is the output. A further one is "name_n.dxf", where n is the number of the sheet before it, or the
  // next number that is free.
  bool Add(std::string_view text, int sheet_number);

  bool empty() const { return targets_.empty(); }

  // Gives every file its name.
  bool Publish();

 private:
  DrawingFiles(platform::PrivateFolder folder, std::filesystem::path output, std::filesystem::path input)
      : folder_(std::move(folder)), output_(std::move(output)), input_(std::move(input)) {}

  std::filesystem::path Staged(std::size_t index) const;

  platform::PrivateFolder folder_;
  std::filesystem::path output_;
  std::filesystem::path input_;
  std::vector<std::filesystem::path> targets_;
  int next_number_ = 0;
};

}  // namespace ostrel
