// The loop over a record's fields, and what is done when it ends.
#include "nx/partfile/record_fields.h"

#include <utility>

#include "nx/partfile/fields/keyed_fields.h"
#include "nx/partfile/fields/typed_fields.h"
#include "nx/partfile/part_context.h"

namespace ostrel {
namespace {

// How the field loop ended. Refused ends the record at once and UnknownKey leads to a search for
// the mark; Done and Failed go on to the closing steps of DecodeUgRecordFields.
enum class LoopEnd { Done, Failed, UnknownKey, Refused };

// A number from 0 to 3 may stand in front of a key, or in place of a field.
bool IsPrefix(std::int32_t value) { return value >= 0 && value <= 3; }

UgFieldKey ReadUgFieldKey(RecordCursor& in) {
  // Packed, the small value must also be coded in one byte to count as a prefix. Peek leaves the
  // cursor alone, so a value that is no prefix is read again as the key.
  if (IsPrefix(in.Peek().Uint()) && (!in.packed() || GetPackedUintSize(in.PeekByte()) == 1)) in.SkipUints();
  // A key in the one-byte packed coding is taken as the bare byte, not decoded.
  const bool raw = in.packed() && GetPackedUintSize(in.PeekByte()) == 1;
  return static_cast<UgFieldKey>(raw ? in.Byte() : in.Uint());
}

// Applies to unpacked records of exactly two types. Each stub that is skipped uses up one type, so
// after two stubs the list is empty and the loop ends.
std::span<const std::int32_t> SkipLeadingPair(RecordCursor& in, std::span<const std::int32_t> type_ids) {
  constexpr std::size_t kStubSize = 5;
  if (in.packed() || type_ids.size() != 2) return type_ids;
  while (!type_ids.empty() && IsPrefix(in.Peek().Fixed32())) {
    in.Skip(kStubSize);
    type_ids = type_ids.first(type_ids.size() - 1);
  }
  return type_ids;
}

LoopEnd ReadFields(const UgPartContext& part, RecordCursor& in, std::span<const std::int32_t> type_ids,
                   UgFieldValueList& fields) {
  const auto overrun = [&] { return in.failed() || in.position() > in.end(); };
  for (const std::int32_t id : type_ids) {
    if (overrun()) return LoopEnd::Failed;
    const UgTypeCode type = TranslateUgTypeCodeOr0(part.type_map(), id);
    const std::size_t start = in.position();
    const UgTypedField typed = ReadUgTypedField(part, type, in, fields);
    if (typed == UgTypedField::Read || (typed == UgTypedField::Absent && !in.packed())) continue;
    // Unpacked, the field is read again from its start by key. Packed, reading goes on from where
    // the typed attempt stopped.
    if (!in.packed()) in.Seek(start);
    if (overrun()) return LoopEnd::Failed;

    const UgFieldKey key = ReadUgFieldKey(in);
    // A packed record that ends with this key has no field behind it, so the types left over are
    // no failure.
    if (in.packed() && in.AtEnd()) return LoopEnd::Done;
    const UgKeyedField keyed = ReadUgKeyedField(key, ClassifyUgFieldType(type), in, fields);
    if (keyed == UgKeyedField::UnknownKey) return LoopEnd::UnknownKey;
    if (keyed == UgKeyedField::Refused) return LoopEnd::Refused;
  }
  // The check at the top of the loop sees a failure in an earlier field; one in the last field
  // shows up here.
  return in.failed() ? LoopEnd::Failed : LoopEnd::Done;
}

bool IsOnMark(const RecordCursor& at, std::int32_t mark) {
  return (at.packed() ? at.PeekByte() : at.Peek().Fixed16()) == mark;
}

// Steps byte by byte to the first place that passes the test, or to the record's end.
template <class Test>
void ScanFor(RecordCursor& in, Test found) {
  while (!in.AtEnd() && !found()) in.Skip(1);
}

// The length of a field of unknown key is unknown too, so the way on is guessed by the mark.
bool Resynchronise(RecordCursor& in, std::int32_t mark) {
  // Unpacked, the next 16 bits must also be 2 or less, as a bytewise search can meet the mark's
  // value inside other data.
  ScanFor(in, [&] { return in.Peek().Fixed16() == mark && (in.packed() || in.Peek(2).Fixed16() <= 2); });
  return IsOnMark(in, mark);
}

bool MoveToMark(RecordCursor& in, std::int32_t mark) {
  if (IsOnMark(in, mark)) return true;
  // The extra test on the following byte, 1 to 3 when packed, applies to the search but not to a
  // mark already under the cursor.
  ScanFor(in, [&] { return IsOnMark(in, mark) && (!in.packed() || (in.PeekByte(1) >= 1 && in.PeekByte(1) <= 3)); });
  return IsOnMark(in, mark);
}

}  // namespace

bool DecodeUgRecordFields(const UgPartContext& part, RecordCursor& in, std::span<const std::int32_t> type_ids,
                          UgFieldValueList& fields, const UgFieldOptions& options) {
  fields.clear();
  if (type_ids.empty()) return true;
  fields.reserve(type_ids.size());

  // Copied before the leading pair is skipped, so that a failed read can go back to the very start
  // of the record.
  const RecordCursor start = in;
  if (options.leading_pair) type_ids = SkipLeadingPair(in, type_ids);
  const LoopEnd end = ReadFields(part, in, type_ids, fields);
  if (end == LoopEnd::Refused) return false;
  if (end == LoopEnd::UnknownKey) return Resynchronise(in, options.mark);
  // With a field order the cursor stays where the loop left it, and no mark is looked for.
  if (part.field_order) return true;

  // After a failure the position means nothing, so the mark is sought from the start. The fields
  // decoded so far are kept.
  if (end == LoopEnd::Failed) in = start;
  if (in.AtEnd()) return false;
  return options.mark == 0 || MoveToMark(in, options.mark);
}

UgRecordHead ReadUgRecord(const UgPartContext& part, RecordCursor& in, const UgFieldOptions& options) {
  UgFieldTypeList types = ReadUgFieldTypeList(part, in);
  UgRecordHead head{.header_ids = std::move(types.header_ids)};
  // The result is not passed on: the caller gets the fields that were decoded, or none if the list
  // end is not found.
  if (SkipUgFieldListEnd(in)) DecodeUgRecordFields(part, in, types.ids, head.fields, options);
  return head;
}

// Takes the cursor by value, so the caller's own position does not move.
UgFieldValueList DecodeUgRecordAt(const UgPartContext& part, RecordCursor in) {
  const UgFieldTypeList types = ReadUgFieldTypeList(part, in);
  UgFieldValueList fields;
  if (!in.AtEnd() && SkipUgFieldListEnd(in)) DecodeUgRecordFields(part, in, types.ids, fields);
  return fields;
}

}  // namespace ostrel
