// Telling partitions and deltas from other transmit data.
#include "parasolid/transmit_kind.h"

#include <string_view>

#include "platform/files.h"

namespace ostrel {
namespace {

// What follows the first `text` in the bytes; nothing follows a text that is not there.
ByteView FindBytes(ByteView bytes, std::string_view text) {
  const std::optional<std::int64_t> found = bytes.Find(text);
  return found ? bytes.From(*found + static_cast<std::int64_t>(text.size())) : ByteView();
}

}  // namespace

std::optional<UgSectionType> GetUgTransmitKind(ByteView transmit_data) {
  const ByteView data =
      FindBytes(transmit_data, "**END_OF_HEADER****************************************************************");
  const ByteView description = FindBytes(data, "TRANSMIT FILE ");
  if (description.HasAt(0, "(partition)")) return UgSectionType::Partition;
  if (description.HasAt(0, "(deltas)")) return UgSectionType::Deltas;
  return std::nullopt;
}

std::optional<UgSectionType> ReadUgTransmitKind(const std::filesystem::path& path) {
  const std::optional<Bytes> bytes = platform::ReadWholeFile(path);
  return bytes ? GetUgTransmitKind(*bytes) : std::nullopt;
}

}  // namespace ostrel
