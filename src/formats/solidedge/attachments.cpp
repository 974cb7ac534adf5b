// An attachment is two OLE monikers, which name its file absolutely and relatively, and then its occurrences.
#include "formats/solidedge/attachments.h"

#include <algorithm>
#include <string>

#include "platform/encoding.h"
#include "runtime/reports.h"
#include "util/text.h"

namespace ostrel {
namespace {

// Reads the attachment records of a Solid Edge document and turns them into a list of components
// with files and placements. ListSolidEdgeComponents opens the document through
// ReadSolidEdgeDocument, which has ReadSolidEdgeAttachments fetch the version and then walk the
// "Attachments" stream. One ByteCursor passes through all the record readers, and each must leave
// it exactly where the next one starts, because the records hold no offsets to resume from. The
// version decides the gaps between occurrences and behind an attachment.
constexpr int kLastOldVersion = 8;

// The first byte of a moniker's class tells its kind.
constexpr std::uint8_t kItemMoniker = 4, kAntiMoniker = 5, kCompositeMoniker = 9;

Bytes ReadStream(CompoundFileState& file, std::string_view root, std::string_view name) {
  // `root` must end in a backslash, since the name is appended as it is. A stream that is missing
  // or unreadable becomes empty bytes, so callers need to test only the size.
  const std::optional<std::int32_t> entry = FindCompoundStreamByFullPath(file, std::string(root).append(name));
  return entry ? ReadCompoundStream(file, *entry).value_or(Bytes()) : Bytes();
}

// A 32-bit byte count and then the text. Callers that ignore the result use it to step over a
// text.
ByteView ReadText(ByteCursor& cursor) { return cursor.Take(cursor.U32()); }

Zel_String WideText(ByteView bytes) {
  std::u16string units;
  // Ends at the first zero unit and makes no test of the size, so it depends on Read yielding zero
  // behind the end of the view.
  for (std::int64_t at = 0; bytes.Read<char16_t>(at) != 0; at += 2) units += bytes.Read<char16_t>(at);
  return platform::FromUtf16(units);
}

// Moves the cursor only when the byte matches; otherwise the same byte is still there for the next
// test.
bool TakeByte(ByteCursor& cursor, std::uint8_t value) { return cursor.Peek<std::uint8_t>() == value && cursor.Skip(1); }

// A file moniker's path, from its 8-bit form on; the wide form is optional.
Zel_String ReadMonikerPath(ByteCursor& cursor) {
  const Zel_String narrow(ReadText(cursor).TextBeforeZero());
  cursor.Skip(24);
  // A zero here means that no wide form follows, and the record goes on right behind these four
  // bytes.
  if (cursor.U32() == 0) return narrow;
  const std::uint32_t size = cursor.U32();
  cursor.Skip(2);
  return WideText(cursor.Take(size));
}

void SkipItemTexts(ByteCursor& cursor) {
  ReadText(cursor);
  cursor.Skip(8);
  ReadText(cursor);
  ReadText(cursor);
}

void SkipRelativeMoniker(ByteCursor& cursor) {
  bool names_item = false;
  // Three layouts are told apart by peeking: the number 1, an item moniker's byte, or neither.
  // They differ only in what precedes the 18 bytes and the path below, where all three meet again.
  if (cursor.Peek<std::uint32_t>() == 1) {
    cursor.Skip(4);
    if (TakeByte(cursor, kCompositeMoniker)) {
      cursor.Skip(19);
      if (TakeByte(cursor, kAntiMoniker)) cursor.Skip(19);
    }
  } else if ((names_item = TakeByte(cursor, kItemMoniker))) {
    SkipItemTexts(cursor);
    cursor.Skip(4 + 1);
    ReadText(cursor);
    cursor.Skip(8 + 4);
  } else {
    cursor.Skip(4);
  }
  cursor.Skip(18);
  // Read only to move the cursor past it; the absolute path is the one that is kept.
  ReadMonikerPath(cursor);
  if (names_item && TakeByte(cursor, kItemMoniker)) SkipItemTexts(cursor);
}

// What the occurrences of an attachment share, and their number.
std::pair<SeAttachment, std::int32_t> ReadAttachmentHead(ByteCursor& cursor) {
  // 4 << 16 is 0x40000, a single bit of the flags word.
  constexpr std::uint32_t kHidden = 4 << 16;
  cursor.Skip(15);
  // With the 15 bytes and the kind byte, the path starts 53 bytes into a composite moniker's
  // record and 33 bytes into another.
  cursor.Skip(cursor.U8() == kCompositeMoniker ? 37 : 17);
  SeAttachment attachment{.path = ReadMonikerPath(cursor)};
  // Only peeked at, because a value that is not zero belongs to the relative moniker, which
  // SkipRelativeMoniker must read from its start. A zero is stepped over below.
  const bool is_relative_too = cursor.Peek<std::uint32_t>() != 0;
  if (is_relative_too) {
    SkipRelativeMoniker(cursor);
  } else {
    cursor.Skip(4);
  }
  const std::int32_t count = cursor.I32();
  cursor.Skip(8);
  // The hidden bit counts only beside a relative moniker: flags of 0x40000 hide the attachment
  // with one, and leave it visible without.
  attachment.is_visible = !(cursor.U32() & kHidden) || !is_relative_too;
  return {attachment, count};
}

bool ReadOccurrence(ByteCursor& cursor, SeAttachment& occurrence) {
  for (double& value : occurrence.placement) value = cursor.F64();
  cursor.Skip(52);
  occurrence.name = WideText(ReadText(cursor));
  cursor.Skip(4);
  ReadText(cursor);
  ReadText(cursor);
  // The reads above go untested; this one question at the end covers the whole record.
  return !cursor.failed();
}

bool ReadAttachment(ByteCursor& cursor, int version, std::vector<SeAttachment>& occurrences) {
  // The path and visibility are set once and shared. ReadOccurrence overwrites the placement and
  // name in the same object, and push_back stores a copy of each state.
  auto [occurrence, count] = ReadAttachmentHead(cursor);
  // 28 bytes from version 9 on, 4 bytes for versions 7 and 8, and none before.
  const std::int64_t between = version > kLastOldVersion ? 28 : version > 6 ? 4 : 0;
  // A count of zero or less still has one occurrence recorded behind the head.
  for (std::int32_t i = 0; i < std::max(count, 1); ++i) {
    if (i > 0) cursor.Skip(between);
    if (!ReadOccurrence(cursor, occurrence)) return false;
    occurrences.push_back(occurrence);
  }
  // Version 8 is the case to watch: with one occurrence the cursor goes back 11 bytes, with two or
  // more it goes forward 13. Version 6 ends up 4 bytes further back, at -11 - 4 = -15.
  const bool steps_back = count < 2 ? version <= kLastOldVersion : version < kLastOldVersion;
  return cursor.Skip((steps_back ? -11 : 13) - (version == 6 ? 4 : 0));
}

}  // namespace

SeDocumentType SolidEdgeDocumentKind(const Zel_String& path) {
  const std::string extension = ToUpper(path.GetExtension().narrow());
  if (extension == ".ASM") return SeDocumentType::Assembly;
  return extension == ".PAR" || extension == ".PSM" || extension == ".PWD" ? SeDocumentType::Single
                                                                           : SeDocumentType::Other;
}

int GetSolidEdgeVersion(CompoundFileState& file, const Zel_String& path, std::string_view root) {
  const int version = ByteView(ReadStream(file, root, "DocVersion2")).Read<std::uint16_t>(2);
  WriteReadReportLine(path.narrow() + "\nSolidEdge Version " + std::to_string(version));
  return version;
}

std::optional<std::vector<SeAttachment>> ReadSolidEdgeAttachments(CompoundFileState& file, const Zel_String& path,
                                                                  std::string_view root) {
  constexpr std::int64_t kSmallestSize = 80, kFormatAt = 16, kCountAt = 24, kRecordsAt = 21;
  constexpr std::uint8_t kFormatWithLongHeader = 5;
  const int version = GetSolidEdgeVersion(file, path, root);
  const Bytes bytes = ReadStream(file, root, "Attachments");
  const ByteView stream = bytes;
  // This size also guarantees that the format byte at 16 and the count at 24 lie inside the
  // stream.
  if (stream.size() < kSmallestSize) return std::nullopt;

  ByteCursor cursor(stream);
  cursor.Seek(kRecordsAt + (stream[kFormatAt] == kFormatWithLongHeader ? 12 : 0));
  std::vector<SeAttachment> occurrences;
  // Compared with the occurrences gathered, not the attachments: one attachment placed three times
  // satisfies a count of 3. The loop also ends when a record fails, and what was read before it is
  // kept.
  const std::size_t count = stream.Read<std::uint32_t>(kCountAt);
  while (occurrences.size() != count && ReadAttachment(cursor, version, occurrences)) continue;
  return occurrences;
}

std::vector<SeAttachment> ReadSolidEdgeDocument(const Zel_String& path, std::string_view root) {
  std::optional<CompoundFileState> file = OpenCompoundFile(path.path());
  if (!file) return {};
  std::vector<SeAttachment> occurrences =
      ReadSolidEdgeAttachments(*file, path, root).value_or(std::vector<SeAttachment>());
  for (SeAttachment& occurrence : occurrences) {
    const std::string extension = ToUpper(occurrence.path.GetExtension().narrow());
    // For other extensions is_assembly stays unset, which tells "not known" apart from "a part".
    if (extension == ".ASM" || extension == ".PAR" || extension == ".PSM") occurrence.is_assembly = extension == ".ASM";
  }
  return occurrences;
}

std::optional<ListedComponents> ListSolidEdgeComponents(const Zel_String& path) {
  if (SolidEdgeDocumentKind(path) == SeDocumentType::Other) return std::nullopt;
  ListedComponents list;
  for (const SeAttachment& occurrence : ReadSolidEdgeDocument(path, "\\Root Entry\\")) {
    ListedComponent component{.path = occurrence.path, .placement = kIdentityPlacement};
    if (!component.path.IsExistingFile()) {
      component.path =
          path.GetDrive() + path.GetDirectory() + occurrence.path.GetFileName() + occurrence.path.GetExtension();
    }
    // Copies a 4 by 4 matrix into rows of three and drops the fourth column: the origin moves from
    // elements 12 to 14 to elements 9 to 11. What lies behind keeps its value from the identity.
    for (std::size_t row = 0; row < 4; ++row)
      std::copy_n(&occurrence.placement[4 * row], 3, &component.placement[3 * row]);
    list.components.push_back(std::move(component));
  }
  return list;
}

}  // namespace ostrel
