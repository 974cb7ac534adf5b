// A leader: segments, each with its two ends and an arrowhead, then an optional stub.

#include "nx/partfile/part_context.h"
#include "nx/records/readers/class_readers.h"
#include "nx/records/readers/record_items.h"

namespace ostrel {
namespace {

// The record's arrowhead types.
constexpr int32_t kClosedArrow = 1;
constexpr int32_t kOpenArrow = 3;
constexpr int32_t kFilledArrow = 4;
constexpr int32_t kNoArrow = 9;
constexpr int32_t kOriginCircle = 10;
constexpr int32_t kCross = 11;
constexpr int32_t kDot = 13;
constexpr int32_t kFilledDot = 14;

// Every head opens with its fill and its size. The result says whether it is filled.
bool ReadArrowSize(RecordCursor& in, UgObjectRecord& record) {
  in.SkipDoubles();
  const bool filled = in.Byte() == 1;
  record.arrowLength = in.Double();
  return filled;
}

void ReadUgArrowType1(RecordCursor& in, UgObjectRecord& record) {
  const bool filled = ReadArrowSize(in, record);
  record.arrowAngle = DegreesToRadians(in.Double());
  const bool open = in.Flag();
  // Fill wins over the open flag: filled gives 4 whatever the flag says, unfilled gives 3 with the
  // flag and 1 without it.
  record.arrowType1 = filled ? kFilledArrow : open ? kOpenArrow : kClosedArrow;
  if (IsUgLevelAtLeast(kUgLevelNx5)) in.Skip(2);
}

// The record has one set of arrow fields, so the head of a later segment overwrites that of an
// earlier one. A type not listed here reads nothing and leaves the fields as they were.
void ReadArrowhead(RecordCursor& in, UgTypeCode type, UgObjectRecord& record) {
  switch (type) {
    case UgTypeCode::LEADER_arrowhead:
      ReadUgArrowType1(in, record);
      break;
    case UgTypeCode::LEADER_non_terminated:
      record.arrowType1 = kNoArrow;
      break;
    case UgTypeCode::LEADER_origin:
      ReadArrowSize(in, record);
      record.arrowType1 = kOriginCircle;
      break;
    case UgTypeCode::LEADER_crossed:
      ReadArrowSize(in, record);
      // No angle is read for a cross, so it gets a fixed right angle.
      record.arrowAngle = kPi / 2;
      record.arrowType1 = kCross;
      break;
    case UgTypeCode::LEADER_dot:
      record.arrowType1 = ReadArrowSize(in, record) ? kFilledDot : kDot;
      break;
    default:
      break;
  }
}

// The type code opens the segment, but the head it selects comes last, so it is held until the
// fields between are passed.
void ReadSegment(RecordCursor& in, UgObjectRecord& record) {
  const UgTypeCode type = UgTypeCodeOf(in.UnsignedShort());
  ReadUgShortString(in);
  ReadUgShortString(in);
  // A braced list is evaluated from left to right, which keeps the two ends in stored order. Three
  // segments append six references.
  record.refs.insert(record.refs.end(), {in.ObjectRef(), in.ObjectRef()});
  if (IsUgLevelAtLeast(kUgLevelNx6)) in.SkipShorts();
  in.SkipUints();
  in.SkipRefs();
  in.SkipShorts();
  ReadArrowhead(in, type, record);
}

void ReadStub(RecordCursor& in, UgObjectRecord& record) {
  record.elbowLength = in.Double();
  record.circleDiameter = in.Double();
  in.SkipDoubles(2);
  record.annotationCode4 = in.UnsignedShort();
  record.annotationValues2[UgObjectRecord::kLeaderCircle] = in.Flag() ? -1 : 0;
}

}  // namespace

void Read_LEADER(RecordCursor& in, UgObjectRecord& record) {
  if (in.Flag()) {
    for (size_t left = CheckUgCount(in, in.Uint()); left > 0 && !in.failed(); --left) ReadSegment(in, record);
    // The code is consumed even when it is None and no stub follows. Both branches must end right
    // before the target reference, which is read in either case.
    if (UgTypeCodeOf(in.UnsignedShort()) != UgTypeCode::None) ReadStub(in, record);
  } else {
    in.Skip(1);
    SkipUgBytes(in, 2);
  }
  record.targetRef = in.ObjectRef();
}

}  // namespace ostrel
