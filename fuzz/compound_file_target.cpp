// The reader of compound files. The input is the document; every way of finding and reading a stream is tried on it.
#include <cstddef>
#include <cstdint>

#include "formats/compound/part_storage.h"
#include "support/scratch_folder.h"

namespace ostrel::fuzz {

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const test::ScratchFolder folder;
  std::optional<CompoundFileState> file = OpenCompoundFile(folder.Write("document", std::span(data, size)));
  if (!file) return 0;
  for (std::int32_t entry = 0; entry < std::ssize(file->entries); ++entry) {
    ReadCompoundStream(*file, entry);
    ReadCompoundStreamStart(*file, entry, 100);
    ListCompoundChildren(*file, entry);
  }
  ReadCompoundStream(*file, kUgPartStreamName);
  FindCompoundEntryByPath(*file, "Preview");
  FindCompoundEntryByPath(*file, "Preview", CompoundScope::InsideDrawings);
  FindCompoundStreamByFullPath(*file, "\\Root Entry\\Attachments");
  ListDrawingPreviewStreams(*file);
  ListImageStreams(*file, "\\Root Entry\\drafting\\images");
  return 0;
}

}  // namespace ostrel::fuzz
