// The annotations that show a tolerance feature: its dimensions, datum symbols and targets.

#include <utility>

#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/pmi/pmi_header.h"
#include "nx/records/readers/pmi/pmi_readers.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/views/view_transforms.h"

namespace ostrel {
namespace {

// An instance has an anchor and a linked object of its own, so those of the header move to the spare members.
void SetHeaderReferencesAside(int32_t object, UgObjectRecord& record) {
  // Read_TOL_FEAT_instance chooses the layout of the remaining fields by this kind, so it has to
  // be set before that choice.
  record.entityKind = GetUgObjectKind(object);
  record.spareValue2 = record.targetRef;
  record.spareValue3 = std::exchange(record.linkedRef, 0);
  record.anchorPoint = 0;
  record.labelValue1 = 0;
}

// Objects and roles receive the same list.
void SetTargetPoints(std::vector<int32_t> points, UgObjectRecord& record) { record.objectArrays = {points, points}; }

// `targetRef` still holds the owner from the header here; two of the owner's values are copied
// because the instance does not store them.
void ReadIdentifier(RecordCursor& in, UgObjectRecord& record) {
  record.linkedRef = ReadUgIntRef(in);
  in.SkipInts();
  record.labelValue4 = in.Int();
  const UgObjectRecord owner = ReadUgObject(record.targetRef);
  record.facetValue = owner.facetValue;
  record.labelValue5 = owner.labelValue5;
}

void ReadDirectedIdentifier(RecordCursor& in, UgObjectRecord& record) {
  const int32_t first = ReadUgIntRef(in);
  in.SkipInts(2);
  const int32_t second = ReadUgIntRef(in);
  in.SkipShorts(2);
  SetTargetPoints({first, second, ReadUgIntRef(in)}, record);
}

// The round symbol of a datum target is centred on the header's annotation point.
void ReadTarget(RecordCursor& in, UgObjectRecord& record) {
  const double diameter = in.Double();
  // `spareValue1` must already hold the header's annotation point. If no point is found, a default
  // one is used.
  const Zel_Point3D centre = ReadUgAnnotationPoint(record.spareValue1).value_or(Zel_Point3D());
  // The fifth value is the left edge of the circle, not its centre: diameter 10 around (50, 20)
  // gives 10, 0, 0, 0, 45, 20.
  record.targetPoints = {diameter, 0.0, 0.0, 0.0, centre.x - diameter * 0.5, centre.y};
  in.SkipDoubles();
  record.anchorPoint = ReadUgIntRef(in);
  // Only a line target has the two further references that end this layout.
  if (record.entityKind != ObjectKind::TOL_FEAT_line_instance) return;
  in.SkipInts();
  in.SkipShorts();
  in.Skip(2);
  SetTargetPoints({ReadUgIntRef(in), ReadUgIntRef(in)}, record);
}

}  // namespace

// The values are seven of the dimension, three zeros and three of the tolerance.
void Read_TOL_FEAT_DIM_hole(RecordCursor& in, UgObjectRecord& record) {
  ReadUgPmiHeader(in, record);
  ReadUgPmiShortPair(in);
  SkipUgBytes(in, 4);
  record.targetPoints = ReadUgFloats(in, 7);
  // Growing the list from seven to ten adds the three zeros, so the tolerance values land at
  // indexes 10 to 12.
  record.targetPoints.resize(10);
  in.SkipShorts();
  SkipUgBytes(in, 2);
  in.Skip(4);
  // The level is tested first because older records do not have this byte at all.
  if (IsUgLevelAtLeast(kUgLevelNx4) && in.Byte() == 1) in.Skip(3);
  in.SkipDoubles();
  SkipUgBytes(in, 4);
  in.Skip(1);
  for (int value = 0; value < 3; ++value) record.targetPoints.push_back(in.Float());
  record.labelValue4 = 0;
}

// Only the last double is kept, so the skips before it must add up exactly for packed and unpacked
// records alike.
void Read_TOL_FEAT_DIM_cyl(RecordCursor& in, UgObjectRecord& record) {
  in.SkipShorts();
  in.SkipInts(2);
  SkipUgFloats(in, 2);
  in.SkipInts(3);
  SkipUgFloats(in, 7);
  in.Skip(2);
  in.SkipShorts();
  in.Skip(in.packed() ? 4 : 12);
  record.sheetWidth = in.Double();
}

void Read_TOL_FEAT_instance(RecordCursor& in, UgObjectRecord& record) {
  ReadUgPmiHeader(in, record);
  ReadUgPmiRef(in);
  // The annotation point is saved first, because SetHeaderReferencesAside sets `anchorPoint` to 0.
  record.spareValue1 = record.anchorPoint;
  record.spareValue4 = record.labelValue2;
  record.labelValue5 = 0;
  SetHeaderReferencesAside(in.object_index(), record);

  SkipUgBytes(in, 2);
  in.SkipShorts();
  // This has to follow SetHeaderReferencesAside, which clears `labelValue1`.
  record.labelValue1 = ReadUgIntRef(in);
  if (record.entityKind == ObjectKind::TOL_FEAT_ident_instance) {
    ReadIdentifier(in, record);
  } else if (record.entityKind == ObjectKind::TOL_FEAT_dir_ident_instance) {
    ReadDirectedIdentifier(in, record);
  } else {
    // Kinds other than the two identifiers are all read as targets.
    ReadTarget(in, record);
  }
}

void Read_TOL_FEAT_tolerance_instance(RecordCursor& in, UgObjectRecord& record) {
  ReadUgPmiHeader(in, record);
  ReadUgPmiShortPair(in);
  in.SkipShorts();
  // Without a list `textList4` is emptied, not left as it was.
  record.textList4 = in.Byte() == 1 ? ReadUgRefList(in) : std::vector<int32_t>();
  ReadUgShortString(in);
  in.SkipShorts();
  SkipUgBytes(in, 4);
  record.labelValue3 = in.ObjectRef();
}

void Read_TOL_FEAT_member_instance(RecordCursor& in, UgObjectRecord& record) {
  ReadUgPmiHeader(in, record);
  ReadUgPmiRef(in);
  in.SkipShorts();
  // A record without members returns here with the header's references still in their usual
  // places.
  if (in.Byte() != 1) return;
  record.textList4 = ReadUgIntRefList(in);
  // Unlike in Read_TOL_FEAT_instance the annotation point is not saved beforehand, so the record
  // keeps only its `point`.
  SetHeaderReferencesAside(in.object_index(), record);
}

}  // namespace ostrel
