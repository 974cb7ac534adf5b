// The planes and boxes that cut a model open on screen.

#include "nx/records/readers/class_readers.h"
#include "nx/records/readers/record_items.h"

namespace ostrel {
namespace {

void AppendRefs(RecordCursor& in, size_t count, std::vector<int32_t>& refs) {
  for (size_t i = 0; i < count; ++i) refs.push_back(ReadUgIntRef(in));
}

void SkipSectionText(RecordCursor& in) { ReadUgTaggedText(in, 1); }

}  // namespace

void Read_Display_SectionOwner(RecordCursor& in, UgObjectRecord& record) {
  record.linkedRef = ReadUgIntRef(in);
  if (in.Byte() == 1) record.refs = ReadUgIntRefList(in);
}

void Read_Display_PlaneSection(RecordCursor& in, UgObjectRecord& record) {
  if (UgTypeCodeOf(in.Short()) != UgTypeCode::Display_SectionAttributes) return;
  AppendRefs(in, 3, record.refs);
  SkipSectionText(in);
  SkipSectionText(in);
  AppendRefs(in, 2, record.refs);
}

// A box is a plane section with five more planes.
void Read_Display_BoxSection(RecordCursor& in, UgObjectRecord& record) {
  Read_Display_PlaneSection(in, record);
  if (!record.refs.empty()) AppendRefs(in, 5, record.refs);
}

// An offset, then three frames of twelve values.
void Read_Display_ClipPlane(RecordCursor& in, UgObjectRecord& record) {
  std::vector<double> values{in.Double()};
  for (int frame = 0; frame < 3; ++frame) {
    if (UgTypeCodeOf(in.Short()) != UgTypeCode::Display_LocalPlane) return;
    const auto placement = in.Doubles<12>();
    values.insert(values.end(), placement.begin(), placement.end());
  }
  record.viewList = std::move(values);
}

}  // namespace ostrel
