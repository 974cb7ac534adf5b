// Datums, datum targets and datum reference frames.

#include "nx/records/readers/pmi/datums.h"

#include <algorithm>
#include <span>

#include "nx/partfile/part_context.h"
#include "nx/records/readers/pmi/pmi_header.h"
#include "nx/records/readers/pmi/pmi_readers.h"
#include "nx/records/readers/record_items.h"

namespace ostrel {
namespace {

// Both datums and reference frames start with this stretch. It must end exactly at the class
// number or string tag that its callers read next.
void SkipDatumOpening(RecordCursor& in) {
  in.SkipShorts(4);
  if (IsUgLevelAtLeast(kUgLevelNx3)) in.Skip(1);
  SkipUgBytes(in, 2);
  SkipUgBytes(in, 4);
  in.Skip(1);
  in.SkipUints(4);
  in.SkipShorts();
}

void ReadDatumFeature(RecordCursor& in, UgObjectRecord& record) {
  record.textValue = datum_kind::kFeature;
  if (in.Flag()) record.textList4 = ReadUgRefList(in);
  if (UgTypeCodeOf(in.UnsignedShort()) == UgTypeCode::FEAT_annotation) record.labelValue3 = in.ObjectRef();
}

// Without the flag `textValue` stays as it was, so the record is not marked as a common datum.
void ReadCommonDatum(RecordCursor& in, UgObjectRecord& record) {
  record.labelValue3 = -1;
  if (!in.Flag()) return;
  record.textValue = datum_kind::kCommon;
  record.textList4 = ReadUgRefList(in);
}

void ReadTargetNumber(RecordCursor& in, int32_t kind, UgObjectRecord& record) {
  record.textValue = kind;
  record.layer = in.Uint();
  record.labelValue3 = -1;
}

void ReadTargetArea(RecordCursor& in, UgObjectRecord& record) {
  ReadTargetNumber(in, datum_kind::kTargetArea, record);
  SkipUgBytes(in, 4);
  SkipUgBytes(in, 4);
  in.SkipRefs(4);
  in.Skip(1);
  // Decimals and objects are stored only with a tolerance cache; for another class the target
  // keeps just its kind and number.
  if (UgTypeCodeOf(in.UnsignedShort()) != UgTypeCode::TOL_cache) return;
  record.objectArrays.objects = record.objectArrays.roles = ReadUgList(in, 4, &RecordCursor::ObjectRef);
  in.SkipShorts();
  // The inch code comes first in the record and both must be read, whichever unit the part uses. A
  // millimetre code of 2 is kept as 1002, an inch code of 2 as 2.
  const auto inch_decimals = static_cast<int16_t>(in.UnsignedShort());
  in.SkipShorts();
  const auto millimetre_decimals = static_cast<int16_t>(in.UnsignedShort());
  const bool millimetres = CurrentPart().units == UgUnits::Millimetre;
  record.symbolCode = millimetres ? millimetre_decimals + kUgTrimmedDecimals : inch_decimals;
}

// An absent block takes only its marker from the record and leaves -1 in front, with the zeros set
// by the caller behind it.
void ReadDatumBlock(RecordCursor& in, std::span<int32_t> block) {
  block.front() = -1;
  if (IsUgAbsentShort(in.UnsignedShort())) return;
  block.front() = in.ObjectRef();
  if (in.Flag()) {
    std::vector<int32_t> references = ReadUgRefList(in);
    // The closing -1 is added before the cut to eight entries. Three references fill four places
    // with the -1 last, while eight references fill all places and the -1 falls away.
    references.push_back(-1);
    std::copy_n(references.begin(), std::min(references.size(), datum_block::kMostReferences), block.begin() + 1);
  }
  // This list is not kept, but it has to be stepped over to reach the block's last reference.
  if (in.Flag()) in.SkipUints(CheckUgCount(in, in.Uint()));
  block.back() = in.ObjectRef();
}

}  // namespace

// A datum has a few fields of its own before the shared opening. The class number behind that
// opening then picks the layout of the rest, and an unknown class leaves the record unchanged.
void Read_TOL_FEAT_datum(RecordCursor& in, UgObjectRecord& record) {
  in.SkipShorts(2);
  in.SkipUints();
  SkipUgBytes(in, 2);
  SkipDatumOpening(in);
  switch (UgTypeCodeOf(in.UnsignedShort())) {
    case UgTypeCode::TOL_FEAT_datum_ident_parms:
      return ReadDatumFeature(in, record);
    case UgTypeCode::TOL_FEAT_co_datum:
      return ReadCommonDatum(in, record);
    case UgTypeCode::TOL_FEAT_target_line:
      return ReadTargetNumber(in, datum_kind::kTargetLine, record);
    case UgTypeCode::TOL_FEAT_target_point:
      return ReadTargetNumber(in, datum_kind::kTargetPoint, record);
    case UgTypeCode::TOL_FEAT_circular_area:
    case UgTypeCode::TOL_FEAT_rectangular_area:
      return ReadTargetArea(in, record);
    default:
      return;
  }
}

void Read_TOL_FEAT_drf_single(RecordCursor& in, UgObjectRecord& record) {
  SkipDatumOpening(in);
  if (in.Byte() == kUgStringTag) ReadUgString(in);
  record.textList2.assign(datum_block::kCount * datum_block::kSize, 0);
  // The blocks follow one another without an index, so each call must consume its block fully for
  // the next to start in the right place.
  for (size_t block = 0; block < datum_block::kCount; ++block) {
    ReadDatumBlock(in, std::span(record.textList2).subspan(block * datum_block::kSize, datum_block::kSize));
  }
}

void Read_TOL_FEAT_multiple_reference(RecordCursor& in, UgObjectRecord& record) {
  record.textValue = in.ObjectRef();
  record.labelValue3 = in.ObjectRef();
}

}  // namespace ostrel
