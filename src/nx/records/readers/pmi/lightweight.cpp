// The lightweight PMI classes that keep more than a drafting annotation does.

#include <utility>

#include "nx/records/read_object.h"
#include "nx/records/readers/pmi/pmi_header.h"
#include "nx/records/readers/pmi/pmi_readers.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/tables/part_tables.h"

namespace ostrel {
namespace {

// Steps to the class number that follows the lettering of a datum or symbol.
void SkipLettering(RecordCursor& in) {
  SkipUgLightweightHeader(in);
  in.SkipInts();
  SkipUgFloats(in, 7);
  in.Skip(2);
}

}  // namespace

// A datum that sits on a control frame or a leader's stub is attached to all that its carrier is attached to.
void Read_PMILW_DATUM(RecordCursor& in, UgObjectRecord& record) {
  SkipLettering(in);
  const UgTypeCode seat = UgTypeCodeOf(in.Short());
  if (seat != UgTypeCode::ANN_DATUM_on_fcf && seat != UgTypeCode::ANN_DATUM_on_stub) return;
  in.SkipDoubles(2);
  in.SkipInts(3);
  record.targetRef = ReadUgIntRef(in);

  std::vector<int32_t> objects = FindUgListsContaining(record.targetRef);
  const std::vector<int32_t> carried = ReadUgObject(record.targetRef).spareList;
  objects.insert(objects.end(), carried.begin(), carried.end());
  objects.insert(objects.end(), record.spareList.begin(), record.spareList.end());
  record.spareList = std::move(objects);
}

void Read_PMILW_DIM_chain(RecordCursor& in, UgObjectRecord& record) {
  SkipUgLightweightHeader(in);
  in.SkipDoubles();
  if (in.Byte() != 1) return;
  std::vector<int32_t> dimensions = ReadUgIntRefList(in);
  if (!dimensions.empty()) record.textList1 = std::move(dimensions);
}

void Read_PMILW_SYMBOL(RecordCursor& in, UgObjectRecord& record) {
  SkipLettering(in);
  in.SkipShorts();
  in.SkipDoubles(8);
  record.linkedRef = ReadUgIntRef(in);
}

}  // namespace ostrel
