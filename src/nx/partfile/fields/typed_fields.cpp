// Reading typed fields: plain lists of one kind, layer masks, and member fields.
#include "nx/partfile/fields/typed_fields.h"

#include <optional>
#include <string>
#include <utility>

#include "nx/partfile/fields/member_layouts.h"
#include "nx/partfile/layer_mask.h"
#include "nx/partfile/part_context.h"

namespace ostrel {
namespace {

constexpr UgFieldKey kLayerMaskKey = 0x110620;
// In a parameter object this field holds two layer masks and the settings, of 17 integers each.
constexpr UgFieldKey kParametersKey = 0x10040;
// Three such groups make the 51 integers that ReadSignedInts demands before it splits a parameter
// field.
constexpr std::size_t kMaskInts = 17;

// Treats a plain list as one column of a single element, so lists and members share ReadValues. A
// signed list sets all 64 bits because IsSigned wraps: integer 100 looks at bit 36.
constexpr UgMemberColumn ListOf(UgFieldKind kind, std::size_t count, bool is_signed = false) {
  return {kind, count, count, is_signed ? ~std::uint64_t{0} : 0};
}

class TypedFieldReader {
 public:
  // Making a reader already consumes the field's key. Read therefore starts at the count, and a
  // caller that wants the key again must go back.
  TypedFieldReader(const UgPartContext& part, RecordCursor& in, UgFieldValueList& fields)
      : part_(part), in_(in), fields_(fields), key_(static_cast<UgFieldKey>(in.Uint())) {}

  UgTypedField Read(UgTypeCode type);

 private:
  UgTypedField ReadList(const UgMemberColumn& list);
  UgTypedField ReadSignedInts(std::size_t count);
  UgTypedField ReadMembers(std::size_t count);
  // Works on the cursor it is given, so that ReadMembers can look ahead with a copy.
  const UgMemberLayout* ReadUgMemberType(RecordCursor& in) const;
  void AllocUgMemberColumns(const UgMemberLayout& layout, std::size_t count);
  void ReadUgMember(const UgMemberLayout& layout, std::size_t element, std::span<UgFieldValue> entries);

  // These read the values of a column into `entry` from `index` on, and drop those for which it has no room.
  void ReadValues(const UgMemberColumn& column, UgFieldValue& entry, std::size_t index);
  void ReadUgFieldInts(const UgMemberColumn& column, UgFieldValue& entry, std::size_t index);
  void ReadUgFieldDoubles(const UgMemberColumn& column, UgFieldValue& entry, std::size_t index);
  void ReadUgFieldStrings(const UgMemberColumn& column, UgFieldValue& entry, std::size_t index);

  // The fewest bytes that a value takes.
  std::size_t SmallestSize(UgFieldKind kind) const {
    // These minimums serve to check a count against the bytes left before memory is taken. Too
    // high a figure would turn away good fields. A text without content is just its flag byte.
    if (in_.packed() || kind == UgFieldKind::Strings) return 1;
    return kind == UgFieldKind::Doubles ? 8 : 4;
  }

