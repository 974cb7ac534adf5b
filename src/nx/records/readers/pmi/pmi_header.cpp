/*
 * Reads the part that annotation records share, and steps over the settings around it whose layout
 * depends on the NX level. A class reader calls ReadUgPmiHeader first and then the short pair or
 * the reference, since all of them advance the same cursor. Some values are not in the record
 * itself: the position, and from NX 6 on the leaders, come from other objects read through
 * ReadUgObject.
 */
#include "nx/records/readers/pmi/pmi_header.h"

#include <utility>

#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/record_items.h"

namespace ostrel {
namespace {

// The object that the annotation belongs to; -1 for none.
int32_t ReadOwner(RecordCursor& in) {
  if (IsUgAbsentShort(in.UnsignedShort())) return -1;
  for (int text = 0; text < 4; ++text) ReadUgShortString(in);
  return in.ObjectRef();
}

// Before NX 5 there is nothing to skip; NX 5 has a second four-byte field that is gone from NX 6
// on.
void SkipFrameOpening(RecordCursor& in) {
  if (!IsUgLevelAtLeast(kUgLevelNx5)) return;
  SkipUgFloats(in, 4);
  SkipUgBytes(in, 4);
  if (!IsUgLevelAtLeast(kUgLevelNx6)) SkipUgBytes(in, 4);
}

// The levels are tested from newest to oldest, because an NX 6 part also passes the tests for NX 5
// and NX 4.
void SkipFrameClosing(RecordCursor& in) {
  if (IsUgLevelAtLeast(kUgLevelNx6)) {
    SkipUgBytes(in, 4);
    in.Skip(4);
  } else if (IsUgLevelAtLeast(kUgLevelNx5)) {
    in.Skip(3);
  } else if (IsUgLevelAtLeast(kUgLevelNx4)) {
    SkipUgBytes(in, 4);
    SkipUgBytes(in, 4);
    in.Skip(1);
  }
}

}  // namespace

void ReadUgPmiHeader(RecordCursor& in, UgObjectRecord& record) {
  const bool nx4 = IsUgLevelAtLeast(kUgLevelNx4);
  const bool nx6 = IsUgLevelAtLeast(kUgLevelNx6);

  if (IsUgLevelAtLeast(kUgLevelNx3)) in.SkipShorts();
  if (!nx6 && in.Flag()) record.refs = ReadUgRefList(in);
  record.anchorPoint = in.ObjectRef();
  record.targetRef = ReadOwner(in);
  record.linkedRef = in.ObjectRef();
  record.labelValue2 = in.ObjectRef();
  if (nx4) SkipUgBytes(in, 4);
  if (nx6) {
    // From NX 6 on the leaders belong to a separate object. An empty list there leaves `refs` as
    // it was.
    std::vector<int32_t> leaders = ReadUgObject(in.ObjectRef()).refs;
    if (!leaders.empty()) record.refs = std::move(leaders);
  }
  record.originX = in.Float();
  record.originY = in.Float();
  // From NX 4 on the two sizes are stored in the opposite order; older records have one more
  // reference behind them instead.
  if (nx4) {
    std::swap(record.originX, record.originY);
  } else {
    in.SkipRefs();
  }
  record.point = ReadUgObject(record.anchorPoint).point;
}

std::optional<UgTextRun> ReadUgPmiLettering(const UgObjectRecord& annotation) {
  // The text runs are two steps away: `labelValue2` of the annotation leads to an object whose own
  // `labelValue2` leads to the runs.
  const std::vector<UgTextRun> runs = ReadUgObject(ReadUgObject(annotation.labelValue2).labelValue2).textRuns;
  return runs.empty() ? std::nullopt : std::optional(runs.front());
}

void ReadUgPmiShortPair(RecordCursor& in) {
  SkipFrameOpening(in);
  in.SkipShorts(2);
  SkipFrameClosing(in);
}

void ReadUgPmiRef(RecordCursor& in) {
  SkipFrameOpening(in);
  in.SkipRefs();
  SkipFrameClosing(in);
}

void SkipUgLightweightHeader(RecordCursor& in) {
  const bool nx5 = IsUgLevelAtLeast(kUgLevelNx5);
  const bool nx6 = IsUgLevelAtLeast(kUgLevelNx6);
  in.SkipShorts();
  in.SkipInts(nx6 ? 4 : 3);
  SkipUgFloats(in, nx5 ? 6 : 2);
  in.SkipInts(3);
  in.Skip(nx6 ? 4 : nx5 ? 3 : 1);
}

std::string_view GetUgClassNameByNumber(int32_t number) {
  const std::vector<UgClassDef>& classes = CurrentPart().class_tables.front().classes;
  // The cast turns a negative number into a huge one, so -1 fails the single range test too. The
  // returned view points into the part's class table and lives no longer than the name there.
  const auto index = static_cast<uint32_t>(number);
  return index < classes.size() ? std::string_view(classes[index].name) : std::string_view();
}

}  // namespace ostrel
