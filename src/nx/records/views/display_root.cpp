/*
 * Finds the layout reference at the end of a display root record by stepping over everything
 * before it. DisplayRootWalk moves one cursor through the blocks in stored order, choosing their
 * sizes by version level, by release text and by the type codes it meets. No block is located on
 * its own, so one wrong size shifts all later reads. ReadUgDisplayRoot picks the record and
 * accepts the result only if it is a layout.
 */
#include "nx/records/views/display_root.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "nx/records/readers/record_items.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/object_table.h"

namespace ostrel {
namespace {

// These four releases share a version level, but not the layout of this record.
constexpr std::string_view kV15 = "UNIGRAPHICS V15.0";
// These are compared with the whole version text; a text that differs in any character is handled
// by its level alone.
constexpr std::string_view kV16 = "UNIGRAPHICS V16.0";
constexpr std::string_view kV17 = "UNIGRAPHICS V17.0";
constexpr std::string_view kV18 = "UNIGRAPHICS V18.0";

// Steps over a record, block by block.
class DisplayRootWalk {
 public:
  // The cursor is held by reference, so the caller's own cursor stands behind the skipped blocks
  // afterwards. The release is a view into the part's text, which must outlive the walk.
  DisplayRootWalk(const UgPartContext& part, RecordCursor& in)
      : part_(part), in_(in), level_(part.version_level), release_(part.version_text) {}

  void SkipToLayout() {
    SkipUgWords(in_, 2);
    in_.SkipInts();
    SkipFields();
    SkipUgWords(in_, 4);
    SkipTolerances();

    const bool has_view_block = SkipViewBlockMark();
    bool is_complete = false;
    if (has_view_block && level_ >= kUgLevelNx1) {
      SkipViewBlock();
    } else if (has_view_block) {
      is_complete = SkipOldViewBlock();
    }
    if (!is_complete) SkipSubObjects();
    // Without a view block, these two releases have one more integer before the layout reference.
    if (!has_view_block && (release_ == kV15 || release_ == kV16)) in_.SkipInts();
  }

 private:
  // The type is read from a peeked cursor, so the walk does not move.
  bool NextIs(UgTypeCode type) const { return UgTypeCodeOf(in_.Peek().Short()) == type; }

  void SkipFields() {
    std::vector<int32_t> type_ids;
    while (!in_.AtEnd() && !SkipUgFieldListEnd(in_)) type_ids.push_back(in_.Short());
    // The fields are decoded only because that moves the cursor past them; their values are
    // dropped.
    if (type_ids.empty()) return;
    std::ranges::reverse(type_ids);
    UgFieldValueList fields;
    DecodeUgRecordFields(part_, in_, type_ids, fields);
  }

  // Old parts hold more than four, unless the first three have their default.
  void SkipTolerances() {
    const auto is_default = [](double tolerance) { return std::abs(tolerance - 0.005) <= 1e-9; };
    const bool has_defaults = std::ranges::all_of(in_.Doubles<3>(), is_default);
    in_.SkipDoubles();
    // With 0.005 three times, an old record ends after four doubles. With 0.01 among them it has
    // ten from V15 on, and seven before.
    if (level_ < kUgLevelNx1 && !has_defaults) in_.SkipDoubles(level_ >= kUgLevelV15 ? 6 : 3);
  }

  bool SkipViewBlockMark() {
    if (SkipUgFieldListEnd(in_)) return false;
    in_.SkipShorts();
    return true;
  }

  // From NX1 on the block has one size, apart from the text in its middle, whose length must be
  // read to get past it.
  void SkipViewBlock() {
    in_.SkipDoubles(63);
    ReadUgTaggedText(in_, kUgStringTag);
    in_.SkipInts(43);
  }

