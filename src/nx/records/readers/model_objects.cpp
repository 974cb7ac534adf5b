// Points, lines, routing objects and facet bodies of the model, and the groups and occurrences that gather them.

#include "nx/partfile/part_context.h"
#include "nx/records/field_keys.h"
#include "nx/records/readers/class_readers.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/tables/record_links.h"

namespace ostrel {

void Read_POINT(RecordCursor& in, UgObjectRecord& record) {
  record.point = ReadUgPoint3D(in);
  ReadUgPointSurfaceParms(in, record);
}

void Read_LINE(RecordCursor& in, UgObjectRecord& record) {
  // From NX 5 on an integer precedes the coordinates. It is read only to bring the cursor to them.
  if (IsUgLevelAtLeast(kUgLevelNx5)) in.SignedInt();
  record.lineCoords = in.Doubles(6);
}

void Read_TLINE_automatic(RecordCursor& in, UgObjectRecord& record) {
  record.targetRef = ReadUgIntRef(in);
  record.anchorPoint = ReadUgIntRef(in);
}

void Read_ROUTE_control_point(RecordCursor& in, UgObjectRecord& record) { record.viewPoint = ReadUgPoint3D(in); }

void Read_ROUTE_port(RecordCursor& in, UgObjectRecord& record) {
  record.viewPoint = ReadUgPoint3D(in);
  in.SkipShorts(4);
  record.segments = in.Doubles(6);
}

void Read_FACET_topology(RecordCursor& in, UgObjectRecord& record, const UgFieldValueList& fields) {
  in.Skip(1);
  record.anchorPoint = ReadUgIntRef(in);
  record.targetRef = ReadUgIntRef(in);
  const std::vector<int32_t> owners = GetUgFieldRefs(fields, field_key::kFacetOwner, in.object_index());
  // The owner comes from the field values, not from the cursor. With no owner, or with several,
  // none is chosen and the value stays as it was.
  if (owners.size() == 1) record.facetValue = owners.front();
}

// The members are kept as they are stored, never as relative references, and one more value follows them.
void Read_SL_group(RecordCursor& in, UgObjectRecord& record) {
  SkipUgWords(in, 4);
  if (in.Flag()) {
    record.rowList = ReadUgList(in, in.StoredRef(), &RecordCursor::StoredRef);
    // Three members thus give a list of four, whose last entry is not a member.
    record.rowList.push_back(in.StoredRef());
  } else if (!record.rowList.empty()) {
    // Without stored members only the first entry of an existing list is kept. The test for an
    // empty list matters, since resizing one would add a zero.
    record.rowList.resize(1);
  }
}

void Read_Assy_ReferenceSetContents(RecordCursor& in, UgObjectRecord& record) {
  if (in.Byte() == 1) record.refs = ReadUgIntRefList(in);
}

void Read_OCC_promotion(RecordCursor& in, UgObjectRecord& record, const UgFieldValueList& fields) {
  in.SkipShorts(4);
  in.SkipInts();
  record.targetRef = ReadUgIntRef(in);
  in.SkipShorts();
  for (int list = 0; list < 4; ++list) {
    // Each of the four lists is optional and has its own length, so its marker and count must be
    // read to find where the next one starts.
    if (in.Byte() == 1) in.SkipInts(CheckUgCount(in, in.Int()));
  }
  // The same shift applies to the anchor and to the promoted members, which keeps them in one
  // numbering.
  const int32_t shift = UgOccurrenceReferenceShift();
  record.anchorPoint = ReadUgRelativeRef(in, shift);

  const std::span<const int32_t> members = GetUgFieldInts(fields, field_key::kPromotedMembers);
  // Without promoted members the list already in the record is left alone, not cleared.
  if (members.empty()) return;
  record.textList1.clear();
  for (const int32_t member : members) record.textList1.push_back(ShiftUgRef(member, shift));
}

void Read_OCC_shadow_part(RecordCursor& in, UgObjectRecord& record, const UgFieldValueList& fields) {
  in.SkipShorts(4);
  record.targetRef = ReadUgIntRef(in);
  const std::span<const int32_t> members = GetUgFieldInts(fields, field_key::kShadowPartMembers);
  // Unlike promoted members, these are taken without a shift, and an empty field empties the list.
  record.textList4.assign(members.begin(), members.end());
}

}  // namespace ostrel
