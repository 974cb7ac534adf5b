/*
 * Fills the user colours from a colour definition file if the configuration asks for one and it
 * can be read, and otherwise from a colour table object of the part. Both ways end in AddColour,
 * which turns intensities into components of 0 to 255 for input from 0 to 1. Colour 0 is counted
 * but not added. The search for the colour table also decides which font table is read: the number
 * of objects passed over becomes the index of the font object, so colours must come first.
 */
#include "nx/records/appearance/colour_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "nx/records/appearance/user_colours.h"
#include "nx/records/field_keys.h"
#include "nx/records/tables/class_records.h"
#include "nx/records/tables/part_tables.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "runtime/config.h"
#include "runtime/reports.h"
#include "util/geometry.h"
#include "util/keys.h"
#include "util/number_text.h"

namespace ostrel {
namespace {

using Intensities = std::array<double, 3>;

// Fractions are cut off, unless the value only just misses the next integer.
int32_t ToComponent(double intensity) {
  // An intensity of 0.5 gives 127.5 and so 127, while 0.498 gives 126.99, which is within 0.1 of
  // the next integer and becomes 127.
  const double scaled = intensity * 255;
  const double whole = std::trunc(scaled);
  return TruncateToInt(std::abs(whole - scaled) > 0.9 ? whole + 1 : whole);
}

void AddColour(int32_t number, const Intensities& rgb) {
  constexpr int32_t kOpaque = 255;
  AddUgUserColour(number, {ToComponent(rgb[0]), ToComponent(rgb[1]), ToComponent(rgb[2]), kOpaque});
}

void SkipColourName(RecordCursor& in) { in.Skip(in.Count(in.Uint())); }

void ReadColours(UgPartContext& part, RecordCursor& in) {
  constexpr size_t kLeastColourSize = 6;
  constexpr uint8_t kPackedNameTag = 3;
  // The count includes the background, so a count of 10 means that colours 1 to 9 follow it.
  part.colourCount = static_cast<int32_t>(in.Count(in.Uint(), kLeastColourSize));

  // Colour 0 is the background, which no object has.
  in.SkipItems(1, 2, GetPackedValueSize);
  in.SkipDoubles(3);
  // This tag is kept for the loop below, where a colour has a name to skip only if its own tag
  // equals this one and is not 0. Names must be skipped exactly, or the colours after them are
  // read from the wrong place.
  const uint8_t name_tag = in.Byte();
  if (in.packed() ? name_tag == kPackedNameTag : name_tag != 0) SkipColourName(in);

  if (in.packed()) {
    // The colour numbers that an assembly has handed out must outlast the reading of its components.
    if (part.inventory_mode) ResetKeyTable();
    FreeUgUserColours();
  }
  // A failed cursor ends the loop, so a record cut short does not run on to its stated count.
  for (int32_t number = 1; number < part.colourCount && !in.failed(); ++number) {
    in.SkipUints();
    in.SkipItems(1, 2, GetPackedValueSize);
    AddColour(number, in.Doubles<3>());
    if (in.Byte() == name_tag && name_tag != 0) SkipColourName(in);
  }
}

// Before NX2 an RM_entity class that has objects goes first. Otherwise COLOR_table is preferred to
// ES_part_attribute, and null means that the part has none of them.
const UgClassDef* FindColourClass(const UgPartContext& part, const UgClassTable& table) {
  if (part.version_level < kUgLevelNx2) {
    const UgClassDef* untyped = table.FindClass("RM_entity");
    if (untyped != nullptr && untyped->object_count > 0) return untyped;
  }
  const UgClassDef* colours = table.FindClass("COLOR_table");
  return colours != nullptr ? colours : table.FindClass("ES_part_attribute");
}

// Older parts keep the table in one of several objects. Gives the number of objects that were passed over.
int32_t SearchColourTable(UgPartContext& part, const UgClassTable& table, int32_t first_object) {
  const bool is_first = part.version_level >= kUgLevelNx2;
  // From NX2 on only the first object is tried. Before that the limit is the number of classes,
  // cut to the objects left in the table: 40 classes, 100 objects and a first object of 90 allow
  // 10 tries.
  const int32_t candidates =
      std::min(is_first ? 1 : static_cast<int32_t>(table.classes.size()), table.object_count() - first_object);
  int32_t passed = 0;
  while (passed < candidates && !ReadUgColorTable(part, OpenUgClassRecord(part, table, first_object + passed))) {
    ++passed;
  }
  return is_first ? 0 : passed;
}

// Takes a line off the text. Its end is one or two characters of either kind, so an empty line may go with it.
std::string_view TakeLine(std::string_view& text) {
  constexpr std::string_view kLineEnds = "\r\n";
  // Without a line end the whole rest is the line, and the text becomes empty, which ends the loop
  // in ReadColourDefinitions.
  const std::string_view line = text.substr(0, text.find_first_of(kLineEnds));
  text.remove_prefix(line.size());
  // Both "\r\n" and "\n\n" are taken as one end. If nothing but line ends is left, the search
  // gives npos and the size is the limit.
  text.remove_prefix(std::min({text.find_first_not_of(kLineEnds), text.size(), size_t{2}}));
  return line;
}

// A missing number counts as 0.
Intensities ParseColourLine(std::string_view line) {
  constexpr size_t kNameWidth = 32;
  // The name fills the first 32 columns, so digits in it are not read as intensities. A shorter
  // line leaves nothing to parse and gives black.
  line.remove_prefix(std::min(kNameWidth, line.size()));
  Intensities rgb{};
  for (double& intensity : rgb) {
    const LeadingNumber<double> number = ReadLeadingReal(line);
    intensity = number.value;
    line.remove_prefix(number.length);
  }
  return rgb;
}

}  // namespace

bool ReadUgColourAndFontTables(UgPartContext& part) {
  const UgClassTable& table = GetUgClassTable(part, UgClassBlock::Main);
  int32_t font_object = 0;
  if (!ReadColourDefinitionFile(part)) {
    const UgClassDef* colours = FindColourClass(part, table);
    if (colours == nullptr) return false;
    font_object = SearchColourTable(part, table, colours->first_object);
  }
  const UgClassDef* fonts = table.FindClass("UGFONT_table");
  // If two objects were passed over, the third font object is read. An index beyond the class
  // leaves the font table as it was.
  if (fonts != nullptr && font_object < fonts->object_count) {
    part.tables->font_table = ReadUgFontTable(part, OpenUgClassRecord(part, table, fonts->first_object + font_object));
  }
  return true;
}

bool ReadUgColorTable(UgPartContext& part, RecordCursor in) {
  ReadUgFieldTypeList(part, in);
  // A record that ends here, or whose field list does not end as expected, still counts as the
  // colour table and stops the search. Only a different field key below sends SearchColourTable on
  // to the next object.
  if (in.AtEnd() || !SkipUgFieldListEnd(in)) return true;
  if (static_cast<UgFieldKey>(in.Uint()) != field_key::kColours) return false;
  if (in.Byte() == 1) ReadColours(part, in);
  return true;
}

bool ReadColourDefinitionFile(UgPartContext& part) {
  const UgOptions& options = CurrentOptions().ug;
  if (options.read_cdf != 1) return false;
  std::optional<std::vector<uint8_t>> bytes = platform::ReadWholeFile(platform::ToPath(options.cdf_file));
  const std::filesystem::path fallback = platform::ModuleFolder() / "morvane.cdf";
  // The file in the module's folder is tried only after the configured one, and the warning comes
  // only when both fail.
  if (!bytes) bytes = platform::ReadWholeFile(fallback);
  if (!bytes) {
    WriteReadReportWarning("The colour file \"" + options.cdf_file + "\" could not be read, nor " +
                           platform::NarrowText(fallback) + "; the part's own colours are used.");
    return false;
  }
  part.colourCount = ReadColourDefinitions(std::string(bytes->begin(), bytes->end()));
  return true;
}

int32_t ReadColourDefinitions(std::string_view text) {
  constexpr int kHeaderLines = 4;
  FreeUgUserColours();
  for (int line = 0; line < kHeaderLines; ++line) TakeLine(text);
  int32_t number = 0;
  // The first line after the header is colour 0: it is counted but not added. Three such lines add
  // colours 1 and 2 and give 3.
  for (; !text.empty(); ++number) {
    const std::string_view line = TakeLine(text);
    if (number > 0) AddColour(number, ParseColourLine(line));
  }
  return number;
}

}  // namespace ostrel
