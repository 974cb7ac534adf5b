// The objects that hold an annotation's characters, their lettering and the values that they show.

#include "nx/partfile/part_context.h"
#include "nx/records/readers/class_readers.h"
#include "nx/records/readers/record_items.h"

namespace ostrel {
namespace {

// The object whose text a PMTEXT shows; 0 unless it names exactly one.
int32_t ReadUgPmtextLink(RecordCursor& in) {
  if (!in.Flag() || in.Int() != 1) return 0;
  return UgTypeCodeOf(in.Short()) == UgTypeCode::PMTEXT_tag_ref ? ReadUgIntRef(in) : 0;
}

std::string ReadAttributeText(RecordCursor& in) {
  const uint8_t tag = in.Byte();
  return tag == kUgStringTag || tag == kUgTextTag ? ReadUgString(in) : std::string();
}

}  // namespace

// In the fixed-width coding the header of a text is one byte shorter than the display block that it was read as.
void Read_ANN_TEXT(RecordCursor& in, UgObjectRecord& record) {
  if (!in.packed()) in.Seek(in.position() - 1);
  record.textDoubles = ReadUgFloats(in, 10);
}

// A text with placeholders for attributes, or a link to the text of another annotation.
void Read_PMTEXT(RecordCursor& in, UgObjectRecord& record) {
  SkipUgWords(in, IsUgLevelAtLeast(kUgLevelNx2) ? 7 : 4);
  if (IsUgLevelAtLeast(kUgLevelNx5)) in.SkipShorts();
  record.tableCell.text = ReadUgFlaggedText(in);
  record.strings = {record.tableCell.text};
  record.relatedObject = ReadUgPmtextLink(in);
}

void Read_ANNOT_text_data(RecordCursor& in, UgObjectRecord& record) {
  UgTextRun& run = record.textRuns.emplace_back();
  run.height = in.Float();
  SkipUgFloats(in, 1);
  run.angle = in.Float();
  run.factor1 = in.Float();
  run.factor2 = in.Float();
  run.factor3 = in.Float();
  in.SkipShorts(2);
  run.fontNumber = static_cast<int16_t>(in.UnsignedShort());
}

// One lettering serves every compartment of a symbol.
void Read_ANNOT_symbol_data(RecordCursor& in, UgObjectRecord& record) {
  constexpr size_t kCompartments = 8;
  UgTextRun run;
  run.spacing = in.Float();
  SkipUgFloats(in, 1);
  run.size = in.Float();
  run.height = in.Float();
  run.angle = in.Float();
  SkipUgFloats(in, 1);
  run.factor1 = 1.0;
  run.factor2 = in.Float();
  run.factor3 = in.Float();
  record.textRuns.insert(record.textRuns.end(), kCompartments, run);
}

// The title of an attribute, and its value.
void Read_ATTR_reference_definition(RecordCursor& in, UgObjectRecord& record) {
  in.SkipShorts(4);
  record.strings = {ReadAttributeText(in), ReadAttributeText(in)};
}

void Read_SCALAR(RecordCursor& in, UgObjectRecord& record) {
  const UgPartContext& part = CurrentPart();
  SkipUgWords(in, part.field_order && part.version_level == kUgLevelNx2 ? 10 : 7);
  record.arrowLength = in.Double();
}

}  // namespace ostrel
