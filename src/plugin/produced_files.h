// The temporary DXF files through which a drawing comes from the converter into the host.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/files.h"

namespace quillat {

struct OutputPlace {
  std::filesystem::path path;                             // of the first sheet's file
  std::optional<ostrel::platform::PrivateFolder> folder;  // when one had to be made for it
};

// "VLK_Ostrel.dxf" in the folder that the variable "temp" names, or else in the system's temporary folder, with no
// file of an earlier run left to be taken for the new drawing. Where other users can write, or such a file cannot be
// deleted, it lies in a new folder inside that one. Nothing when neither will do.
std::optional<OutputPlace> PrepareOutputPlace();

struct ImportOutcome {
  bool complete = false;  // there were files that hold a drawing, and every one was imported
  int count = 0;          // of those imported
};

// Imports the output file and its numbered sheet files, in the order of the sheets, and deletes them. When none of them
// holds anything to draw, none is imported.
ImportOutcome ImportProducedDxfFiles(const std::filesystem::path& output);

}  // namespace quillat
