// Tolerance features: the faces and edges that PMI annotations speak of. Most of their records is stepped over.

#include "nx/partfile/part_context.h"
#include "nx/records/readers/pmi/pmi_header.h"
#include "nx/records/readers/pmi/pmi_readers.h"
#include "nx/records/readers/record_items.h"

namespace ostrel {
namespace {

enum class Feature { Simple, Complex };

// The NX object type of a tolerance feature.
constexpr int32_t kFeatureObjectType = 251;

// With a clear flag no list follows, and `list` keeps what it held.
void ReadOptionalRefList(RecordCursor& in, std::vector<int32_t>& list) {
  if (in.Flag()) list = ReadUgRefList(in);
}

// Rule types other than those named here have no data behind their class number, so nothing is
// skipped for them.
void SkipUgTolTypeBlock(RecordCursor& in, UgTypeCode type) {
  const bool nx3 = IsUgLevelAtLeast(kUgLevelNx3);
  if (type == UgTypeCode::FEAT_split_rule && nx3) in.SkipInts();
  if (type != UgTypeCode::FEAT_instance_rule && type != UgTypeCode::FEAT_feature_rule) return;
  if (in.Flag()) {
    const size_t count = CheckUgCount(in, in.Uint());
    // The entries of this first list are shorts before NX 3 and full integers from then on; the
    // second list has integers at either level.
    nx3 ? in.SkipUints(count) : in.SkipShorts(count);
  }
  if (in.Flag()) in.SkipUints(CheckUgCount(in, in.Uint()));
  SkipUgBytes(in, 4);
}

void SkipUgTolOfSizeBlock(RecordCursor& in) {
  SkipUgBytes(in, 4);
  in.Skip(4);
  in.SkipShorts(3);
  in.SkipRefs(4);
  in.SkipShorts(4);
  in.Skip(1);
  SkipUgBytes(in, 4);
  in.SkipShorts();
  SkipUgBytes(in, 4);
  in.SkipShorts(2);
}

void SkipFeatureOpening(RecordCursor& in, Feature feature) {
  // A record that starts with the object type has no optional part. The test below then stops
  // before in.Flag(), so no flag is taken from the record.
  const bool type_first = in.UnsignedShort() == kFeatureObjectType;
  in.SkipShorts(3);
  if (!type_first && in.Flag()) {
    if (feature == Feature::Simple) {
      in.Skip(1);
      in.SkipRefs();
    } else {
      in.SkipInts(CheckUgCount(in, in.Int()));
    }
  }
  SkipUgBytes(in, 2);
  SkipUgBytes(in, 4);
  in.Skip(1);
  in.SkipUints(4);
  in.SkipShorts(2);
}

// Rules have no stored length. Each is skipped by the layout of its class, and one wrong size
// would misplace everything read after it.
void SkipFeatureRules(RecordCursor& in) {
  if (!in.Flag()) return;
  for (size_t left = CheckUgCount(in, in.Uint()); left > 0; --left) {
    SkipUgTolTypeBlock(in, UgTypeCodeOf(in.UnsignedShort()));
  }
}

// The two kinds of feature share this layout except for the optional part of the opening and one
// list further on. Every skip matters, as the kept references are scattered between the skipped
// fields.
void ReadFeature(RecordCursor& in, UgObjectRecord& record, const UgFieldValueList& fields, Feature feature) {
  if (!fields.empty() && !fields.front().strings.empty()) record.name = fields.front().strings.front().value_or("");

  SkipFeatureOpening(in, feature);
  record.targetRef = in.ObjectRef();
  SkipFeatureRules(in);
  // The braces guarantee that the two strings are read from left to right.
  record.strings = {ReadUgShortString(in), ReadUgShortString(in)};
  if (in.Byte() == kUgStringTag) in.Skip(CheckUgCount(in, in.Uint()));
  // The flag has to come first in this test. With the order reversed, a complex feature would
  // leave it unread and all later fields would be off.
  if (in.Flag() && feature == Feature::Simple) in.SkipInts(CheckUgCount(in, in.Uint()));
  in.SkipRefs(2);
  in.Skip(1);
  ReadOptionalRefList(in, record.textList4);
  // The class is compared by name, as its number is an index into the part's own class table.
  if (GetUgClassNameByNumber(in.UnsignedShort()) == "TOL_FEAT_tol_of_size") SkipUgTolOfSizeBlock(in);
  ReadOptionalRefList(in, record.labelArrays.objects);
  ReadOptionalRefList(in, record.textList2);
  SkipUgBytes(in, 2);
  in.SkipRefs();
  // The marker tells whether one more reference stands before the one that is kept.
  if (!IsUgAbsentShort(in.UnsignedShort())) in.SkipRefs();
  record.spareValue2 = in.ObjectRef();
  ReadOptionalRefList(in, record.textList1);
}

}  // namespace

void Read_TOL_FEAT_feature(RecordCursor& in, UgObjectRecord& record, const UgFieldValueList& fields) {
  ReadFeature(in, record, fields, Feature::Simple);
}

void Read_TOL_FEAT_complex_feature(RecordCursor& in, UgObjectRecord& record, const UgFieldValueList& fields) {
  ReadFeature(in, record, fields, Feature::Complex);
}

void Read_TOL_FEAT_subfeature_tol(RecordCursor& in, UgObjectRecord& record) {
  in.SkipShorts(2);
  record.secondRef = ReadUgIntRef(in);
  record.targetRef = ReadUgIntRef(in);
}

// NX 3 rearranged the skipped settings, so the counts on both sides of the level test belong
// together and must change together.
void Read_TOL_FEAT_specification(RecordCursor& in, UgObjectRecord& record) {
  const bool nx3 = IsUgLevelAtLeast(kUgLevelNx3);
  in.SkipShorts(nx3 ? 4 : 5);
  in.SkipInts(2);
  in.Skip(1);
  if (nx3) {
    in.SkipInts(2);
    in.SkipShorts();
  }
  in.SkipInts(nx3 ? 7 : 10);
  record.targetRef = in.Int();  // a number, so never relative
}

// A tolerance is named for its class.
void Read_TOL_FEAT_tolerance(RecordCursor& in, UgObjectRecord& record) {
  // The class number that gives the name lies behind five shorts and a byte.
  in.SkipShorts(5);
  in.Skip(1);
  record.name = GetUgTypeCodeName(UgTypeCodeOf(in.Short()));
}

// A member that is no plain face gives 0.
void Read_FACE_SET(RecordCursor& in, UgObjectRecord& record) {
  in.SkipShorts(4);
  if (in.Flag()) in.SkipUints(CheckUgCount(in, in.Uint()));
  if (!in.Flag()) return;
  // Each member yields one entry, with 0 for those that are not plain, so positions in the list
  // still match the members. The two trailing integers are skipped before returning to put the
  // cursor on the next member.
  record.textList1 = ReadUgList(in, in.Uint(), [](RecordCursor& member) {
    member.SkipShorts();
    const int32_t face = member.Uint();
    const bool plain = member.UnsignedShort() == 0;
    member.SkipUints(2);
    return plain ? face : 0;
  });
}

}  // namespace ostrel
