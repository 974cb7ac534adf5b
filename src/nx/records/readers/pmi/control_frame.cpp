// A feature control frame of one or two rows.

#include "nx/records/readers/pmi/control_frame.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "nx/partfile/part_context.h"
#include "nx/records/readers/pmi/pmi_header.h"
#include "nx/records/readers/pmi/pmi_readers.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/text/symbol_text.h"

namespace ostrel {
namespace {

struct FrameRow {
  std::array<int32_t, 4> values{};
  std::array<int32_t, 5> symbols{};
  int32_t decimals = 0;
  int32_t datums = 0;
};

template <size_t N>
std::array<int32_t, N> ReadObjectRefs(RecordCursor& in) {
  std::array<int32_t, N> objects{};
  for (int32_t& object : objects) object = in.ObjectRef();
  return objects;
}

void SkipTwoByteFields(RecordCursor& in, int count) {
  for (int field = 0; field < count; ++field) SkipUgBytes(in, 2);
}

// A row stores its values and decimals for two units; `other_unit` chooses the second.
std::optional<FrameRow> ReadUgFcfRow(RecordCursor& in, bool other_unit) {
  // An absent row is just this one short, so returning here leaves the cursor at whatever follows
  // the row.
  if (IsUgAbsentShort(in.UnsignedShort())) return std::nullopt;
  FrameRow row;
  const int32_t zone_class = in.UnsignedShort();
  in.SkipShorts();
  row.values = ReadObjectRefs<4>(in);
  in.SkipShorts();
  const int32_t decimals = in.UnsignedShort();
  in.SkipShorts();
  const int32_t other_decimals = in.UnsignedShort();
  in.Skip(1);
  const auto stored = ReadObjectRefs<5>(in);
  // The last stored symbol moves up to second place: stored a, b, c, d, e becomes a, e, b, c, d.
  row.symbols = {stored[0], stored[4], stored[1], stored[2], stored[3]};
  SkipTwoByteFields(in, 3);
  if (!IsUgAbsentShort(in.UnsignedShort())) {
    if (IsUgLevelAtLeast(kUgLevelNx2)) in.Skip(1);
    SkipTwoByteFields(in, 2);
  }
  // The class number read at the top of the row decides how many fields stand here. A wrong count
  // would shift the datum reference behind them.
  SkipTwoByteFields(in, GetUgClassNameByNumber(zone_class) == "TOL_cylindrical_zone" ? 2 : 1);
  row.datums = in.ObjectRef();

  // The codes are read unsigned and narrowed to get their sign back, so 65535 becomes -1. For the
  // second unit 3 becomes 1003, which asks for trimmed zeros.
  row.decimals =
      static_cast<int16_t>(other_unit ? static_cast<int16_t>(other_decimals) + kUgTrimmedDecimals : decimals);
  if (other_unit) {
    std::swap(row.values[0], row.values[1]);
    std::swap(row.values[2], row.values[3]);
  }
  // The statistical tolerance symbol is drawn last.
  if (ComposeUgSymbolText(row.symbols[3]) == "<&S>") std::swap(row.symbols[3], row.symbols[4]);
  return row;
}

// `slots` must already have its full size, as nothing here grows it. The second row starts at slot
// 40: values in 40 to 43, symbols in 44 to 48, decimals in 58 and datums in 59.
void StoreRow(const FrameRow& row, size_t first_slot, std::vector<int32_t>& slots) {
  std::ranges::copy(row.values, &slots[first_slot + frame_slot::kValues]);
  std::ranges::copy(row.symbols, &slots[first_slot + frame_slot::kSymbols]);
  slots[first_slot + frame_slot::kDecimals] = row.decimals;
  slots[first_slot + frame_slot::kDatums] = row.datums;
}

}  // namespace

void Read_FCF(RecordCursor& in, UgObjectRecord& record) {
  ReadUgPmiHeader(in, record);
  ReadUgPmiRef(in);
  SkipUgBytes(in, 2);
  in.SkipShorts();

  // This drops the leaders that ReadUgPmiHeader may have left in `refs`; from here on the list
  // holds only the frame's slots.
  record.refs.assign(frame_slot::kCount, -1);
  std::ranges::copy(ReadObjectRefs<frame_slot::kLastOfFrame>(in), record.refs.begin());
  record.headerExtra3 = static_cast<int8_t>(in.Byte());
  // True for a millimetre part whose byte is not 1, and for any other part whose byte is 1.
  const bool other_unit = (CurrentPart().units == UgUnits::Millimetre) != (record.headerExtra3 == 1);
  for (size_t index = 0; index < 2; ++index) {
    const std::optional<FrameRow> row = ReadUgFcfRow(in, other_unit);
    // The second row is still tried when the first is absent, because each has its own marker.
    // `frameRows` is then 2, with the first row's slots left at -1.
    if (!row) continue;
    StoreRow(*row, frame_slot::Row(index), record.refs);
    record.frameRows = static_cast<int32_t>(index) + 1;
  }
  record.refs[frame_slot::kLastOfFrame] = in.ObjectRef();
}

}  // namespace ostrel