  const UgPartContext& part_;
  RecordCursor& in_;
  UgFieldValueList& fields_;
  // Shared by all entries of the field: a member field with three columns appends three entries
  // under one key.
  UgFieldKey key_;
};

UgTypedField TypedFieldReader::Read(UgTypeCode type) {
  // Types that are not Counted store no count; they get 1 without a byte being read.
  const std::size_t count = in_.Count(ReadUgOptionalCount(in_, ClassifyUgFieldType(type)));
  if (count == 0) return UgTypedField::Absent;
  switch (type) {
    case UgTypeCode::RM_one_complex_record_area:
    case UgTypeCode::RM_complex_record_area:
      return ReadMembers(count);
    case UgTypeCode::RM_double_record_area:
      return ReadList(ListOf(UgFieldKind::Doubles, count));
    case UgTypeCode::RM_string_record_area:
      return ReadList(ListOf(UgFieldKind::Strings, count));
    case UgTypeCode::RM_one_int_record_area:
      return ReadList(ListOf(UgFieldKind::Ints, count, true));
    case UgTypeCode::RM_int_record_area:
      return ReadSignedInts(count);
    case UgTypeCode::RM_one_way_flink_ra:
      // This type has a lead byte and then a count of its own. Without the lead 1 the field counts
      // as read but appends no entry, and the cursor stays on that byte.
      if (in_.PeekByte() != 1) return UgTypedField::Read;
      in_.Skip(1);
      return ReadList(ListOf(UgFieldKind::Ints, in_.Count(in_.Int())));
    // Takes the remaining types as unsigned integers. RM_one_one_way_flink_ra, for one, comes here
    // with a count of 1, since its count mode is Unknown.
    default:
      return ReadList(ListOf(UgFieldKind::Ints, count));
  }
}

UgTypedField TypedFieldReader::ReadList(const UgMemberColumn& list) {
  // Called for its check, not its result: 1000 unpacked doubles need at least 8000 bytes. It has
  // to come before the allocation, which a false count could make huge.
  in_.Count(static_cast<std::int64_t>(list.count), SmallestSize(list.kind));
  if (!in_.failed()) ReadValues(list, AllocUgFieldValues(fields_, key_, list.kind, list.count), 0);
  return UgTypedField::Read;
}

UgTypedField TypedFieldReader::ReadSignedInts(std::size_t count) {
  // All three conditions must hold; otherwise the field stays a plain list of signed integers.
  const bool two_masks =
      key_ == kParametersKey && count == 3 * kMaskInts && part_.current_table_kind != ObjectKind::SBF;
  if (key_ != kLayerMaskKey && !two_masks) return ReadList(ListOf(UgFieldKind::Ints, count, true));

  // Holds one integer of 0 or 1 for each layer, not the mask words as stored.
  UgFieldValue masks{.key = key_, .kind = UgFieldKind::Ints};
  // Packed, a mask takes the bytes of its words, however many each of them needs.
  const auto read_mask = [&](std::size_t ints) {
    // The mask is decoded from this copy while the skip moves the real cursor. The distance
    // between the two is the byte length of the words.
    const RecordCursor mask = in_;
    in_.SkipItems(ints, 4, GetPackedSignedIntSize);
    const UgLayerFlags flags = ReadUgLayerMask(mask, in_.position() - mask.position());
    masks.ints.insert(masks.ints.end(), flags.begin(), flags.end());
  };
  read_mask(two_masks ? kMaskInts : count);
  // Covers the remaining 34 integers. The mask is decoded from the front of them, and the skip
  // also passes the 17 settings, so the cursor ends behind the field.
  if (two_masks) read_mask(2 * kMaskInts);
  fields_.push_back(std::move(masks));
  return UgTypedField::Read;
}

// The first item's type decides the columns. Each item is read by its own type all the same.
UgTypedField TypedFieldReader::ReadMembers(std::size_t count) {
  // The look at the first type must not move the real cursor, as the loop reads that type again
  // with the first item.
  RecordCursor first_item = in_;
  const UgMemberLayout* first_layout = ReadUgMemberType(first_item);
  if (!first_layout) return UgTypedField::NotTyped;

  // Kept as an index because appending the columns may move the list's storage.
  const std::size_t first_entry = fields_.size();
  AllocUgMemberColumns(*first_layout, count);
  for (std::size_t element = 0; element < count && !in_.failed(); ++element) {
    const UgMemberLayout* layout = ReadUgMemberType(in_);
    if (!layout) {
      // Takes back this field's entries and leaves those of earlier fields, so that reading it
      // again by key does not append it twice.
      fields_.resize(first_entry);
      return UgTypedField::NotTyped;
    }
    ReadUgMember(*layout, element, std::span(fields_).subspan(first_entry));
  }
  return UgTypedField::Read;
}

const UgMemberLayout* TypedFieldReader::ReadUgMemberType(RecordCursor& in) const {
  return FindUgMemberLayout(TranslateUgTypeCodeOr0(part_.type_map(), in.ShortRef()));
}

// Adds up the least size of an item first. Unpacked, 3 doubles, 1 text and 2 integers make 24 + 1
// + 8 = 33 bytes, so 10 items need at least 330. If the count fails this test, no entry is
// appended and the loop in ReadMembers does not start.
void TypedFieldReader::AllocUgMemberColumns(const UgMemberLayout& layout, std::size_t count) {
  std::size_t item_size = 0;
  for (const UgMemberColumn& column : layout.columns()) item_size += column.count * SmallestSize(column.kind);
  in_.Count(static_cast<std::int64_t>(count), item_size);
  if (in_.failed()) return;
  for (const UgMemberColumn& column : layout.columns()) {
    // Where room exceeds count the tail stays unset: with a count of 2, a room of 3 and 4
    // elements, the entry holds 12 values and the first 8 are filled.
    AllocUgFieldValues(fields_, key_, column.kind, count * column.room);
  }
}

void TypedFieldReader::ReadUgMember(const UgMemberLayout& layout, std::size_t element,
                                    std::span<UgFieldValue> entries) {
  // Takes the columns that this item has beyond those of the first item. Their values must still
  // be read to reach the next item, but they find no room and are dropped.
  UgFieldValue missing;
  std::size_t slot = 0;
  for (const UgMemberColumn& column : layout.columns()) {
    ReadValues(column, slot < entries.size() ? entries[slot] : missing, element * column.count);
    ++slot;
  }
  if (layout.has_trailing_ref) in_.SkipRefs();
}

void TypedFieldReader::ReadValues(const UgMemberColumn& column, UgFieldValue& entry, std::size_t index) {
  // Goes by the kind of the item's column, not of the entry. If the two differ, the entry's array
  // for that kind is empty and the values are dropped.
  switch (column.kind) {
    case UgFieldKind::Doubles:
      return ReadUgFieldDoubles(column, entry, index);
    case UgFieldKind::Ints:
      return ReadUgFieldInts(column, entry, index);
    case UgFieldKind::Strings:
      return ReadUgFieldStrings(column, entry, index);
  }
}

void TypedFieldReader::ReadUgFieldInts(const UgMemberColumn& column, UgFieldValue& entry, std::size_t index) {
  // While the SOLVIEW objects are tabled, the cursor stays on an item with a lead of 240 or more.
  const bool stops_at_high_leads = in_.packed() && part_.current_table_kind == ObjectKind::SOLVIEW;
  // Sizes are kept for packed integers alone. For later elements the array already has its length,
  // so the sizes stored before survive.
  if (in_.packed()) entry.sizes.resize(entry.ints.size());
  for (std::size_t i = 0; i < column.count; ++i, ++index) {
    const std::size_t start = in_.position();
    const bool stops = stops_at_high_leads && in_.PeekByte() >= 240;
    // Has to be tested before the value is read, since it looks at the bytes under the cursor.
    const bool is_null = in_.AtPackedNullRef() && !column.IsSigned(i);
    const std::int32_t value = column.IsSigned(i) ? in_.SignedInt() : in_.Int();
    // The next integer then starts from the same item again, and the size noted for this one is 0
    // unless it is a null reference.
    if (stops) in_.Seek(start);
    if (index < entry.ints.size()) entry.ints[index] = value;
    // An unsigned null reference is noted with the size of an absolute one, not with the bytes it
    // took.
    const std::size_t size = is_null ? kUgAbsoluteRefSize : in_.position() - start;
    if (index < entry.sizes.size()) entry.sizes[index] = static_cast<std::uint8_t>(size);
  }
}

void TypedFieldReader::ReadUgFieldDoubles(const UgMemberColumn& column, UgFieldValue& entry, std::size_t index) {
  for (std::size_t i = 0; i < column.count; ++i, ++index) {
    const double value = in_.Double();
    if (index < entry.doubles.size()) entry.doubles[index] = value;
  }
}

void TypedFieldReader::ReadUgFieldStrings(const UgMemberColumn& column, UgFieldValue& entry, std::size_t index) {
  for (std::size_t i = 0; i < column.count && !in_.failed(); ++i, ++index) {
    // A flag byte comes first; the length and the characters follow if it is set. Otherwise the
    // text is empty and nothing more is read.
    std::string text = in_.Flag() ? in_.Text(in_.Ref()) : std::string();
    if (index < entry.strings.size()) entry.strings[index] = std::move(text);
  }
}

bool IsTyped(UgTypeCode type) {
  // A range test on the codes: it depends on the order of UgTypeCode, and a code placed between
  // these two would count as typed.
  return (type >= UgTypeCode::RM_one_complex_record_area && type <= UgTypeCode::RM_complex_record_area) ||
         type == UgTypeCode::RM_one_one_way_flink_ra || type == UgTypeCode::RM_one_way_flink_ra;
}

}  // namespace

// Also used by ReadFields, which hands the mode to the keyed reader for fields that are not read
// by type.
UgCountMode ClassifyUgFieldType(UgTypeCode type) {
  switch (type) {
    case UgTypeCode::RM_double_record_area:
    case UgTypeCode::RM_link_record_area:
    case UgTypeCode::RM_int_record_area:
    case UgTypeCode::RM_string_record_area:
    case UgTypeCode::RM_complex_record_area:
    case UgTypeCode::RM_record_area:
    case UgTypeCode::RM_complex_record:
      return UgCountMode::Counted;
    case UgTypeCode::RM_one_complex_record_area:
    case UgTypeCode::RM_one_link_record_area:
    case UgTypeCode::RM_one_int_record_area:
    case UgTypeCode::RM_one_way_flink_ra:
      return UgCountMode::Single;
    default:
      return UgCountMode::Unknown;
  }
}

std::int32_t ReadUgOptionalCount(RecordCursor& in, UgCountMode mode) {
  if (mode != UgCountMode::Counted) return 1;
  return in.Flag() ? in.Ref() : 0;
}

// Sizes just the array of the given kind. The reference is good until the next entry is appended,
// as that may move the list's storage.
UgFieldValue& AllocUgFieldValues(UgFieldValueList& fields, UgFieldKey key, UgFieldKind kind, std::size_t count) {
  UgFieldValue& entry = fields.emplace_back();
  entry.key = key;
  entry.kind = kind;
  if (kind == UgFieldKind::Doubles) entry.doubles.resize(count);
  if (kind == UgFieldKind::Ints) entry.ints.resize(count);
  if (kind == UgFieldKind::Strings) entry.strings.resize(count);
  return entry;
}

UgTypedField ReadUgTypedField(const UgPartContext& part, UgTypeCode type, RecordCursor& in, UgFieldValueList& fields) {
  // The type is tested before a reader is made, because making one consumes the key. A type turned
  // down here leaves the cursor untouched, which a packed record relies on, as ReadFields does not
  // seek back there.
  return IsTyped(type) ? TypedFieldReader(part, in, fields).Read(type) : UgTypedField::NotTyped;
}

}  // namespace ostrel