  // True when the block took in the sub-objects that otherwise follow it.
  bool SkipOldViewBlock() {
    const bool is_v15_or_later = level_ >= kUgLevelV15;
    in_.SkipDoubles(is_v15_or_later ? 18 : 14);
    if (release_ == kV18) {
      SkipV18ViewBlockTail();
      return true;
    }
    if (release_ == kV17) {
      in_.SkipInts(12);
      // This must be asked before the next call, which steps over the type code. The answer tells
      // SkipToLayout whether the sub-objects are already behind the cursor.
      const bool has_export_state = NextIs(UgTypeCode::DISPLAY_view_expstat);
      SkipExportStateAndBackground();
      return has_export_state;
    }
    in_.SkipInts(is_v15_or_later ? 13 : 7);
    return false;
  }

  void SkipV18ViewBlockTail() {
    // Three forms are possible here: a tagged text, a byte with an integer, or nothing. The
    // integers 0, 0, 8 mark the last form; they are only peeked at, as they belong to the eleven
    // skipped next.
    if (in_.PeekByte() == kUgStringTag) {
      ReadUgTaggedText(in_, kUgStringTag);
    } else if (in_.Peek().Ints(3) != std::vector<int32_t>{0, 0, 8}) {
      in_.Skip(1);
      in_.SkipInts();
    }
    in_.SkipInts(11);
    RecordCursor ahead = in_;
    const bool at_sub_objects = UgTypeCodeOf(ahead.Short()) == UgTypeCode::DISPLAY_view_expstat &&
                                UgTypeCodeOf(ahead.Short()) == UgTypeCode::DISPLAY_background;
    if (!at_sub_objects) in_.SkipInts();
    // The call on the left must run first, because it brings the cursor to the place where the
    // random colour type may stand.
    if (SkipExportStateAndBackground() && NextIs(UgTypeCode::DISPLAY_random_color)) {
      in_.SkipShorts();
      in_.SkipInts(6);
    }
  }

  // True when there is a background, and both of its switches are on.
  bool SkipExportStateAndBackground() {
    in_.SkipShorts();
    in_.Skip(1);
    if (NextIs(UgTypeCode::DISPLAY_background)) return SkipBackground();
    in_.SkipInts();
    return false;
  }

  bool SkipBackground() {
    in_.SkipShorts();
    in_.SkipDoubles(12);
    return in_.Ints(2) == std::vector<int32_t>{1, 1};
  }

  void SkipSubObjects() {
    // Older records may lack the sub-objects, so their first type code is checked; from NX1 on
    // they are taken to be present.
    if (level_ < kUgLevelNx1 && !NextIs(UgTypeCode::DISPLAY_view_expstat)) return;
    in_.SkipShorts();
    in_.Skip(1);
    SkipBackground();
    if (!NextIs(UgTypeCode::DISPLAY_random_color)) return;
    in_.SkipShorts();
    // The block changes size with the level: six integers before NX2, seven before NX4, four
    // before NX6, and from then on three and a short.
    in_.SkipInts(level_ < kUgLevelNx2 ? 6 : level_ < kUgLevelNx4 ? 7 : level_ < kUgLevelNx6 ? 4 : 3);
    if (level_ >= kUgLevelNx6) in_.SkipShorts();
  }

  const UgPartContext& part_;
  RecordCursor& in_;
  int32_t level_;
  std::string_view release_;
};

}  // namespace

int32_t ReadUgDisplayRoot(const UgPartContext& part) {
  const UgClassTable& table = GetUgClassTable(part, UgClassBlock::Main);
  const UgClassDef* roots = table.FindClass("DISPLAY_root");
  if (roots == nullptr || roots->object_count != 1) return 0;
  const int32_t layout = ReadUgDisplayRootLayout(part, OpenUgClassRecord(part, table, roots->first_object));
  const ObjectKind kind = GetUgObjectKind(layout);
  // The kind test also turns down a reference read at a wrong place, unless it happens to name a
  // layout.
  return kind == ObjectKind::LAYOUT_base || kind == ObjectKind::LAYOUT_canned ? layout : 0;
}

int32_t ReadUgDisplayRootLayout(const UgPartContext& part, RecordCursor in) {
  DisplayRootWalk(part, in).SkipToLayout();
  return ReadUgIntRef(in);
}

}  // namespace ostrel
