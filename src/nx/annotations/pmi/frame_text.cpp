/*
 * Composes the text of a tolerance frame, with codes in angle brackets, and estimates how wide
 * such a text is. Composing joins a row's value and datums by dividers, then puts the opening, the
 * characteristic, the closing code and a unit note around the rows. The estimate sees only the
 * finished text: it looks the codes up in width tables and takes the wider of two rows. A new code
 * therefore needs an entry there, or it counts as one cell.
 */
#include "nx/annotations/pmi/frame_text.h"

#include <algorithm>
#include <cstdint>
#include <span>

#include "nx/annotations/pmi/value_text.h"
#include "nx/partfile/part_context.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/pmi/control_frame.h"
#include "nx/records/readers/pmi/datums.h"
#include "nx/records/reference_path.h"
#include "nx/records/tables/object_table.h"
#include "nx/records/text/symbol_text.h"

namespace ostrel {
namespace {

constexpr std::string_view kOpenOneRow = "<&70>";
constexpr std::string_view kOpenTwoRows = "<&60>";
constexpr std::string_view kSecondRow = "<&80>";
constexpr std::string_view kClose = "<&90>";
constexpr std::string_view kDivider = "<+>";

// The datum behind one member of a datum.
int32_t ReadMemberDatum(int32_t member) {
  const UgObjectRecord record = ReadUgObject(member);
  // The kind of the member decides which field holds the number of its datum.
  return IsUgObjectOfKind(member, ObjectKind::TOL_FEAT_multiple_reference) ? record.textValue : record.targetRef;
}

void CollectUgReferenceEntryText(int32_t object, const std::string& modifiers, ReferencePath& path,
                                 std::vector<std::string>& texts) {
  // Held while the members are visited. When it tests false, this object and its members add no
  // text.
  const ReferencePath::Step step(path, object);
  if (!step) return;
  const UgObjectRecord datum = ReadUgObject(object);
  if (datum.textValue == datum_kind::kFeature) {
    // A datum has its letter from its label.
    const std::string letter = datum.name.empty() ? ReadUgObject(datum.labelValue3).name : datum.name;
    if (!letter.empty()) texts.push_back(letter + modifiers);
  } else if (datum.textValue != datum_kind::kCommon) {
    // A common datum has no letter of its own and passes on to its members. Other kinds end here,
    // without their members being visited.
    return;
  }
  for (const int32_t member : datum.textList4) {
    // The modifiers go down unchanged, so a common datum of A and B yields two texts, each with
    // the same modifiers behind its letter.
    CollectUgReferenceEntryText(ReadMemberDatum(member), modifiers, path, texts);
  }
}

void CollectDatumBlock(std::span<const int32_t> block, std::vector<std::string>& texts) {
  // A block is a datum followed by symbols, and -1 ends the symbols. The block 120, 31, -1, 44
  // gives datum 120 with symbol 31 alone. A block that begins with -1 is empty.
  if (block.front() == -1) return;
  std::string modifiers;
  for (const int32_t symbol : block.subspan(1)) {
    if (symbol == -1) break;
    modifiers += ComposeUgSymbolText(symbol);
  }
  // Each block gets a new path, so a datum named in one block can appear again in the next.
  ReferencePath path;
  CollectUgReferenceEntryText(block.front(), modifiers, path, texts);
}

// The tolerance and the datums, each with the divider behind it.
std::string ComposeRow(const UgObjectRecord& frame, size_t row) {
  std::string text = FormatUgReferencedValue(frame, row).append(kDivider);
  for (const std::string& datum : CollectUgReferenceTexts(frame, frame_slot::Row(row) + frame_slot::kDatums)) {
    text.append(datum).append(kDivider);
  }
  return text;
}

std::string_view UnitNote(const UgObjectRecord& frame) {
  if (frame.headerExtra3 != 1) return "";
  // The note names the unit that the part does not use: a part in millimetres gets IN, one in
  // another unit MM.
  return CurrentPart().units == UgUnits::Millimetre ? "  IN" : "  MM";
}

std::string Opening(std::string_view frame_code, std::string_view characteristic) {
  return std::string(frame_code).append(kDivider).append(characteristic).append(kDivider);
}

std::string Enclose(const UgObjectRecord& frame, std::string_view frame_code, const std::string& rows) {
  const std::string_view characteristic = ComposeUgReferencedSymbolText(frame, frame_slot::kLastOfFrame);
  return Opening(frame_code, characteristic).append(rows).append(kClose).append(UnitNote(frame));
}

struct CodeWidth {
  std::string_view code;
  int cells;
};

// An opening takes back the cells of the frame's first divider and of its closing code.
constexpr CodeWidth kCodeWidths[] = {
    {kOpenTwoRows, -2}, {kOpenOneRow, -2}, {kSecondRow, 1}, {kClose, 1}, {kDivider, 1}, {"<&S>", 3},
    {"<&F>", 2},        {"<O>", 2},        {"<M>", 2},      {"<L>", 2},  {"<P>", 2},
};

constexpr CodeWidth kCharacteristicWidths[] = {
    {"<&0>", 2},  {"<&1>", 2},  {"<&2>", 2},  {"<&3>", 2},  {"<&4>", 2},  {"<&5>", 2},  {"<&6>", 2},
    {"<&7>", 2},  {"<&8>", 2},  {"<&9>", 2},  {"<&10>", 2}, {"<&11>", 2}, {"<&12>", 2}, {"<&13>", 2},
    {"<&14>", 2}, {"<&15>", 3}, {"<&16>", 2}, {"<&17>", 3}, {"<&18>", 2},
};

const CodeWidth* FindLeadingCode(std::span<const CodeWidth> codes, std::string_view text) {
  // The table codes include their closing bracket, so none is the beginning of another and the
  // order of a table does not matter.
  const auto found =
      std::ranges::find_if(codes, [text](const CodeWidth& known) { return text.starts_with(known.code); });
  return found == codes.end() ? nullptr : &*found;
}

struct MeasuredRow {
  double cells = 0.0;
  std::string_view characteristic;
  bool framed = false;
};

// Up to the end of the first row or of the frame.
MeasuredRow MeasureRow(std::string_view text) {
  MeasuredRow row;
  bool in_code = false;
  while (!text.empty()) {
    const CodeWidth* known = FindLeadingCode(kCodeWidths, text);
    if (!known) {
      known = FindLeadingCode(kCharacteristicWidths, text);
      // Only the first characteristic is kept. It is needed again to measure a second row.
      if (known && row.characteristic.empty()) row.characteristic = known->code;
    }
    if (known) {
      row.cells += known->cells;
      // The two-row opening is not listed, because such a row counts as framed once its second-row
      // code is reached.
      row.framed = row.framed || known->code == kOpenOneRow || known->code == kSecondRow;
      // The code that ends the row has been counted by now, as the frame's right edge.
      if (known->code == kSecondRow || known->code == kClose) break;
      text.remove_prefix(known->code.size());
      continue;
    }
    // Any other code takes one cell.
    if (text.front() == '<' || (!in_code && text.front() != '>')) ++row.cells;
    in_code = text.front() == '<' || (in_code && text.front() != '>');
    text.remove_prefix(1);
  }
  return row;
}

std::string_view Behind(std::string_view text, std::string_view code) {
  const size_t at = text.find(code);
  // A missing code gives an empty text, which counts as no cells.
  return at == std::string_view::npos ? std::string_view() : text.substr(at + code.size());
}

// A frame has two rows and a note behind them. The limit keeps a text that is full of codes from forking without end.
constexpr int kMostNestedRows = 6;

double CountCells(std::string_view text, int nesting) {
  // Each call can make two more, so six levels allow at most 63 rows to be measured.
  if (text.empty() || nesting == kMostNestedRows) return 0.0;
  const MeasuredRow row = MeasureRow(text);
  // What stands behind the closing code, such as the unit note, widens the row.
  const double cells = row.cells + (row.framed ? CountCells(Behind(text, kClose), nesting + 1) : 0.0);
  if (text.find(kSecondRow) == std::string_view::npos) return cells;
  // The second row has no characteristic of its own in the text. It is rebuilt as a one-row frame
  // with that of the first, so that both rows are measured alike, each with the note.
  const std::string second_row = Opening(kOpenOneRow, row.characteristic).append(Behind(text, kSecondRow));
  return std::max(cells, CountCells(second_row, nesting + 1));
}

}  // namespace

std::string ComposeUgFrameText(const UgObjectRecord& frame) {
  return Enclose(frame, kOpenOneRow, ComposeRow(frame, 0));
}

std::string ComposeUgTwoRowFrameText(const UgObjectRecord& frame) {
  // The characteristic is written once, before the first row, and the second-row code separates
  // the two.
  return Enclose(frame, kOpenTwoRows, ComposeRow(frame, 0).append(kSecondRow).append(ComposeRow(frame, 1)));
}

std::vector<std::string> CollectUgReferenceTexts(const UgObjectRecord& frame, size_t first_slot) {
  std::vector<std::string> texts;
  // The first -1 or the end of `refs` ends the list. A start beyond the end gives no texts.
  for (size_t slot = first_slot; slot < frame.refs.size() && frame.refs[slot] != -1; ++slot) {
    const std::vector<int32_t> blocks = ReadUgObject(frame.refs[slot]).textList2;
    // Skips this slot only. The check has to come before the blocks are cut out, since subspan
    // must not reach past the list.
    if (blocks.size() != datum_block::kCount * datum_block::kSize) continue;
    for (size_t block = 0; block < datum_block::kCount; ++block) {
      CollectDatumBlock(std::span(blocks).subspan(block * datum_block::kSize, datum_block::kSize), texts);
    }
  }
  return texts;
}

double EstimateUgFrameTextWidth(std::string_view text, double character_width) {
  // Nine cells at a character width of 2.5 give 22.5.
  return CountCells(text, 0) * character_width;
}

}  // namespace ostrel
