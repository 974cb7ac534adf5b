// Specification symbols (surface finish, balloons, material and process notes), the product definitions behind them,
// their attributes and the values of those.

#include <array>
#include <string>

#include "nx/partfile/part_context.h"
#include "nx/partfile/record_fields.h"
#include "nx/records/field_keys.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/pmi/pmi_header.h"
#include "nx/records/readers/pmi/pmi_readers.h"
#include "nx/records/readers/record_items.h"
#include "util/number_text.h"

namespace ostrel {
namespace {

// As many digits as a double is sure to have.
constexpr int kValueDigits = 15;

void ReadOptionalList(RecordCursor& in, std::vector<int32_t>& list) {
  if (in.Byte() == 1) list = ReadUgIntRefList(in);
}

void SkipTexts(RecordCursor& in, size_t count) {
  for (size_t text = 0; text < count; ++text) ReadUgTaggedText(in, kUgTextTag);
}

// Every attribute and value opens with its object type and a flag.
void SkipAttributeOpening(RecordCursor& in) {
  in.SkipShorts(4);
  in.Skip(1);
}

// For the classes that are read from the start of their records.
void SkipFieldsAndObjectType(RecordCursor& in) {
  ReadUgRecord(CurrentPart(), in);
  in.SkipShorts(4);
}

// Steps from the text box of a symbol to the two integers that end its settings.
void SkipSymbolSettings(RecordCursor& in) {
  const bool nx4 = IsUgLevelAtLeast(kUgLevelNx4);
  const bool nx5 = IsUgLevelAtLeast(kUgLevelNx5);
  SkipUgFloats(in, nx5 ? 6 : 2);
  in.SkipInts(nx4 ? 3 : 2);
  if (nx4) in.Skip(IsUgLevelAtLeast(kUgLevelNx6) ? 4 : nx5 ? 3 : 1);
  in.SkipInts(2);
}

// The title of a note, two more texts and two flags, and then its subject.
std::optional<std::string> ReadNoteSubject(RecordCursor& in) {
  SkipAttributeOpening(in);
  SkipTexts(in, 2);
  in.Skip(2);
  return ReadUgTaggedText(in, kUgTextTag);
}

void AppendValue(const std::string& value, UgObjectRecord& record) { record.name += ": " + value; }

}  // namespace

void Read_SMSP_INST_combined(RecordCursor& in, UgObjectRecord& record) {
  const bool nx6 = IsUgLevelAtLeast(kUgLevelNx6);
  if (IsUgLevelAtLeast(kUgLevelNx3)) in.SkipShorts();
  if (!nx6) ReadOptionalList(in, record.refs);
  record.anchorPoint = ReadUgIntRef(in);
  in.SkipShorts();
  record.labelValue3 = ReadUgIntRef(in);
  record.labelValue2 = ReadUgIntRef(in);
  if (IsUgLevelAtLeast(kUgLevelNx4)) in.SkipInts();
  if (nx6) record.refs = ReadUgObject(ReadUgLongRef(in)).refs;
  SkipSymbolSettings(in);
  ReadOptionalList(in, record.textList1);
  ReadOptionalList(in, record.textList2);
}

void Read_SMSP_INST_generic_note_sym(RecordCursor& in, UgObjectRecord& record) {
  const bool nx6 = IsUgLevelAtLeast(kUgLevelNx6);
  if (!nx6) in.Skip(1);
  if (IsUgLevelAtLeast(kUgLevelNx3)) in.SkipShorts();
  record.anchorPoint = ReadUgIntRef(in);
  in.SkipShorts();
  in.SkipInts(nx6 ? 4 : IsUgLevelAtLeast(kUgLevelNx4) ? 3 : 2);
  SkipSymbolSettings(in);
  in.SkipInts();
  record.linkedRef = ReadUgIntRef(in);
}

void Read_SMSP_INST_design_sym(RecordCursor& in, UgObjectRecord& record) {
  SkipUgLightweightHeader(in);
  in.SkipInts(3);
  record.linkedRef = ReadUgIntRef(in);
}

// NX 3 moved the first list in front of the reference.
void Read_SMSP_PD(RecordCursor& in, UgObjectRecord& record) {
  const bool list_first = IsUgLevelAtLeast(kUgLevelNx3);
  SkipFieldsAndObjectType(in);
  if (list_first) ReadOptionalList(in, record.refs);
  in.SkipShorts();
  record.targetRef = ReadUgIntRef(in);
  if (!list_first) ReadOptionalList(in, record.refs);
  ReadOptionalList(in, record.textList1);
}

void Read_SMSP_GEOM(RecordCursor& in, UgObjectRecord& record) {
  SkipFieldsAndObjectType(in);
  ReadOptionalList(in, record.refs);
}

void Read_SMSP_ATT_lw(RecordCursor& in, UgObjectRecord& record) {
  SkipFieldsAndObjectType(in);
  in.Skip(6);
  in.SkipInts();
  record.targetRef = ReadUgIntRef(in);
}

// The note's own texts are drawn by its symbol, so only the name is kept.
void Read_SMSP_ATT_generic_note(RecordCursor&, UgObjectRecord& record, const UgFieldValueList& fields) {
  record.name = GetUgFieldString(fields, field_key::kName);
}

void Read_SMSP_ATT_surface_finish(RecordCursor& in, UgObjectRecord& record) {
  if (std::optional<std::string> subject = ReadNoteSubject(in)) record.name = std::move(*subject);
}

// Of the attribute's values only the last is shown.
void Read_SMSP_ATT_user_defined(RecordCursor& in, UgObjectRecord& record) {
  SkipAttributeOpening(in);
  SkipTexts(in, 2);
  std::vector<int32_t> values;
  ReadOptionalList(in, values);
  record.linkedRef = values.empty() ? 0 : values.back();
}

// Eight lines, each of a prefix and a suffix, and a switch for each.
void Read_SMSP_ATT_coord_note(RecordCursor& in, UgObjectRecord& record) {
  constexpr size_t kLines = 8;
  ReadNoteSubject(in);
  in.SignedInt();
  in.SignedInt();
  if (in.Byte() == 1) SkipTexts(in, CheckUgCount(in, in.Int()));
  in.SignedInt();
  SkipTexts(in, 1);
  std::array<std::string, 2 * kLines> halves;
  for (std::string& half : halves) half = ReadUgTaggedText(in, kUgTextTag).value_or(" ");
  in.SignedInt();
  record.strings.clear();
  for (size_t line = 0; line < kLines; ++line) {
    if (in.SignedInt() == 1) record.strings.push_back(halves[line] + halves[kLines + line]);
  }
}

void Read_SMSP_VAL_string(RecordCursor& in, UgObjectRecord& record) {
  SkipAttributeOpening(in);
  AppendValue(ReadUgTaggedText(in, kUgTextTag).value_or(""), record);
}

void Read_SMSP_VAL_integer(RecordCursor& in, UgObjectRecord& record) {
  SkipAttributeOpening(in);
  AppendValue(std::to_string(in.Int()), record);
}

void Read_SMSP_VAL_number(RecordCursor& in, UgObjectRecord& record) {
  SkipAttributeOpening(in);
  AppendValue(GeneralText(in.Double(), kValueDigits), record);
}

}  // namespace ostrel
