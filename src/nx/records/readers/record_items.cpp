/*
 * Builds texts, lists and references from the plain reads of a cursor. Lists and the texts of
 * ReadUgText share one path: a stored count passes through CheckUgCount, and then that many items
 * are read. The reads move the caller's cursor, so items have to be asked for in their stored
 * order. Version levels and type codes depend on the current part.
 */
#include "nx/records/readers/record_items.h"

#include "nx/partfile/part_context.h"

namespace ostrel {
namespace {

constexpr size_t kFloatSize = 4;
constexpr uint32_t kLongestString = 2000;

// From this lead byte on, a packed reference leaves its own class block.
constexpr uint8_t kFirstForeignLeadByte = 240;

}  // namespace

bool IsUgLevelAtLeast(int32_t level) { return CurrentPart().version_level >= level; }

int32_t ReadUgRelativeRef(RecordCursor& in, int32_t directory_object_count) {
  // The lead byte has to be looked at before ObjectRef moves past it. A result of -1 is not
  // shifted: with a count of 10 it would turn into object 9.
  const bool foreign = in.packed() && in.PeekByte() >= kFirstForeignLeadByte;
  const int32_t object = in.ObjectRef();
  return foreign && object != -1 ? ShiftUgRef(object, directory_object_count) : object;
}

Zel_Point3D ReadUgPoint3D(RecordCursor& in) {
  const auto [x, y, z] = in.Point();
  return {x, y, z};
}

UgTypeCode UgTypeCodeOf(int32_t stored_number) {
  return TranslateUgTypeCodeOr0(CurrentPart().type_map(), stored_number);
}

void SkipUgBytes(RecordCursor& in, size_t count) { in.Skip(in.packed() && (count == 2 || count == 4) ? 1 : count); }

void SkipUgWords(RecordCursor& in, size_t count) { in.SkipItems(count, 2, GetPackedRefSize); }

void SkipUgFloats(RecordCursor& in, size_t count) { in.Skip(count * kFloatSize); }

std::vector<double> ReadUgFloats(RecordCursor& in, size_t count) {
  std::vector<double> values(count);
  for (double& value : values) value = in.Float();
  return values;
}

size_t CheckUgCount(RecordCursor& in, int32_t stored, size_t element_size) {
  if (stored < 1) return 0;
  const size_t count = in.Count(stored, element_size);
  // The stored count was at least 1, so 0 here means that it does not fit. Moving to the end keeps
  // later fields from being read out of the list's bytes.
  if (count == 0) in.Skip(in.remaining());
  return count;
}

std::vector<int32_t> ReadUgIntRefList(RecordCursor& in) { return ReadUgList(in, in.Int(), ReadUgIntRef); }

std::vector<int32_t> ReadUgRefList(RecordCursor& in) { return ReadUgList(in, in.Uint(), &RecordCursor::ObjectRef); }

std::vector<int32_t> ReadUgLongRefList(RecordCursor& in) { return ReadUgList(in, in.Ref(), ReadUgLongRef); }

std::string ReadUgText(RecordCursor& in, int32_t stored_length) {
  return in.Text(static_cast<int64_t>(CheckUgCount(in, stored_length)));
}

std::string ReadUgFlaggedText(RecordCursor& in) { return in.Flag() ? ReadUgText(in, in.StoredRef()) : std::string(); }

std::optional<std::string> ReadUgTaggedText(RecordCursor& in, uint8_t tag) {
  // The tag byte is consumed even when it does not match.
  if (in.Byte() != tag) return std::nullopt;
  return ReadUgText(in, in.Int());
}

// The cast makes a length of 0xffff into -1, which gives an empty text and not one of 65535 bytes.
std::string ReadUgShortString(RecordCursor& in) { return ReadUgText(in, static_cast<int16_t>(in.UnsignedShort())); }

std::string ReadUgString(RecordCursor& in) {
  // As an unsigned number, a negative length also counts as too long.
  const auto length = static_cast<uint32_t>(in.StoredRef());
  if (length > kLongestString) {
    if (!in.AtEnd() && length <= in.end() - in.position()) in.Skip(length);
    return {};
  }
  std::string text = in.RawText(length);
  // The last byte is replaced before the cut at the first zero: "AB" and a zero give "AB" and a
  // blank, but "A", zero, "B", zero give just "A".
  if (text.ends_with('\0')) text.back() = ' ';
  return text.substr(0, text.find('\0'));
}

}  // namespace ostrel
