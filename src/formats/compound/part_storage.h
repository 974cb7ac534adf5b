// What NX keeps in a compound document: the part itself, a picture of each sheet, and the images placed on sheets.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/compound/compound_file.h"

namespace ostrel {

inline constexpr std::string_view kUgPartStreamName = "UG_PART";

struct CompoundPicture {
  std::string name;
  Bytes data;
};

// Whether the file is a compound document with a part stream.
bool HasUgPartStorage(const std::filesystem::path& path);

// The first stream of each sheet storage in "drawings", under the name of the sheet.
std::vector<CompoundPicture> ListDrawingPreviewStreams(CompoundFileState& file);

// The streams below an image storage, given by its whole path, under the rest of their paths.
std::vector<CompoundPicture> ListImageStreams(CompoundFileState& file, std::string_view storage_path);

}  // namespace ostrel
