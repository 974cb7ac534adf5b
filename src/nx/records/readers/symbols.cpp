// User symbols, the masters that they are drawn from, and placed images.

#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/class_readers.h"
#include "nx/records/readers/record_items.h"

namespace ostrel {
namespace {

constexpr size_t kLongestSymbolText = 255;

// The whole stored length is read before the cut, so the cursor ends up behind the text: 300 bytes
// without a zero give 255 characters and still move it by 300.
std::string ReadSymbolText(RecordCursor& in, int32_t stored_length) {
  return ReadUgText(in, stored_length).substr(0, kLongestSymbolText);
}

// Without the flag, `record.text` keeps what it held.
void ReadMasterText(RecordCursor& in, UgObjectRecord& record) {
  if (in.Flag()) record.text = ReadSymbolText(in, in.Ref());
}

}  // namespace

// Gathers the leaders, the target, the scale and the linked object. The fields between them differ
// in number by version, and a wrong step over one shifts all reads behind it.
void Read_ANN_USRSYM(RecordCursor& in, UgObjectRecord& record) {
  const bool nx4 = IsUgLevelAtLeast(kUgLevelNx4);
  const bool nx5 = IsUgLevelAtLeast(kUgLevelNx5);
  const bool nx6 = IsUgLevelAtLeast(kUgLevelNx6);

  if (CurrentPart().field_order) SkipUgWords(in, 1);
  // The version is tested first because Flag takes a byte, which a record from NX 6 on does not
  // have here.
  if (!nx6 && in.Flag()) record.refs = ReadUgLongRefList(in);
  record.targetRef = ReadUgLongRef(in);
  SkipUgWords(in, 1);
  in.SkipRefs(nx4 ? 3 : 2);
  // From NX 6 on the leaders are listed by an association object.
  if (nx6) record.refs = ReadUgObject(ReadUgLongRef(in)).refs;
  SkipUgFloats(in, nx5 ? 6 : 2);
  in.SkipRefs(3);
  if (nx4) {
    // The block is 4 bytes long from NX 6 on, 3 in NX 5 and 1 in NX 4.
    in.Skip(nx6 ? 4 : nx5 ? 3 : 1);
    in.SkipRefs();
  }
  in.Skip(30);
  SkipUgWords(in, 1);
  record.symbolScale = in.Double();
  in.SkipDoubles(7);
  record.linkedRef = ReadUgLongRef(in);
}

// The master's text stands in front of the lists before NX 5 and behind them from then on, so just
// one of the two ReadMasterText calls runs.
void Read_ANN_SYMBOL(RecordCursor& in, UgObjectRecord& record) {
  const bool text_comes_last = IsUgLevelAtLeast(kUgLevelNx5);
  SkipUgWords(in, 2);
  if (!text_comes_last) ReadMasterText(in, record);
  for (std::vector<int32_t>& list : record.textLists) {
    if (in.Flag()) list = ReadUgLongRefList(in);
  }
  // This list is not kept, but its count is still checked so that a damaged one cannot drive the
  // skip.
  if (in.Flag()) in.SkipRefs(CheckUgCount(in, in.Ref()));
  if (text_comes_last) ReadMasterText(in, record);
}

void Read_ANN_SYMBOL_main_text(RecordCursor& in, UgObjectRecord& record) {
  in.SkipRefs(2);
  in.Skip(1);
  record.mainText = ReadSymbolText(in, in.ShortRef());
  record.mainTextRef = ReadUgIntRef(in);
}

// Unlike in the packed form, the reference is taken as it is stored, without being made absolute.
void Read_ANN_SYMBOL_main_text_fixed(RecordCursor& in, UgObjectRecord& record) {
  in.Skip(5);
  record.mainText = ReadSymbolText(in, in.Fixed32());
  record.mainTextRef = in.Fixed32();
}

void Read_ANN_SYMBOL_text(RecordCursor& in, UgObjectRecord& record) {
  SkipUgWords(in, 2);
  in.Skip(1);
  in.Skip(CheckUgCount(in, in.Ref()));
  record.mainTextRef = ReadUgLongRef(in);
}

// One character of the tolerance symbols, by its number; see symbol_text.h.
void Read_SYMBOL_master(RecordCursor& in, UgObjectRecord& record) {
  in.SkipShorts(2);
  in.Skip(1);
  // Called just to move the cursor past the text, which is dropped.
  ReadUgString(in);
  record.linkedRef = in.UnsignedShort();
}

void Read_ANN_IMAGE(RecordCursor& in, UgObjectRecord& record) {
  const bool nx6 = IsUgLevelAtLeast(kUgLevelNx6);
  in.SkipShorts();
  if (!nx6) in.Skip(1);
  record.anchorPoint = ReadUgIntRef(in);
  in.SkipShorts();
  in.SkipInts(nx6 ? 4 : 3);
  const std::vector<double> sizes = ReadUgFloats(in, 6);
  // The order of the six sizes depends on the version: from NX 6 on the width is the first and the
  // height the last, before that the height is first and the width second.
  record.sheetHeight = nx6 ? sizes[5] : sizes[0];
  record.sheetWidth = nx6 ? sizes[0] : sizes[1];
  in.SkipInts(3);
  in.Skip(nx6 ? 8 : 7);
  record.relatedObject = ReadUgIntRef(in);
}

void Read_ANN_IMAGE_image(RecordCursor& in, UgObjectRecord& record) {
  record.name = ReadUgTaggedText(in, kUgStringTag).value_or("");
}

}  // namespace ostrel
