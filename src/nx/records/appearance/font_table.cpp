/*
 * Reads the part's font list and gives each font a character width, since the record holds names
 * but no widths. The reader looks for the list in a field first and in the object's own data
 * second, and both ways end in the same list reader. A last pass then sets the factors by name
 * from the fixed table above the readers. Texts later ask for a width by font number, which is
 * answered from the table of the current part, so that part's tables must be in place by then.
 */
#include "nx/records/appearance/font_table.h"

#include "nx/partfile/part_context.h"
#include "nx/partfile/record_fields.h"
#include "nx/records/field_keys.h"
#include "nx/records/tables/part_tables.h"
#include "util/text.h"

namespace ostrel {
namespace {

struct FontWidth {
  std::string_view name;
  double factor;
};

// The standard fonts whose factor is not the default.
constexpr FontWidth kFontWidths[] = {{"aurora", 1.3},
                                     {"aurora_lt", 0.4},
                                     {"barcode", 0.2},
                                     {"blackfont", 1.0},
                                     {"chinesef", 0.75},
                                     {"chineset", 0.75},
                                     {"clarendon", 0.625},
                                     {"cyrillic", 0.38},
                                     {"cyrillicf", 0.556},
                                     {"futura", 0.645},
                                     {"ge_font5", 0.4},
                                     {"ge_font6", 0.4},
                                     {"greekfont", 0.26},
                                     {"helios", 0.55},
                                     {"helios_con_lt", 0.55},
                                     {"helvet", 0.55},
                                     {"ideas_din", 1.0},
                                     {"ideas_greek", 1.0},
                                     {"ideas_helvetica", 1.0},
                                     {"ideas_iges1001", 1.0},
                                     {"ideas_iges1002", 1.0},
                                     {"ideas_iges1003", 1.0},
                                     {"ideas_iso", 1.0},
                                     {"ideas_light", 1.0},
                                     {"ideas_military", 1.0},
                                     {"ideas_new_iges1001", 1.0},
                                     {"ideas_new_iges1003", 1.0},
                                     {"ideas_simplex", 1.0},
                                     {"iso-1", 0.6},
                                     {"iso_font", 0.6},
                                     {"kanji", 0.56},
                                     {"ko_bok", 1.13},
                                     {"latin_extended", 0.6},
                                     {"lcd", 0.17},
                                     {"lcd_solid", 0.17},
                                     {"oldenglish", 1.12},
                                     {"pwfont", 1.0},
                                     {"script", 1.134},
                                     {"section_font", 1.09},
                                     {"slimfont", 0.77}};

// A list of one font may be stored without its count.
UgFontTable ReadFontList(RecordCursor& in) {
  constexpr size_t kLeastFontSize = 3;
  size_t count = 1;
  // A leading byte of 1 announces a count and is stepped over. Without it the cursor stays where
  // it is and exactly one font is read.
  if (in.PeekByte() == 1) {
    in.Skip(1);
    count = in.Count(in.Uint(), kLeastFontSize);
  }
  UgFontTable fonts;
  // A cursor that fails ends the loop, so the list can be shorter than the stored count.
  while (fonts.size() < count && !in.failed()) {
    in.SkipItems(1, 2, GetPackedValueSize);
    const std::string name = in.Flag() ? in.Text(in.Uint()) : std::string();
    // A font without a name still takes its place, because a font's number is its position:
    // leaving it out would shift the numbers of all fonts after it. "Empty" is not in the width
    // table, so it gets the default factor.
    fonts.push_back({name.empty() ? "Empty" : name});
    in.SkipUints();
  }
  return fonts;
}

// Steps to the list in a record that holds it as a field, which a field of one integer may precede.
bool SeekFontField(const UgPartContext& part, RecordCursor& in) {
  ReadUgFieldTypeList(part, in);
  if (in.AtEnd() || !SkipUgFieldListEnd(in)) return false;
  auto key = static_cast<UgFieldKey>(in.Uint());
  // After the integers key one number is read, and if that is 1, one more. The last number read is
  // the one compared with the key of the fonts.
  if (key == field_key::kIntegers) {
    key = static_cast<UgFieldKey>(in.Uint());
    if (key == 1) key = static_cast<UgFieldKey>(in.Uint());
  }
  return key == field_key::kFonts;
}

// The newest parts hold the list as the object's own data.
bool SeekOwnFontList(const UgPartContext& part, RecordCursor& in) {
  if (part.format_code < kUgNewestFormatCode) return false;
  ReadUgRecord(part, in);
  in.SkipShorts(4);
  // The byte is only peeked at, so `ReadFontList` meets it again and takes the branch that reads a
  // count.
  return in.PeekByte() == 1;
}

}  // namespace

UgFontTable ReadUgFontTable(const UgPartContext& part, RecordCursor in) {
  UgFontTable fonts;
  // The search runs on a copy of the cursor, so when it fails `in` still stands at the start of
  // the record for the second attempt. When both fail the table is empty, and every font number
  // gets the default width.
  if (RecordCursor field = in; SeekFontField(part, field)) {
    fonts = ReadFontList(field);
  } else if (SeekOwnFontList(part, in)) {
    fonts = ReadFontList(in);
  }
  ComputeUgFontWidths(fonts);
  return fonts;
}

void ComputeUgFontWidths(UgFontTable& fonts) {
  for (UgFont& font : fonts) font.width_factor = GetUgFontWidthFactor(font.name);
}

double GetUgFontWidthFactor(std::string_view font_name) {
  // The whole name must match, without regard to case: "HELVET" gives 0.55, while "helvet2" falls
  // through to 0.5.
  for (const FontWidth& font : kFontWidths) {
    if (CompareUgTextNoCase(font.name, font_name) == 0) return font.factor;
  }
  return kDefaultFontWidthFactor;
}

double GetUgFontTableValue(int32_t font_number) {
  const UgFontTable& fonts = CurrentPart().tables->font_table;
  // Number 1 becomes position 0. Zero and negative numbers wrap round to huge positions, so the
  // single comparison below turns them away along with numbers past the end.
  const size_t position = static_cast<size_t>(font_number) - 1;
  return position < fonts.size() ? fonts[position].width_factor : kDefaultFontWidthFactor;
}

int CompareUgTextNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b); }

int CompareUgTextNoCaseN(std::string_view a, std::string_view b, size_t count) {
  // `substr` stops at the end of a shorter text, so `count` may exceed either length.
  return CompareNoCase(a.substr(0, count), b.substr(0, count));
}

}  // namespace ostrel
