/*
 * Loads expressions, keywords, scalars and string attributes into the tables of a part context.
 * Expressions and keywords are decoded field by field from their class records, while scalar names
 * and the sheet scale go through the general object reader and so need the object table.
 * ReadUgPartAttributes clears the attribute entries when it finds new ones, so the sheet
 * attributes have to be added after it. SetUgSheetAttributes can then run again for another sheet,
 * because it replaces values by title instead of adding them twice.
 */
#include "nx/records/tables/named_values.h"

#include <algorithm>
#include <span>
#include <utility>

#include "nx/records/field_keys.h"
#include "nx/records/read_object.h"
#include "nx/records/readers/record_items.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/object_table.h"
#include "util/number_text.h"

namespace ostrel {
namespace {

std::string ReadExpressionText(RecordCursor& in) {
  const uint8_t tag = in.Byte();
  // A tag other than these two has no length or text behind it, so only the tag itself is
  // consumed.
  return tag == kUgStringTag || tag == kUgTextTag ? in.Text(in.Int()) : std::string();
}

std::string ReadOldExpressionText(RecordCursor& in) {
  if (in.Byte() != kUgStringTag) return {};
  // The length is of variable size in the packed coding and takes 32 bits in the fixed-width one.
  return in.Text(in.packed() ? in.Packed(DecodePackedUint, GetPackedRefSize) : in.Fixed32());
}

// Some parts of level 24 have the older record, which goes on at once with a flag and an empty list of sub-objects.
bool LacksOwner(const RecordCursor& in) {
  // Peeking leaves the cursor where it is, so the caller can still read the record either way. A
  // flag of 0 or 1 has to be followed at once by the short that ends an empty list.
  return !in.packed() && in.PeekByte() <= 1 && IsUgAbsentShort(in.Peek(1).Fixed16());
}

// The list is empty before NX 7. Its layout is not known, but in the fixed-width coding its end mark can be found.
void SkipSubObjects(RecordCursor& in) {
  while (!in.packed() && !in.AtEnd() && !IsUgAbsentShort(in.Peek().Fixed16())) in.Skip(1);
  // In the fixed-width coding the loop stops in front of the end mark, which is consumed here. In
  // the packed coding the loop does not run, and this is the only step.
  in.SkipShorts();
}

// The texts of a part are UTF-8.
std::string Utf8Stem(const std::filesystem::path& path) {
  const std::u8string stem = path.stem().u8string();
  return {stem.begin(), stem.end()};
}

// Appends without looking for the title; SetUgPartAttribute is the way to change an entry that may
// exist.
void AddStringAttribute(UgPartContext& part, std::string_view title, std::string value) {
  UgAttributeEntry& entry = part.attribute_table.entries.emplace_back();
  entry.type = UgAttributeType::String;
  entry.title = title;
  entry.text = std::move(value);
}

}  // namespace

UgExpression DecodeUgExpressionRecord(RecordCursor in, int32_t version_level) {
  UgExpression expression;
  // Before NX 4 the value lies ahead of the name and the text. Later records end with it, so each
  // skip on the way has to match the level, or the value is read from the wrong place.
  if (version_level < kUgLevelNx4) {
    in.SkipItems(2, 2, GetPackedValueSize);
    expression.value = in.Double();
    expression.name = ReadOldExpressionText(in);
    expression.text = ReadOldExpressionText(in);
    return expression;
  }
  in.SkipShorts(2);
  expression.name = ReadExpressionText(in);
  expression.text = ReadExpressionText(in);
  // The owner lies before the flag byte that is skipped next. Skipping an owner that the record
  // lacks would shift all the fields after it.
  if (version_level >= kUgLevelNx6 && !LacksOwner(in)) in.SkipInts();
  in.Skip(1);
  if (version_level >= kUgLevelNx5) SkipSubObjects(in);
  in.SkipInts();
  in.Skip(2);
  expression.value = in.Double();
  return expression;
}

void ReadUgExpressions(UgPartContext& part) {
  const UgClassTable& table = GetUgClassTable(part, UgClassBlock::Expressions);
  part.expression_table.clear();
  for (const int32_t object : ListUgObjectsOfClass(table, "EXP_expression")) {
    part.expression_table.push_back(
        DecodeUgExpressionRecord(OpenUgClassRecord(part, table, object), part.version_level));
    part.expression_table.back().id = GetUgObjectIdAt(object, table).value_or(0);
  }
}

void ReadUgKeywords(UgPartContext& part) {
  const UgClassTable& table = GetUgClassTable(part, UgClassBlock::Main);
  part.tables->keyword_table.clear();
  for (const int32_t object : ListUgObjectsOfClass(table, "KEYWORD")) {
    RecordCursor in = OpenUgClassRecord(part, table, object);
    in.SkipShorts(2);
    in.Skip(1);
    UgKeyword& keyword = part.tables->keyword_table.emplace_back();
    keyword.name = ReadUgString(in);
    keyword.value = ReadUgString(in);
    // Takes off one trailing blank, so "10 " becomes "10", but a value that is just one blank
    // stays as it is.
    if (keyword.value.size() > 1 && keyword.value.back() == ' ') keyword.value.pop_back();
    keyword.id = GetUgObjectIdAt(object, table).value_or(0);
  }
}

void ReadUgScalars(UgPartContext& part) {
  part.tables->scalar_map.clear();
  for (const int32_t object : ListUgObjectsOfClass(GetUgClassTable(part, UgClassBlock::Main), "SCALAR")) {
    std::string name = ReadUgObject(object).name;
    // When two scalars share a name, the later object replaces the earlier one. Scalars without a
    // name are left out.
    if (!name.empty()) part.tables->scalar_map[std::move(name)] = object;
  }
}

UgUserSymbol ReadUgSymbolFont(const UgFieldValueList& fields) {
  UgUserSymbol symbol;
  const std::span<const int32_t> strokes = GetUgFieldInts(fields, field_key::kIntegers);
  symbol.values.assign(strokes.begin(), strokes.end());
  if (const auto names = GetUgFieldStrings(fields, field_key::kSymbolFileName); !names.empty()) {
    // The name ends at the first blank: "ARROW 12" gives "ARROW". Without a blank find() returns
    // npos, and substr() keeps the whole text.
    symbol.name = names.front().substr(0, names.front().find(' '));
  }
  // With fewer than three factors none is taken, and all three members keep their default of 1.0.
  if (const auto factors = GetUgFieldDoubles(fields, field_key::kValues); factors.size() >= 3) {
    symbol.factor3 = factors[0];
    symbol.size = factors[1];
    symbol.scale = factors[2];
  }
  return symbol;
}

void ReadUgPartAttributes(UgPartContext& part, const UgFieldValueList& fields) {
  std::vector<std::string> texts = GetUgFieldStrings(fields, field_key::kStringAttributes);
  // Without such a field the attributes that the part already has are kept.
  if (texts.empty()) return;
  part.attribute_table.entries.clear();
  // Titles and values alternate. A last title without a value is dropped, so five texts give two
  // attributes.
  for (size_t i = 0; i + 1 < texts.size(); i += 2) AddStringAttribute(part, texts[i], std::move(texts[i + 1]));
}

void SetUgPartAttribute(UgPartContext& part, std::string_view title, std::string value) {
  std::vector<UgAttributeEntry>& entries = part.attribute_table.entries;
  // When several entries share a title, only the first gets the new value.
  const auto found = std::ranges::find(entries, title, &UgAttributeEntry::title);
  if (found == entries.end()) {
    AddStringAttribute(part, title, std::move(value));
  } else {
    found->text = std::move(value);
  }
}

void AddUgSheetAttributes(UgPartContext& part) {
  part.attribute_table.readFlag = true;
  AddStringAttribute(part, "$SH_SHEET_PROJECTION_ANGLE", "<%3RDANG>");
  AddStringAttribute(part, "$SH_SHEET_SIZE", "A0");
  AddStringAttribute(part, "$SH_SHEET_UNITS", "MM");
  AddStringAttribute(part, "$SH_PART_NAME", Utf8Stem(part.part_path));
  const std::vector<int32_t>& sheets = part.objects->sheets;
  AddStringAttribute(part, "$SH_NUMBER_OF_SHEETS", std::to_string(sheets.size()));
  // The number and scale titles are first added here, so a part without sheets has the count "0"
  // but none of those three.
  if (!sheets.empty()) SetUgSheetAttributes(part, sheets.front());
}

void SetUgSheetAttributes(UgPartContext& part, int32_t sheet) {
  const std::vector<int32_t>& sheets = part.objects->sheets;
  // The binary search relies on the sheets being in ascending order. For the sheets 12, 40 and 77,
  // sheet 40 has one before it and gets the number 2.
  const auto sheets_before = std::ranges::lower_bound(sheets, sheet) - sheets.begin();
  SetUgPartAttribute(part, "$SH_SHEET_NUMBER", std::to_string(sheets_before + 1));

  UgFieldValueList fields;
  // If the record cannot be opened or is empty, the fields stay empty, and the scale below falls
  // back to 1 to 1.
  if (const auto in = OpenUgObjectRecord(part, sheet); in && !in->AtEnd()) fields = DecodeUgRecordAt(part, *in);
  const std::span<const double> scale = GetUgFieldDoubles(fields, field_key::kSheetScale);
  const bool has_scale = scale.size() >= 2;
  SetUgPartAttribute(part, "$SH_SHEET_SCALE_NUMERATOR", GeneralText(has_scale ? scale[0] : 1.0));
  SetUgPartAttribute(part, "$SH_SHEET_SCALE_DENOMINATOR", GeneralText(has_scale ? scale[1] : 1.0));
}

}  // namespace ostrel
